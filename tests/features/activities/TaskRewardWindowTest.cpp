/*
 * Plays the bounty window through the UI driver, from opening it to handing in or exchanging a
 * bounty. The fixture loads items, a monster, two bounties and the texts before a window opens; a
 * test then sets the role's bounty with Hold, the bag with Give and the day's counters with Daily.
 * The outcome is read back from labels, active widgets, tips and sent requests. No server answers
 * here, so a test that changes the role's data under an open window calls Refresh itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "features/activities/TaskRewardLogic.h"
#include "messages/QuestRequests.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CTaskPoolTables.h"
#include "ui/GameMainLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class TaskRewardWindowTest : public ActivityWindowTest {
protected:
    using T = CTaskPoolNewTable;
    void SetUp() override {
        ActivityWindowTest::SetUp();
        LoadNamedItems({{1001, "herb"}, {1002, "ore"}, {1003, "token"}});
        TableText monsters(3);
        monsters.Row({{0, "501"}, {1, "wolf"}});
        Registered<CMonsterTable>(monsters);
        TableText rows(T::eTas_reward + 1);
        // Reward texts are item*count, and a | separates several of them: this bounty pays three
        // of item 1002, the next one two of 1002 and one of 1003. The target is a monster id here
        // and an item id in the Collect row.
        rows.Row({{T::eTas_ID, "1"},
                  {T::eTas_TaskType, "Monster"},
                  {T::eTas_desc, "the woods"},
                  {T::eTas_TargetID, "501"},
                  {T::eTas_TargetCount, "5"},
                  {T::eTas_reward, "1002*3"}});
        rows.Row({{T::eTas_ID, "2"},
                  {T::eTas_TaskType, "Collect"},
                  {T::eTas_desc, "the river"},
                  {T::eTas_TargetID, "1001"},
                  {T::eTas_TargetCount, "5"},
                  {T::eTas_reward, "1002*2|1003*1"}});
        Registered<CTaskPoolNewTable>(rows);
        WorldQueries::LoadStrings({{1351, "ten a day"},
                                   {1404, "already reached"},
                                   {1405, "take another?"},
                                   {1193, "free"},
                                   {71, "{0} short by {1}"},
                                   {66, "no room"}});
    }
    // An id of 0 leaves the role without a bounty. The count is the progress of a Monster bounty;
    // a Collect bounty takes its progress from the bag instead.
    void Hold(int32_t nTaskID, int32_t nCount) { role->SetRewardTaskData(nTaskID, nCount); }
    // lOnlyID names the stack and is separate from the item id. A failed ASSERT leaves just this
    // helper, so the calling test still runs on after the failure is reported.
    void Give(int32_t nItemID, int32_t nCount, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(1);
        item->nOnlyInt(lOnlyID);
        ASSERT_EQ(role->GetBag()->PushItem(item), ePR_Done);
    }
    bool RewardEnabled() { return driver.IsEnabled("TaskReward/Button_Reward"); }
};

TEST_F(TaskRewardWindowTest, TheMainScreenOpensTheWindowWhileBountiesAreLeftToday) {
    Hold(1, 3);
    const auto city = Window<GameMainLogic>();
    ASSERT_TRUE(city);
    city->SetRootVisible(true);
    city->SetVisible(true);
    // Nine of the ten daily bounties are used, which leaves the 1 that Label_TaskCount shows.
    Daily(eResetTaskID_RewardTask, 9);
    city->CenterButton_XuanShangOnButtonClick(*driver.Find("GameMain"));
    ASSERT_TRUE(WindowAt(eAllUIs::eUI_TaskReward)->IsShow());
    EXPECT_EQ(driver.LabelText("TaskReward/Label_TaskCount"), "1");
    EXPECT_EQ(driver.LabelText("TaskReward/Label_Place"), "the woods");
    EXPECT_EQ(driver.LabelText("TaskReward/Label_Target"), "wolf*5");
    EXPECT_EQ(driver.LabelText("TaskReward/Label_TaskExp"), "3/5");
    EXPECT_EQ(Shown("TaskReward/Grid_TaskReward"), std::vector<std::string>{"1002"});

    // Hidden first, or the window left open by the earlier click would spoil the check that the
    // refused click opens nothing.
    WindowAt(eAllUIs::eUI_TaskReward)->SetVisible(false);
    Daily(eResetTaskID_RewardTask, 10);
    city->CenterButton_XuanShangOnButtonClick(*driver.Find("GameMain"));
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_TaskReward)->IsShow());
    EXPECT_EQ(Tips(), std::vector<std::string>{"ten a day"});

    // Opened straight through the driver, past the main screen's button that refuses at ten. 10 -
    // 12 would be -2, but the label stops at 0.
    Daily(eResetTaskID_RewardTask, 12);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    EXPECT_EQ(driver.LabelText("TaskReward/Label_TaskCount"), "0");
    EXPECT_FALSE(RewardEnabled());
}

TEST_F(TaskRewardWindowTest, ACollectBountyCountsTheBagAndRefusesARefreshOnceItIsReached) {
    // The held progress stays 0, so the 7 in "7/5" comes from the seven herbs in the bag. It is
    // not cut down to the target of 5.
    Hold(2, 0);
    Give(1001, 7, 900);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    EXPECT_EQ(driver.LabelText("TaskReward/Label_TaskExp"), "7/5");
    EXPECT_EQ(driver.LabelText("TaskReward/Label_Target"), "herb*5");
    EXPECT_TRUE(RewardEnabled());
    ASSERT_TRUE(driver.Click("TaskReward/Button_RefTask"));
    EXPECT_FALSE(driver.IsActive("TaskReward/Panel_RefTask"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"already reached"});

    ASSERT_TRUE(driver.Click("TaskReward/Button_Reward"));
    ASSERT_EQ(Sent<Msg_C_S_ReqTaskReward>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqTaskReward>()[0]->nTaskID, 2);
}

TEST_F(TaskRewardWindowTest, ATappedRewardIconShowsItsItem) {
    Hold(2, 0);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    EXPECT_EQ(Shown("TaskReward/Grid_TaskReward"), (std::vector<std::string>{"1002", "1003"}));
    auto& tips = *WindowAt(eAllUIs::eUI_ItemCommonTips);
    ASSERT_TRUE(driver.Click("TaskReward/Grid_TaskReward/1003"));
    EXPECT_TRUE(tips.IsShow());
    // Hidden again so that the second tap has to show the tips itself.
    tips.SetVisible(false);
    ASSERT_TRUE(driver.Click("TaskReward/Grid_TaskReward/1002"));
    EXPECT_TRUE(tips.IsShow());
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskReward>().empty()) << "a look only";
}

TEST_F(TaskRewardWindowTest, AMonsterBountyMayBeExchangedUntilItsTargetIsReached) {
    CommonXML::Instance().m_nXuanShFreeCount = 2;
    Hold(1, 3);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    EXPECT_FALSE(RewardEnabled());
    ASSERT_TRUE(driver.Click("TaskReward/Button_RefTask"));
    EXPECT_TRUE(driver.IsActive("TaskReward/Panel_RefTask"));
    EXPECT_EQ(driver.LabelText("TaskReward/Label_RefDesc"), "take another?");
    EXPECT_EQ(driver.LabelText("TaskReward/Label_NeedItem"), "free");
    ASSERT_TRUE(driver.Click("TaskReward/Button_Ref"));
    EXPECT_EQ(Sent<Msg_C_S_ReqTaskRewardRef>().size(), 1u);
    EXPECT_FALSE(driver.IsActive("TaskReward/Panel_RefTask"));

    // Hold changes the role's data alone; Refresh brings the open window up to date with 5 of 5
    // before the button is tried again.
    Hold(1, 5);
    Get<TaskRewardLogic>().Refresh(false);
    ASSERT_TRUE(driver.Click("TaskReward/Button_RefTask"));
    EXPECT_FALSE(driver.IsActive("TaskReward/Panel_RefTask"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"already reached"});
}

TEST_F(TaskRewardWindowTest, APaidRefreshShowsItsCostInTheNotMetColourAndTipsWhatIsMissing) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nXuanShFreeCount = 2;
    xml.m_nXuanShNeedItemID = 1003;
    xml.m_nXuanShNeedItemCnt = 4;
    // Both free exchanges are used, so the next one costs 4 of item 1003. The bag holds 1, hence
    // the tip's 4 - 1 = 3.
    Daily(eResetTaskID_RewardTaskRef, 2);
    Give(1003, 1, 901);
    Hold(1, 0);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    ASSERT_TRUE(driver.Click("TaskReward/Button_RefTask"));
    EXPECT_EQ(driver.LabelText("TaskReward/Label_NeedItem"), "token*4");
    EXPECT_TRUE(driver.LabelColor("TaskReward/Label_NeedItem") ==
                CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
    ASSERT_TRUE(driver.Click("TaskReward/Button_Ref"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"token short by 3"});
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskRewardRef>().empty());
    EXPECT_TRUE(driver.IsActive("TaskReward/Panel_RefTask"));
}

TEST_F(TaskRewardWindowTest, AHandInWithAFullBagTipsAndSendsNothing) {
    // The herbs take the bag's one place, so none is left for the rewards 1002 and 1003. Five
    // herbs meet the target, so the hand-in is stopped by the bag and not by the progress.
    CommonXML::Instance().m_nBagMaxCount = 1;
    Hold(2, 0);
    Give(1001, 5, 902);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    ASSERT_TRUE(driver.Click("TaskReward/Button_Reward"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskReward>().empty());
    const auto tips = Tips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "no room");
}

TEST_F(TaskRewardWindowTest, WithoutABountyTheWindowClosesItself) {
    Hold(1, 0);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskReward));
    Hold(0, 0);
    Get<TaskRewardLogic>().Refresh(false);
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_TaskReward)->IsShow());
}

}  // namespace
}  // namespace tolvane::test
