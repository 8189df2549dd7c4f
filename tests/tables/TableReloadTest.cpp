/*
 * Loads table rows, loads other rows into the same table object and compares what its lookups
 * answer before and after. The shared test walks a list of cases, one per table type, where each
 * case pairs two row sets with a function that flattens the table's lookups into one string. The
 * answers are compared with fixed strings and with a fresh table loaded from the second rows
 * alone, so both a leftover and a lost entry show. Two further tests cover state that is set from
 * outside the row load: the server's marks on recharge packs, and a quest index built on request
 * that also needs the requirement table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CsvExWrapper.h"
#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CDiamondTable.h"
#include "tables/CEquipTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRequirementTable.h"
#include "tables/CSkillTenConBoxTable.h"
#include "tables/CSuitEquipTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;

// A null list and an empty one both print as "-", so a lookup may either drop a key or keep an
// empty list for it without changing the expected text.
template <class Row>
std::string Ids(const std::vector<Row*>* rows) {
    if (!rows) return "-";
    std::string out;
    for (const Row* row : *rows) out += (out.empty() ? "" : ",") + std::to_string(row->m_nID);
    return out.empty() ? "-" : out;
}

std::string Ids(const std::vector<int32_t>* ids) {
    if (!ids) return "-";
    std::string out;
    for (const int32_t id : *ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out.empty() ? "-" : out;
}

// Reads the row itself and not just the pointer, so a pointer left over from an earlier load is
// followed here.
template <class Row>
std::string Id(const Row* row) {
    return row ? std::to_string(row->m_nID) : "-";
}

// Each table's lookups built from its rows, read through what its callers
// use, for the keys both row sets below use.
std::string EquipAnswers(CsvExWrapper& base) {
    // The cast to a reference throws std::bad_cast when a case pairs this function with another
    // table's factory, so a mix-up fails the test at once.
    auto& table = dynamic_cast<CEquipTable&>(base);
    std::string out;
    for (const int32_t npc : {10, 11}) out += std::to_string(npc) + ":" + Ids(&table.GetEquipList(npc)) + " ";
    return out;
}

std::string SuitEquipAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CSuitEquipTable&>(base);
    std::string out;
    // The suit id stays at 500 while the level varies: level 1 is in the first set alone, level 2
    // in both and level 3 in the second alone, which covers a removed, a replaced and an added
    // key.
    for (const int32_t level : {1, 2, 3}) {
        const CSuitEquipPair* row = table.GetSuitEquipPairByLevel(500, level);
        // Prints m_nIndex because the rows share the suit id 500 and could not be told apart by
        // it.
        out += std::to_string(level) + ":" + (row ? std::to_string(row->m_nIndex) : "-") + " ";
    }
    return out;
}

std::string MapPointAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CMapPointTable&>(base);
    std::string out = "npcs " + Ids(&table.GetTaskNpcList());
    for (const int32_t npc : {70, 71})
        out += " npc" + std::to_string(npc) + ":" + Id(table.GetMapPointPairByNpcID(npc));
    for (const int32_t station : {3, 4})
        out += " station" + std::to_string(station) + ":" + Ids(table.GetPointStation(station));
    // Both lists are asked for the same key 9, so a row filed under the wrong match type would
    // show up in the other list.
    out += " enter npc " + Ids(table.GetEnterNpcList(9)) + " enter monster " + Ids(table.GetEnterMonsterList(9));
    return out;
}

std::string NpcAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CNpcTable&>(base);
    const auto* builds = table.GetBuildNpc();
    if (!builds) return "-";
    std::string out;
    // Walks the whole index instead of asking for known keys, so a building left over from the
    // first load would be printed even if its list were empty, as in "40:-".
    for (const auto& [build, npcs] : *builds) out += std::to_string(build) + ":" + Ids(&npcs) + " ";
    return out;
}

std::string NpcOperateAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CNpcOperateTable&>(base);
    std::string out;
    for (const int32_t station : {3, 4})
        out += std::to_string(station) + ":" + Id(table.GetStationNpcOpePair(station)) + " ";
    return out;
}

std::string QuestAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CQuestTable&>(base);
    std::string out;
    // The two indexes are printed in full one after the other, each closed by "| ", so leftover
    // keys show and an entry in the wrong index cannot pass for one in the right index.
    for (const auto* index : {&table.GetQuestNpcIndex(), &table.GetQuestStateIndex()}) {
        for (const auto& [key, rows] : *index) out += std::to_string(key) + ":" + Ids(&rows) + " ";
        out += "| ";
    }
    return out;
}

std::string DiamondAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CDiamondTable&>(base);
    std::string out = "once " + Ids(&table.m_lstRecover);
    // The list is asked for by the value GetShowType gives for the cell text, so the test does not
    // depend on the numbers behind "Day" and "VP".
    out += " day " + Ids(table.GetDiamondListByType(table.GetShowType("Day")));
    out += " vp " + Ids(table.GetDiamondListByType(table.GetShowType("VP")));
    out += " buff " + Ids(table.GetDiamondBuffList(77));
    out += " cards " + std::to_string(table.GetCardCount()) + " card1:" + Id(table.GetCardPair(1));
    return out;
}

std::string BoxAnswers(CsvExWrapper& base) {
    auto& table = dynamic_cast<CSkillTenConBoxTable&>(base);
    std::string out = "boxes " + std::to_string(table.m_nMaxBoxCount);
    // Counts 0 to 4 run past the end of both row sets to show the wrap: with three rows count 3
    // gives row 1 again, with two rows count 2 already does.
    for (const int32_t count : {0, 1, 2, 3, 4}) out += " " + Id(table.GetBoxPairByCount(count));
    return out;
}

// A recharge pack's row: its prices are read as numbers.
TableText::Cells Pack(TableText::Cells cells) {
    // The cells arrive by value and go back with both price columns added, so a row below names
    // just the columns its case is about.
    cells.emplace(CDiamondTable::eDia_RMB, "￥6");
    cells.emplace(CDiamondTable::eDia_RMBES, "$0.99");
    return cells;
}

// One table type's run: make gives a new table, first and second are loaded into it in turn, and
// answers must return exactly firstAnswers and then secondAnswers, trailing blanks included.
struct ReloadCase {
    const char* name;
    std::function<std::unique_ptr<CsvExWrapper>()> make;
    TableText first;
    TableText second;
    std::function<std::string(CsvExWrapper&)> answers;
    std::string firstAnswers;
    std::string secondAnswers;
};

// Each block below limits its enumerators and its first and second to one table. The second row
// sets reuse some keys and drop or add others, so that stale, replaced and new entries give
// different strings.
std::vector<ReloadCase> ReloadCases() {
    std::vector<ReloadCase> cases;
    {
        using enum CEquipTable::eEquipCSV_Enum;
        TableText first(28), second(28);
        // Row 2 names two NPCs in one cell and is filed under both, which gives "10:1,2 11:2 ".
        first.Row({{eEqu_ID, "1"}, {eEqu_MakeNpcID, "10"}}).Row({{eEqu_ID, "2"}, {eEqu_MakeNpcID, "10|11"}});
        // Id 2 comes back with NPC 10 alone, so it has to leave the list of 11 although a row with
        // that id still exists. The result is "10:2 11:3 ".
        second.Row({{eEqu_ID, "3"}, {eEqu_MakeNpcID, "11"}}).Row({{eEqu_ID, "2"}, {eEqu_MakeNpcID, "10"}});
        cases.push_back(
            {"equipment", &CEquipTable::CreateTable, first, second, &EquipAnswers, "10:1,2 11:2 ", "10:2 11:3 "});
    }
    {
        using enum CSuitEquipTable::eSuitEquipCSV_Enum;
        TableText first(18), second(18);
        first.Row({{eSui_Index, "1"}, {eSui_ID, "500"}, {eSui_level, "1"}})
            .Row({{eSui_Index, "2"}, {eSui_ID, "500"}, {eSui_level, "2"}});
        // Level 2 is in both sets but moves from index 2 to index 7, so a lookup that kept the
        // first entry for a key would answer 2.
        second.Row({{eSui_Index, "7"}, {eSui_ID, "500"}, {eSui_level, "2"}})
            .Row({{eSui_Index, "8"}, {eSui_ID, "500"}, {eSui_level, "3"}});
        cases.push_back({"suit equipment", &CSuitEquipTable::CreateTable, first, second, &SuitEquipAnswers,
                         "1:1 2:2 3:- ", "1:- 2:7 3:8 "});
    }
    {
        using enum CMapPointTable::eMapPointCSV_Enum;
        TableText first(16), second(16);
        // Both rows carry the fly map 9 and differ in match type, which sends row 1 to the NPC
        // list and row 2 to the monster list.
        first
            .Row({{eMap_ID, "1"},
                  {eMap_MatchType, "NPC"},
                  {eMap_NpcID, "70"},
                  {eMap_StationID, "3"},
                  {eMap_FlyMapID, "9"}})
            .Row({{eMap_ID, "2"}, {eMap_MatchType, "Monster"}, {eMap_FlyMapID, "9"}});
        // NPC 70 moves from station 3 to station 4, so station 3 has to end up without rows. Row 6
        // has no fly map and stays out of the enter list, and with no monster row left that list
        // reads "-".
        second
            .Row({{eMap_ID, "5"},
                  {eMap_MatchType, "NPC"},
                  {eMap_NpcID, "70"},
                  {eMap_StationID, "4"},
                  {eMap_FlyMapID, "9"}})
            .Row({{eMap_ID, "6"}, {eMap_MatchType, "NPC"}, {eMap_NpcID, "71"}, {eMap_StationID, "4"}});
        cases.push_back({"map point", &CMapPointTable::CreateTable, first, second, &MapPointAnswers,
                         "npcs 1 npc70:1 npc71:- station3:1 station4:- enter npc 1 enter monster 2",
                         "npcs 5,6 npc70:5 npc71:6 station3:- station4:5,6 enter npc 5 enter monster -"});
    }
    {
        using enum CNpcTable::eNpcCSV_Enum;
        TableText first(25), second(25);
        first.Row({{eNPC_ID, "1"}, {eNPC_BindBuildID, "40"}}).Row({{eNPC_ID, "2"}, {eNPC_BindBuildID, "41"}});
        // Building 40 loses its last row and must vanish from the index, while 41 passes from row
        // 2 to row 3.
        second.Row({{eNPC_ID, "3"}, {eNPC_BindBuildID, "41"}});
        cases.push_back({"NPC", &CNpcTable::CreateTable, first, second, &NpcAnswers, "40:1 41:2 ", "41:3 "});
    }
    {
        using enum CNpcOperateTable::eNpcOperateCSV_Enum;
        TableText first(27), second(27);
        first.Row({{eOpe_ID, "1"}, {eOpe_OperateType, "Station"}, {eOpe_TaskID, "5"}, {eOpe_StationID, "3"}});
        // Station 4 comes first in the file, but the answer reads "3:3 4:2 " because the reader
        // asks for station 3 first.
        second.Row({{eOpe_ID, "2"}, {eOpe_OperateType, "Station"}, {eOpe_TaskID, "5"}, {eOpe_StationID, "4"}})
            .Row({{eOpe_ID, "3"}, {eOpe_OperateType, "Station"}, {eOpe_TaskID, "5"}, {eOpe_StationID, "3"}});
        cases.push_back({"NPC operation", &CNpcOperateTable::CreateTable, first, second, &NpcOperateAnswers, "3:1 4:- ",
                         "3:3 4:2 "});
    }
    {
        using enum CQuestTable::eQuestCSV_Enum;
        TableText first(32), second(32);
        // The two rows differ in NPC and state but share quest id 100, so the first index gets two
        // keys and the second a single key with both rows.
        first.Row({{eQue_ID, "1"}, {eQue_QuestID, "100"}, {eQue_NPC, "70"}})
            .Row({{eQue_ID, "2"}, {eQue_QuestID, "100"}, {eQue_NPC, "71"}, {eQue_StateID, "1"}});
        second.Row({{eQue_ID, "4"}, {eQue_QuestID, "101"}, {eQue_NPC, "71"}});
        cases.push_back({"quest", &CQuestTable::CreateTable, first, second, &QuestAnswers, "70:1 71:2 | 100:1,2 | ",
                         "71:4 | 101:4 | "});
    }
    {
        using enum CDiamondTable::eDiamondCSV_Enum;
        TableText first(40), second(40);
        // Pack 1 is in four lookups at once: the once-only list through its buy count of 1, the
        // "Day" list, the buff list of 77 and the cards. Pack 2 is in the "VP" list alone.
        first
            .Row(Pack({{eDia_ID, "1"},
                       {eDia_CanBuyCount, "1"},
                       {eDia_ShowType, "Day"},
                       {eDia_GetBuff, "77"},
                       {eDia_TimesCard, "1"},
                       {eDia_CradTimeID, "1"}}))
            .Row(Pack({{eDia_ID, "2"}, {eDia_ShowType, "VP"}}));
        // Pack 2 keeps its id but changes from "VP" to "Day" and becomes the once-only pack, while
        // buff 77 and card 1 pass to pack 3. "VP" is left with no pack and reads "-".
        second.Row(Pack({{eDia_ID, "2"}, {eDia_CanBuyCount, "1"}, {eDia_ShowType, "Day"}}))
            .Row(Pack({{eDia_ID, "3"},
                       {eDia_ShowType, "Day"},
                       {eDia_GetBuff, "77"},
                       {eDia_TimesCard, "1"},
                       {eDia_CradTimeID, "1"}}));
        cases.push_back({"recharge", &CDiamondTable::CreateTable, first, second, &DiamondAnswers,
                         "once 1 day 1 vp 2 buff 1 cards 1 card1:1", "once 2 day 2,3 vp - buff 3 cards 1 card1:3"});
    }
    {
        using enum CSkillTenConBoxTable::eSkillTenConBoxCSV_Enum;
        TableText first(5), second(5);
        first.Row({{eSki_ID, "1"}}).Row({{eSki_ID, "2"}}).Row({{eSki_ID, "3"}});
        // The second set is the shorter one, so a box count kept at 3 would show both in the
        // printed maximum and in where the wrap starts.
        second.Row({{eSki_ID, "1"}}).Row({{eSki_ID, "2"}});
        cases.push_back({"skill draw", &CSkillTenConBoxTable::CreateTable, first, second, &BoxAnswers,
                         "boxes 3 1 2 3 1 2", "boxes 2 1 2 1 2 1"});
    }
    return cases;
}

class TableReloadTest : public ::testing::Test {
protected:
    // The reset runs on both sides of a test, so the result does not depend on which tests ran
    // before it in the same process.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// A table loaded again with other rows answers every lookup built from its
// rows from the new rows only, as a table loaded from them at once does;
// nothing it hands out points at a row of the first load (the sanitizer
// build reads every row handed out).
TEST_F(TableReloadTest, AReloadWithOtherRowsRebuildsEveryLookupFromTheNewRows) {
    for (ReloadCase& c : ReloadCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CsvExWrapper> table = c.make();
        // A failed ASSERT leaves the whole test function, so the cases after it do not run either.
        // The trace above names the table it stopped at.
        ASSERT_TRUE(c.first.LoadInto(*table));
        EXPECT_EQ(c.answers(*table), c.firstAnswers);

        // The capture starts after the first load, so the two log checks below count the messages
        // of the second load alone.
        test::CapturedLog log;
        ASSERT_TRUE(c.second.LoadInto(*table));
        EXPECT_EQ(c.answers(*table), c.secondAnswers);
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
        // The list must match exactly: loading a table that is already loaded gives one warning
        // with its type name, and no error.
        EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"csv: reload,type = " + table->GetTypeName()});

        // This table has never seen the first rows, so it serves as the reference for what the
        // reloaded one should hold.
        const std::unique_ptr<CsvExWrapper> fresh = c.make();
        ASSERT_TRUE(c.second.LoadInto(*fresh));
        EXPECT_EQ(c.answers(*table), c.answers(*fresh));
        // The saved text covers the rows' cells too, which the lookups print just as ids.
        EXPECT_EQ(test::SavedText(*table), test::SavedText(*fresh));

        // The same bytes again change nothing.
        ASSERT_TRUE(c.second.LoadInto(*table));
        // Entries added a second time would show as doubled ids, such as "10:2,2" for equipment
        // instead of "10:2".
        EXPECT_EQ(c.answers(*table), c.secondAnswers);
    }
}

// The server's marks on the recharge packs are its list of packs to show:
// a pack it marked is still shown once the rows are loaded anew.
TEST_F(TableReloadTest, RechargePacksTheServerMarkedStayShownAcrossAReload) {
    using enum CDiamondTable::eDiamondCSV_Enum;
    TableText first(40), second(40);
    first.Row(Pack({{eDia_ID, "1"}})).Row(Pack({{eDia_ID, "2"}})).Row(Pack({{eDia_ID, "3"}}));
    second.Row(Pack({{eDia_ID, "3"}})).Row(Pack({{eDia_ID, "2"}})).Row(Pack({{eDia_ID, "4"}}));
    CDiamondTable table;
    ASSERT_TRUE(first.LoadInto(table));
    // The marks name ids 1 and 3 and are given once, after the first load. Nothing sets them again
    // after the second load, so the table has to carry them over itself.
    ASSERT_TRUE(table.InitServerData("1|3"));
    ASSERT_TRUE(second.LoadInto(table));
    std::string shown;
    for (const auto& pack : table.GetDiamonList())
        shown += std::to_string(pack->m_nID) + (pack->m_bIsShow ? "+ " : "- ");
    // The marks follow the id and not the position: packs 1 and 3 stood first and third, where
    // packs 3 and 4 stand now, yet 4 is not marked. The mark on 1 has no row left to apply to.
    EXPECT_EQ(shown, "3+ 2- 4- ");
}

// The quest manager's index by requirement type is filed again from the new
// rows when the table is reloaded after it was asked for.
TEST_F(TableReloadTest, TheQuestIndexByRequirementTypeIsRefiledOnAReload) {
    using enum CQuestTable::eQuestCSV_Enum;
    using enum CRequirementTable::eRequirementCSV_Enum;
    // The tables have to be registered before LoadIntoRegistered can fill them. The requirement
    // rows are loaded ahead of the quests because a quest names just a requirement id, and the
    // type it is filed under comes from that row.
    AllTableDefines::RegisteAllTables();
    test::LoadIntoRegistered<CRequirementTable>(
        TableText(8).Row({{eReq_ID, "1"}, {eReq_Type, "Monster"}}).Row({{eReq_ID, "2"}, {eReq_Type, "Talk"}}));
    TableText first(32), second(32);
    first.Row({{eQue_ID, "1"}, {eQue_QuestID, "100"}, {eQue_Requirement, "1"}});
    second.Row({{eQue_ID, "2"}, {eQue_QuestID, "101"}, {eQue_Requirement, "1"}})
        .Row({{eQue_ID, "3"}, {eQue_QuestID, "102"}, {eQue_Requirement, "2"}});
    CQuestTable& table = *test::LoadIntoRegistered<CQuestTable>(first);
    // Called once, between the two loads. The second load has to rebuild the index without another
    // call.
    table.InitQuestByType();
    ASSERT_EQ(Ids(table.GetQuestList(eRequirement_TypeScope::eType_Monster)), "1");
    ASSERT_TRUE(second.LoadInto(table));
    // Requirement 1 is of type "Monster" and is now used by quest 2 alone. Quest 3 uses
    // requirement 2 and opens "Talk", a type without any quest in the first rows.
    EXPECT_EQ(Ids(table.GetQuestList(eRequirement_TypeScope::eType_Monster)), "2");
    EXPECT_EQ(Ids(table.GetQuestList(eRequirement_TypeScope::eType_Talk)), "3");
}

}  // namespace
}  // namespace tolvane
