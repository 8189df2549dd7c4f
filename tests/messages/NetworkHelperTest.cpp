/*
 * Checks which received codes are processed in each game state, and that ping answers and
 * acknowledgements take effect even when their frame is not dispatched. A test sets the state
 * member, which the game state hook reads on each call, and then passes frames in directly or
 * through a loopback server. Recording messages append their code to one shared list, so an empty
 * list shows that none of them was processed. SetUp clears that list and registers the classes
 * before InitNetWork reads them.
 */
#include "messages/NetworkHelper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/UnManagedHelper.h"
#include "messages/MsgPingMsg.h"
#include "messages/NetworkMsg.h"
#include "net/CacheMsg.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Clock.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// One list for all instances of Recording, because received messages are created by the factory
// and a test has no pointer to them. It outlives each test, hence the clear in SetUp.
std::vector<int32_t>& Handled() {
    static std::vector<int32_t> codes;
    return codes;
}

// A JSON server message of any code that records that it was processed.
template <int16_t Code>
class Recording : public MsgJason {
public:
    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(Code, length); }
    bool ProcessMsg() override {
        Handled().push_back(m_sMsgHead.m_stMsgType);
        return true;
    }
};

template <int16_t Code>
void Add() {
    // The process function in the third argument is what makes InitNetWork register the code;
    // without it an entry stays in the factory only.
    NetworkMsg::Add<Recording<Code>>(Code, "Recording", &NetworkUtility::DoProcessMsg<Recording<Code>>);
}

class NetworkHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        clock = std::make_shared<test::FakeClock>();
        UnManagedHelper::SetSteadyClock(clock);
        Handled().clear();
        // Reads the member on each call, so a test changes the state by plain assignment, even
        // halfway through.
        NetworkHooks::Get().GetGameState = [this] { return state; };
        MsgPingMsg::Register();
        Add<1003>();
        Add<1004>();
        Add<1183>();
        NetworkMsg::Add<Recording<1500>>(1500, "Unregistered");  // no handler: not registered
        NetworkHelper::InitNetWork();
    }
    void TearDown() override { test::ResetProcessState(); }

    // Four body bytes after the 17-byte header, the same 21 bytes that MsgPingMsg writes.
    static std::vector<uint8_t> Ping() {
        std::vector<uint8_t> body(4, 0);
        return test::MakeFrame(4, body);
    }

    // Skips the transport and dispatches one whole frame from the receive buffer. The copy has no
    // bounds check, so the frame must fit the buffer. No size is passed on; the frame's own header
    // has to describe it.
    void Receive(const std::vector<uint8_t>& frame) {
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    std::shared_ptr<test::FakeClock> clock;
    eGameState state = eGameState::eLogin;
};

TEST_F(NetworkHelperTest, EachGameStateAcceptsItsCodes) {
    struct Case {
        eGameState state;
        int32_t code;
        bool accepted;
    };
    // The check looks at state and code alone: 9999 has no class here and still passes in eGame.
    const Case cases[] = {
        {eGameState::eLoadGameFirstData, 2678, true},
        {eGameState::eLoadGameFirstData, 1003, false},
        {eGameState::eLogin, 1003, true},
        {eGameState::eLogin, 1004, false},
        {eGameState::eLogin, 2715, true},
        {eGameState::eSelect, 1003, false},
        {eGameState::eSelect, 2678, false},
        {eGameState::eCreate, 1183, true},
        {eGameState::eCreate, 1080, true},
        {eGameState::eCreate, 1002, true},
        {eGameState::eCreate, 1004, false},
        {eGameState::eLoading, 1004, true},
        {eGameState::eGame, 9999, true},
        {eGameState::ePetProbe, 1004, true},
    };
    for (const Case& c : cases) {
        state = c.state;
        EXPECT_EQ(NetworkHelper::CanDoProcessMsg(c.code), c.accepted) << static_cast<int>(c.state) << " " << c.code;
        // The verdict is also left in this static. Neighbouring cases often differ, so a value
        // left over from the case before would show.
        EXPECT_EQ(NetworkHelper::s_bTempCanUse, c.accepted);
    }
}

TEST_F(NetworkHelperTest, APingAnswerIsNeverDecodedButSetsTheResendInterval) {
    state = eGameState::eGame;
    // The ping time is in milliseconds and the clock in seconds: 1.4 s is 1400 ms, less 1000
    // leaves 400 ms, and 3 + 0.4 gives the 3.4 below.
    NetworkHelper::s_lPingTime = 1000;
    clock->Set(1.4);  // 400 ms after the ping was queued
    // This query has a side effect: asking about code 4 measures the round trip and sets the
    // resend interval, although the answer is false.
    EXPECT_FALSE(NetworkHelper::CanDoProcessMsg(4));
    EXPECT_FALSE(NetworkHelper::s_bTempCanUse);
    EXPECT_FLOAT_EQ(CacheMsg::GetInstance().m_fDelayTime, 3.4f);
}

TEST_F(NetworkHelperTest, InTheSelectStateEverythingIsDroppedSilentlyButPingsStillCount) {
    state = eGameState::eSelect;
    NetworkHelper::s_lPingTime = 0;
    clock->Set(0.25);
    test::CapturedLog log;
    // Both 1003 and 1183 are registered in SetUp, so only the state can be the reason they are not
    // handled.
    Receive(test::MakeTextFrame(1003, R"({"1TM":"1"})"));
    Receive(test::MakeTextFrame(1183, "{}"));
    Receive(Ping());
    EXPECT_TRUE(Handled().empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(CacheMsg::GetInstance().m_fDelayTime, 3.25f);
}

TEST_F(NetworkHelperTest, InTheLoginState1003IsHandledAnd1004Dropped) {
    state = eGameState::eLogin;
    Receive(test::MakeTextFrame(1003, ""));
    // 1004 is registered too, so its absence from the list comes from the state check and not from
    // a missing class.
    Receive(test::MakeTextFrame(1004, ""));
    EXPECT_EQ(Handled(), std::vector<int32_t>{1003});
}

TEST_F(NetworkHelperTest, TheBinaryCodesAreTheFixedList) {
    // 2120 and 2720 are binary while their neighbours 2121 and 2719 are JSON, so the codes cannot
    // be told apart by a range.
    for (const int32_t code : {4, 75, 122, 1002, 1234, 1632, 2120, 2678, 2720})
        EXPECT_FALSE(NetworkHelper::IsJasonMsg(code)) << code;
    for (const int32_t code : {2, 5, 1003, 1004, 1014, 2121, 2719})
        EXPECT_TRUE(NetworkHelper::IsJasonMsg(code)) << code;
}

TEST_F(NetworkHelperTest, RegistersEveryFactoryEntryWithAHandlerAndGuardsTheAuxiliaryChannel) {
    const auto& map = NetworkUtility::ProcessMsgMap();
    // The ping, 1003, 1004 and 1183. Code 1500 was added without a process function and is left
    // out.
    EXPECT_EQ(map.Count(), 4);
    EXPECT_TRUE(map.ContainsKey(4));
    EXPECT_TRUE(map.ContainsKey(1183));
    EXPECT_FALSE(map.ContainsKey(1500));

    state = eGameState::eGame;
    test::CapturedLog log;
    // 19 bytes are the 17-byte header and the two characters of the body. The temporary frame
    // lives until the end of this statement, long enough for the copy.
    std::memcpy(NetworkBuffer::RecvBufferBack(), test::MakeTextFrame(1003, "{}").data(), 19);
    // The code is registered and the state is eGame, so the channel is the only reason left for
    // refusing the frame.
    NetworkUtility::ProcessMsg(NetworkBuffer::RecvBufferBack(), 1);
    EXPECT_TRUE(Handled().empty());
    EXPECT_TRUE(log.Contains("Not Expected On Channel 1"));
}

TEST_F(NetworkHelperTest, AnAcknowledgementOfAnUnregisteredCodeStillCounts) {
    CacheMsg& cache = CacheMsg::GetInstance();
    cache.InitServerData("59");
    auto request = std::make_shared<Recording<59>>();
    // Sets the code in the header; 59 is the code the cache was told to keep.
    request->Init(0);
    cache.PushCacheMsg(request);
    EXPECT_EQ(request->m_sMsgHead.uMsgServerSrc, 100);
    test::CapturedLog log;
    Receive(test::MakeTextFrame(1999, "{}", -99));  // -99 acknowledges nothing
    EXPECT_TRUE(cache.HaveCacheMsg());
    // -100 is the negated index the request was given above. The code 1999 has no class, so the
    // acknowledgement must be taken from the header without decoding the message.
    Receive(test::MakeTextFrame(1999, "{}", -100));
    EXPECT_FALSE(cache.HaveCacheMsg());
}

TEST_F(NetworkHelperTest, ThroughTheLoopbackServerSelectDropsAllAndLaterStatesHandle) {
    test::LoopbackGameServer server;
    ASSERT_EQ(platform::VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(test::PollUntil([] { return platform::VrelNetPlugin::IsConnected(0) != 0; }));
    state = eGameState::eSelect;
    NetworkHelper::s_lPingTime = 0;
    clock->Set(0.5);
    // Two frames go out in one send, so the receiver has to split them. The ping is last: once it
    // has set the interval, the 1003 before it has already been passed over, and the empty list
    // below proves something.
    std::vector<uint8_t> all = test::MakeTextFrame(1003, "{}");
    const auto ping = Ping();
    all.insert(all.end(), ping.begin(), ping.end());
    server.Send(all);
    ASSERT_TRUE(test::PollUntil([&] {
        NetworkUtility::RecvMessage(0);
        return CacheMsg::GetInstance().m_fDelayTime > 0.0f;
    }));
    EXPECT_TRUE(Handled().empty());
    EXPECT_FLOAT_EQ(CacheMsg::GetInstance().m_fDelayTime, 3.5f);

    state = eGameState::eGame;
    server.Send(test::MakeTextFrame(1004, "{}"));
    ASSERT_TRUE(test::PollUntil([&] {
        NetworkUtility::RecvMessage(0);
        return !Handled().empty();
    }));
    // Only the new message appears; the 1003 dropped earlier is not kept and replayed when the
    // state changes.
    EXPECT_EQ(Handled(), std::vector<int32_t>{1004});
}

TEST(MsgPingMsgTest, WritesAndReadsItsFourByteBody) {
    MsgPingMsg ping;
    ping.Init(0);
    ping.dwTime = 0x01020304u;
    uint8_t buffer[32] = {};
    NativeCursor w(buffer, sizeof buffer);
    ASSERT_TRUE(ping.Write(w));
    // 17 header bytes and 4 body bytes.
    EXPECT_EQ(w.pos - buffer, 21);
    EXPECT_EQ(buffer[9], 4);
    // The body is little-endian: of 0x01020304 the low byte 04 comes first, at offset 17, and the
    // high byte 01 last, at offset 20.
    EXPECT_EQ(buffer[17], 0x04);
    EXPECT_EQ(buffer[20], 0x01);
    buffer[0] = 21;  // the transport sets the length
    MsgPingMsg back;
    NativeCursor r(buffer, sizeof buffer);
    ASSERT_TRUE(back.Init(r));
    EXPECT_EQ(back.dwTime, 0x01020304u);
}

}  // namespace
}  // namespace tolvane
