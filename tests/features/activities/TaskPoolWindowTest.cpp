/*
 * These tests drive the task pool window through clicks and read back its widgets by path. Each
 * test loads its task and gift rows and sets counters or the score before it opens the window,
 * because the rows shown, their order and their buttons are worked out from that data. When the
 * data changes while the window is open, the test calls Refresh(false) before it looks again.
 * Requests are checked as the messages collected by Sent, with no server answering, so a lock
 * taken by a press stays held until the window closes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "character/LogicCommonNet.h"
#include "features/activities/AchievementLogic.h"
#include "features/activities/TaskPoolLogic.h"
#include "features/hero/HeroData.h"
#include "messages/QuestRequests.h"
#include "platform/UIWidgets.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CTaskPoolTables.h"

namespace tolvane::test {
namespace {

class TaskPoolWindowTest : public ActivityWindowTest {
protected:
    using T = CTaskPoolExTable;
    // A task row: id, "Main" or "Day", child type, progress counter, target,
    // claim counter, reward text, stamina, level range.
    struct Row {
        int32_t nID;
        const char* type;
        const char* child;
        int32_t nTaskValue;
        int32_t nNeed;
        int32_t nRewardValue;
        // The defaults describe a row with no reward and no stamina that fits levels 1 to 99, so a
        // test spells out only what it is about.
        const char* reward = "";
        int32_t nTiLi = 0;
        int32_t nMinLv = 1;
        int32_t nMaxLv = 99;
    };
    // The description is a pattern that the window fills with the target: a row with nNeed 25
    // reads "reach 25". The type name is built from the child type, so a label shows which kind
    // its row belongs to.
    static void LoadTasks(std::initializer_list<Row> rows) {
        TableText text(T::eTas_RewardTiLi + 1);
        for (const Row& r : rows)
            text.Row({{T::eTas_ID, std::to_string(r.nID)},
                      {T::eTas_TaskType, r.type},
                      {T::eTas_TypeName, std::string("kind ") + r.child},
                      {T::eTas_TaskChildType, r.child},
                      {T::eTas_desc, "reach {0}"},
                      {T::eTas_TaskValue, std::to_string(r.nTaskValue)},
                      {T::eTas_NeedCount, std::to_string(r.nNeed)},
                      {T::eTas_reward, r.reward},
                      {T::eTas_RewardValue, std::to_string(r.nRewardValue)},
                      {T::eTas_MinLv, std::to_string(r.nMinLv)},
                      {T::eTas_MaxLv, std::to_string(r.nMaxLv)},
                      {T::eTas_RewardTiLi, std::to_string(r.nTiLi)}});
        Registered<CTaskPoolExTable>(text);
    }
    // Score gifts: gift i needs 20 * i and gives i of item 1000 + i.
    static void LoadGifts(int32_t nCount) {
        // The three columns are the gift's id, the score it needs and its reward as item*count.
        // Gift 3 becomes 3, 60 and "1003*3".
        TableText text(3);
        for (int32_t i = 1; i <= nCount; ++i)
            text.Row({{0, std::to_string(i)},
                      {1, std::to_string(20 * i)},
                      {2, std::to_string(1000 + i) + "*" + std::to_string(i)}});
        Registered<CTaskScoreGiftTable>(text);
    }
    void OpenOn(const char* tab) {
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
        ASSERT_TRUE(driver.Click(std::string("TaskPool/") + tab));
    }
};

TEST_F(TaskPoolWindowTest, DailyRowsListTheFinishedOnesFirstInTableOrderThenTheOpenOnes) {
    LoadTasks({{201, "Day", "Sign", 1, 1, 11},
               {202, "Day", "WuLiang", 2, 3, 12},
               {203, "Day", "ZhaoMu", 3, 2, 13},
               {204, "Day", "ZhaoMu", 4, 1, 14}});  // the second of its kind waits
    // The first argument is the progress counter named in the row. 201 stands at 1 of 1 and 203 at
    // 5 of 2, so both are finished, while 202 stands at 1 of 3. 204 is held back because 203, of
    // the same kind, is not claimed yet.
    Day(1, 1);
    Day(2, 1);
    Day(3, 5);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    EXPECT_TRUE(driver.ToggleValue("TaskPool/Toggle_Day")) << "the window opens on the daily tab";
    EXPECT_TRUE(driver.IsActive("TaskPool/TaskScore"));
    EXPECT_FALSE(driver.IsActive("TaskPool/ScrollView_TaskPool"));
    EXPECT_EQ(Shown("TaskPool/Grid_TaskPoolDay"), (std::vector<std::string>{"201", "203", "202"}));
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPoolDay/202/Label_Count"), "1/3");
    EXPECT_TRUE(driver.IsActive("TaskPool/Grid_TaskPoolDay/203/Button_Reward"));
    EXPECT_FALSE(driver.IsActive("TaskPool/Grid_TaskPoolDay/202/Button_Reward"));
    EXPECT_TRUE(driver.IsActive("TaskPool/Grid_TaskPoolDay/202/Sprite_NoComplete"));
    EXPECT_TRUE(driver.IsActive("TaskPool/Toggle_Day/tishi")) << "a finished row lights the tab";

    // Claiming the first moves it to the end.
    Day(11, 1);
    // Counter 11 is the claim counter of 201. The refresh moves that row behind the open 202 and
    // swaps its look for the finished background.
    Get<TaskPoolLogic>().Refresh(false);
    EXPECT_EQ(Shown("TaskPool/Grid_TaskPoolDay"), (std::vector<std::string>{"203", "202", "201"}));
    EXPECT_TRUE(driver.IsActive("TaskPool/Grid_TaskPoolDay/201/Sprite_FinishBg"));
}

TEST_F(TaskPoolWindowTest, AClaimedMainRowGivesWayToTheNextOfItsKindThatFitsTheLevel) {
    LoadTasks({{101, "Main", "MainLevel", 0, 10, 21},
               {102, "Main", "MainLevel", 0, 30, 22, "", 0, 50, 60},
               {103, "Main", "MainLevel", 0, 25, 23},
               {104, "Main", "HeroLvUp", 5, 2, 24}});
    // Counter 21 marks 101 as claimed, which frees the "MainLevel" place for the next row. 102 is
    // passed over at level 20, so 103 takes it. Counter 5 at 2 of 2 finishes 104 and puts it on
    // top.
    Pool(21, 1);
    Pool(5, 2);
    OpenOn("Toggle_Task");
    EXPECT_TRUE(driver.ToggleValue("TaskPool/Toggle_Task"));
    EXPECT_FALSE(driver.IsActive("TaskPool/TaskScore"));
    EXPECT_EQ(Shown("TaskPool/Grid_TaskPool"), (std::vector<std::string>{"104", "103"}))
        << "finished first; 101 is claimed and 102 is for levels 50 to 60";
    // A level goal without a counter shows the main hero's level.
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPool/103/Label_Count"), "20/25");
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPool/103/Label_Name"), "reach 25");
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPool/104/Label_TaskType"), "kind HeroLvUp");
}

TEST_F(TaskPoolWindowTest, ARowWithTwoRewardsAndStaminaShowsOnlyTheTwoRewards) {
    LoadNamedItems({{1001, "herb"}, {1002, "ore"}, {1003, "stamina"}});
    // Stamina is shown as an ordinary item cell, and this setting says which item. The test can
    // therefore look for a cell named 1003.
    CommonXML::Instance().m_nTPItemID = 1003;
    // A bar separates the rewards and a star the count. Row 201 fills both slots with 1001 and
    // 1002, so its 5 stamina has no place. Row 202 has one reward and a slot left for its 6
    // stamina.
    LoadTasks({{201, "Day", "Sign", 1, 1, 11, "1001*2|1002*3", 5}, {202, "Day", "ZhaoMu", 2, 1, 12, "1001*4", 6}});
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    // Reward cells are named after their item id. The exact list therefore also proves that no
    // 1003 cell was added.
    EXPECT_EQ(Shown("TaskPool/Grid_TaskPoolDay/201"),
              (std::vector<std::string>{"Label_Count", "Label_Name", "Label_TaskType", "Item_Bg", "Sprite_NoComplete",
                                        "Slider_TaskExp", "1001", "1002"}));
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPoolDay/201/1002/Label_Count"), "3");
    // With one reward the stamina takes the second slot.
    EXPECT_EQ(driver.LabelText("TaskPool/Grid_TaskPoolDay/202/1003/Label_Count"), "6");
}

TEST_F(TaskPoolWindowTest, TheScoreBarFillsWithTheScoreAndThreeGiftsLeaveTheFourthWidgetHidden) {
    LoadNamedItems({{1001, "a"}, {1002, "b"}, {1003, "c"}});
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    LoadGifts(3);
    role->SetTaskScore(37);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    EXPECT_EQ(driver.LabelText("TaskPool/Label_TaskScore"), "37");
    // The bar is full at a score of 100, so 37 gives 0.37.
    EXPECT_FLOAT_EQ(driver.Find("TaskPool/Slider_TaskScore")->GetComponent<platform::UISlider>()->value, 0.37f);
    EXPECT_EQ(Shown("TaskPool/Grid_TaskScore"),
              (std::vector<std::string>{"Icon_ScoreItem1", "Icon_ScoreItem2", "Icon_ScoreItem3"}));
    EXPECT_TRUE(driver.IsActive("TaskPool/Icon_ScoreItem1/Sprite_Eff")) << "20 reached, not claimed";
    // Gift 2 needs 40 and the score is 37, so its effect stays off.
    EXPECT_FALSE(driver.IsActive("TaskPool/Icon_ScoreItem2/Sprite_Eff"));

    role->SetTaskScore(100);
    Get<TaskPoolLogic>().Refresh(false);
    EXPECT_FLOAT_EQ(driver.Find("TaskPool/Slider_TaskScore")->GetComponent<platform::UISlider>()->value, 1.0f);
}

TEST_F(TaskPoolWindowTest, WithSixGiftsTheLastWidgetEndsOnTheLastRow) {
    LoadNamedItems({{1001, "a"}, {1002, "b"}, {1003, "c"}, {1004, "d"}, {1005, "e"}, {1006, "f"}});
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    LoadGifts(6);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    // Six gifts share four widgets. The first three widgets keep gifts 1 to 3 and the last one
    // jumps to gift 6, so gifts 4 and 5 get no widget.
    EXPECT_EQ(Shown("TaskPool/Grid_TaskScore").size(), 4u);
    EXPECT_EQ(driver.LabelText("TaskPool/Icon_ScoreItem3/Label_Count"), "3");
    // Gift i gives i pieces, so the count label tells which gift a widget holds: 6 means the last
    // row, where plain counting would give 4.
    EXPECT_EQ(driver.LabelText("TaskPool/Icon_ScoreItem4/Label_Count"), "6");
}

TEST_F(TaskPoolWindowTest, TakingAScoreGiftAsksTheServerOnlyWhenItIsReachedAndTheBagHasRoom) {
    LoadNamedItems({{1001, "a"}, {1002, "b"}});
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    LoadGifts(2);
    // A score of 30 lies between gift 1 at 20 and gift 2 at 40. The gift out of reach is clicked
    // first, while no request has been sent that could hide a wrong one.
    role->SetTaskScore(30);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    ASSERT_TRUE(driver.Click("TaskPool/Icon_ScoreItem2"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskScoreReward>().empty()) << "40 is not reached";
    ASSERT_TRUE(driver.Click("TaskPool/Icon_ScoreItem1"));
    ASSERT_EQ(Sent<Msg_C_S_ReqTaskScoreReward>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqTaskScoreReward>()[0]->nID, 1);
}

TEST_F(TaskPoolWindowTest, AScoreGiftNotReachedOrAlreadyTakenShowsItsItemInstead) {
    LoadNamedItems({{1001, "a"}, {1002, "b"}});
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    LoadGifts(2);
    role->SetTaskScore(30);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    auto& tips = *WindowAt(eAllUIs::eUI_ItemCommonTips);
    ASSERT_TRUE(driver.Click("TaskPool/Icon_ScoreItem2"));
    EXPECT_TRUE(tips.IsShow()) << "40 is not reached: the gift's item";
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskScoreReward>().empty());

    // The item window is hidden again, otherwise it would still be showing from the first click
    // and the second check would prove nothing.
    tips.SetVisible(false);
    // The first argument is a zero-based place, so 0 belongs to gift 1. Its score of 20 is
    // reached, which leaves the taken mark as the only reason not to ask the server.
    role->SetTaskScoreCount(0, 1);  // gift 1 already taken
    ASSERT_TRUE(driver.Click("TaskPool/Icon_ScoreItem1"));
    EXPECT_TRUE(tips.IsShow());
    EXPECT_TRUE(Sent<Msg_C_S_ReqTaskScoreReward>().empty());
}

// The body's closing clip ends in the switch to the main screen; its
// opening end changes nothing.
TEST_F(TaskPoolWindowTest, TheClosingClipEndsOnTheMainScreen) {
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    auto& pool = Get<TaskPoolLogic>();
    auto* clip = driver.Find("TaskPool/TaskPool")->GetComponent<platform::UIPlayAnimation>();
    ASSERT_NE(clip, nullptr);
    // Passing false closes: the same clip is played in reverse, and the flag in HeroData is set at
    // once, before the clip has ended.
    pool.PlayTaskPoolAnim(false);
    ASSERT_FALSE(clip->plays.empty());
    EXPECT_EQ(clip->plays.back().direction, platform::UIPlayAnimation::Direction::Reverse);
    EXPECT_TRUE(HeroData::GetInstance().m_bIsCloseTaskPool);
    // The time is split in two to look on both sides of the end. Half the length leaves the window
    // open, and the second half plus 0.1 seconds runs safely past the end, where the window hides
    // and the main screen appears.
    driver.Seconds(clip->Length() * 0.5f);
    EXPECT_TRUE(pool.IsShow()) << "while the clip plays";
    driver.Seconds(clip->Length() * 0.5f + 0.1f);
    EXPECT_FALSE(pool.IsShow());
    EXPECT_TRUE(driver.Find("GameMain/Panel_GameMain")->activeSelf());
}

TEST_F(TaskPoolWindowTest, TheAchievementTabHandsOverAndTheWindowReopensOnTheDailyTab) {
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    // The window is left on another tab than the daily one, so reopening on the daily tab shows a
    // real reset and not just an untouched toggle.
    OpenOn("Toggle_Task");
    ASSERT_TRUE(driver.Click("TaskPool/Toggle_Achievement"));
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_TaskPool)->IsShow());
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_Achievement)->IsShow());
    EXPECT_TRUE(driver.ToggleValue("Achievement/Toggle_Achievement"));

    // Coming back through the tab of the achievement window lands on the main tasks. Only the
    // plain Open further down starts on the daily tab.
    ASSERT_TRUE(driver.Click("Achievement/Toggle_Task"));
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_Achievement)->IsShow());
    EXPECT_TRUE(driver.ToggleValue("TaskPool/Toggle_Task"));
    ASSERT_TRUE(driver.Click("TaskPool/Toggle_Achievement"));
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    EXPECT_TRUE(driver.ToggleValue("TaskPool/Toggle_Day"));
    EXPECT_EQ(Shown("TaskPool/Grid_TaskPoolDay"), std::vector<std::string>{"201"});
}

TEST_F(TaskPoolWindowTest, TwoQuickRewardPressesSendOneCompletionAndClosingReleasesTheLock) {
    LoadTasks({{201, "Day", "Sign", 1, 1, 11}});
    // The counter reaches the target of 1, which makes the row finished and gives it a reward
    // button to press.
    Day(1, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_TaskPool));
    ASSERT_TRUE(driver.Click("TaskPool/Grid_TaskPoolDay/201/Button_Reward"));
    // No answer arrives between the presses, so the lock taken by the first one is still held. The
    // click itself succeeds, but it sends nothing.
    ASSERT_TRUE(driver.Click("TaskPool/Grid_TaskPoolDay/201/Button_Reward"));
    ASSERT_EQ(Sent<Msg_C_S_ReqDoneTask>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqDoneTask>()[0]->m_nTaskIndex, 201);
    ASSERT_TRUE(driver.Click("TaskPool/Button_Close"));
    // Closing has to free the lock itself, since the answer that would normally do so never comes
    // here. A lock left behind would block later requests that wait for it.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_TaskPool)->IsShow());
    EXPECT_TRUE(driver.Find("GameMain/Panel_GameMain")->activeSelf()) << "back on the main screen";
}

}  // namespace
}  // namespace tolvane::test
