// No body of a sensitive code reaches the log, whatever the log switches say:
// received bodies that fail to parse, are not JSON, are cut short or make a
// handler fail, and sent requests that are too long, cannot be sent or wait
// in the resend cache.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "messages/BinaryMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "messages/PaymentRequests.h"
#include "net/CacheMsg.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "net/SensitiveMsg.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane {
namespace {

constexpr const char* kSecret = "SECRET-7F3A";

class SensitiveCodes : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        // A handler that fails and quotes what it was given, as a careless one would.
        MessagesHooks::Get().RouteServerMsg =
            ([](MsgBase&) -> bool { throw std::runtime_error(std::string("bad body ") + kSecret); });
    }
    void TearDown() override {
        MessagesHooks::Get().RouteServerMsg = nullptr;
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        DebugCustom::EnableLog = DebugCustom::EnableLogWarn = DebugCustom::EnableLogError = true;
        GlobleConfig::ResetToDefaults();
        platform::ResetProcessState();
    }

    static void Receive(int16_t code, const std::vector<uint8_t>& body) {
        const std::vector<uint8_t> frame = test::MakeFrame(code, body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }
    static void Receive(int16_t code, const std::string& text) {
        Receive(code, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // Every way a received body of the code can fail, each carrying the secret.
    static void ReceiveEveryBadBody(int16_t code) {
        const std::string secret = kSecret;
        Receive(code, R"({"1XX":")" + secret + R"(",})");  // not JSON the parser takes
        Receive(code, secret);                             // not JSON at all
        Receive(code, R"({"1XX":")" + secret + R"("})");   // fine, then the handler fails
        Receive(code, R"({"1BO":")" + secret + R"("})");   // a record where a text stands
        std::vector<uint8_t> bytes(60164, 0);              // a whole binary chunk, then a cut one
        std::memcpy(bytes.data() + 200, kSecret, std::strlen(kSecret));
        Receive(code, bytes);
        bytes.resize(300);
        Receive(code, bytes);
    }

    // The sensitive requests, sent while nothing is connected, too long, and
    // kept and dropped by the resend cache.
    static void SendEverySensitiveRequest() {
        CacheMsg::GetInstance().InitServerData("2|6|155");
        auto receipt = std::make_shared<MsgC_PM_ComCoreB>();
        receipt->Init(0);
        receipt->m_szComCore = kSecret;
        auto store = std::make_shared<Msg_C_S_HWP_ResultData>();
        store->Init(0);
        store->m_szData = kSecret;
        for (const std::shared_ptr<MsgBase>& msg :
             {std::shared_ptr<MsgBase>(receipt), std::shared_ptr<MsgBase>(store)}) {
            NetworkUtility::SendMessage(msg.get(), 0);
            CacheMsg::GetInstance().CheckPushCacheMsg(msg);
        }
        CacheMsg::GetInstance().UpdateTime(100.0f);
        CacheMsg::GetInstance().CheckPopCacheMsg(-100);
        CacheMsg::GetInstance().ClearCacheMsg();

        auto huge = std::make_shared<MsgC_PM_ComCoreB>();
        huge->Init(0);
        huge->m_szComCore = std::string(70000, 'x') + kSecret;
        NetworkUtility::SendMessage(huge.get(), 0);
    }
};

// The log switches, and the trace switches of the settings, set to one of
// their combinations.
void SetSwitches(unsigned mask) {
    DebugCustom::EnableLog = (mask & 1) != 0;
    DebugCustom::EnableLogWarn = (mask & 2) != 0;
    DebugCustom::EnableLogError = (mask & 4) != 0;
    const bool traces = (mask & 8) != 0;
#define TOLVANE_SET_TRACE(type, name, value) GlobleConfig::name = traces;
    TOLVANE_GLOBLECONFIG_TRACE_SWITCHES(TOLVANE_SET_TRACE)
#undef TOLVANE_SET_TRACE
}

TEST_F(SensitiveCodes, TheReceiptsAndTheLoginKeyAreSensitive) {
    for (int32_t code : {6, 155, 1229}) EXPECT_TRUE(IsSensitiveMsgCode(code)) << code;
    EXPECT_EQ(LoggableMsgBody(1229, kSecret), "(hidden)");
}

TEST_F(SensitiveCodes, NoSensitiveBodyReachesTheLogInAnySwitchSetting) {
    std::vector<int16_t> codes;
    for (const auto& entry : NetworkUtility::ProcessMsgMap())
        if (IsSensitiveMsgCode(entry.Key)) codes.push_back(static_cast<int16_t>(entry.Key));
    ASSERT_GE(codes.size(), 12u);

    for (unsigned mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        SetSwitches(mask);
        test::CapturedLog log;
        for (const int16_t code : codes) ReceiveEveryBadBody(code);
        SendEverySensitiveRequest();
        for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        if (mask & 4) {
            EXPECT_TRUE(log.Contains("(hidden),Type = 1229 (message dropped)")) << "the failure itself is still told";
        }
    }
}

TEST_F(SensitiveCodes, TheSameFailureOfAnOrdinaryCodeShowsWhatTheHandlerSaid) {
    // The server time answer is not sensitive: the handler's text is kept, so
    // the check above stands on the code, not on a log that shows nothing.
    test::CapturedLog log;
    Receive(1003, std::string(R"({"1XX":"1"})"));
    EXPECT_TRUE(log.Contains(std::string("bad body ") + kSecret + ",Type = 1003 (message dropped)"))
        << testing::PrintToString(log.Texts());
}

}  // namespace
}  // namespace tolvane
