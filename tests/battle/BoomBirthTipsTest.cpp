/*
 * Checks the alert that opens when the main role's stop-move flag is set and closes when its
 * sprite's tween ends. A test sets the flag on the role, steps frames through the driver, and
 * reads the window and the tween. The window consumes the flag when it opens, so setting it again
 * while the alert is shown counts as a new trigger. Tween times are taken from the layout, so the
 * steps are fractions of that duration and not fixed seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BoomBirthTipsLogic.h"
#include "battle/DoneBattleNet.h"
#include "core/CsvManager.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "platform/UITweenPosition.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// The alert window built from its layout, a main role and one field map
// (id 30) whose burst encounter id is 0.
class BoomBirthTipsTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AllTableDefines::RegisteAllTables();
        StartUI();
        role = std::make_shared<CMainRole>();
        // The global pointer has to name the role before any frame runs, since the tests set the
        // flag on this object and expect the window to react to it.
        GameMain::m_GameMainPlayer = role;
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(CWorldMapCfgTable::kTableId);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(test::TableText(56)
                        .Row({{eWor_MapId, "30"}, {eWor_FightBack, "3"}, {eWor_RandMonsterMaxLevel, "0"}})
                        .LoadInto(*table));
        GameLogicManager::GetInstance().m_nCurMapID = 30;
        alert = Window<BoomBirthTipsLogic>();
        ASSERT_TRUE(alert && alert->GetUI());
        ASSERT_TRUE(alert->GetUI()->GetSprite_StartObject());
    }
    void TearDown() override {
        // The static pointer would outlive the test, so it is cleared here; the fixture's own
        // pointer keeps the role alive through the base teardown.
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    platform::TweenPosition* Tween() const {
        return alert->GetUI()->GetSprite_StartObject()->GetComponent<platform::TweenPosition>();
    }
    // The tween's duration as the layout gives it.
    float TweenSeconds() const { return Tween()->duration; }
    // No fight was asked of the server.
    static bool NoFightAsked() {
        return test::WorldQueries::Sent<Msg_C_S_ReqStartFight>().empty() &&
               test::WorldQueries::Sent<Msg_C_S_ReqFightDataEx>().empty();
    }

    std::shared_ptr<CMainRole> role;
    BoomBirthTipsLogic* alert = nullptr;
};

TEST_F(BoomBirthTipsTest, FlagSetTwiceBeforeAFrameOpensTheAlertOnce) {
    role->SetBoomStopMove(true);
    role->SetBoomStopMove(true);
    driver.Frame();
    driver.Frame();
    EXPECT_TRUE(alert->IsShow());
    EXPECT_FALSE(role->BoomStopMove()) << "the window takes the flag";
    EXPECT_TRUE(Tween()->enabled) << "the alert's sprite moves in";
    // Opened once, on the first frame: its tween has run both frames since
    // (a second opening would have started it again).
    EXPECT_NEAR(Tween()->tweenFactor, 2.0f / 30.0f / TweenSeconds(), 1e-4f);
}

TEST_F(BoomBirthTipsTest, NewTriggerWhileShownRestartsTheTween) {
    role->SetBoomStopMove(true);
    // Two steps of 0.6 add up to 1.2 durations since the first trigger, which would be past the
    // end without a restart. Counted from the second trigger only 0.6 has run, and the last step
    // of 0.5 brings it to 1.1 and closes the alert.
    driver.Seconds(TweenSeconds() * 0.6f);
    ASSERT_TRUE(alert->IsShow());
    role->SetBoomStopMove(true);
    driver.Seconds(TweenSeconds() * 0.6f);
    EXPECT_TRUE(alert->IsShow()) << "the second trigger started the tween again";
    EXPECT_EQ(Tween()->onFinished.size(), 1u) << "the end handler is replaced, not added";
    test::StartMessageQueue();
    driver.Seconds(TweenSeconds() * 0.5f);
    EXPECT_FALSE(alert->IsShow()) << "one end closes it";
}

TEST_F(BoomBirthTipsTest, TweenEndOnAMapWithoutBurstEncounterClosesAndStartsNothing) {
    role->SetBoomStopMove(true);
    driver.Frame();
    test::StartMessageQueue();
    // The opening frame counts too, so the alert is still up after this step only if 1/30 s fits
    // into the remaining tenth, that is, if the tween lasts longer than a third of a second. The
    // next step passes the end.
    driver.Seconds(TweenSeconds() * 0.9f);
    EXPECT_TRUE(alert->IsShow()) << "shown while its sprite moves in";
    driver.Seconds(TweenSeconds() * 0.2f);
    EXPECT_FALSE(alert->IsShow());
    EXPECT_TRUE(NoFightAsked());
}

// A template whose start sprite has no tween.
class BoomBirthTipsWithoutTweenTest : public test::UiTest {};

TEST_F(BoomBirthTipsWithoutTweenTest, AlertWithoutItsTweenEndsAtOnce) {
    // The layout is declared before StartUI so that the window is built from it. The fixture has
    // no SetUp of its own, so the test registers the tables, makes the role and clears the global
    // pointer itself.
    UILayouts::Declare({"BoomBirthTips",
                        {
                            {"BoomBirthTips", UIWidgetKind::Object, "", ""},
                            {"Sprite_Start", UIWidgetKind::Sprite, "BoomBirthTips", ""},
                        }});
    AllTableDefines::RegisteAllTables();
    StartUI();
    const auto role = std::make_shared<CMainRole>();
    GameMain::m_GameMainPlayer = role;
    role->SetBoomStopMove(true);
    driver.Frame();
    const auto alert = Window<BoomBirthTipsLogic>();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->IsShow()) << "left shown, the role could never move again";
    EXPECT_FALSE(role->BoomStopMove());
    GameMain::m_GameMainPlayer.reset();
}

}  // namespace
}  // namespace tolvane
