// A map fight played as a player plays it, against the loopback game server
// over a real socket, on the sample package: the client boots, logs in,
// creates its role, walks up to the field map's monster, presses the
// line-up window's start, lets its creatures play every hit, presses the
// result window's confirm and comes back. Nothing is registered by hand;
// the test only reads what the player, the file and the server see: the
// result window, the bag, the character file, the fight record sent and
// the fight's digest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoopbackWorldScript.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleUI.h"
#include "battle/FightVerifyDigest.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "character/RWCharData.h"
#include "core/GameState.h"
#include "creatures/CBiology.h"
#include "creatures/CMonster.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "net/IntptrToObject.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// What the player saw and the files held at the stages of one fight run.
struct FightRun {
    int nExit = -1;
    std::vector<std::string> stages;
    std::string log;
    std::vector<WireFrame> sent;  // every request the server received
    // At the result: the window's win or loss, the fight's digest.
    bool bWinShown = false;
    bool bLossShown = false;
    FightDigest digest;
    // With the rewards: the result window's reward cells, by name; the
    // server's clock and the point the world is to show the leave talk of.
    std::vector<std::string> rewardCells;
    int64_t lNowAtRewards = 0;
    int32_t nLeaveTalkPoint = 0;
    // Back on the map: the beaten point's refresh moment in the role's
    // record, whether its monster stands there again and the leave-talk mark.
    int64_t lRefreshAt = 0;
    bool bPointMonsterBack = true;
    int32_t nLeaveTalkPointBack = -1;
    // Once saved: the drop in the bag, and the character file read back.
    int64_t nDropsInBag = -1;
    bool bSaveReadsBack = false;
    int64_t lSavedRoleID = 0;
    std::string strSavedAccount;

    bool Reached(const std::string& stage) const {
        return std::find(stages.begin(), stages.end(), stage) != stages.end();
    }
    std::vector<int16_t> FightCodes() const {
        std::vector<int16_t> codes;
        for (const WireFrame& frame : sent)
            if (frame.code == 201 || frame.code == 223 || frame.code == 320 || frame.code == 42)
                codes.push_back(frame.code);
        return codes;
    }
    const WireFrame* Last(int16_t code) const {
        const WireFrame* last = nullptr;
        for (const WireFrame& frame : sent)
            if (frame.code == code) last = &frame;
        return last;
    }
};

// The fight as the client has it when the result shows: the server's
// fight as the client simulated it (version 2), or the fight the client
// played and recorded for verification (version 1).
FightDigest DigestOfTheFight(int32_t nVersion) {
    if (nVersion >= 2) {
        const ServerFightMgrEx& server = ServerFightMgrEx::Instance();
        return FightDigest::Of(*server.m_pFightData, server.GetServerFightRound(), "field map");
    }
    const SVersifyFightData& record = *FightVerifyMgr::GetInstance().GetFightData();
    return FightDigest::Of(record, static_cast<int32_t>(record.lstFightDetail.size()), "field map");
}

// One run of the client against the script, through one fight and back.
FightRun PlayTheFieldMapFight(Script& script, int frames = 3000) {
    FightRun run;
    TempFolder data{"tolvane-fight-run"};
    auto sink = std::make_shared<RecordingLogSink>();
    LoopbackGameServer server;
    server.SetResponder(script.Responder());

    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), frames, sink);
    opt.betweenFrames = [&server] { server.CatchUp(); };
    opt.playFight = true;
    opt.stageOut = [&](const std::string& stage) {
        run.stages.push_back(stage);
        if (stage.rfind("fight result", 0) == 0) {
            const DoneBattleUI* ui = Window<DoneBattleLogic>() ? Window<DoneBattleLogic>()->GetUI() : nullptr;
            run.bWinShown = ui && ui->GetDoneBattleSuccedObject()->activeSelf();
            run.bLossShown = ui && ui->GetDoneBattleFailureObject()->activeSelf();
            run.digest = DigestOfTheFight(script.FightVersion());
        } else if (stage == "rewards") {
            for (const auto& [nIndex, cell] : Window<DoneBattleLogic>()->m_mapRewardItemInfo)
                if (cell) run.rewardCells.push_back(cell->name);
            run.lNowAtRewards = CServerTime::Instance().GetNowTime(false);
            run.nLeaveTalkPoint = Window<DoneBattleLogic>()->m_nDelMapPointID;
        } else if (stage == "saved") {
            run.nDropsInBag = GameMain::MainRole()->GetItemCount(Script::kDropItem);
            CharInfo saved;
            run.bSaveReadsBack = RWCharData::GetInstance().ReadCharData(saved) && saved.m_baseinfo;
            if (saved.m_baseinfo) {
                run.lSavedRoleID = saved.m_baseinfo->GetOnlyID();
                run.strSavedAccount = saved.m_baseinfo->m_strAccountName;
            }
        } else if (stage == "back in the world") {
            run.bPointMonsterBack =
                GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(Script::kMapPoint)) != nullptr;
            run.nLeaveTalkPointBack = Window<DoneBattleLogic>()->m_nDelMapPointID;
            if (const MasterDataInfo* master = GameMain::MainRole()->GetCharInfo().m_masterinfo)
                run.lRefreshAt = master->GetMatRefTime(Script::kMapPoint);
        }
    };
    ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
    ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    run.nExit = app::RunClient(opt);
    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
    run.log = sink->Text();
    run.sent = server.Frames();
    return run;
}

// The road every fight takes, won: the stages in order, the result window
// with the win, the point's training value and drop as reward cells, the
// drop in the bag, and the character file written after the rewards,
// reading back with its digest intact; no text of the road shown empty.
void ExpectAWonFightBackInTheWorld(const FightRun& run) {
    EXPECT_EQ(run.nExit, app::kExitDone) << run.log;
    const auto at = std::find(run.stages.begin(), run.stages.end(), "fight started");
    ASSERT_NE(at, run.stages.end()) << run.log;
    EXPECT_EQ(std::vector<std::string>(at, run.stages.end()),
              (std::vector<std::string>{"fight started", "fight result 1", "rewards", "saved", "back in the world"}))
        << run.log;
    EXPECT_TRUE(run.bWinShown);
    EXPECT_FALSE(run.bLossShown);
    EXPECT_EQ(run.rewardCells, (std::vector<std::string>{"3", std::to_string(Script::kDropItem)}))
        << "the training value first, then the drop";
    EXPECT_GE(run.nDropsInBag, 1) << "the drop reached the bag";
    EXPECT_TRUE(run.bSaveReadsBack);
    EXPECT_EQ(run.lSavedRoleID, 901);
    EXPECT_EQ(run.strSavedAccount, "runner01");
    // The beaten point leaves the map until its refresh time (300 s in the
    // map point's row, two more for the server's own step) has passed: the
    // moment is in the role's record, the monster is not back on the map, and the
    // world took the point's mark for its leave talk on the way back.
    // (The clock may pass a second between the result and the frame's end.)
    EXPECT_GE(run.lRefreshAt, run.lNowAtRewards + 300 + 2 - 1);
    EXPECT_LE(run.lRefreshAt, run.lNowAtRewards + 300 + 2);
    EXPECT_FALSE(run.bPointMonsterBack) << "the beaten monster came straight back";
    EXPECT_EQ(run.nLeaveTalkPoint, Script::kMapPoint);
    EXPECT_EQ(run.nLeaveTalkPointBack, 0) << "the leave talk's mark is taken on the way back";
    EXPECT_EQ(run.log.find("no text for string id"), std::string::npos) << "a text the package lacks showed empty:\n"
                                                                        << run.log;
}

// The creatures played the digest's hits: every hit is one of the hero's
// (position 1) on the bandit (11) or back, the bandit's HP falls to 0 with
// the last one, and the hero still stands.
void ExpectTheHitsEndWithTheBanditDown(const FightDigest& digest) {
    ASSERT_FALSE(digest.lstHit.empty()) << digest.Text();
    int32_t nHeroHP = 1;
    for (const FightDigestHit& hit : digest.lstHit) {
        if (hit.eKind != FightDigestHit::Kind::Hit) continue;
        EXPECT_TRUE((hit.nAttacker == 1 && hit.nTarget == 11) || (hit.nAttacker == 11 && hit.nTarget == 1))
            << hit.Text();
        if (hit.nTarget == 1) nHeroHP = hit.nTagHP;
    }
    EXPECT_EQ(digest.lstHit.back().nTarget, 11) << digest.Text();
    EXPECT_EQ(digest.lstHit.back().nTagHP, 0) << digest.Text();
    EXPECT_GT(nHeroHP, 0) << digest.Text();
    EXPECT_TRUE(digest.bWin);
}

// Version 1: the client decides the fight alone. Its time manager lets the
// faster fighter strike first, the creatures compute each hit by the local
// rules, the last death ends the fight, and the hits go to the server as
// the counted fight record (223) before the result request (42).
TEST(FightEndToEndTest, AClientDecidedFightIsPlayedHitByHitToItsResultAndTheSave) {
    Script script(1);
    const FightRun run = PlayTheFieldMapFight(script);
    ASSERT_NO_FATAL_FAILURE(ExpectAWonFightBackInTheWorld(run));
    EXPECT_EQ(run.FightCodes(), (std::vector<int16_t>{201, 223, 42})) << run.log;
    EXPECT_EQ(run.log.find("VersifyFightData"), std::string::npos) << "no server verdict to compare";
    ASSERT_NO_FATAL_FAILURE(ExpectTheHitsEndWithTheBanditDown(run.digest));
    EXPECT_EQ(run.digest.lKey, Script::kFirstFightKey);

    // The counted record the server got holds the fight the creatures
    // played: the same key, winner, fighters and every hit.
    const WireFrame* verify = run.Last(223);
    ASSERT_TRUE(verify);
    std::vector<uint8_t> body(verify->Body().begin(), verify->Body().end());
    NativeCursor cursor(body.data(), body.size());
    SVersifyFightData received;
    ASSERT_TRUE(received.ReadEx(cursor));
    EXPECT_EQ(received.lstHero.size(), 1u);
    EXPECT_EQ(received.lstMonster.size(), 1u);
    const FightDigest sent =
        FightDigest::Of(received, static_cast<int32_t>(received.lstFightDetail.size()), "field map");
    EXPECT_EQ(sent, run.digest) << FightDigest::FirstDifference(run.digest, sent);
}

// Version 2: the server decides. The client simulates the fight from the
// server's random values, agrees with the verdict, its creatures replay
// the simulated steps, and both verifications go before the result.
TEST(FightEndToEndTest, AServerDecidedFightIsSimulatedReplayedAndAgreesWithTheVerdict) {
    Script script(2, TOLVANE_SAMPLE_PACKAGE_DIR, Script::Verdicts::UpFront);
    const auto verdict = script.Verdict();
    ASSERT_TRUE(verdict) << "the server decides the fight of the role's line-up";
    const FightRun run = PlayTheFieldMapFight(script);
    ASSERT_NO_FATAL_FAILURE(ExpectAWonFightBackInTheWorld(run));
    EXPECT_EQ(run.FightCodes(), (std::vector<int16_t>{201, 223, 320, 42})) << run.log;
    EXPECT_EQ(run.log.find("VersifyFightData"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("server fightex over"), std::string::npos) << "the replay ends the fight";
    ASSERT_NO_FATAL_FAILURE(ExpectTheHitsEndWithTheBanditDown(run.digest));
    EXPECT_EQ(run.digest.lKey, Script::kFirstFightKey);
    EXPECT_EQ(run.digest.nRounds, verdict->nRounds);
    EXPECT_EQ(run.digest.bWin, verdict->bWin);

    Msg_C_S_ReqFightVersify1 shortVerify;
    ASSERT_TRUE(run.Last(320));
    ASSERT_TRUE(shortVerify.DecodeJson(run.Last(320)->BodyText()));
    EXPECT_EQ(shortVerify.lKey, Script::kFirstFightKey);
    EXPECT_TRUE(shortVerify.bWin);
    EXPECT_EQ(shortVerify.nRounds, run.digest.nRounds);
    EXPECT_FALSE(shortVerify.bUseItem);
}

// The server's verdict differs from the local run: a loss one round before
// the local end. The client names the first hit that went another way (key,
// round, attacker, target, expected and got) and follows the server: the
// result window shows the loss and no rewards are asked for.
TEST(FightEndToEndTest, AVerdictThatDiffersIsReportedByItsFirstHitAndTheClientFollowsTheServer) {
    Script script(2, TOLVANE_SAMPLE_PACKAGE_DIR, Script::Verdicts::UpFront);
    ASSERT_TRUE(script.Verdict());
    SServerFightData_v2 verdict = *script.Verdict();
    verdict.bWin = false;
    verdict.nRounds -= 1;
    script.SetVerdict(verdict);
    const FightRun run = PlayTheFieldMapFight(script, 2400);
    ASSERT_TRUE(run.Reached("fight result 0")) << run.log;
    EXPECT_FALSE(run.bWinShown);
    EXPECT_TRUE(run.bLossShown);
    EXPECT_TRUE(run.digest.bWin) << "the local run still won";

    const std::string report = "VersifyFightData first differing hit: fight key " +
                               std::to_string(Script::kFirstFightKey) + ", round " + std::to_string(verdict.nRounds) +
                               ", attacker ";
    const auto found = run.log.find(report);
    ASSERT_NE(found, std::string::npos) << run.log;
    const std::string line = run.log.substr(found, run.log.find('\n', found) - found);
    EXPECT_NE(line.find(", target "), std::string::npos) << line;
    EXPECT_NE(line.find(", expected the end of the fight"), std::string::npos) << line;
    EXPECT_NE(line.find(", got h v="), std::string::npos) << line;
    EXPECT_NE(run.log.find("VersifyFightData result no same"), std::string::npos);
    EXPECT_EQ(run.Last(42), nullptr) << "a lost fight asks for no rewards";
}

// The server may name the point's monsters in one entry (1304) while the
// role has walked off: the fight waits until the role stands within reach
// of the point's creature (common.xml's monsterDis, 10) again, and starts
// when it has walked back up to it.
TEST(FightEndToEndTest, APointsSingleMonsterEntryWaitsUntilTheRoleWalkedBackIntoReach) {
    Script script(1);
    script.bSingleMonsterAnswer = true;
    script.Hold(1304);
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    TempFolder data{"tolvane-fight-reach"};
    auto sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    constexpr float kReach = 10.0f;
    enum class Phase { Encounter, WalkingOff, Waiting, WalkingBack, Fighting } phase = Phase::Encounter;
    int32_t nPoint = 0;
    platform::Vector3 vMonster{};
    int nWaitFrames = 0;
    // A little over the encounter's three-second ready state, in frames.
    const int kReadyFrames = static_cast<int>(std::ceil(3.3 * app::ClientOptions{}.fps));
    bool bEnteredWhileFar = false;
    float fDistanceAtEntry = -1.0f;
    const auto distance = [&vMonster]() {
        const platform::Vector3 at = GameMain::MainRole()->GetPos();
        return std::sqrt((at.x - vMonster.x) * (at.x - vMonster.x) + (at.z - vMonster.z) * (at.z - vMonster.z));
    };
    const auto onTheMap = [] { return GameMain::GetInstance().GetGameState() == eGameState::eProbe; };

    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 6000, sink);
    // The encounter's ready state counts the device clock. Here that clock
    // keeps to the run's game time, a frame's step a frame, so the wait is
    // frames however loaded the machine is.
    const auto wall = std::make_shared<platform::ManualWallClock>(platform::GetWallClock().LocalTicks());
    platform::SetWallClock(wall);
    const int64_t lFrameTicks = std::llround(platform::kTicksPerSecond / opt.fps);
    opt.betweenFrames = [&server, wall, lFrameTicks] {
        server.CatchUp();
        wall->Set(wall->LocalTicks() + lFrameTicks);
    };
    opt.playFight = true;
    opt.stageOut = [&stages](const std::string& stage) { stages.push_back(stage); };
    opt.afterFrame = [&]() -> bool {
        switch (phase) {
            case Phase::Encounter: {
                // The encounter asked for the fight: the role walks off,
                // straight away from the point's creature.
                Msg_C_S_ReqStartFight start;
                const auto frames = server.Frames();
                const auto req =
                    std::find_if(frames.begin(), frames.end(), [](const WireFrame& f) { return f.code == 201; });
                if (req == frames.end() || !start.DecodeJson(req->BodyText())) break;
                nPoint = start.nElementPointID;
                const auto creature = GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(nPoint));
                if (!creature) break;
                vMonster = creature->GetPos();
                const platform::Vector3 at = GameMain::MainRole()->GetPos();
                const float dx = at.x - vMonster.x;
                const float dz = at.z - vMonster.z;
                const float len = std::max(std::sqrt(dx * dx + dz * dz), 0.001f);
                GameMain::MainRole()->MoveToPos(vMonster.x + dx / len * 14.0f, vMonster.z + dz / len * 14.0f, eCM_mouse,
                                                0, nullptr, false);
                phase = Phase::WalkingOff;
                break;
            }
            case Phase::WalkingOff:
                if (!onTheMap()) bEnteredWhileFar = true;
                if (distance() <= kReach + 1.0f) break;
                // Out of reach: the server's entry comes now.
                server.Send(script.TakeHeld(1304));
                phase = Phase::Waiting;
                break;
            case Phase::Waiting:
                if (!onTheMap()) bEnteredWhileFar = true;
                // The encounter's ready state lasts three seconds, which a
                // player's walk back takes.
                if (++nWaitFrames < kReadyFrames) break;
                GameMain::MainRole()->MoveToPos(vMonster.x, vMonster.z, eCM_mouse, 0, nullptr, false);
                phase = Phase::WalkingBack;
                break;
            case Phase::WalkingBack:
                if (onTheMap()) {
                    fDistanceAtEntry = distance();
                } else {
                    phase = Phase::Fighting;
                }
                break;
            case Phase::Fighting: break;
        }
        return !stages.empty() && stages.back() == "back in the world";
    };
    ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
    ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    const int code = app::RunClient(opt);
    platform::SetWallClock(nullptr);
    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
    const std::string log = sink->Text();

    ASSERT_GT(nPoint, 0) << log;
    EXPECT_FALSE(bEnteredWhileFar) << "the fight map was entered with the role out of reach\n" << log;
    EXPECT_EQ(phase, Phase::Fighting) << log;
    EXPECT_GE(fDistanceAtEntry, 0.0f);
    EXPECT_LE(fDistanceAtEntry, kReach) << "the role stood within reach when the fight map loaded";
    EXPECT_EQ(code, app::kExitDone) << log;
    EXPECT_NE(std::find(stages.begin(), stages.end(), "fight result 1"), stages.end()) << log;
}

}  // namespace
}  // namespace tolvane::test
