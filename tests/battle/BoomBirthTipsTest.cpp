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
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    platform::TweenPosition* Tween() const {
        return alert->GetUI()->GetSprite_StartObject()->GetComponent<platform::TweenPosition>();
    }
    void Frame() const { alert->UpdateUI(0.0f, 0.016f); }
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
    Frame();
    Frame();
    EXPECT_TRUE(alert->IsShow());
    EXPECT_FALSE(role->BoomStopMove()) << "the window takes the flag";
    EXPECT_TRUE(Tween()->enabled) << "the alert's sprite moves in";
    EXPECT_EQ(Tween()->tweenFactor, 0.0f);
}

TEST_F(BoomBirthTipsTest, NewTriggerWhileShownRestartsTheTween) {
    role->SetBoomStopMove(true);
    Frame();
    Tween()->tweenFactor = 0.5f;
    role->SetBoomStopMove(true);
    Frame();
    EXPECT_TRUE(alert->IsShow());
    EXPECT_EQ(Tween()->tweenFactor, 0.0f);
    EXPECT_EQ(alert->GetUI()->GetSprite_StartObject()->transform().position, Tween()->from) << "back at its start";
    EXPECT_EQ(Tween()->onFinished.size(), 1u) << "the end handler is replaced, not added";
}

TEST_F(BoomBirthTipsTest, TweenEndOnAMapWithoutBurstEncounterClosesAndStartsNothing) {
    role->SetBoomStopMove(true);
    Frame();
    test::StartMessageQueue();
    Tween()->Finish();
    EXPECT_FALSE(alert->IsShow());
    EXPECT_TRUE(NoFightAsked());
}

TEST_F(BoomBirthTipsTest, AlertWithoutItsTweenEndsAtOnce) {
    alert->GetUI()->GetSprite_StartObject()->RemoveComponents<platform::TweenPosition>();
    role->SetBoomStopMove(true);
    Frame();
    EXPECT_FALSE(alert->IsShow()) << "left shown, the role could never move again";
    EXPECT_FALSE(role->BoomStopMove());
}

}  // namespace
}  // namespace tolvane
