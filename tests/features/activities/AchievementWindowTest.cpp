/*
 * Drives the achievement window through its widgets and checks what it draws and which requests it
 * queues. Tests fill the achievement and level tables in memory, set counters and the role's
 * achievement levels, then open the window, so the first draw already sees them. Progress and
 * claim marks share one counter store, and a pending level reward follows from the gap between the
 * role's level and its rewarded level. The ranking test asks AchievementData directly and opens no
 * window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "features/activities/AchievementData.h"
#include "features/activities/AchievementLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/hero/HeroData.h"
#include "messages/QuestRequests.h"
#include "platform/UIWidgets.h"
#include "scene/EntityManager.h"
#include "tables/CAchievementTables.h"
#include "tables/CSoundTable.h"
#include "testsupport/PlayingSounds.h"

namespace tolvane::test {
namespace {

class AchievementWindowTest : public ActivityWindowTest {
protected:
    using A = CAchievementTable;
    // Achievement rows: id, type key, counter index, target, claim-mark index.
    struct Row {
        int32_t nID;
        const char* type;
        int32_t nTaskID;
        int32_t nValue;
        // Index of a second counter in the same store as nTaskID; -1 there marks the step as
        // claimed, as Ach(101, -1) does for step 1 below.
        int32_t nFinishTaskID;
    };
    static void LoadAchievements(std::initializer_list<Row> rows) {
        TableText text(A::eAch_AddExp + 1);
        for (const Row& r : rows)
            text.Row({{A::eAch_ID, std::to_string(r.nID)},
                      {A::eAch_Name, "ach " + std::to_string(r.nID)},
                      {A::eAch_Type, r.type},
                      {A::eAch_TaskID, std::to_string(r.nTaskID)},
                      {A::eAch_Value, std::to_string(r.nValue)},
                      {A::eAch_FinishTaskID, std::to_string(r.nFinishTaskID)}});
        Registered<CAchievementTable>(text);
    }
    // Achievement levels 1 to nMax, level i needing 100 * i, each rewarding
    // one of item 1000 + i.
    static void LoadLevels(int32_t nMax) {
        // Columns are level, reward as item*count, and experience needed: row 4 reads 4, 1004*1,
        // 400.
        TableText text(3);
        for (int32_t i = 1; i <= nMax; ++i)
            text.Row({{0, std::to_string(i)}, {1, std::to_string(1000 + i) + "*1"}, {2, std::to_string(100 * i)}});
        Registered<CAchLevelTable>(text);
    }
    static void Ach(int32_t nIndex, int32_t nValue) { GameQuestMgr::GetInstance().SetAch_Server(nIndex, nValue); }
};

TEST_F(AchievementWindowTest, AChainOnOneCounterShowsItsNextStepOnceAStepIsClaimed) {
    LoadLevels(10);
    LoadAchievements({{1, "Map", 7, 10, 101}, {2, "Map", 7, 50, 102}, {3, "Map", 7, 100, 103}, {4, "Map", 8, 5, 104}});
    // 60 passes the targets 10 and 50 but not 100. With step 1 claimed, step 2 stands for the
    // chain; achievement 4 runs on counter 8 and so gets an entry of its own.
    Ach(7, 60);
    Ach(101, -1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Achievement));
    EXPECT_EQ(Shown("Achievement/Grid_Achievement"), (std::vector<std::string>{"2", "4"}))
        << "the reached step first, the third step of the chain waits";
    EXPECT_TRUE(driver.IsActive("Achievement/Grid_Achievement/2/Button_Reward"));
    // The count is capped at the step's target: the counter holds 60, the label says 50/50.
    EXPECT_EQ(driver.LabelText("Achievement/Grid_Achievement/2/Label_Count"), "50/50");
    EXPECT_FALSE(driver.IsActive("Achievement/Grid_Achievement/4/Button_Reward"));
    EXPECT_TRUE(driver.IsActive("Achievement/Grid_Achievement/4/Sprite_NoComplete"));

    ASSERT_TRUE(driver.Click("Achievement/Grid_Achievement/2/Button_Reward"));
    ASSERT_EQ(Sent<Msg_C_S_ReqDoneAchieve>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqDoneAchieve>()[0]->m_nAchiID, 2);
}

// A ranking improves downwards, so this type turns the usual comparison round: ranks 1 to 100
// reach the target 100, and 0 counts as unranked instead of as the best rank.
TEST_F(AchievementWindowTest, ARankingGoalIsReachedFromTheFirstRankToItsTarget) {
    LoadAchievements({{9, "LunJian", 30, 100, 130}});
    const CAchievementPair& row = *CAchievementTable::Instance()->GetAchievementPair(9);
    for (const auto& [nRank, bReach] :
         std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {100, true}, {101, false}}) {
        Ach(30, nRank);
        EXPECT_EQ(AchievementData::IsReach(row), bReach) << "rank " << nRank;
    }
}

TEST_F(AchievementWindowTest, AWaitingLevelRewardShowsAFullBarAndAsksWithTheLevelsAlreadyRewarded) {
    LoadLevels(10);
    LoadAchievements({});
    WorldQueries::LoadStrings({{294, "Lv{0}{1}"}});
    // Level 5 with rewards taken to 3 leaves level 4 as the next to claim. The bar then shows
    // level 3 with level 4's need on both sides, 400/400, the cell shows item 1004, and the role's
    // real experience of 50 stays out of sight.
    role->SetAchLevel(5);
    role->SetAchRewardLevel(3);
    role->SetAchExp(50);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Achievement));
    EXPECT_EQ(driver.LabelText("Achievement/Label_AchLevel"), "Lv3(400/400)");
    EXPECT_TRUE(driver.IsActive("Achievement/Button_AchLvReward"));
    EXPECT_FALSE(driver.IsActive("Achievement/Label_AchMaxLevel"));
    EXPECT_EQ(Shown("Achievement/Grid_AchLevelReward"), std::vector<std::string>{"1004"});
    EXPECT_TRUE(Shown("Achievement/Grid_Achievement").empty()) << "an empty list hides every cell";

    ASSERT_TRUE(driver.Click("Achievement/Button_AchLvReward"));
    ASSERT_EQ(Sent<Msg_C_S_ReqAchLevelReward>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqAchLevelReward>()[0]->nAchLevel, 3);

    // Without a waiting reward the bar shows the experience toward the next
    // level.
    role->SetAchRewardLevel(5);
    // The role is changed while the window is open, so the redraw is called by hand. Both levels
    // are now 5, and 50/600 takes its 600 from the row of level 6.
    Get<AchievementLogic>().Refeash(false);
    EXPECT_EQ(driver.LabelText("Achievement/Label_AchLevel"), "Lv5(50/600)");
    EXPECT_FALSE(driver.IsActive("Achievement/Button_AchLvReward"));
}

TEST_F(AchievementWindowTest, ALevelRewardCellShowsItsItemAndTheButtonsSoundAsAWindowClosing) {
    EntityManager::Init();
    // Two rows with different resources let the counts below tell which sound a press used.
    Registered<CSoundTable>(TableText(4)
                                .Row({{CSoundTable::eSou_id, "6"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "1006"}})
                                .Row({{CSoundTable::eSou_id, "7"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "1007"}}));
    LoadLevels(10);
    LoadAchievements({});
    LoadNamedItems({{1004, "jade"}});
    WorldQueries::LoadStrings({{294, "Lv{0}{1}"}});
    role->SetAchLevel(5);
    role->SetAchRewardLevel(3);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Achievement));
    ASSERT_TRUE(driver.Click("Achievement/Grid_AchLevelReward/1004"));
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_ItemCommonTips)->IsShow());

    ASSERT_TRUE(driver.Click("Achievement/Button_AchLvReward"));
    EXPECT_EQ(PlayingSounds(1006), 1);
    ASSERT_TRUE(driver.Click("Achievement/Button_Close"));
    // The counts add up over the presses, so closing raises 1006 from 1 to 2 while 1007 stays at
    // the one press of the cell.
    EXPECT_EQ(PlayingSounds(1006), 2);
    EXPECT_EQ(PlayingSounds(1007), 1) << "only the reward cell's ordinary press";
}

// The body's closing clip ends in the relay's CloseAchievement: back on the
// main screen.
TEST_F(AchievementWindowTest, TheClosingClipEndsOnTheMainScreen) {
    LoadLevels(4);
    LoadAchievements({});
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Achievement));
    auto* clip = driver.Find("Achievement/Achievement")->GetComponent<platform::UIPlayAnimation>();
    ASSERT_NE(clip, nullptr);
    // false plays the closing, which is the clip run in reverse; the closing flag is set before
    // any time passes.
    Get<AchievementLogic>().PlayAchievementAnim(false);
    ASSERT_FALSE(clip->plays.empty());
    EXPECT_EQ(clip->plays.back().direction, platform::UIPlayAnimation::Direction::Reverse);
    EXPECT_TRUE(HeroData::GetInstance().m_bIsCloseAchievement);
    driver.Seconds(clip->Length() * 0.5f);
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_Achievement)->IsShow()) << "while the clip plays";
    // The two steps add up to the clip's length plus a tenth of a second, so its end has passed.
    driver.Seconds(clip->Length() * 0.5f + 0.1f);
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_Achievement)->IsShow());
    EXPECT_TRUE(driver.Find("GameMain/Panel_GameMain")->activeSelf());
}

TEST_F(AchievementWindowTest, AtTheTopRewardLevelThePressTipsAndSendsNothing) {
    LoadLevels(4);
    LoadAchievements({});
    WorldQueries::LoadStrings({{780, "all taken"}, {294, "Lv{0}{1}"}});
    // LoadLevels(4) makes row 4 the last, so with rewards taken to 4 there is no next row: the
    // maximum label replaces the experience and the reward list is empty.
    role->SetAchLevel(4);
    role->SetAchRewardLevel(4);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Achievement));
    EXPECT_TRUE(driver.IsActive("Achievement/Label_AchMaxLevel"));
    EXPECT_FALSE(driver.IsActive("Achievement/Label_AchExp"));
    EXPECT_TRUE(Shown("Achievement/Grid_AchLevelReward").empty());
    Get<AchievementLogic>().TryReqAchLvReward();
    EXPECT_EQ(Tips(), std::vector<std::string>{"all taken"});
    EXPECT_TRUE(Sent<Msg_C_S_ReqAchLevelReward>().empty());
}

}  // namespace
}  // namespace tolvane::test
