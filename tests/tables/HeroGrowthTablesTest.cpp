/*
 * Checks the tables behind hero growth: meridians, acupoints, geniuses, fetters, fates, tricks and
 * custom skill modules. A test writes a few sparse rows, loads them into a local table and then
 * looks at the parsed fields, the lookups and the derived texts or sums. Many tests run a list of
 * cells through the same steps, with the cell printed on failure. Loads that must fail also check
 * which rows and fields remain, since a bad cell stops the load without undoing what was read
 * before it. The bonus texts additionally need the attribute names in the registered string table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ProcessState.h"
#include "tables/CCustomSkillModuleTable.h"
#include "tables/CFateTables.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::SparseTableText;
using JM = CHero_JingMaiTable;
using XW = CHero_XueWeiTable;

class HeroGrowthTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // The message texts the bonus lines name: level-1 attributes from 184,
    // level-2 attributes from 15.
    static void LoadAttributeNames() {
        // Bonus key 1 of level 1 is named by message 184 and key 3 by message 186, so the message
        // id is 183 plus the key. For level 2 it is 14 plus the key: key 3 gives message 17.
        SparseTableText strings(4);
        strings.Row({{0, "184"}, {2, "悟性"}})
            .Row({{0, "186"}, {2, "根骨"}})
            .Row({{0, "15"}, {2, "气血上限"}})
            .Row({{0, "17"}, {2, "攻击"}});
        // A failed ASSERT leaves just this helper, not the test that called it; the test would go
        // on and then fail on its texts.
        ASSERT_NE(test::LoadRegistered<CStringTable>(strings), nullptr);
    }

    template <class Table>
    static bool Load(Table& table, const SparseTableText& text) {
        // Hands the result back instead of asserting, because the tests use it for loads that must
        // succeed and for loads that must fail.
        return table.Load(text.Bytes(), TextEncoding::UTF8, "csv/test");
    }

    // The map's entries in cell order, as key*value texts.
    static std::vector<std::string> Entries(const DictionaryView<int32_t, int32_t>& map) {
        // Plain texts keep the order of the entries and their signs visible in the comparison and
        // in a failure message.
        std::vector<std::string> out;
        for (const auto& entry : map) out.push_back(std::to_string(entry.Key) + "*" + std::to_string(entry.Value));
        return out;
    }
};

// ---- meridians and acupoints -----------------------------------------------

TEST_F(HeroGrowthTablesTest, MeridianBonusTextNamesEveryPositiveBonusInCellOrder) {
    // The names must be registered before GetProInfo is called, as it builds the text from them.
    LoadAttributeNames();
    // The text opens with the CoverDesc cell, here X, even if no bonus follows. With line set a
    // bonus ends in a space and a newline, otherwise in four spaces, and the last bonus has this
    // ending too.
    const struct {
        const char* cell;
        bool line;
        std::string text;
    } cases[] = {
        {"1*5|3*2", false, "[567474]X[-][567474]悟性[-] [38382E]+5[-]    [567474]根骨[-] [38382E]+2[-]    "},
        {"1*5|3*2", true, "[567474]X[-][567474]悟性[-] [38382E]+5[-] \n[567474]根骨[-] [38382E]+2[-] \n"},
        // An amount below 1 or a negative key stays in the map, not in the text.
        {"3*0|1*5|-1*4|2*-2", false, "[567474]X[-][567474]悟性[-] [38382E]+5[-]    "},
        {"", true, "[567474]X[-]"},
    };
    for (const auto& c : cases) {
        SparseTableText text(13);
        // The acupoint cell is filled although the text does not use it, because a meridian
        // without acupoints ends the load.
        text.Row(
            {{JM::eHer_ID, "1"}, {JM::eHer_XueWeiPos, "11"}, {JM::eHer_FightLv1, c.cell}, {JM::eHer_CoverDesc, "X"}});
        JM table;
        ASSERT_TRUE(Load(table, text)) << c.cell;
        EXPECT_EQ(table.GetHero_JingMaiPair(1)->GetProInfo(c.line), c.text) << c.cell;
    }
    SparseTableText kept(13);
    kept.Row({{JM::eHer_ID, "1"}, {JM::eHer_XueWeiPos, "11"}, {JM::eHer_FightLv1, "3*0|1*5|-1*4"}});
    JM table;
    ASSERT_TRUE(Load(table, kept));
    // The amount 0 and the key -1, which the text leaves out, are still in the map and in cell
    // order.
    EXPECT_EQ(Entries(table.GetHero_JingMaiPair(1)->m_dicFightLv1), (std::vector<std::string>{"3*0", "1*5", "-1*4"}));
}

// The rows are sorted by PreID with a stable order. In the file they come as 30, 10, 21, 11, 20
// with predecessors 20, 0, 10, 0, 10, so the list becomes 10, 11, 21, 20, 30; 21 stays ahead of 20
// although its id is larger.
TEST_F(HeroGrowthTablesTest, MeridiansListByPredecessorWithEqualOnesInFileOrder) {
    SparseTableText text(13);
    text.Row({{JM::eHer_ID, "30"}, {JM::eHer_PreID, "20"}, {JM::eHer_XueWeiPos, "31"}})
        .Row({{JM::eHer_ID, "10"}, {JM::eHer_PreID, "0"}, {JM::eHer_XueWeiPos, "11;12;11"}})
        .Row({{JM::eHer_ID, "21"}, {JM::eHer_PreID, "10"}, {JM::eHer_XueWeiPos, "22"}})
        .Row({{JM::eHer_ID, "11"}, {JM::eHer_PreID, "0"}, {JM::eHer_XueWeiPos, "13"}})
        .Row({{JM::eHer_ID, "20"}, {JM::eHer_PreID, "10"}, {JM::eHer_XueWeiPos, "23"}});
    JM table;
    ASSERT_TRUE(Load(table, text));
    std::vector<int32_t> order;
    for (int32_t i = 0; i < table.GetJingMaiMaxCount(); ++i) order.push_back(table.GetJingMaiByIndex(i)->m_nID);
    EXPECT_EQ(order, (std::vector<int32_t>{10, 11, 21, 20, 30}));

    EXPECT_EQ(table.GetNextJingMaiID(10), 21);  // the first in list order
    // No meridian names 30 as its predecessor, and 0 stands for no next one.
    EXPECT_EQ(table.GetNextJingMaiID(30), 0);
    EXPECT_EQ(table.GetJingMaiIndex(20), 3);
    EXPECT_EQ(table.GetJingMaiIndex(99), 0);  // the same as the first meridian
    // The count is the first index past the end, and both sides of the range give null rather than
    // an error.
    EXPECT_EQ(table.GetJingMaiByIndex(table.GetJingMaiMaxCount()), nullptr);
    EXPECT_EQ(table.GetJingMaiByIndex(-1), nullptr);

    const CHero_JingMaiPair& first = *table.GetHero_JingMaiPair(10);
    EXPECT_EQ(first.m_lstXueWei, (std::vector<int32_t>{11, 12, 11}));  // repeats stay
    EXPECT_EQ(first.GetXueWeiIDByIndex(1), 12);
    // Outside the list the id is 0, so callers can test the result instead of the index.
    EXPECT_EQ(first.GetXueWeiIDByIndex(3), 0);
    EXPECT_EQ(first.GetXueWeiIDByIndex(-1), 0);

    // A null side compares as equal. Otherwise the predecessors decide: 0 for meridian 10 against
    // 20 for meridian 30 gives -1, and 1 the other way round.
    EXPECT_EQ(JM::ComparisonJingMai(&first, nullptr), 0);
    EXPECT_EQ(JM::ComparisonJingMai(&first, table.GetHero_JingMaiPair(30)), -1);
    EXPECT_EQ(JM::ComparisonJingMai(table.GetHero_JingMaiPair(30), &first), 1);
}

// A pair piece needs exactly two parts. Pieces with one or three parts, and the empty piece after
// the last bar, are skipped without failing the load.
TEST_F(HeroGrowthTablesTest, MeridianPairsItemsAndSkippedPieces) {
    SparseTableText text(13);
    text.Row({{JM::eHer_ID, "1"},
              {JM::eHer_XueWeiPos, "11"},
              {JM::eHer_FightLv1, "7|1*2*3|2*4|"},
              {JM::eHer_NeedItem, "3001*2|3002*1"},
              {JM::eHer_ActiveOfSkill, "105*3"},
              {JM::eHer_ActiveOfItem, "3001*1*1"}});
    JM table;
    ASSERT_TRUE(Load(table, text));
    const CHero_JingMaiPair& pair = *table.GetHero_JingMaiPair(1);
    EXPECT_EQ(Entries(pair.m_dicFightLv1), std::vector<std::string>{"2*4"});
    EXPECT_EQ(Entries(pair.m_dicNeedItem), (std::vector<std::string>{"3001*2", "3002*1"}));
    // The active skill is a single id*level pair and is split into two fields, not stored in a
    // map.
    EXPECT_EQ(pair.m_nActiveSkillID, 105);
    EXPECT_EQ(pair.m_nActiveSkillLv, 3);
    EXPECT_EQ(pair.m_nActiveItemID, 0);  // three parts: no pair
    EXPECT_EQ(pair.m_nActiveItemCnt, 0);
}

TEST_F(HeroGrowthTablesTest, BadMeridianCellsEndTheLoadAndTheRowsStaySorted) {
    // These are the cells that do end the load, in contrast to the skipped pieces above: an empty
    // or missing acupoint id, a part that is no number, and a repeated item key.
    const struct {
        int32_t column;
        const char* cell;
    } cases[] = {
        {JM::eHer_XueWeiPos, ""},  // every meridian needs acupoints
        {JM::eHer_XueWeiPos, "11;;12"},
        {JM::eHer_FightLv1, "1*x"},
        {JM::eHer_NeedItem, "3001*1|3001*2"},  // repeated item
        {JM::eHer_ActiveOfSkill, "105*a"},
    };
    for (const auto& c : cases) {
        platform::ResetProcessState();
        SparseTableText text(13);
        // Row 6 carries the bad cell. When the tried column is the acupoint column, the row names
        // it twice and the later pair is the one that counts.
        text.Row({{JM::eHer_ID, "5"}, {JM::eHer_PreID, "4"}, {JM::eHer_XueWeiPos, "51"}})
            .Row({{JM::eHer_ID, "6"}, {JM::eHer_PreID, "1"}, {JM::eHer_XueWeiPos, "61"}, {c.column, c.cell}})
            .Row({{JM::eHer_ID, "7"}, {JM::eHer_PreID, "0"}, {JM::eHer_XueWeiPos, "71"}});
        JM table;
        test::CapturedLog log;
        EXPECT_FALSE(Load(table, text)) << c.cell;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.cell;
        // The message counts data rows from 0, so the second row is reported as row 1.
        EXPECT_NE(errors[0].find("row 1, column " + std::to_string(c.column)), std::string::npos) << errors[0];
        ASSERT_EQ(table.GetJingMaiMaxCount(), 2) << c.cell;  // the failing row stays
        // Row 6 has predecessor 1 and row 5 has 4. Finding 6 in front shows that the sort also
        // runs after a failed load.
        EXPECT_EQ(table.GetJingMaiByIndex(0)->m_nID, 6) << c.cell;
        // Row 7 comes after the bad cell and is never read.
        EXPECT_EQ(table.GetHero_JingMaiPair(7), nullptr) << c.cell;
    }
}

TEST_F(HeroGrowthTablesTest, AcupointBonusTextAndPosition) {
    LoadAttributeNames();
    SparseTableText text(9);
    text.Row({{XW::eHer_ID, "11"},
              {XW::eHer_JIngMainID, "1"},
              {XW::eHer_ShowPos, "10|-20.5|0"},
              {XW::eHer_ActiveEffect, "1*30|2*0|3*12"},
              {XW::eHer_NeedItem, "3001*2|7"}})
        .Row({{XW::eHer_ID, "12"}, {XW::eHer_ShowPos, "10|20"}});
    XW table;
    ASSERT_TRUE(Load(table, text));
    const CHero_XueWeiPair& point = *table.GetHero_XueWeiPair(11);
    // Acupoint bonuses use the level-2 names and have no heading in front. Here the ending is
    // three spaces or a bare newline, which differs from the meridian text. The amount 0 of key 2
    // leaves that bonus out.
    EXPECT_EQ(point.GetProInfo(false), "[567474]气血上限[-] [38382E]+30[-]   [567474]攻击[-] [38382E]+12[-]   ");
    EXPECT_EQ(point.GetProInfo(true), "[567474]气血上限[-] [38382E]+30[-]\n[567474]攻击[-] [38382E]+12[-]\n");
    EXPECT_EQ(Entries(point.m_dicNeedItem), std::vector<std::string>{"3001*2"});
    EXPECT_EQ(point.m_nJIngMainID, 1);
    // -20.5 has an exact binary form, so the floats can be compared directly.
    EXPECT_EQ(point.m_vecShowPos_y, -20.5f);
    const CHero_XueWeiPair& other = *table.GetHero_XueWeiPair(12);
    // Without effects the text is empty, as there is no description to start it.
    EXPECT_EQ(other.GetProInfo(true), "");
    EXPECT_EQ(other.m_vecShowPos_x, 0.0f);  // two pieces: no position

    // The writer rebuilds the position from its numbers, the rest from the
    // kept texts.
    const std::string saved = test::SavedText(table);
    // The pieces 2*0 and 7 gave no bonus and no item but are still written, because these two
    // columns are saved from the text that was read.
    EXPECT_NE(saved.find("\n11,,,1,10|-20.5|0,0,0,1*30|2*0|3*12,3001*2|7\n"), std::string::npos) << saved;
    // The cell 10|20 was no position, so the saved row has 0|0|0 and the original text is lost. No
    // newline follows the last row.
    EXPECT_TRUE(saved.ends_with("\n12,,,0,0|0|0,0,0,,")) << saved;
}

// Sides 1 and 3 move the label by 35 along y, sides 2 and 4 by 20 along x, in opposite directions.
// Side 0 and the out-of-range 5 share the default, pivot 4 without an offset.
TEST_F(HeroGrowthTablesTest, AcupointNameLabelSides) {
    const struct {
        int32_t side;
        int32_t pivot;
        float x, y;
    } cases[] = {
        {0, 4, 0, 0}, {1, 4, 0, 35}, {2, 3, 20, 0}, {3, 4, 0, -35}, {4, 5, -20, 0}, {5, 4, 0, 0},
    };
    for (const auto& c : cases) {
        // A bare row is enough, since both methods depend on the side alone and read no table.
        CHero_XueWeiPair point;
        point.m_nShowNamePos = c.side;
        EXPECT_EQ(point.GetXueWeiNameShowPivot(), c.pivot) << c.side;
        const platform::Vector3 offset = point.GetXueWeiNameShowPos();
        EXPECT_EQ(offset.x, c.x) << c.side;
        EXPECT_EQ(offset.y, c.y) << c.side;
        EXPECT_EQ(offset.z, 0.0f) << c.side;
    }
}

TEST_F(HeroGrowthTablesTest, BadAcupointCellsEndTheLoad) {
    // The column decides how much is left after the failure. A bad position stops row 2 before it
    // is listed, leaving 1 row; a bad effect or item stops it afterwards, leaving 2.
    const struct {
        int32_t column;
        const char* cell;
        size_t listed;  // a position is read before the row is listed
    } cases[] = {
        {XW::eHer_ShowPos, "10|20|abc", 1},
        {XW::eHer_ActiveEffect, "1*x", 2},
        {XW::eHer_NeedItem, "3001*1|3001*1", 2},
    };
    for (const auto& c : cases) {
        SparseTableText text(9);
        text.Row({{XW::eHer_ID, "1"}}).Row({{XW::eHer_ID, "2"}, {c.column, c.cell}}).Row({{XW::eHer_ID, "3"}});
        XW table;
        test::CapturedLog log;
        EXPECT_FALSE(Load(table, text)) << c.cell;
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << c.cell;
        // Counts the list rather than asking for id 2, which shows directly whether the failing
        // row was added.
        EXPECT_EQ(table.GetList().size(), c.listed) << c.cell;
        EXPECT_EQ(table.GetHero_XueWeiPair(3), nullptr) << c.cell;
    }
}

// ---- geniuses and fetters --------------------------------------------------

TEST_F(HeroGrowthTablesTest, GeniusMapsAndBoundHeroUnits) {
    using G = CGeniusProTable;
    // The bonus cells follow the same pair rule: x has one part and 1*2*3 has three, so both are
    // skipped and the load succeeds.
    SparseTableText text(28);
    text.Row({{G::eGen_ID, "1"},
              {G::eGen_FightLv1, "1*20|4*35"},
              {G::eGen_FightLv2Per, "2*150|x"},
              {G::eGen_SexDamPer, "1*100"},
              {G::eGen_MonsterDamPer, "3*50|1*2*3"},
              {G::eGen_JingMaiPer, "0.25"},
              {G::eGen_HeroID, "101|102"},
              {G::eGen_Quality, "6"}})
        .Row({{G::eGen_ID, "2"}});
    G table;
    ASSERT_TRUE(Load(table, text));
    const CGeniusProPair& genius = *table.GetGeniusProPair(1);
    EXPECT_EQ(Entries(genius.m_dicFightLv1), (std::vector<std::string>{"1*20", "4*35"}));
    EXPECT_EQ(Entries(genius.m_dicFightLv2Per), std::vector<std::string>{"2*150"});  // amounts stay thousandths
    EXPECT_EQ(Entries(genius.m_dicSexDamPer), std::vector<std::string>{"1*100"});
    EXPECT_EQ(Entries(genius.m_dicMonsterDamPer), std::vector<std::string>{"3*50"});
    // 0.25 is exact in binary, so no tolerance is needed.
    EXPECT_EQ(genius.m_fJingMaiPer, 0.25f);
    EXPECT_EQ(genius.m_lstFetters, (std::vector<int32_t>{101, 102}));
    const CGeniusProPair& plain = *table.GetGeniusProPair(2);
    // Cells left out give empty collections, so callers can walk them without a check of their
    // own.
    EXPECT_EQ(plain.m_dicFightLv2.Count(), 0);
    EXPECT_TRUE(plain.m_lstFetters.empty());
    EXPECT_EQ(table.GetGeniusProPair(3), nullptr);

    CFettersProTable fetters;
    SparseTableText fetterText(11);
    fetterText.Row({{CFettersProTable::eFet_ID, "7"},
                    {CFettersProTable::eFet_FightLv1, "1*20|4*35"},
                    {CFettersProTable::eFet_HeroID, "101|103"},
                    {CFettersProTable::eFet_AA, "note"}});
    ASSERT_TRUE(Load(fetters, fetterText));
    EXPECT_EQ(Entries(fetters.GetFettersProPair(7)->m_dicFightLv1), (std::vector<std::string>{"1*20", "4*35"}));
    // The fetter table reads its bonuses and hero ids in the same cell formats as the genius
    // table.
    EXPECT_EQ(fetters.GetFettersProPair(7)->m_lstFettersHero, (std::vector<int32_t>{101, 103}));
}

TEST_F(HeroGrowthTablesTest, BadGeniusAndFetterCellsEndTheLoad) {
    using G = CGeniusProTable;
    // A hero id list is stricter than a pair list: an empty piece ends the load, even behind the
    // last bar as in 101|. A repeated bonus key fails as well and is not added up.
    const struct {
        int32_t column;
        const char* cell;
    } geniusCases[] = {
        {G::eGen_FightLv2Per, "2*150|3*y"},
        {G::eGen_HeroID, "101||102"},
        {G::eGen_HeroID, "101|"},
        {G::eGen_SkillDamPer, "1*20|1*35"},
    };
    for (const auto& c : geniusCases) {
        SparseTableText text(28);
        text.Row({{G::eGen_ID, "1"}}).Row({{G::eGen_ID, "2"}, {c.column, c.cell}}).Row({{G::eGen_ID, "3"}});
        G table;
        test::CapturedLog log;
        EXPECT_FALSE(Load(table, text)) << c.cell;
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << c.cell;
        EXPECT_NE(table.GetGeniusProPair(2), nullptr) << c.cell;  // the failing row stays
        EXPECT_EQ(table.GetGeniusProPair(3), nullptr) << c.cell;
    }

    // The sex bonuses are parsed before the level-1 ones.
    SparseTableText order(28);
    order.Row({{G::eGen_ID, "1"}, {G::eGen_FightLv1, "1*x"}, {G::eGen_SexDamPer, "2*40"}});
    G table;
    EXPECT_FALSE(Load(table, order));
    // The bad level-1 cell ends the load, yet the sex bonus of the same row is already there.
    // Reversing the parse order would leave this map empty.
    EXPECT_EQ(Entries(table.GetGeniusProPair(1)->m_dicSexDamPer), std::vector<std::string>{"2*40"});

    SparseTableText fetterText(11);
    fetterText.Row({{CFettersProTable::eFet_ID, "7"}, {CFettersProTable::eFet_FightLv1, "1*20|1*35"}});
    CFettersProTable fetters;
    test::CapturedLog log;
    EXPECT_FALSE(Load(fetters, fetterText));
    // The message names the repeated key, so the faulty piece can be found in the cell.
    EXPECT_TRUE(log.Contains("key 1 is repeated"));
}

// ---- fates -----------------------------------------------------------------

TEST_F(HeroGrowthTablesTest, FateLevelExperienceSumsTheLevelsBelow) {
    SparseTableText text(3);
    text.Row({{0, "1"}, {1, "1"}, {2, "100"}}).Row({{0, "2"}, {1, "1.2"}, {2, "200"}}).Row({{0, "4"}, {2, "400"}});
    CFateLevelTable table;
    ASSERT_TRUE(Load(table, text));
    EXPECT_EQ(table.m_nMaxLevel, 4);
    // The extreme values show that the sum is bounded at both ends: nothing is added for level 1
    // or lower, and past the highest row the total stays at 700.
    const struct {
        int32_t level;
        int32_t exp;
    } cases[] = {{INT_MIN, 0}, {0, 0}, {1, 0}, {2, 100}, {3, 300}, {4, 300}, {5, 700}, {INT_MAX, 700}};
    for (const auto& c : cases) EXPECT_EQ(table.GetFateLevelAddExp(c.level), c.exp) << c.level;
    EXPECT_EQ(table.GetFateLevelPair(2)->m_fScale, 1.2f);
    EXPECT_EQ(table.GetFateLevelPair(3), nullptr);
    table.ClearData();
    // The highest level is reset with the rows; a value left over would describe rows that are
    // gone.
    EXPECT_EQ(table.m_nMaxLevel, 0);
    EXPECT_EQ(table.GetFateLevelAddExp(5), 0);

    SparseTableText negative(3);
    // The negative amount is passed over: 100 + 30 = 130, where a plain sum would give 80.
    negative.Row({{0, "1"}, {2, "100"}}).Row({{0, "2"}, {2, "-50"}}).Row({{0, "3"}, {2, "30"}});
    CFateLevelTable withNegative;
    ASSERT_TRUE(Load(withNegative, negative));
    EXPECT_EQ(withNegative.GetFateLevelAddExp(4), 130);

    CFateLevelTable empty;
    // A table without data rows is a valid load, with 0 as its highest level.
    ASSERT_TRUE(Load(empty, SparseTableText(3)));
    EXPECT_EQ(empty.m_nMaxLevel, 0);
    EXPECT_EQ(empty.GetFateLevelAddExp(5), 0);

    SparseTableText twice(3);
    // Levels must be unique, so a second row for level 1 ends the load.
    twice.Row({{0, "1"}, {2, "100"}}).Row({{0, "1"}, {2, "200"}});
    CFateLevelTable repeated;
    test::CapturedLog log;
    EXPECT_FALSE(Load(repeated, twice));
    EXPECT_TRUE(log.Contains("duplicate key 1"));
}

TEST_F(HeroGrowthTablesTest, FateFirstBonus) {
    // The first stored pair decides, even if a later one would be usable. Its key is handed out as
    // it is, but the value counts for a positive key alone: -2*50 gives index -2 and value 0.
    const struct {
        const char* cell;
        int32_t index;
        int32_t value;
    } cases[] = {
        {"5*120|3*40", 5, 120},
        {"0*50|3*40", 0, 0},
        {"-2*50", -2, 0},
        {"7|5*120", 5, 120},  // a piece of one field is skipped
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SparseTableText text(5);
        text.Row({{CFateTable::eFat_ID, "8001"}, {CFateTable::eFat_Kind, "3"}, {CFateTable::eFat_Attr, c.cell}});
        CFateTable table;
        ASSERT_TRUE(Load(table, text)) << c.cell;
        // Starting both at 99 shows that GetFirstPro writes them even for an empty cell, where 0
        // and 0 are expected.
        int32_t index = 99;
        int32_t value = 99;
        table.GetFatePair(8001)->GetFirstPro(index, value);
        EXPECT_EQ(index, c.index) << c.cell;
        EXPECT_EQ(value, c.value) << c.cell;
    }

    // The row with the bad cell can still be found and the row behind it cannot.
    for (const char* bad : {"5*x", "5*1|5*2"}) {
        SparseTableText text(5);
        text.Row({{0, "1"}}).Row({{0, "2"}, {CFateTable::eFat_Attr, bad}}).Row({{0, "3"}});
        CFateTable table;
        EXPECT_FALSE(Load(table, text)) << bad;
        EXPECT_NE(table.GetFatePair(2), nullptr) << bad;
        EXPECT_EQ(table.GetFatePair(3), nullptr) << bad;
    }
}

TEST_F(HeroGrowthTablesTest, FateDungeonRowsKeepTheirTexts) {
    SparseTableText copy(8);
    copy.Row({{0, "1"}, {1, "2"}, {3, "30"}, {6, "8001*1|8002*1"}});
    CFateCopyTable copies;
    ASSERT_TRUE(Load(copies, copy));
    EXPECT_EQ(copies.GetFateCopyPair(1)->m_nBossRate, 30);
    // The drop list is kept as one text and not split into pairs while loading.
    EXPECT_EQ(copies.GetFateCopyPair(1)->m_strBossDrop, "8001*1|8002*1");

    SparseTableText monster(4);
    monster.Row({{0, "3"}, {1, "5001|5002"}, {2, "5003"}}).Row({{0, "3"}});
    CFateMonsterTable monsters;
    EXPECT_FALSE(Load(monsters, monster));  // one row per level
    // The repeated row for level 3 fails the load but does not replace the first one.
    EXPECT_EQ(monsters.GetFateMonsterPair(3)->m_strMonster, "5001|5002");
}

// ---- tricks ----------------------------------------------------------------

TEST_F(HeroGrowthTablesTest, TrickBonusPairs) {
    using T = CTrickTable;
    // Both columns hold one key*value pair and get the same cell, so one expected pair serves for
    // both. One or three parts leave 0 and 0, and a negative key is accepted.
    const struct {
        const char* cell;
        int32_t index;
        int32_t value;
    } cases[] = {
        {"3*150", 3, 150}, {"3", 0, 0}, {"3*150*2", 0, 0}, {"", 0, 0}, {"-4*20", -4, 20},
    };
    for (const auto& c : cases) {
        SparseTableText text(11);
        text.Row({{T::eTri_ID, "1"}, {T::eTri_RewardItem, c.cell}, {T::eTri_ExtraAttr, c.cell}});
        T table;
        ASSERT_TRUE(Load(table, text)) << c.cell;
        const CTrickPair& trick = *table.GetTrickPair(1);
        EXPECT_EQ(trick.m_nProIndex, c.index) << c.cell;
        EXPECT_EQ(trick.m_nProValue, c.value) << c.cell;
        EXPECT_EQ(trick.m_nExtraIndex, c.index) << c.cell;
        EXPECT_EQ(trick.m_nExtraValue, c.value) << c.cell;
    }

    // The three columns share one outcome: a bad number in the second row ends the load after the
    // row was listed by id but before it is added to the type index. So type 2 has one entry
    // although two rows carry it.
    for (const auto column : {T::eTri_RewardItem, T::eTri_ExtraAttr, T::eTri_Lv1Attr}) {
        SparseTableText text(11);
        text.Row({{T::eTri_ID, "1"}, {T::eTri_TrickType, "2"}})
            .Row({{T::eTri_ID, "2"}, {T::eTri_TrickType, "2"}, {column, "3*abc"}});
        T table;
        EXPECT_FALSE(Load(table, text)) << column;
        EXPECT_NE(table.GetTrickPair(2), nullptr) << column;
        EXPECT_EQ(table.GetTrickListByType(2)->size(), 1u) << column;  // the failing row is not indexed
    }
}

TEST_F(HeroGrowthTablesTest, TrickTypesAndTheirKeyTexts) {
    using T = CTrickTable;
    {
        test::CapturedLog log;
        // Before a load the lookup has no keys to compare with, and it returns None silently.
        // After one, an unknown key also writes an error, as checked further down.
        EXPECT_EQ(T::GetTrickType("1"), eTrickType_None);  // no keys before the first load
        EXPECT_TRUE(log.Texts().empty());
    }
    SparseTableText text(11);
    text.Row({{T::eTri_ID, "1"}, {T::eTri_TrickType, "3"}, {T::eTri_Lv1Attr, "1*5|2*6"}, {T::eTri_IsHeroAttr, "True"}})
        .Row({{T::eTri_ID, "2"}, {T::eTri_TrickType, "1"}})
        .Row({{T::eTri_ID, "3"}, {T::eTri_TrickType, "3"}});
    T table;
    ASSERT_TRUE(Load(table, text));
    EXPECT_TRUE(table.GetTrickPair(1)->m_bIsHeroAttr);
    EXPECT_EQ(Entries(table.GetTrickPair(1)->m_dicAttrLv1), (std::vector<std::string>{"1*5", "2*6"}));
    ASSERT_NE(table.GetTrickListByType(3), nullptr);
    ASSERT_EQ(table.GetTrickListByType(3)->size(), 2u);
    // Rows of one type stay in file order, here ids 1 and 3.
    EXPECT_EQ(table.GetTrickListByType(3)->at(1)->m_nID, 3);
    // A type without rows gives null, not an empty list, so callers must check before they walk
    // it.
    EXPECT_EQ(table.GetTrickListByType(5), nullptr);

    // The key texts do not match the numbers of the types: type 3 has the key 1, type 1 the key 2
    // and type 2 the key 4. Types outside 1 to 7 are not found.
    const struct {
        int32_t type;
        bool found;
        const char* name;
    } cases[] = {{1, true, "2"}, {2, true, "4"}, {3, true, "1"},  {4, true, "3"},  {5, true, "5"},
                 {6, true, "7"}, {7, true, "6"}, {0, false, "-"}, {8, false, "-"}, {-1, false, "-"}};
    for (const auto& c : cases) {
        // The dash marks an untouched output: when the type is not found, neither name nor key may
        // be written.
        std::string name = "-";
        std::string key = "-";
        EXPECT_EQ(T::GetTrickTypeString(c.type, name, key), c.found) << c.type;
        EXPECT_EQ(name, c.name) << c.type;
        EXPECT_EQ(key, c.name) << c.type;  // the key text is the member's digit
        if (c.found) {
            // Reads the key back, so the two directions of the mapping cannot drift apart.
            EXPECT_EQ(T::GetTrickType(key), c.type) << c.type;
        }
    }
    test::CapturedLog log;
    // An empty key means no type and is accepted without a message, unlike the unknown key 8.
    EXPECT_EQ(T::GetTrickType(""), eTrickType_None);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(T::GetTrickType("8"), eTrickType_None);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=8"});

    // The type index holds the rows: it goes with them.
    table.ClearData();
    EXPECT_EQ(table.GetTrickListByType(3), nullptr);
    EXPECT_EQ(table.GetTrickPair(1), nullptr);
}

TEST_F(HeroGrowthTablesTest, TrickLevelCostsByQualityAndLevel) {
    CTrickLvTable empty;
    ASSERT_TRUE(Load(empty, SparseTableText(7)));
    // Without rows the highest level is 1, not 0.
    EXPECT_EQ(empty.GetMaxTrickLv(), 1);
    EXPECT_EQ(empty.GetTrickPairByQualityLv(1, 1), nullptr);

    SparseTableText text(7);
    // Columns 4 to 6 list material qualities, and values of 0 or less are left out: 2, 0, 3
    // becomes 2 and 3, and a lone -1 gives a count of 0. Row 3 repeats the quality and level of
    // row 1 on purpose.
    text.Row({{0, "1"}, {1, "2"}, {2, "1"}, {3, "500"}, {4, "2"}, {5, "0"}, {6, "3"}})
        .Row({{0, "2"}, {1, "2"}, {2, "2"}, {4, "-1"}})
        .Row({{0, "3"}, {1, "2"}, {2, "1"}, {3, "900"}})
        .Row({{0, "4"}, {1, "3"}, {2, "5"}});
    CTrickLvTable table;
    ASSERT_TRUE(Load(table, text));
    // The highest level is taken over all qualities. It comes from the quality 3 row, so quality 2
    // has no row at level 5.
    EXPECT_EQ(table.GetMaxTrickLv(), 5);
    const CTrickLvPair& first = *table.GetTrickLvPair(1);
    EXPECT_EQ(first.m_lstMaterialQuality, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(first.GetNeedMaterialCount(), 2);
    EXPECT_EQ(table.GetTrickLvPair(2)->GetNeedMaterialCount(), 0);

    // For quality 2 and level 1 the earlier row, id 1, is returned and not the repeat with id 3.
    // Pairs without a row give null, including zero and negative qualities.
    const struct {
        int32_t quality;
        int32_t level;
        int32_t id;  // 0: none
    } cases[] = {{2, 1, 1}, {2, 2, 2}, {3, 5, 4}, {2, 5, 0}, {4, 1, 0}, {0, 1, 0}, {2, 0, 0}, {-2, 1, 0}};
    for (const auto& c : cases) {
        const CTrickLvPair* pair = table.GetTrickPairByQualityLv(c.quality, c.level);
        EXPECT_EQ(pair ? pair->m_nID : 0, c.id) << c.quality << "/" << c.level;
    }

    table.ClearData();
    EXPECT_EQ(table.GetTrickPairByQualityLv(2, 1), nullptr);
    // Clearing puts the highest level back to 1, the value of an empty table.
    EXPECT_EQ(table.GetMaxTrickLv(), 1);
}

// ---- custom skill modules --------------------------------------------------

TEST_F(HeroGrowthTablesTest, CustomSkillModuleRanges) {
    using M = CCustomSkillModuleTable;
    // A range is exactly two numbers, lower end first, and is stored as written: 5*2 keeps 5 as
    // min and 2 as max. A cell with another number of parts leaves both ends at 0.
    const struct {
        const char* cell;
        float min;
        float max;
    } cases[] = {
        {"0.8*1.2", 0.8f, 1.2f}, {"5*2", 5, 2}, {"1.5", 0, 0}, {"1*2*3", 0, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        SparseTableText text(14);
        // The same cell goes into four columns, so a column stored in the wrong pair of fields
        // would show up in the checks below.
        text.Row({{M::eCus_ID, "1"},
                  {M::eCus_ChengZhangMod, c.cell},
                  {M::eCus_SkillPowerStartNum, c.cell},
                  {M::eCus_WeiLiMod, c.cell},
                  {M::eCus_NanDuMod, c.cell}});
        M table;
        ASSERT_TRUE(Load(table, text)) << c.cell;
        const CCustomSkillModulePair& module = *table.GetCustomSkillModulePair(1);
        EXPECT_EQ(module.m_fChengZhangModMin, c.min) << c.cell;
        EXPECT_EQ(module.m_fChnengZhangModMax, c.max) << c.cell;
        EXPECT_EQ(module.m_fSkillPowerStartMin, c.min) << c.cell;
        EXPECT_EQ(module.m_fSkillPowerStartMax, c.max) << c.cell;
        EXPECT_EQ(module.m_fWeiLiModMin, c.min) << c.cell;
        EXPECT_EQ(module.m_fWeiLiModMax, c.max) << c.cell;
        EXPECT_EQ(module.m_fNanDuModMin, c.min) << c.cell;
        EXPECT_EQ(module.m_fNanDuModMax, c.max) << c.cell;
    }

    // A part that is no number ends the load; the ranges after it stay unset.
    SparseTableText text(14);
    text.Row({{M::eCus_ID, "1"}})
        .Row({{M::eCus_ID, "2"},
              {M::eCus_ChengZhangMod, "1*2"},
              {M::eCus_SkillPowerStartNum, "1*x"},
              {M::eCus_WeiLiMod, "3*4"}})
        .Row({{M::eCus_ID, "3"}});
    M table;
    test::CapturedLog log;
    EXPECT_FALSE(Load(table, text));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    const CCustomSkillModulePair& failed = *table.GetCustomSkillModulePair(2);
    // The range before the bad one was stored. The 3*4 after it was never read, so its min is
    // still 0, and row 2 itself can be found.
    EXPECT_EQ(failed.m_fChnengZhangModMax, 2.0f);
    EXPECT_EQ(failed.m_fWeiLiModMin, 0.0f);
    EXPECT_EQ(table.GetCustomSkillModulePair(3), nullptr);
}

// The main module is chosen by place, not by id: row 5 comes first in the file and wins over row
// 1.
TEST_F(HeroGrowthTablesTest, TheMainModuleIsTheFirstRowOfTheFile) {
    using M = CCustomSkillModuleTable;
    M empty;
    ASSERT_TRUE(Load(empty, SparseTableText(14)));
    // A table without rows has no main module, so callers must expect null.
    EXPECT_EQ(empty.GetMainCustomSkillPair(), nullptr);

    SparseTableText text(14);
    text.Row({{M::eCus_ID, "5"}, {M::eCus_AddPro, "1.5"}}).Row({{M::eCus_ID, "1"}});
    M table;
    ASSERT_TRUE(Load(table, text));
    ASSERT_NE(table.GetMainCustomSkillPair(), nullptr);
    EXPECT_EQ(table.GetMainCustomSkillPair()->m_nID, 5);
    EXPECT_EQ(table.GetMainCustomSkillPair()->m_fAddPro, 1.5f);
}

}  // namespace
}  // namespace tolvane
