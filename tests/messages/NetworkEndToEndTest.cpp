/*
 * Drives the client's network stack end to end against a loopback server: a request queued through
 * MsgMgr is sent, answered, decoded into its class and routed to a handler that appends to
 * answers. The fixture resets the process state on both sides of the test and replaces the steady
 * clock, so waits pass in simulated time. Each step of the test runs whole frames, in the order
 * tick, receive, route, until a condition holds. The one test covers fallback connection, ping,
 * acknowledgement, drop and reconnect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/UnManagedHelper.h"
#include "messages/BinaryMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/MainRoleMessages.h"
#include "messages/MsgPingMsg.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "messages/ShopMessages.h"
#include "net/CacheMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Clock.h"
#include "platform/Routine.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TestRecords.h"

namespace tolvane {
namespace {

// A request the client sends: code 5, "1ID" from nValue.
class ReqTime : public MsgJason {
public:
    int32_t nValue = 0;
    std::optional<std::string> strJ1;
    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(5, length); }
    // Runs before WriteMembers needs strJ1, since only the text goes on the wire: nValue 41 leaves
    // as {"1ID":"41"}.
    void WriteJson() override { strJ1 = JasonMsgProcess::WriteJasonParse(nValue); }
    void WriteMembers(platform::JsonWriter& w) const override { test::WriteText(w, "1ID", strJ1); }
};

// Its answer: code 1003, "1TM" read into lTime, handed to the router.
class AckTime : public MsgJason {
public:
    int64_t lTime = 0;
    std::optional<std::string> strJ1;
    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(1003, length); }
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        // Keeps the text only; InitJson turns it into lTime afterwards. Other keys are ignored.
        if (key == "1TM") strJ1 = test::ReadText(value);
    }
    void InitJson() override { JasonMsgProcess::ReadJasonParse(strJ1, lTime); }
    bool ProcessMsg() override { return JasonMsgProcess::GetInstance().ProcessJasonMsg(*this); }
};

class NetworkEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry, hooks and singletons used below are process-wide, so anything an earlier
        // test left in them must go before they are set up again.
        test::ResetProcessState();
        clock = std::make_shared<test::FakeClock>();
        clock->Set(50.0);
        UnManagedHelper::SetSteadyClock(clock);
        // Copied by value into the hook below, which is called long after this local has gone.
        const uint16_t port = server.Port();
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        NetworkHooks::Get().GetSelectServerInfo = [port] {
            // The main address is closed: every connection falls back.
            return ServerEntry{3, "127.0.0.1", test::LoopbackGameServer::ClosedPort(), "127.0.0.1", port, "", 0};
        };
        // The fake server echoes pings and answers each request with its value.
        server.SetResponder([](const test::WireFrame& f) -> std::vector<std::vector<uint8_t>> {
            if (f.code == 4) return {f.bytes};
            if (f.code == 5) {
                // The text {"1ID":" is 8 characters long, so substr(8) starts at the number and
                // the cut at the next quote ends it: {"1ID":"41"} gives 41.
                std::string value(f.BodyText().substr(8));  // {"1ID":"N"}
                value = value.substr(0, value.find('"'));
                // The answer carries the request's resend index negated. A request cached under
                // 100 gets -100 back, and that is what removes it from the cache.
                return {
                    test::MakeTextFrame(1003, R"({"1TM":")" + value + R"("})", static_cast<int16_t>(-f.resendIndex))};
            }
            return {};
        });

        MsgPingMsg::Register();
        // No process function here, because this class is only sent. AckTime has one, so that it
        // can be dispatched when it arrives.
        NetworkMsg::Add<ReqTime>(5, "ReqTime");
        NetworkMsg::Add<AckTime>(1003, "AckTime", &NetworkUtility::DoProcessMsg<AckTime>);
        RegisterShopMessages();
        RegisterMainRoleMessages();
        RegisterBinaryMessages();
        JasonMsgProcessHandlers::Install();
        // The reference cast throws std::bad_cast if a message of another class is ever routed to
        // this name. The handler captures the fixture, so it is usable only while the fixture
        // lives.
        JasonMsgProcess::GetInstance().InstallHandler("CServerTime.OnAckServerTime", [this](MsgBase& m) {
            answers.push_back(dynamic_cast<AckTime&>(m).lTime);
            return true;
        });
        // Has to follow the registrations above, because it fills the dispatch map from the
        // factory entries that have a process function.
        NetworkHelper::InitNetWork();
        // Names code 5 as one to cache, so that a ReqTime gets a resend index and waits for its
        // acknowledgement.
        CacheMsg::GetInstance().InitServerData("5");
        MsgMgr::GetInstance();
    }
    void TearDown() override { test::ResetProcessState(); }

    // One frame of the client: the manager's tick, then the receive pump and
    // the router's step.
    void Frame(double seconds = 0.016) {
        clock->Advance(seconds);
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }

    // Checks the condition after each frame. The clock moves by the given step per poll, however
    // little real time passes.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 0.016) {
        return test::PollUntil([&] {
            Frame(seconds);
            return done();
        });
    }

    // A failed ASSERT returns from this helper only, not from the test that called it.
    void Request(int32_t value) {
        auto req = NetworkUtility::CreateMsg<ReqTime>(5);
        ASSERT_NE(req, nullptr);
        req->nValue = value;
        MsgMgr::InsertMsg(req, 0, true);
    }

    test::LoopbackGameServer server;
    std::shared_ptr<test::FakeClock> clock;
    std::vector<int64_t> answers;
};

TEST_F(NetworkEndToEnd, ConnectPingRequestAnswerDropAndReconnect) {
    Request(41);
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], 41);
    // The attempt at the closed main port never reaches this server, so only the fallback
    // connection is counted.
    EXPECT_EQ(server.Connections(), 1);
    // The request was cached under index 100 and the answer acknowledged it.
    EXPECT_FALSE(CacheMsg::GetInstance().HaveCacheMsg());
    // The ping made its round trip and set the resend interval.
    ASSERT_TRUE(FramesUntil([] { return CacheMsg::GetInstance().m_fDelayTime > 0.0f; }));
    // The interval is 3 s plus the ping's round trip in seconds. A few 16 ms frames add far less
    // than 1 s, which gives the range from 3 up to 4.
    EXPECT_GE(CacheMsg::GetInstance().m_fDelayTime, 3.0f);
    EXPECT_LT(CacheMsg::GetInstance().m_fDelayTime, 4.0f);
    const auto codes = server.Codes();
    ASSERT_GE(codes.size(), 2u);
    // The request was queued before the first frame and reaches the server ahead of the first
    // ping.
    EXPECT_EQ(codes[0], 5);
    EXPECT_EQ(codes[1], 4);

    server.DropConnection();
    // Waits without running frames until the client's side has seen the drop, so that request 42
    // is queued on a closed connection.
    ASSERT_TRUE(test::PollUntil([] { return NetworkUtility::IsClosed(0); }));
    Request(42);
    // Reconnecting waits out the 10 s since the last attempt.
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }, 1.0));
    EXPECT_EQ(answers[1], 42);
    EXPECT_EQ(server.Connections(), 2);
}

}  // namespace
}  // namespace tolvane
