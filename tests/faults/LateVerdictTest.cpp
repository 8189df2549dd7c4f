// A verdict that comes late. A server-decided fight whose verdict (1393)
// has not come within ten seconds of its start goes on under the local
// rules, and the verdict, when it comes, takes the replay over from the round
// already played: the fight is won, rewarded and saved, and the session goes
// on. So for every over type of the server's fight setting: normal, wait ten
// seconds, and the local result standing.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "core/GameState.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"

namespace tolvane::test {
namespace {

// The verdict is sent this many seconds of game time into the fight.
constexpr float kVerdictLateSeconds = 11.0f;

class LateVerdictTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(LateVerdictTest, ALateVerdictTakesOverAndTheFightEndsWon) {
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    script.nOverType = GetParam();
    script.Hold(1393);
    ASSERT_TRUE(script.Verdict()) << "the server decides the fight of the role's line-up";
    LoopbackGameServer server(std::chrono::seconds(120));
    server.SetResponder(script.Responder());
    TempFolder data{"tolvane-late-verdict"};
    auto sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    float fFightStartedAt = -1.0f;
    float fVerdictSentAt = -1.0f;
    bool bStateAtVerdictWasFight = false;

    ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
    ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 5400, sink);
    opt.betweenFrames = [&server] { server.CatchUp(); };
    opt.playFight = true;
    opt.stageOut = [&](const std::string& stage) {
        stages.push_back(stage);
        if (stage == "fight started") fFightStartedAt = platform::Time::GetInstance().time;
    };
    opt.afterFrame = [&]() -> bool {
        const float fNow = platform::Time::GetInstance().time;
        if (fFightStartedAt >= 0.0f && fVerdictSentAt < 0.0f && fNow - fFightStartedAt >= kVerdictLateSeconds) {
            std::vector<uint8_t> verdict = script.TakeHeld(1393);
            if (!verdict.empty()) {
                fVerdictSentAt = fNow;
                bStateAtVerdictWasFight = GameMain::GetInstance().GetGameState() == eGameState::eFight;
                server.Send(std::move(verdict));
            }
        }
        return !stages.empty() && stages.back() == "back in the world";
    };
    const int code = app::RunClient(opt);
    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
    const std::string log = sink->Text();

    ASSERT_GE(fVerdictSentAt, 0.0f) << "the verdict was never sent\n" << log;
    EXPECT_TRUE(bStateAtVerdictWasFight) << "the fight was still under way when the verdict came\n" << log;
    EXPECT_EQ(code, app::kExitDone) << log;
    EXPECT_EQ(log.find("the game server did not decide the fight"), std::string::npos) << log;
    EXPECT_EQ(log.find("server fight undecided"), std::string::npos) << log;
    const auto at = std::find(stages.begin(), stages.end(), "fight started");
    ASSERT_NE(at, stages.end()) << log;
    EXPECT_EQ(std::vector<std::string>(at, stages.end()),
              (std::vector<std::string>{"fight started", "fight result 1", "rewards", "saved", "back in the world"}))
        << log;
    const auto codes = server.Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), 320), codes.end()) << "the short verification went";
    EXPECT_NE(std::find(codes.begin(), codes.end(), 42), codes.end()) << "the result was asked for";
    // Where the local result stands the verdict is not waited for at all.
    if (GetParam() != 2) {
        EXPECT_NE(log.find("has not come within 10 s of the fight's start"), std::string::npos) << log;
    }
}

// 0 normal, 1 wait ten seconds, 2 the local result stands.
std::string OverTypeName(const ::testing::TestParamInfo<int32_t>& info) {
    static const char* const kNames[] = {"Normal", "WaitTen", "Local"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(OverTypes, LateVerdictTest, ::testing::Values(0, 1, 2), OverTypeName);

}  // namespace
}  // namespace tolvane::test
