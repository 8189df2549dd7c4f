/*
 * Loads small equipment, suit, drop and crafting tables from text built in place, then checks how
 * their list cells are parsed and what the loaded rows compute. Loads that should succeed go into
 * the table the registry holds, because a row may reach the quality, intensify or item table
 * through Instance(); those tables must be loaded before the value that depends on them is asked
 * for. Loads that should fail use a local table. The fixture resets the process state before and
 * after a test, so one test's registered tables do not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "tables/CDropItemTable.h"
#include "tables/CEquipMakeTable.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CEquipTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/CSuitTable.h"
#include "tables/CSuit_LevelTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using test::TableText;
using enum CEquipTable::eEquipCSV_Enum;
using enum CSuitEquipTable::eSuitEquipCSV_Enum;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

// Copies the view in its iteration order, so comparing the result with a literal list checks the
// order of the keys as well as their values.
Entries Of(const DictionaryView<int32_t, int32_t>& map) {
    Entries out;
    for (const auto& entry : map) out.emplace_back(entry.Key, entry.Value);
    return out;
}

class EquipSuitDropTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the registration, so the tables are registered into the fresh
        // state.
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
    }
    void TearDown() override { platform::ResetProcessState(); }

    // The table the registry holds under the id, loaded from the text: the
    // rules that read other tables find it through Instance().
    template <class T>
    static T& Registered(const TableText& text) {
        // The result is dereferenced at once, so this helper is for text that loads; the failing
        // loads below call LoadInto on a table of their own.
        return *test::LoadIntoRegistered<T>(text);
    }

    // Quality 3 scales base values by 1.5; intensify level 2 scales attack
    // by `attack`.
    static void Scales(const char* attack) {
        Registered<CEquipQualityTable>(TableText(7).Row({{0, "3"}, {2, "1.5"}}));
        // The attack scale is a parameter so that a test can put it below 1. Columns 8 and 9 keep
        // fixed scales for the other attribute types.
        Registered<CIntensifyTable>(TableText(10).Row({{0, "2"}, {7, attack}, {8, "0.8"}, {9, "1.2"}}));
    }
};

TEST_F(EquipSuitDropTablesTest, BaseValuesStayInSinglePrecision) {
    // The scale rows have to be in the registry before GetBaseValue runs, since the equipment and
    // suit rows hold just the base value and look the factors up.
    Scales("1.2");
    const auto& equips =
        Registered<CEquipTable>(TableText(28).Row({{eEqu_ID, "1"}, {eEqu_BasePro, "3*100|3*101|7*9"}}));
    const auto& suits =
        Registered<CSuitEquipTable>(TableText(18).Row({{eSui_Index, "1"}, {eSui_ID, "9001"}, {eSui_BasePro, "3*100"}}));
    const CEquipPair& equip = *equips.GetEquipPair(1);
    const CSuitEquipPair& suit = *suits.GetSuitEquipPair(1);
    // 1.5 x 100 x 1.2 is 180 in single precision (180.0000071 in double,
    // which would round up to 181).
    EXPECT_EQ(equip.GetBaseValue(0, 3, 2), 182);
    // The suit row gives the plain product. The equipment row has the same 3*100 cell and the same
    // scales but gives 2 more at level 2, and does so again when the intensify scale counts as 1
    // (152 against 150 in the next test).
    EXPECT_EQ(suit.GetBaseValue(0, 3, 2), 180);
    // 1.5 x 101 = 151.5 up to 152; level 0 has no intensify row.
    EXPECT_EQ(equip.GetBaseValue(1, 3, 0), 152);
    // No quality row: scale 1; index outside the list: 0.
    EXPECT_EQ(equip.GetBaseValue(0, 9, 0), 100);
    // The cell holds three pairs, at indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(equip.GetBaseValue(3, 3, 2), 0);
    EXPECT_EQ(suit.GetBaseValue(-1, 3, 2), 0);
}

// With an attack scale of 0.8 the product would be 1.5 x 100 x 0.8 = 120. The factor is raised to
// 1 instead, which leaves 150 for the suit, so intensifying cannot lower a base value.
TEST_F(EquipSuitDropTablesTest, AnIntensifyScaleBelowOneCountsAsOne) {
    Scales("0.8");
    const auto& equips = Registered<CEquipTable>(TableText(28).Row({{eEqu_ID, "1"}, {eEqu_BasePro, "3*100"}}));
    const auto& suits =
        Registered<CSuitEquipTable>(TableText(18).Row({{eSui_Index, "1"}, {eSui_ID, "9001"}, {eSui_BasePro, "3*100"}}));
    EXPECT_EQ(equips.GetEquipPair(1)->GetBaseValue(0, 3, 2), 152);
    EXPECT_EQ(suits.GetSuitEquipPair(1)->GetBaseValue(0, 3, 2), 150);
    const CIntensifyPair& level = *CIntensifyTable::Instance()->GetIntensifyPair(2);
    EXPECT_FLOAT_EQ(level.GetIntensifyScale(1), 1.2f);
    // The raw scale still reads 0.8 here: the lower limit of 1 is applied by GetBaseValue, not by
    // the intensify row.
    EXPECT_FLOAT_EQ(level.GetIntensifyScale(4), 0.8f);
    // A type without a scale of its own gets the neutral factor 1.
    EXPECT_FLOAT_EQ(level.GetIntensifyScale(5), 1.0f);
}

// RolledQuality walks the rates as running totals and returns the one-based place where the roll
// falls. For 70|20|10, rolls 0 to 69 give 1, 70 to 89 give 2 and 90 to 99 give 3.
TEST_F(EquipSuitDropTablesTest, SpecialMaterialsRaiseTheQualityOfAFreshRoll) {
    const auto& equips = Registered<CEquipTable>(TableText(28)
                                                     .Row({{eEqu_ID, "1"}, {eEqu_QualityRate, "70|20|10"}})
                                                     .Row({{eEqu_ID, "2"}, {eEqu_QualityRate, "50|-1|50"}})
                                                     .Row({{eEqu_ID, "3"}, {eEqu_QualityRate, "0|60"}}));
    const CEquipPair& row = *equips.GetEquipPair(1);
    // The negative rate is not stored, so the 50 after it moves up to second place, and the place
    // is what decides the quality.
    EXPECT_EQ(equips.GetEquipPair(2)->m_lstQualityRate, (std::vector<int32_t>{50, 50}));
    EXPECT_EQ(row.RolledQuality(69), 1);
    EXPECT_EQ(row.RolledQuality(70), 2);
    EXPECT_EQ(row.RolledQuality(90), 3);
    EXPECT_EQ(equips.GetEquipPair(3)->RolledQuality(0), 2);  // a rate of 0 is passed over
    // The rates add up to 60, so a roll of 60 lies past the last one and gives 0, meaning no
    // quality.
    EXPECT_EQ(equips.GetEquipPair(3)->RolledQuality(60), 0);

    // Each call deals a new deck of 100 (100 draws); scripting the first
    // swap to r and the rest in place puts r on top.
    auto random = std::make_shared<test::ScriptedRandom>();
    // The test keeps its own share of the source, so refilling random->ints later changes what
    // RandQuality draws next.
    platform::SetRandomSource(random);
    auto rollWith = [&](int32_t r, int32_t n) {
        random->ints = {r};
        // Swapping position i with itself leaves it alone, so the script r, 1, 2, ... 99 moves a
        // single card.
        for (int32_t i = 1; i < 100; ++i) random->ints.push_back(i);
        const int32_t quality = row.RandQuality(n);
        // An empty script shows that the call used exactly its 100 draws. A leftover would mean
        // the deck was not dealt anew.
        EXPECT_TRUE(random->ints.empty());
        return quality;
    };
    // Covers each possible top card. The result is not RolledQuality plus n: a card of 69 rolls
    // quality 1, yet gives 3 when n is 1 and 0 when n is 0.
    for (int32_t r = 0; r < 100; ++r) {
        EXPECT_EQ(rollWith(r, 1), r < 90 ? 3 : 0) << r;
        EXPECT_EQ(rollWith(r, 2), 4) << r;
        EXPECT_EQ(rollWith(r, 0), 0) << r;
    }
}

TEST_F(EquipSuitDropTablesTest, NeededItemsMaterialsAndMakers) {
    // GetNeedItemText finds the material names in the registered item table, so these two rows
    // must exist for the text to have content.
    Registered<CItemTable>(TableText(49).Row({{0, "101"}, {1, "铁矿"}}).Row({{0, "102"}, {1, "玄铁"}}));
    auto& equips =
        Registered<CEquipTable>(TableText(28)
                                    .Row({{eEqu_ID, "1"},
                                          {eEqu_NeedItem, "5*2|5*3|6*1|7"},
                                          {eEqu_NeedMaterial, "101*2|102*3"},
                                          {eEqu_MakeNpcID, "7|0|-3|8"},
                                          {eEqu_AddAttackRange, "5|20"},
                                          {eEqu_AddHPRange, "5|6|7"},
                                          {eEqu_BasePro, "3*100|4"}})
                                    .Row({{eEqu_ID, "2"}, {eEqu_NeedMaterial, "9*1"}, {eEqu_MakeNpcID, "8|8"}}));
    const CEquipPair& row = *equips.GetEquipPair(1);
    // A repeated id is added up, 2 + 3 = 5, and keeps its first position. The piece 7 has no count
    // and is skipped.
    EXPECT_EQ(Of(row.m_dicNeedItem), (Entries{{5, 5}, {6, 1}}));
    int32_t id = -1, count = -1;
    row.GetNeedItem(1, id, count);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(count, 1);
    // Index 2 is past the end and leaves the outputs alone, so id still holds the 6 from the call
    // before.
    row.GetNeedItem(2, id, count);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(row.GetNeedItemText(), " 铁矿x2 玄铁x3");
    // Material 9 has no item row and therefore adds nothing to the text.
    EXPECT_EQ(equips.GetEquipPair(2)->GetNeedItemText(), "");
    EXPECT_EQ(row.GetOtherMatID(101, 2), 102);
    EXPECT_EQ(row.GetOtherMatID(102, 3), 101);
    // Material 102 is needed 3 times, not 9. With a count that does not match, the id passed in
    // comes back instead of the other material.
    EXPECT_EQ(row.GetOtherMatID(102, 9), 102);
    EXPECT_EQ(equips.GetEquipByMat(9), 2);
    // Id 5 is a needed item of row 1, not a material, so the search by material does not find it.
    EXPECT_EQ(equips.GetEquipByMat(5), 0);

    EXPECT_EQ(row.m_lstNpcID, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(equips.GetEquipList(7), std::vector<CEquipPair*>{equips.GetPair(1)});
    // The index adds a row once per id in its cell, so row 2 with 8|8 is listed twice.
    EXPECT_EQ(equips.GetEquipList(8),
              (std::vector<CEquipPair*>{equips.GetPair(1), equips.GetPair(2), equips.GetPair(2)}));
    EXPECT_TRUE(equips.GetEquipList(0).empty());

    int32_t lo = -5, hi = -5;
    row.GetProRange(3, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 20);
    row.GetProRange(1, lo, hi);  // "5|6|7" is no range
    EXPECT_EQ(lo, 0);
    // Set again because lo is 0 by now, and a 0 written by the next call could not be told from
    // the old one.
    lo = hi = -5;
    row.GetProRange(2, lo, hi);
    EXPECT_EQ(lo, -5);
    int32_t type = -1, value = -1;
    EXPECT_EQ(row.GetBaseProCount(), 1);
    // An index past the end writes zeros here, unlike GetNeedItem, which leaves its outputs as
    // they were. The count is 1 because the piece 4 has no value.
    row.GetBasePro(1, type, value);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(row.GetBaseProByIndex(1), nullptr);
}

TEST_F(EquipSuitDropTablesTest, AFailingEquipmentCellKeepsTheCellsParsedBeforeIt) {
    CEquipTable equips;
    test::CapturedLog log;
    // The NPC ids are parsed after the ranges and before the materials.
    EXPECT_FALSE(TableText(28)
                     .Row({{eEqu_ID, "1"},
                           {eEqu_NeedItem, "5*1"},
                           {eEqu_AddDefRange, "1|2"},
                           {eEqu_MakeNpcID, "7||8"},
                           {eEqu_NeedMaterial, "101*1"}})
                     .Row({{eEqu_ID, "2"}})
                     .LoadInto(equips));
    const CEquipPair* row = equips.GetEquipPair(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_dicNeedItem.Count(), 1);
    EXPECT_EQ(row->m_nDefMax, 2);
    // The 7 stands before the empty piece and was already added when the parse failed.
    EXPECT_EQ(row->m_lstNpcID, std::vector<int32_t>{7});
    EXPECT_EQ(row->m_dicNeedMaterial.Count(), 0);
    // The row can be found by id but not by NPC, so the NPC index is filled after the cells have
    // been parsed.
    EXPECT_TRUE(equips.GetEquipList(7).empty());
    EXPECT_EQ(equips.GetEquipPair(2), nullptr);
    EXPECT_NE(log.Texts(platform::LogLevel::Error)[0].find("column 23 \"7||8\""), std::string::npos);
}

TEST_F(EquipSuitDropTablesTest, SuitLevelsFollowTheFileOrder) {
    const auto& suits = Registered<CSuitEquipTable>(
        TableText(18)
            .Row({{eSui_Index, "1"}, {eSui_ID, "9001"}, {eSui_level, "1"}})
            .Row({{eSui_Index, "2"}, {eSui_ID, "9001"}, {eSui_level, "2"}, {eSui_NeedMateril, "5*1|6*2|5*1"}})
            .Row({{eSui_Index, "3"}, {eSui_ID, "9003"}, {eSui_level, "1"}})
            .Row({{eSui_Index, "4"}, {eSui_ID, "9001"}, {eSui_level, "3"}}));
    bool bHave = false;
    EXPECT_EQ(suits.GetNextSuitEquipPairByLevel(9001, 1, bHave), suits.GetSuitEquipPair(2));
    EXPECT_TRUE(bHave);
    // Level 3 exists but is the suit's last one: the result is null and bHave is true. Level 7
    // does not exist, so there bHave becomes false.
    EXPECT_EQ(suits.GetNextSuitEquipPairByLevel(9001, 3, bHave), nullptr);
    EXPECT_TRUE(bHave);
    EXPECT_EQ(suits.GetNextSuitEquipPairByLevel(9001, 7, bHave), nullptr);
    EXPECT_FALSE(bHave);
    // An unknown suit leaves bHave untouched. Trying it with true and then with false proves that,
    // so callers must set the flag before the call.
    bHave = true;
    EXPECT_EQ(suits.GetNextSuitEquipPairByLevel(9002, 1, bHave), nullptr);
    EXPECT_TRUE(bHave);
    bHave = false;
    EXPECT_EQ(suits.GetNextSuitEquipPairByLevel(9002, 1, bHave), nullptr);
    EXPECT_FALSE(bHave);
    EXPECT_EQ(suits.GetSuitEquipPairByLevel(9001, 3), suits.GetSuitEquipPair(4));
    EXPECT_EQ(suits.GetSuitEquipPairByLevel(9001, 4), nullptr);

    const CSuitEquipPair& two = *suits.GetSuitEquipPair(2);
    // The two 5*1 pieces merge into a count of 2 at the place of the first.
    EXPECT_EQ(Of(two.m_dicNeedMaterial), (Entries{{5, 2}, {6, 2}}));
    int32_t id = -1, count = -1;
    two.GetNeedMaterial(1, id, count);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(count, 2);
    two.GetNeedMaterial(2, id, count);
    EXPECT_EQ(id, 6);
}

TEST_F(EquipSuitDropTablesTest, SuitBonusesDropElementsAndTheSmallTables) {
    const auto& suits = Registered<CSuitTable>(
        TableText(10).Row({{0, "1"}, {CSuitTable::eSui_AddFightLV2, "2*3*50*2*3*10|4*1*5*4*1*1|2*1*1*1*1"}}));
    const auto& bonuses = suits.GetSuitPair(1)->lstSuitProperty;
    // The third piece has five parts instead of six and is dropped. In the first one the third
    // part, 50, is the value and the sixth, 10, is the level.
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].m_nProValue, 50);
    EXPECT_EQ(bonuses[0].m_nLevel, 10);
    EXPECT_EQ(bonuses[1].m_nAttrType, 4);
    EXPECT_EQ(bonuses[1].m_nCount, 4);

    const auto& drops = Registered<CDropItemTable>(TableText(4)
                                                       .Row({{0, "1"}, {3, "1*2001*50000|1*2002*30000|4*3005*20000"}})
                                                       .Row({{0, "2"}, {3, "1*2001*50000|7*9"}})
                                                       .Row({{0, "3"}, {3, "5*300*10000"}})
                                                       .Row({{0, "4"}}));
    const auto& three = drops.GetDropItemPair(1)->m_lstElement;
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].m_nType, 4);
    // The elements keep their own shares, 50000 + 30000 + 20000. Running totals would add up to
    // 230000.
    EXPECT_EQ(three[0].m_nMaxRandMod + three[1].m_nMaxRandMod + three[2].m_nMaxRandMod, 100000);
    EXPECT_EQ(drops.GetDropItemPair(2)->m_lstElement.size(), 1u);
    EXPECT_EQ(drops.GetDropItemPair(3)->m_lstElement[0].m_nItemID, 300);
    EXPECT_TRUE(drops.GetDropItemPair(4)->m_lstElement.empty());
    CDropItemTable failing;
    // A piece with the wrong number of parts is skipped, as 7*9 was, but a part that is no number
    // ends the load.
    EXPECT_FALSE(TableText(4).Row({{0, "1"}, {3, "1*x*5"}}).LoadInto(failing));

    const auto& levels = Registered<CSuit_LevelTable>(
        TableText(4).Row({{0, "1"}, {1, "3"}, {2, "10"}}).Row({{0, "2"}, {1, "3"}, {2, "20"}}));
    // Both rows have quality 3, and the first one in the file is returned.
    EXPECT_EQ(levels.GetSuit_LevelPairByQuality(3)->m_nID, 1);
    EXPECT_EQ(levels.GetSuit_LevelPairByQuality(4), nullptr);

    const auto& makes = Registered<CEquipMakeTable>(TableText(8).Row({{0, "1"}, {1, "101"}, {2, "102"}, {3, "2001"}}));
    // The lookup returns the row's id, not a pointer, and 0 stands for no row.
    EXPECT_EQ(makes.GetEquipMakePairByMatID(102), 1);
    EXPECT_EQ(makes.GetEquipMakePairByMatID(103), 0);
    EXPECT_EQ(makes.GetEquipMakePairByMatID(0), 0);
}

}  // namespace
}  // namespace tolvane
