/*
 * Sends messages through the process-wide router and checks where each one ends up: at a handler,
 * in the waiting queue, in the error log, or dropped in silence. The fixture installs a recording
 * handler for every route, so a dispatch shows up as an entry in calls. Tests steer the outcome
 * through state and mainRole, which the network hooks report. A held message leaves only through
 * Update, so those tests send while loading, change the state and then update, in that order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/JasonMsgProcess.h"
#include "net/MsgJason.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

class AnyMsg : public MsgJason {
public:
    explicit AnyMsg(int16_t code = 0) { m_sMsgHead.m_stMsgType = code; }
};

// A server message class: its ProcessMsg hands it to the router.
class RoutedMsg : public MsgJason {
public:
    bool ProcessMsg() override { return JasonMsgProcess::GetInstance().ProcessJasonMsg(*this); }
};

// The sends below use the returned pointer as a temporary that is released when the statement
// ends, so a held message is replayed after its sender has let go of it.
std::shared_ptr<AnyMsg> Msg(int16_t code) { return std::make_shared<AnyMsg>(code); }

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        // The hooks capture the fixture, not a value, so a test can change state or mainRole at
        // any point and the next query sees it.
        NetworkHooks::Get().GetGameState = [this] { return state; };
        NetworkHooks::Get().HasMainRole = [this] { return mainRole; };
        for (const auto& route : JasonMsgProcess::Routes()) {
            const std::string name = route.handler;
            // The name is captured by copy because the handler runs after this loop's string is
            // gone. A failed install is fatal, which keeps the test body from running with a
            // handler short.
            ASSERT_TRUE(Router().InstallHandler(name, [this, name](MsgBase& m) {
                calls.push_back({name, m.m_sMsgHead.m_stMsgType});
                // Every recorder answers true, so a false result in a test is the router's own.
                return true;
            }));
        }
    }
    void TearDown() override { test::ResetProcessState(); }
    JasonMsgProcess& Router() { return JasonMsgProcess::GetInstance(); }

    struct Call {
        std::string handler;
        int32_t code;
    };
    std::vector<Call> calls;
    eGameState state = eGameState::eGame;
    bool mainRole = true;
};

TEST_F(RouterTest, EachRoutedCodeReachesTheHandlerInstalledForIt) {
    std::set<int32_t> seen;
    int routed = 0;
    for (const auto& route : JasonMsgProcess::Routes()) {
        for (const int32_t code : route.codes) {
            EXPECT_TRUE(seen.insert(code).second) << "routed twice: " << code;
            calls.clear();
            const bool result = Router().ProcessJasonMsg(*Msg(static_cast<int16_t>(code)));
            // Fatal, because the next lines index calls[0].
            ASSERT_EQ(calls.size(), 1u) << code;
            EXPECT_EQ(calls[0].handler, route.handler) << code;
            EXPECT_EQ(calls[0].code, code);
            EXPECT_EQ(result, code != 1011) << code;  // the warning handler's result is always false
            ++routed;
        }
    }
    // A code listed twice would count twice in routed but once in seen.
    EXPECT_EQ(routed, static_cast<int>(seen.size()));
    // Spot checks of the table against the ranges.
    EXPECT_STREQ(JasonMsgProcess::FindRoute(1025)->handler, "HeroNet.ProcessMsg");
    EXPECT_STREQ(JasonMsgProcess::FindRoute(1219)->handler, "LogicCommonNet.ProcessMsg");
    EXPECT_STREQ(JasonMsgProcess::FindRoute(1394)->handler, "DoneBattleNet.ProcessMsg");
    EXPECT_STREQ(JasonMsgProcess::FindRoute(2678)->handler, "OnMsgNetServerList");
    EXPECT_STREQ(JasonMsgProcess::FindRoute(1270)->handler, "NpcAskNet.ProcessMsg");
}

TEST_F(RouterTest, TheMainRoleControlsNeedAMainRole) {
    mainRole = false;
    // The state is eGame and the handlers are installed, so the missing role alone accounts for
    // the false.
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1013)));
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1014)));
    EXPECT_TRUE(calls.empty());
}

TEST_F(RouterTest, IgnoredCodesAreFalseWithoutALogLineAndOthersAreLogged) {
    test::CapturedLog log;
    for (const int32_t code : {1040, 1041, 1042, 1096, 1105, 1204, 1205, 1313, 1315, 1317}) {
        EXPECT_TRUE(JasonMsgProcess::IsIgnoredCode(code));
        EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(static_cast<int16_t>(code))));
    }
    // Checked before the next two sends, because those do log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1405)));  // between 1404 and 1406
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1541)));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"未处理的消息：1405", "未处理的消息：1541"}));
}

TEST_F(RouterTest, ARoutedCodeWhoseFeatureInstalledNothingIsUnhandled) {
    Router().RemoveAllHandlers();
    test::CapturedLog log;
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1003)));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"未处理的消息：1003"});
    // A name that no route carries is refused, even though the handler itself is valid.
    EXPECT_FALSE(Router().InstallHandler("NoSuchNet.ProcessMsg", [](MsgBase&) { return true; }));
}

TEST_F(RouterTest, HeldCodesWaitWhileLoadingAndLeaveOnePerFrameOnceInTheGame) {
    state = eGameState::eLoading;
    // False with an entry in m_lstWaitMsg means held, not rejected.
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1084)));
    EXPECT_FALSE(Router().ProcessJasonMsg(*Msg(1091)));
    EXPECT_TRUE(Router().ProcessJasonMsg(*Msg(1003)));  // not a held code
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Router().m_lstWaitMsg.size(), 2u);
    Router().Update(0.0f, 0.0f);  // still loading
    EXPECT_EQ(calls.size(), 1u);

    state = eGameState::eGame;
    Router().Update(0.0f, 0.0f);
    ASSERT_EQ(calls.size(), 2u);
    // Messages leave in order of arrival: 1084 was sent before 1091.
    EXPECT_EQ(calls[1].code, 1084);
    EXPECT_EQ(calls[1].handler, "MainProbeLogic.OnMsgAckReturnMainCity");
    Router().Update(0.0f, 0.0f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].code, 1091);
    Router().Update(0.0f, 0.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(RouterTest, AHeldCodeWithoutABodyWaitsToo) {
    // A header-only message is made by the factory, not parsed: it must still
    // be one the router can keep.
    NetworkHooks::Get().GetMsgByType = [](int32_t code) -> std::unique_ptr<MsgBase> {
        (void)code;
        // The code is not passed on to the message, yet 1084 is expected at the handler, so
        // ProcessBodylessMsg has to stamp it.
        return std::make_unique<RoutedMsg>();
    };
    state = eGameState::eLoading;
    test::CapturedLog log;
    MsgJason carrier;
    // True although the message is only queued, unlike ProcessJasonMsg, which answers false for a
    // held code.
    EXPECT_TRUE(carrier.ProcessBodylessMsg(1084));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Router().m_lstWaitMsg.size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
    state = eGameState::eGame;
    Router().Update(0.0f, 0.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, 1084);
}

TEST_F(RouterTest, OnlyPlayingStatesReleaseHeldMessages) {
    for (const eGameState playing : {eGameState::eProbe, eGameState::eTreasureHouse, eGameState::ePetProbe}) {
        state = eGameState::eLoading;
        Router().ProcessJasonMsg(*Msg(1004));
        state = eGameState::eFight;
        Router().Update(0.0f, 0.0f);
        const std::size_t before = calls.size();
        // The fight state keeps the message queued, and each round ends with the queue drained, so
        // the size is 1 every time.
        EXPECT_EQ(Router().m_lstWaitMsg.size(), 1u);
        state = playing;
        Router().Update(0.0f, 0.0f);
        EXPECT_EQ(calls.size(), before + 1);
    }
    state = eGameState::eGame;
    EXPECT_TRUE(Router().ProcessJasonMsg(*Msg(1004)));  // in the game: at once
}

}  // namespace
}  // namespace tolvane
