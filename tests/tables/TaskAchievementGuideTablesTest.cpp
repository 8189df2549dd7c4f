/*
 * Feeds small rows built in memory to the task, task pool, achievement and guide tables and checks
 * how cells are parsed, how rows are filed for lookup and what text a save writes. Two kinds of
 * bad input are kept apart throughout: a piece that should be a number and is not ends the load at
 * that row, while an unknown type key logs an error and the load goes on. Most tests build their
 * own table, load it and then query it, and some compare the saved text as well. Where messages
 * are counted, the log capture has to exist before the call that writes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"
#include "tables/CAchievementTables.h"
#include "tables/CGuideTables.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CTaskTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;
using TaskEntries = std::vector<std::pair<int32_t, int32_t>>;

// Copies the entries in the order the map yields them, so comparing the result checks the order as
// well as the contents.
TaskEntries TaskEntriesOf(const DictionaryView<int32_t, int32_t>& map) {
    TaskEntries out;
    for (const auto& entry : map) out.emplace_back(entry.Key, entry.Value);
    return out;
}

// A null list gives an empty vector, so these comparisons cannot tell a missing key from an empty
// list. Where that matters the tests compare the lookup with nullptr directly.
template <class Row>
std::vector<int32_t> Ids(const std::vector<Row*>* rows, int32_t Row::*key) {
    std::vector<int32_t> out;
    if (rows)
        for (const Row* row : *rows) out.push_back(row->*key);
    return out;
}

class TaskAchievementGuideTablesTest : public ::testing::Test {
protected:
    // Reset before and after, so that a test neither sees nor leaves behind process-wide state.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- task table --------------------------------------------------------------

TEST_F(TaskAchievementGuideTablesTest, PlotStepsAreFoundInListOrder) {
    using T = CTaskTable;
    // Builds the cells of one step. The operation list is blank unless given, and a blank list
    // means the step has no operations.
    auto step = [](const char* id, const char* plot, const char* index, const char* ope = "") {
        return TableText::Cells{
            {T::eTas_ID, id}, {T::eTas_PlotID, plot}, {T::eTas_Index, index}, {T::eTas_OpeList, ope}};
    };
    CTaskTable table;
    // The step of plot 6 stands between two steps of plot 5, so a search that stopped at the first
    // row of another plot would miss step 14.
    ASSERT_TRUE(TableText(18)
                    .Row(step("11", "5", "1"))
                    .Row(step("12", "5", "2", "3|4"))
                    .Row(step("13", "6", "1"))
                    .Row(step("14", "5", "3", "7"))
                    .LoadInto(table));
    // With two arguments the lookup takes a plot and an index, with one it takes a row id. The
    // ASSERT keeps the next line from following a null pointer.
    ASSERT_NE(table.GetTaskPair(5, 2), nullptr);
    EXPECT_EQ(table.GetTaskPair(5, 2)->m_nID, 12);
    EXPECT_EQ(table.GetTaskPair(5, 3)->m_nID, 14);  // after another plot's step
    EXPECT_EQ(table.GetTaskPair(5, 4), nullptr);
    EXPECT_EQ(table.GetTaskPair(13)->m_nPlotID, 6);
    // Step 14 has operations too, but step 12 comes before it in the list and is the one returned.
    EXPECT_EQ(table.GetOpeTaskPair(5)->m_nID, 12);  // 11 has no operations
    EXPECT_EQ(table.GetOpeTaskPair(5)->m_lstOpeID, (std::vector<int32_t>{3, 4}));
    // Plot 6 exists, but its one step has no operations, so the answer is null and not that step.
    EXPECT_EQ(table.GetOpeTaskPair(6), nullptr);

    // The next step is the first row of the list past the given one: a later
    // plot or a higher index of the same plot, whichever comes first.
    // Row ids count from 1 in file order.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> rows;  // plot and index, in file order
        int32_t nPlotID, nIndex;
        int32_t nExpectedID;  // 0: none
    };
    // In the fourth case row 2, plot 6, stands ahead of plot 5's own index 2 and is the answer for
    // (5, 1). In the last case (4, 9) is not in the list at all, and the first row of a later plot
    // is still found.
    const std::vector<Case> cases{
        {{{5, 1}, {5, 2}, {6, 1}}, 5, 1, 2}, {{{5, 1}, {5, 2}, {6, 1}}, 5, 2, 3}, {{{5, 1}, {5, 2}, {6, 1}}, 6, 1, 0},
        {{{5, 1}, {6, 1}, {5, 2}}, 5, 1, 2}, {{{5, 1}, {5, 2}, {6, 1}}, 4, 9, 1},
    };
    for (const Case& c : cases) {
        CTaskTable plots;
        TableText text(18);
        // The strings behind the c_str() pointers are temporaries that live to the end of the Row
        // statement, so step and Row both run while they are valid.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            text.Row(step(std::to_string(i + 1).c_str(), std::to_string(c.rows[i].first).c_str(),
                          std::to_string(c.rows[i].second).c_str()));
        ASSERT_TRUE(text.LoadInto(plots));
        const CTaskPair* next = plots.GetNextTaskPair(c.nPlotID, c.nIndex);
        EXPECT_EQ(next ? next->m_nID : 0, c.nExpectedID) << c.nPlotID << "," << c.nIndex;
    }
}

TEST_F(TaskAchievementGuideTablesTest, TaskStepCellsParseAndSaveFromTheirTexts) {
    using T = CTaskTable;
    CTaskTable table;
    // The first row fills the cells that need parsing and the second leaves them blank, to show
    // what an empty cell becomes.
    ASSERT_TRUE(TableText(18)
                    .Row({{T::eTas_ID, "1"},
                          {T::eTas_PlotID, "7001"},
                          {T::eTas_PlayerName, "role"},
                          {T::eTas_PlayerIcon, "icon_hero*1*x"},
                          {T::eTas_Quest, "走吧\\n快走"},
                          {T::eTas_QuestES, "go\\nnow"},
                          {T::eTas_RewardItem, "101*3|102"},
                          {T::eTas_SelectQuest, "4|5"},
                          {T::eTas_ShowRoleName, "true"},
                          {T::eTas_OpeList, "9"}})
                    .Row({{T::eTas_ID, "2"}, {T::eTas_PlotID, "7001"}, {T::eTas_Index, "1"}})
                    .LoadInto(table));
    const CTaskPair& first = *table.GetTaskPair(1);
    // The icon is cut at its first star. What follows is not read as numbers, so the "x" in
    // "icon_hero*1*x" does not end the load.
    EXPECT_EQ(first.m_strPlayerIcon, "icon_hero");
    // The cell holds a backslash and an n as two characters, and loading turns them into a real
    // line break.
    EXPECT_EQ(first.strQuest(), "走吧\n快走");
    EXPECT_EQ(first.m_strQuestES, "go\nnow");
    EXPECT_EQ(first.strPlayerName(), "role");
    EXPECT_TRUE(first.m_bShowRoleName);
    // In "101*3|102" the second piece has no count and is dropped without ending the load. The
    // count of the first goes to the maximum, while the minimum and the rate stay 0.
    ASSERT_EQ(first.m_lstRewardItem.size(), 1u);
    EXPECT_EQ(first.m_lstRewardItem[0].m_nItemID, 101);
    EXPECT_EQ(first.m_lstRewardItem[0].m_nItemCountMin, 0);
    EXPECT_EQ(first.m_lstRewardItem[0].m_nItemCountMax, 3);
    EXPECT_EQ(first.m_lstRewardItem[0].m_nRwardRate, 0);
    EXPECT_EQ(first.m_lstQuest, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(first.m_lstOpeID, (std::vector<int32_t>{9}));
    const CTaskPair& second = *table.GetTaskPair(2);
    EXPECT_TRUE(second.m_lstRewardItem.empty());
    EXPECT_TRUE(second.m_lstQuest.empty());
    EXPECT_EQ(second.m_strPlayerIcon, "");

    // The trimmed icon and the line breaks are written back as they now are,
    // the choice and reward cells from their texts.
    const std::string saved = test::SavedText(table);
    // The leading line break ties the match to the start of a row. The dropped piece 102 is still
    // in the saved reward cell, and "true" is written back as "True".
    EXPECT_NE(saved.find("\n1,7001,0,role,,icon_hero,走吧\\n快走,go\\nnow,101*3|102,0,0,4|5,True,False,,,9,False"),
              std::string::npos)
        << saved;
}

TEST_F(TaskAchievementGuideTablesTest, AChoiceThatIsNoNumberEndsTheTaskLoad) {
    using T = CTaskTable;
    // An empty piece counts as no number, both between two bars and after a trailing one. A reward
    // piece without a count is merely dropped, but one whose count is not a number ends the load.
    const std::vector<std::pair<int32_t, const char*>> bad{
        {T::eTas_SelectQuest, "1||2"},
        {T::eTas_SelectQuest, "1|"},
        {T::eTas_OpeList, "a"},
        {T::eTas_RewardItem, "101*x"},
    };
    for (const auto& [column, cell] : bad) {
        CTaskTable table;
        test::CapturedLog log;
        EXPECT_FALSE(TableText(18)
                         .Row({{T::eTas_ID, "1"}})
                         .Row({{T::eTas_ID, "2"}, {column, cell}})
                         .Row({{T::eTas_ID, "3"}})
                         .LoadInto(table))
            << cell;
        // Row 1 was finished before the bad cell and stays in the table, while row 3 is never
        // reached. A failed load therefore leaves a partly filled table, not an empty one.
        EXPECT_NE(table.GetTaskPair(1), nullptr);
        EXPECT_EQ(table.GetTaskPair(3), nullptr) << cell;
        // The failure is logged once, whichever column caused it.
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << cell;
    }
}

// ---- task pool tables --------------------------------------------------------

TEST_F(TaskAchievementGuideTablesTest, PoolTasksAreFiledByTypeAndChildTypeInFileOrder) {
    using T = CTaskPoolExTable;
    using C = eTaskPoolEx_TaskChildTypeScope;
    auto task = [](const char* id, const char* type, const char* child, const char* reward = "") {
        return TableText::Cells{
            {T::eTas_ID, id}, {T::eTas_TaskType, type}, {T::eTas_TaskChildType, child}, {T::eTas_reward, reward}};
    };
    CTaskPoolExTable table;
    test::CapturedLog log;
    // The ids are out of numeric order on purpose, so that a list in file order, 9 before 2,
    // differs from a sorted one. Type cells may carry a label after the bar or just the key.
    ASSERT_TRUE(TableText(14)
                    .Row(task("9", "Main|主线", "Battle|战斗", "10*2|10*5|11*1"))
                    .Row(task("3", "Day|日常", "Sign|签到"))
                    .Row(task("4", "Main", "MainLevel"))
                    .Row(task("2", "Main", "Battle", "7|8*1*2"))
                    .Row(task("5", "", "Sign"))
                    .Row(task("6", "Weekly", "Sign"))
                    .Row(task("7", "Day", "Unknown"))
                    .LoadInto(table));
    // The first count for an item wins: "10*2|10*5" leaves 2 for item 10, not 5 and not 7.
    EXPECT_EQ(TaskEntriesOf(table.GetTaskPoolExPair(9)->m_dicReward), (TaskEntries{{10, 2}, {11, 1}}));
    EXPECT_TRUE(table.GetTaskPoolExPair(2)->m_dicReward.Count() == 0);  // pieces of other field counts skipped

    // Row 9 opens the Battle list, row 4 the MainLevel list, and row 2 then joins Battle, so two
    // keys are expected for three rows.
    std::vector<C::eTaskPoolEx_TaskChildType> mainOrder;
    for (const auto& entry : table.m_lstMainTaskPair) mainOrder.push_back(entry.Key);
    EXPECT_EQ(mainOrder,
              (std::vector<C::eTaskPoolEx_TaskChildType>{C::eTaskChildType_Battle, C::eTaskChildType_MainLevel}));
    EXPECT_EQ(Ids(table.m_lstMainTaskPair.Find(C::eTaskChildType_Battle), &CTaskPoolExPair::m_nID),
              (std::vector<int32_t>{9, 2}));
    EXPECT_EQ(Ids(table.m_lstDayTaskPair.Find(C::eTaskChildType_Sign), &CTaskPoolExPair::m_nID),
              (std::vector<int32_t>{3}));
    EXPECT_EQ(table.m_lstMainTaskPair.Find(C::eTaskChildType_Sign), nullptr);
    // An unknown child type files the row under 0; an empty or unknown type not at all.
    EXPECT_EQ(Ids(table.m_lstDayTaskPair.Find(C::eTaskChildType_None), &CTaskPoolExPair::m_nID),
              (std::vector<int32_t>{7}));
    // The two keys are Sign, from row 3, and 0, from row 7 with its unknown child type. Row 5 has
    // an empty type and row 6 an unknown one, so neither is counted here.
    EXPECT_EQ(table.m_lstDayTaskPair.Count(), 2);
    EXPECT_EQ(table.m_lstMainTaskPair.Count(), 2);
    // The empty type of row 5 is not reported. Just the unknown texts of rows 6 and 7 are, in file
    // order.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"错误的枚举类型！str=Weekly", "错误的枚举类型！str=Unknown"}));

    EXPECT_TRUE(table.GetTaskPoolExPair(4)->IsMainTask());
    EXPECT_FALSE(table.GetTaskPoolExPair(3)->IsMainTask());
    // A row whose type is unknown is still in the table and can be found by id. It just does not
    // count as a main task.
    EXPECT_FALSE(table.GetTaskPoolExPair(6)->IsMainTask());

    // Both strings start with a text that no key has, so the checks show that the call really
    // wrote them. 15 is the highest child type with a string, and 16 is refused.
    std::string name = "old", key = "old";
    EXPECT_TRUE(CTaskPoolExTable::GetTaskChildTypeString(15, name, key));
    EXPECT_EQ(name, "TongTianTaEx");
    EXPECT_EQ(key, "TongTianTaEx");
    EXPECT_FALSE(CTaskPoolExTable::GetTaskChildTypeString(16, name, key));
    EXPECT_TRUE(CTaskPoolExTable::GetTaskTypeString(2, name, key));
    EXPECT_EQ(name, "Day");
    EXPECT_FALSE(CTaskPoolExTable::GetTaskTypeString(3, name, key));  // Achievement has no key
    // A refused call leaves the strings as they were: "Day" is still there from the successful
    // call before it.
    EXPECT_EQ(name, "Day");

    const std::string saved = test::SavedText(table);
    // The label is not kept: "Main|主线" is saved as "Main|Main". The reward cell is written from
    // its text, so the repeated item 10 is still in it although the parsed map holds it once.
    EXPECT_NE(saved.find("\n9,Main|Main,,Battle|Battle,,0,0,0,10*2|10*5|11*1,"), std::string::npos) << saved;
    // The unknown type "Weekly" is saved as an empty cell, so its text is lost once the table is
    // written back.
    EXPECT_NE(saved.find("\n6,,,Sign|Sign,"), std::string::npos) << saved;
}

TEST_F(TaskAchievementGuideTablesTest, RewardTaskRewardsKeepEveryEntryAndSumByItem) {
    using T = CTaskPoolNewTable;
    CTaskPoolNewTable table;
    ASSERT_TRUE(
        TableText(10)
            .Row({{T::eTas_ID, "1"}, {T::eTas_TaskType, "Collect|采集"}, {T::eTas_reward, "10*2|10*5|0*3|11*0"}})
            .Row({{T::eTas_ID, "2"}, {T::eTas_TaskType, "Item"}})
            .LoadInto(table));
    const CTaskPoolNewPair& collect = *table.GetTaskPoolNewPair(1);
    // The list keeps the repeated item as well as the entries with item 0 or count 0. Sorting
    // these out is left to GetRewardItem.
    EXPECT_EQ(collect.m_lstReward.size(), 4u);
    // Item 10 sums to 2 + 5 = 7, unlike in the pool table above, where the first count wins. "0*3"
    // and "11*0" add no entry.
    EXPECT_EQ(TaskEntriesOf(collect.GetRewardItem()), (TaskEntries{{10, 7}}));
    // The row stores its type as text, and GetTaskType finds the value for it when asked.
    EXPECT_EQ(CTaskPoolNewTable::GetTaskType(collect.m_strTaskType), eTaskPoolNew_TaskTypeScope::eTaskType_Collect);
    EXPECT_TRUE(table.GetTaskPoolNewPair(2)->m_lstReward.empty());
    EXPECT_EQ(table.GetTaskPoolNewPair(2)->GetRewardItem().Count(), 0);
    std::string name, key;
    EXPECT_TRUE(CTaskPoolNewTable::GetTaskTypeString(3, name, key));
    EXPECT_EQ(name, "Item");
    EXPECT_FALSE(CTaskPoolNewTable::GetTaskTypeString(4, name, key));

    // "10*two" has the right number of fields, so it is parsed, and the count that is no number
    // ends the load before row 2.
    CTaskPoolNewTable bad;
    EXPECT_FALSE(
        TableText(10).Row({{T::eTas_ID, "1"}, {T::eTas_reward, "10*two"}}).Row({{T::eTas_ID, "2"}}).LoadInto(bad));
    EXPECT_EQ(bad.GetTaskPoolNewPair(2), nullptr);
}

TEST_F(TaskAchievementGuideTablesTest, ScoreGiftsTakeExactlyTwoFields) {
    using T = CTaskScoreGiftTable;
    struct Case {
        const char* cell;
        int32_t nItemID, nItemCount;
    };
    // One or three fields leave both the item and the count at 0 and the load still succeeds, so a
    // malformed gift looks the same as an empty cell.
    const std::vector<Case> cases{{"301*5", 301, 5}, {"301*5*1", 0, 0}, {"", 0, 0}, {"301", 0, 0}};
    for (const Case& c : cases) {
        CTaskScoreGiftTable table;
        ASSERT_TRUE(
            TableText(3).Row({{T::eTas_ID, "1"}, {T::eTas_NeedScore, "20"}, {T::eTas_Reward, c.cell}}).LoadInto(table))
            << c.cell;
        EXPECT_EQ(table.GetTaskScoreGiftPair(1)->m_nItemID, c.nItemID) << c.cell;
        EXPECT_EQ(table.GetTaskScoreGiftPair(1)->m_nItemCount, c.nItemCount) << c.cell;
        EXPECT_EQ(table.GetTaskScoreGiftPair(1)->m_nNeedScore, 20);
    }
    // With exactly two fields the numbers are read, and here the bad count fails the load instead
    // of giving 0.
    CTaskScoreGiftTable bad;
    EXPECT_FALSE(TableText(3).Row({{T::eTas_ID, "1"}, {T::eTas_Reward, "301*x"}}).LoadInto(bad));
}

// ---- achievement tables ------------------------------------------------------

TEST_F(TaskAchievementGuideTablesTest, AchievementsAreFoundByTypeAndSecondValue) {
    using T = CAchievementTable;
    using A = eAchievement_TypeScope;
    CAchievementTable table;
    // Row 2 has an unknown type, rows 3 and 4 share a type and differ in the second value, and
    // rows 1 and 3 share a task id. The lookups below depend on these overlaps.
    ASSERT_TRUE(TableText(14)
                    .Row({{T::eAch_ID, "1"},
                          {T::eAch_Name, "甲"},
                          {T::eAch_Desc, "描述"},
                          {T::eAch_Type, "Level|等级"},
                          {T::eAch_TaskID, "7"},
                          {T::eAch_RewardItemInfo, "101*2|102|101*3"}})
                    .Row({{T::eAch_ID, "2"}, {T::eAch_Type, "Gone"}, {T::eAch_Value2, "5"}})
                    .Row({{T::eAch_ID, "3"}, {T::eAch_Type, "Map"}, {T::eAch_Value2, "3"}, {T::eAch_TaskID, "7"}})
                    .Row({{T::eAch_ID, "4"}, {T::eAch_Type, "Map"}, {T::eAch_Value2, "5"}})
                    .LoadInto(table));
    const CAchievementPair& first = *table.GetAchievementPair(1);
    // Of "101*2|102|101*3" the piece without a count is dropped, and the repeated item stays as
    // two entries instead of being summed.
    ASSERT_EQ(first.lstRewardItem.size(), 2u);
    EXPECT_EQ(first.lstRewardItem[0].nItemID, 101);
    EXPECT_EQ(first.lstRewardItem[0].nItemCnt, 2);
    EXPECT_EQ(first.lstRewardItem[1].nItemID, 101);
    EXPECT_EQ(first.lstRewardItem[1].nItemCnt, 3);
    EXPECT_TRUE(table.GetAchievementPair(4)->lstRewardItem.empty());
    EXPECT_EQ(first.strName(), "甲");
    EXPECT_EQ(first.strDesc(), "描述");

    // The capture starts after the load and still sees errors, because the type text is looked up
    // during a search. (Map, 5) and (Map, 4) pass row 2 on their way, (level, 0) stops at row 1,
    // and (None, 5) ends on row 2, which makes three messages.
    test::CapturedLog log;
    EXPECT_EQ(table.GetPairByType(A::eType_Map, 5)->m_nID, 4);
    EXPECT_EQ(table.GetPairByType(A::eType_Map, 4), nullptr);
    // The blank second value of row 1 reads as 0, so it has to be asked for as 0.
    EXPECT_EQ(table.GetPairByType(A::eType_level, 0)->m_nID, 1);
    EXPECT_EQ(table.GetPairByType(A::eType_None, 5)->m_nID, 2);  // an unknown key reads 0
    // Every search that passes the row with the unknown key logs it again.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>(3, "错误的枚举类型！str=Gone"));
    // Rows 1 and 3 both name task 7, and the first in the list is returned.
    EXPECT_EQ(table.GetAchievementPairByTaskID(7)->m_nID, 1);
    EXPECT_EQ(table.GetAchievementPairByTaskID(8), nullptr);
    EXPECT_EQ(table.GetAchieveCount(), 4);

    // The list is never emptied: a second call appends again.
    CAchievementPair again;
    // Uses a row outside any table, so nothing but the two calls fills its list.
    again.AddRewardItem("1*5");
    again.AddRewardItem("1*5");
    EXPECT_EQ(again.lstRewardItem.size(), 2u);

    std::string name, key;
    EXPECT_TRUE(CAchievementTable::GetTypeString(1, name, key));
    // The name and the key can differ in case: here the name is "level", while the key, the text
    // used in the cells, is "Level".
    EXPECT_EQ(name, "level");
    EXPECT_EQ(key, "Level");
    EXPECT_TRUE(CAchievementTable::GetTypeString(12, name, key));
    EXPECT_EQ(name, "ShopBuy");
    // The accepted range is 1 to 12: both 13 and the 0 that stands for no type are refused.
    EXPECT_FALSE(CAchievementTable::GetTypeString(13, name, key));
    EXPECT_FALSE(CAchievementTable::GetTypeString(0, name, key));

    const std::string saved = test::SavedText(table);
    EXPECT_NE(saved.find("\n1,甲,,描述,,Level|level,0,7,0,0,,0,101*2|102|101*3,0"), std::string::npos) << saved;
    // As the unknown type "Gone" reads as no type, its cell is saved empty.
    EXPECT_NE(saved.find("\n2,,,,,,0,0,0,5,"), std::string::npos) << saved;
}

TEST_F(TaskAchievementGuideTablesTest, TheHighestAchievementLevelIsKept) {
    using T = CAchLevelTable;
    struct Case {
        std::vector<const char*> ids;
        int32_t nMax;
    };
    // The highest id wins wherever it stands, as in 1, 2, 5, 3. The maximum starts at 0, so an
    // empty table and one with no id above 0 both give 0.
    const std::vector<Case> cases{{{"1", "2", "5", "3"}, 5}, {{}, 0}, {{"-2", "0"}, 0}};
    for (const Case& c : cases) {
        CAchLevelTable table;
        TableText text(3);
        for (const char* id : c.ids) text.Row({{T::eAch_ID, id}, {T::eAch_RewardItemInfo, "1*500"}});
        ASSERT_TRUE(text.LoadInto(table));
        EXPECT_EQ(table.m_nMaxAchLevel, c.nMax) << c.ids.size();
    }

    // A row whose rewards end the load still counts as a level.
    CAchLevelTable bad;
    EXPECT_FALSE(TableText(3)
                     .Row({{T::eAch_ID, "1"}, {T::eAch_RewardItemInfo, "1*500|201*1"}, {T::eAch_NeedExp, "10"}})
                     .Row({{T::eAch_ID, "4"}, {T::eAch_RewardItemInfo, "1*x"}})
                     .Row({{T::eAch_ID, "6"}})
                     .LoadInto(bad));
    // The id 4 is counted before its rewards are parsed, so it raises the maximum although that
    // row ends the load. Row 6 is never reached and does not count.
    EXPECT_EQ(bad.m_nMaxAchLevel, 4);
    // Row 1 was read in full before the failure and keeps both its rewards and its needed
    // experience.
    EXPECT_EQ(bad.GetAchLevelPair(1)->lstRewardItem.size(), 2u);
    EXPECT_EQ(bad.GetAchLevelPair(1)->m_nNeedExp, 10);
    EXPECT_EQ(bad.GetAchLevelPair(6), nullptr);
}

// ---- guide tables ------------------------------------------------------------

TEST_F(TaskAchievementGuideTablesTest, GuidesAreFiledByScreenAndStartType) {
    using T = CGuideTable;
    using S = eGuide_GuideTypeScope;
    using G = eGuide_TypeScope;
    CGuideTable table;
    test::CapturedLog log;
    // Row 1 has a valid screen and start type, row 2 just a start type, row 3 a valid screen with
    // an unknown start type, and row 4 just an unknown screen. A row can thus be missing from one
    // index and present in the other.
    ASSERT_TRUE(TableText(11)
                    .Row({{T::eGui_ID, "1"},
                          {T::eGui_GuideType, "MainProbe|探索界面"},
                          {T::eGui_Type, "Level|等级"},
                          {T::eGui_Steps, "101|102|103"},
                          {T::eGui_QuestID, "7|8"}})
                    .Row({{T::eGui_ID, "2"}, {T::eGui_Type, "Level"}})
                    .Row({{T::eGui_ID, "3"}, {T::eGui_GuideType, "MainProbe"}, {T::eGui_Type, "Soon"}})
                    .Row({{T::eGui_ID, "4"}, {T::eGui_GuideType, "Nowhere"}})
                    .LoadInto(table));
    EXPECT_EQ(Ids(table.GetGuideList(S::eGuideType_MainProbe), &CGuidePair::m_nID), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Ids(table.GetGuideListEx(G::eType_Level), &CGuidePair::m_nID), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(table.GetGuideList(S::eGuideType_GameMain), nullptr);
    // Unknown keys are not collected under the None value, unlike the unknown child types of the
    // pool table, which are filed under 0.
    EXPECT_EQ(table.GetGuideList(S::eGuideType_None), nullptr);
    EXPECT_EQ(table.GetGuideListEx(G::eType_None), nullptr);
    // Row 4 is in neither index, yet it is counted and can be found by its id.
    EXPECT_EQ(table.GetGuideCount(), 4);
    // The errors are written during the load, in row order, so the capture has to be in place
    // before it. The cells left blank in rows 2 and 4 log nothing.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"错误的枚举类型！str=Soon", "错误的枚举类型！str=Nowhere"}));

    const CGuidePair& first = *table.GetGuidePair(1);
    EXPECT_EQ(first.GetTotalSteps(), 3);
    EXPECT_EQ(first.GetGuideStep(0), 101);
    EXPECT_EQ(first.GetGuideStep(2), 103);
    // An index past the end or below zero gives 0 instead of failing, so a caller can walk the
    // steps until it reads 0. The quest lookup below keeps the same rule for an index past the
    // end.
    EXPECT_EQ(first.GetGuideStep(3), 0);
    EXPECT_EQ(first.GetGuideStep(-1), 0);
    EXPECT_EQ(first.GetQuestByIndex(1), 8);
    EXPECT_EQ(first.GetQuestByIndex(2), 0);
    // A row without a steps cell has an empty list, and index 0 is then already past its end.
    EXPECT_EQ(table.GetGuidePair(2)->GetTotalSteps(), 0);
    EXPECT_EQ(table.GetGuidePair(2)->GetGuideStep(0), 0);
    EXPECT_EQ(table.GetGuidePair(2)->GetQuestByIndex(0), 0);

    std::string name, key;
    EXPECT_TRUE(CGuideTable::GetFinishTypeString(8, name, key));
    EXPECT_EQ(name, "MainLevel");
    EXPECT_EQ(key, "MainLevel");
    EXPECT_FALSE(CGuideTable::GetFinishTypeString(9, name, key));
    EXPECT_TRUE(CGuideTable::GetGuideTypeString(2, name, key));
    EXPECT_EQ(name, "MainProbe");
    EXPECT_FALSE(CGuideTable::GetGuideTypeString(3, name, key));
    EXPECT_TRUE(CGuideTable::GetTypeString(1, name, key));
    EXPECT_EQ(name, "Level");
    EXPECT_FALSE(CGuideTable::GetTypeString(2, name, key));

    const std::string saved = test::SavedText(table);
    // The labels after the bar are replaced by names, so "Level|等级" becomes "Level|Level", while
    // the step and quest lists keep their form.
    EXPECT_NE(saved.find("\n1,0,7|8,Level|Level,,0,MainProbe|MainProbe,101|102|103,,0,0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n4,0,,,,0,,,,0,0"), std::string::npos) << saved;
}

TEST_F(TaskAchievementGuideTablesTest, AReloadAfterClearDataFilesOnlyTheNewRows) {
    using T = CGuideTable;
    using P = CTaskPoolExTable;
    const TableText guideText = TableText(11)
                                    .Row({{T::eGui_ID, "1"}, {T::eGui_GuideType, "GameMain"}, {T::eGui_Type, "Level"}})
                                    .Row({{T::eGui_ID, "2"}, {T::eGui_GuideType, "GameMain"}});
    CGuideTable guides;
    ASSERT_TRUE(guideText.LoadInto(guides));
    // Clearing must empty both indexes along with the rows, as their lists hold pointers to rows.
    // The loaded mark is taken back by a separate SetLoad call before the next load.
    guides.ClearData();
    EXPECT_EQ(guides.GetGuideList(eGuide_GuideTypeScope::eGuideType_GameMain), nullptr);
    EXPECT_EQ(guides.GetGuideListEx(eGuide_TypeScope::eType_Level), nullptr);
    guides.SetLoad(false);
    ASSERT_TRUE(guideText.LoadInto(guides));
    const auto* screen = guides.GetGuideList(eGuide_GuideTypeScope::eGuideType_GameMain);
    ASSERT_NE(screen, nullptr);
    // Entries left from the first load would make this four instead of two.
    ASSERT_EQ(screen->size(), 2u);
    // Compares addresses and not ids: the index has to point at the row the table holds now, since
    // an old row with the same id would look equal by id.
    EXPECT_EQ((*screen)[0], guides.GetGuidePair(1));

    const TableText poolText =
        TableText(14).Row({{P::eTas_ID, "1"}, {P::eTas_TaskType, "Day"}, {P::eTas_TaskChildType, "Sign"}});
    CTaskPoolExTable pool;
    ASSERT_TRUE(poolText.LoadInto(pool));
    pool.ClearData();
    EXPECT_EQ(pool.m_lstDayTaskPair.Count(), 0);
    pool.SetLoad(false);
    ASSERT_TRUE(poolText.LoadInto(pool));
    const auto* sign = pool.m_lstDayTaskPair.Find(eTaskPoolEx_TaskChildTypeScope::eTaskChildType_Sign);
    ASSERT_NE(sign, nullptr);
    // The list must hold exactly one pointer, to the row that the table's own list has now.
    EXPECT_EQ(*sign, (CTaskPoolExTable::RowList{pool.GetList()[0].get()}));
}

TEST_F(TaskAchievementGuideTablesTest, AListPieceThatIsNoNumberEndsTheGuideLoads) {
    using T = CGuideTable;
    using S = CGuideStepCfgTable;
    // The same three cells go through two tables, since both read number lists by the same rule:
    // an empty piece is no number.
    for (const char* cell : {"1||2", "1|", "x"}) {
        CGuideTable guides;
        EXPECT_FALSE(TableText(11)
                         .Row({{T::eGui_ID, "1"}, {T::eGui_Steps, cell}, {T::eGui_GuideType, "GameMain"}})
                         .Row({{T::eGui_ID, "2"}})
                         .LoadInto(guides))
            << cell;
        EXPECT_EQ(guides.GetGuidePair(2), nullptr);
        EXPECT_EQ(guides.GetGuideList(eGuide_GuideTypeScope::eGuideType_GameMain), nullptr);  // not filed

        CGuideStepCfgTable steps;
        EXPECT_FALSE(TableText(27)
                         .Row({{S::eGui_Index, "1"}, {S::eGui_CollectIDs, cell}})
                         .Row({{S::eGui_Index, "2"}})
                         .LoadInto(steps))
            << cell;
        EXPECT_EQ(steps.GetGuideStepCfgPair(2), nullptr);
    }
    // With three pieces a vector's parts are read as numbers, so the "y" ends the load. A vector
    // with two pieces does not, as the next test shows.
    CGuideStepCfgTable vectors;
    EXPECT_FALSE(TableText(27).Row({{S::eGui_Index, "1"}, {S::eGui_Pos, "1|y|3"}}).LoadInto(vectors));
}

TEST_F(TaskAchievementGuideTablesTest, GuideStepCellsParseAndSave) {
    using S = CGuideStepCfgTable;
    using F = eGuideStepCfg_FinishTypeScope;
    CGuideStepCfgTable table;
    // Size has three pieces and Pos two, while DragSize mixes a negative, a fraction and an
    // exponent, so the vector cells cover both accepted and ignored forms.
    ASSERT_TRUE(TableText(27)
                    .Row({{S::eGui_Index, "1"},
                          {S::eGui_CtrlName, "showcollect"},
                          {S::eGui_CollectIDs, "4|5"},
                          {S::eGui_Size, "120|60.5|0"},
                          {S::eGui_Pos, "1|2"},
                          {S::eGui_Tips, "点击\\n这里"},
                          {S::eGui_EffScale, "1.5"},
                          {S::eGui_QuestID, "7001|7002"},
                          {S::eGui_FinishType, "HeroEx|多个英雄"},
                          {S::eGui_ShowBg, "True"},
                          {S::eGui_DragSize, "-3|0.25|1E+07"}})
                    .Row({{S::eGui_Index, "2"}})
                    .LoadInto(table));
    const CGuideStepCfgPair& first = *table.GetGuideStepCfgPair(1);
    EXPECT_EQ(first.m_lstCollectIDs, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(first.GetQuestID(0), 7001);
    EXPECT_EQ(first.GetQuestID(1), 7002);
    // Either side of the list gives 0, the same as for a step with no quests at all.
    EXPECT_EQ(first.GetQuestID(2), 0);
    EXPECT_EQ(first.GetQuestID(-1), 0);
    EXPECT_EQ(first.m_strTips, "点击\n这里");
    // Comparing floats for equality holds here because 60.5, 1.5 and 1E+07 can be stored in a
    // float without rounding.
    EXPECT_EQ(first.m_vecSize_y, 60.5f);
    EXPECT_EQ(first.m_vecPos_x, 0.0f);  // two pieces: (0, 0, 0)
    EXPECT_EQ(first.m_vecDragSize_z, 1e7f);
    EXPECT_EQ(first.m_fEffScale, 1.5f);
    EXPECT_TRUE(first.m_bShowBg);
    // The row keeps the cell's text, and the key before the bar decides the value.
    EXPECT_EQ(CGuideStepCfgTable::GetFinishType(first.m_strFinishType), F::eFinishType_HeroEx);
    EXPECT_EQ(table.GetGuideStepCfgPair(2)->GetQuestID(0), 0);
    std::string name, key;
    EXPECT_TRUE(CGuideStepCfgTable::GetFinishTypeString(1, name, key));
    EXPECT_EQ(name, "Hero");
    // Three finish types have strings here, so 4 is the first value refused.
    EXPECT_FALSE(CGuideStepCfgTable::GetFinishTypeString(4, name, key));

    const std::string saved = test::SavedText(table);
    // The two-piece Pos is saved as "0|0|0", so its original text is lost, while the large
    // DragSize part keeps its exponent form. The line break in the tips goes back to a backslash
    // and an n, which keeps the row on one line.
    EXPECT_NE(
        saved.find("\n1,,showcollect,4|5,0,0,120|60.5|0,0|0|0,0|0|0,0,点击\\n这里,,1.5,0,0,0,7001|7002,False,,0|0|0,"
                   "HeroEx|HeroEx,0,0,True,,-3|0.25|1E+07,0"),
        std::string::npos)
        << saved;
}

}  // namespace
}  // namespace tolvane
