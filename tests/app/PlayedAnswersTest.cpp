// Windows that the server's answers and the walk open, played: the monster
// burst's alert on the map that allows bursts, which holds the role while
// its tween plays, closes and asks for the burst's fight; the rest at an
// inn, whose window plays and closes by itself after its clip; the fight's
// attacker panel in a fight the server decides, redrawn for each attacker
// once the clip of the one before has played. Nothing here ends a clip or
// sets what the game would do: the clicks, the server's frames and the
// frame loop do.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "PlayedTour.h"
#include "core/GameState.h"
#include "environment/GameTime.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/TravelRequests.h"
#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/UIEventSystem.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/UiDriver.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::TouchPhase;
using platform::Vector2;

class PlayedAnswersTest : public PlayedTourTest {
protected:
    // A finger put on the screen where the main camera shows the ground
    // point, this frame; the step is done one frame later, once the client
    // has seen it.
    static Step Finger(const std::string& what, TouchPhase phase, std::shared_ptr<platform::Vector3> ground) {
        auto bSet = std::make_shared<bool>(false);
        return {what, [bSet, phase, ground] {
                    if (*bSet) return true;
                    const platform::Vector3 p = platform::CameraProjection::WorldToScreenPoint(
                        *GameData::GetInstance().GetGameMainCamera(), *ground);
                    platform::Input::SetTouches({{0, Vector2{p.x, p.y}, phase}});
                    *bSet = true;
                    return false;
                }};
    }
    // A tap on the open ground this far from the role.
    static std::vector<Step> TapGroundBeside(std::shared_ptr<platform::Vector3> ground, platform::Vector3 away) {
        return {
            {"open ground beside the role",
             [ground, away] {
                 *ground = GameMain::MainRole()->GetPos() + away;
                 ground->y = SceneManager::GetTerrainHeight(*ground);
                 return true;
             }},
            Finger("the finger down on the ground", TouchPhase::Began, ground),
            Finger("the finger lifts", TouchPhase::Ended, ground),
            {"the finger gone",
             [] {
                 platform::Input::SetTouches({});
                 return true;
             }},
        };
    }
    static const platform::TweenPosition* AlertTween(UiDriver& driver) {
        const auto sprite = driver.Find("BoomBirthTips/Sprite_Start");
        return sprite ? sprite->GetComponent<platform::TweenPosition>() : nullptr;
    }
};

// The role logs in where it last stood on the map of bursts, away from the
// map's arrival point, and the player taps the ground ahead of it. Its first
// 4-unit step bursts: the role stops, the alert shows and holds it while the
// start sprite's tween plays over frames, then the alert closes and the
// client asks the server for the burst's fight, the map's burst encounter
// with the role's fighting unit.
TEST_F(PlayedAnswersTest, ABurstsAlertHoldsTheRoleWhileItPlaysThenClosesAndAsksForTheFight) {
    script.login.strSnapshot = Script::BurstMapSnapshot();
    auto ground = std::make_shared<platform::Vector3>();
    auto held = std::make_shared<platform::Vector3>();
    auto tweenFrames = std::make_shared<int>(0);
    std::vector<Step> steps = {
        {"on the map of bursts where the role last stood",
         [] {
             const platform::Vector3 pos = GameMain::MainRole()->GetPos();
             EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), Script::kBurstMap);
             EXPECT_NEAR(pos.x, Script::kBurstMapX, 0.01f);
             EXPECT_NEAR(pos.z, Script::kBurstMapZ, 0.01f);
             return true;
         }},
    };
    for (Step& step : TapGroundBeside(ground, {0.0f, 0.0f, 8.0f})) steps.push_back(std::move(step));
    steps.push_back({"the alert shown", [this, held] {
                         if (!WindowShown("BoomBirthTips")) return false;
                         *held = GameMain::MainRole()->GetPos();
                         EXPECT_EQ(Received(static_cast<int16_t>(Msg_C_S_ReqStartFight::kCode)).size(), 0u)
                             << "no fight asked for while the alert plays";
                         return true;
                     }});
    steps.push_back({"the role held while the alert's tween plays", [this, held, tweenFrames] {
                         if (!WindowShown("BoomBirthTips")) {
                             EXPECT_GT(*tweenFrames, 5) << "the alert stayed up over frames";
                             return true;
                         }
                         const platform::TweenPosition* tween = AlertTween(driver);
                         EXPECT_TRUE(tween && tween->enabled) << "the start sprite's tween plays";
                         ++*tweenFrames;
                         const platform::Vector3 pos = GameMain::MainRole()->GetPos();
                         EXPECT_LT(platform::Vector3::Distance(pos, *held), 1.0f)
                             << "the role walks on under the alert";
                         return false;
                     }});
    steps.push_back({"the burst's fight asked for", [this, held] {
                         const auto req = LastRequest<Msg_C_S_ReqStartFight>();
                         if (!req) return false;
                         EXPECT_EQ(req->nHardLv, Script::kBurstEncounter);
                         EXPECT_EQ(req->nElementPointID, 0) << "a burst is no map point's fight";
                         EXPECT_EQ(req->nNpcType, 3);
                         EXPECT_EQ(req->lstHeroProData.size(), 1u);
                         if (!req->lstHeroProData.empty()) {
                             EXPECT_EQ(req->lstHeroProData[0].lHeroOnlyID, Script::kHeroOnlyID);
                         }
                         const float fWalked =
                             platform::Vector3::Distance(*held, {Script::kBurstMapX, held->y, Script::kBurstMapZ});
                         EXPECT_GE(fWalked, 3.0f) << "the burst came after a step of the walk";
                         EXPECT_LT(fWalked, 6.0f) << "the burst came on the first step";
                         return true;
                     }});
    Play(std::move(steps), 3000);
}

// The attacker panel as the player sees it in each fight frame: the head
// of the creature whose turn it shows and whether the panel's clip plays.
struct PanelFrame {
    std::string strHead;
    bool bClipPlaying = false;
    size_t nPlays = 0;
};

// The role logs in on the riverside inn's map for the first time: the
// innkeeper's arrival talk offers the rest. Choosing it asks the server,
// whose answer plays the rest window and sets the clock to the morning;
// the window stays up while its clip plays and closes by itself after it.
TEST_F(PlayedAnswersTest, TheRestWindowPlaysAndClosesByItselfAfterTheInnsRest) {
    script.login.strSnapshot = Script::InnSnapshot();
    const std::string rest = "NpcChatDialog/" + std::to_string(Script::kRestOperation);
    auto shownFrames = std::make_shared<int>(0);
    Play({
        {"the innkeeper's talk offers the rest",
         [this, rest] {
             if (!WindowShown("NpcChatDialog") || !driver.IsActive(rest)) return false;
             EXPECT_EQ(driver.LabelText(rest + "/Label_Title"), "歇息");
             EXPECT_FALSE(WindowShown("Sleep"));
             return true;
         }},
        Click(rest),
        {"the rest asked for",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqSleep>();
             if (!req) return false;
             EXPECT_EQ(req->nEventID, Script::kRestOperation);
             return true;
         }},
        {"the rest window plays and the clock is the morning's",
         [this] {
             if (!WindowShown("Sleep")) return false;
             const auto root = driver.Find("Sleep");
             const auto* clip = root ? root->GetComponent<platform::UIPlayAnimation>() : nullptr;
             EXPECT_TRUE(clip && clip->isPlaying()) << "the rest's clip plays";
             EXPECT_EQ(GameTime::Instance().ToHour(), 6) << GameTime::Instance().GetGameTime();
             return true;
         }},
        {"the rest window closes by itself after its clip",
         [shownFrames] {
             if (WindowShown("Sleep")) {
                 ++*shownFrames;
                 return false;
             }
             EXPECT_GT(*shownFrames, 5) << "the window stayed up while its clip played";
             EXPECT_EQ(GameTime::Instance().ToHour(), 6) << "the role woke in the morning";
             return true;
         }},
    });
}

// The road's fight against the bandit, decided by the server (fight
// version 2): the attacker panel shows the first attacker's head; each
// attack plays the panel's clip, and when the first attacker's clip has
// played the panel shows the head of the next one, the bandit after the
// role's unit or the unit after the bandit.
TEST(PlayedAttackerPanelTest, TheAttackerPanelShowsTheSecondAttackerOnceTheFirstAttackersClipHasPlayed) {
    Script script(2, TOLVANE_SAMPLE_PACKAGE_DIR, Script::Verdicts::UpFront);
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    TempFolder data{"tolvane-attacker-panel"};
    auto sink = std::make_shared<RecordingLogSink>();
    UiDriver driver;
    std::vector<PanelFrame> frames;
    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 3000, sink);
    opt.betweenFrames = [&server] { server.CatchUp(); };
    opt.playFight = true;
    std::string heroHead, banditHead;
    opt.afterFrame = [&] {
        if (GameMain::GetInstance().GetGameState() != eGameState::eFight) return false;
        const auto panel = driver.Find("MainBattle/BattleMonsterInfo");
        if (!panel || !panel->activeInHierarchy()) return false;
        const auto* clip = panel->GetComponent<platform::UIPlayAnimation>();
        PanelFrame frame;
        if (driver.IsActive("MainBattle/Icon_CurBattleHero"))
            frame.strHead = driver.SpriteName("MainBattle/Icon_CurBattleHero/Sprite_HeroHead");
        frame.bClipPlaying = clip && clip->isPlaying();
        frame.nPlays = clip ? clip->plays.size() : 0;
        frames.push_back(frame);
        if (heroHead.empty())
            if (const CHeroPair* hero = CHeroTable::Instance()->GetHeroPair(Script::kHeroRow))
                heroHead = hero->m_strSmallIconName;
        if (banditHead.empty())
            if (const CMonsterPair* bandit = CMonsterTable::Instance()->GetMonsterPair(Script::kRival))
                banditHead = bandit->m_strIcon;
        return false;
    };
    EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
    EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack";
    ASSERT_FALSE(heroHead.empty());
    ASSERT_FALSE(banditHead.empty());
    ASSERT_NE(heroHead, banditHead);
    ASSERT_FALSE(frames.empty()) << "the attacker panel showed in the fight\n" << sink->Text();

    size_t first = 0;
    while (first < frames.size() && frames[first].strHead.empty()) ++first;
    ASSERT_LT(first, frames.size()) << "the panel showed a head";
    const std::string firstHead = frames[first].strHead;
    EXPECT_TRUE(firstHead == heroHead || firstHead == banditHead) << firstHead;
    const std::string secondHead = firstHead == heroHead ? banditHead : heroHead;
    size_t change = first;
    while (change < frames.size() && frames[change].strHead == firstHead) ++change;
    ASSERT_LT(change, frames.size()) << "the panel never showed another head than " << firstHead;
    EXPECT_EQ(frames[change].strHead, secondHead);
    // The first attacker's clip had played over frames before the panel
    // changed, and the change came on the frame it ended.
    bool bPlayedBefore = false;
    for (size_t i = first; i < change; ++i)
        if (frames[i].bClipPlaying && frames[i].nPlays >= 1) bPlayedBefore = true;
    EXPECT_TRUE(bPlayedBefore) << "the first attacker's clip played before the redraw";
    const PanelFrame& before = frames[change - 1];
    const PanelFrame& at = frames[change];
    EXPECT_TRUE(before.bClipPlaying) << "the clip was playing on the frame before the redraw";
    EXPECT_TRUE(!at.bClipPlaying || at.nPlays > before.nPlays) << "the redraw came when the clip ended";
}

}  // namespace
}  // namespace tolvane::test
