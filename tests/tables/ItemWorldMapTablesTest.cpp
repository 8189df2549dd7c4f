/*
 * Loads the item and world map tables from rows built in memory, then checks parsing, lookups,
 * random picks, log messages and the text written back. A test gives cells by column enum,
 * LoadInto runs the table's loader, and the row objects or table methods are queried afterwards.
 * Cells of the wrong shape are mostly passed over, while a broken number inside a compound cell
 * ends the load and leaves the rows read so far. A log capture has to exist before the calls whose
 * messages it checks, and a random script has to be installed before the first draw. SavedText
 * shows which cells are rebuilt from parsed values and which keep their text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "tables/CItemTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;
using enum CItemTable::eItemCSV_Enum;
using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;

// The tests install random scripts and switch the old-name flag, both shared by the whole process.
// The reset before a test removes what others left, and the one after it removes what this test
// changed.
class ItemWorldMapTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- item table ------------------------------------------------------------

TEST_F(ItemWorldMapTablesTest, QualityRollWalksTheCumulativeRatesInCellOrder) {
    CItemTable table;
    ASSERT_TRUE(TableText(49)
                    .Row({{eIte_ID, "1"}, {eIte_Quality, "2*60|3*30|4*10"}})
                    .Row({{eIte_ID, "2"}, {eIte_Quality, "2*50|3*30"}})
                    .Row({{eIte_ID, "3"}})
                    .Row({{eIte_ID, "4"}, {eIte_Quality, "4*10|2*90|7"}})
                    .LoadInto(table));
    // The rates 60, 30 and 10 are added up as the cell is walked: rolls 0 to 59 give quality 2, 60
    // to 89 give 3, and 90 to 99 give 4. A roll has to be below the running sum, so 60 already
    // belongs to the next piece.
    const CItemPair& rates = *table.GetItemPair(1);
    struct Case {
        int32_t roll, quality;
    };
    for (const Case c : {Case{0, 2}, {59, 2}, {60, 3}, {89, 3}, {90, 4}, {99, 4}})
        EXPECT_EQ(rates.RandQuality(c.roll), c.quality) << c.roll;
    // The rates of row 2 add up to 80 only. The rolls from 80 on run past the last piece and get
    // quality 1, which the cell itself doesn't list.
    for (int32_t roll = 80; roll <= 99; ++roll) EXPECT_EQ(table.GetItemPair(2)->RandQuality(roll), 1) << roll;
    EXPECT_EQ(table.GetItemPair(2)->RandQuality(79), 3);

    // No rates at all: every roll gives quality 1, and so do the first and
    // last quality (callers take them as an item quality).
    const CItemPair& none = *table.GetItemPair(3);
    for (int32_t roll : {0, 50, 99}) EXPECT_EQ(none.RandQuality(roll), 1);
    EXPECT_EQ(none.GetFirstQuality(), 1);
    EXPECT_EQ(none.GetLastQuality(), 1);

    // Cell order, not key order; a piece without a rate is skipped.
    const CItemPair& unordered = *table.GetItemPair(4);
    EXPECT_EQ(unordered.GetFirstQuality(), 4);
    EXPECT_EQ(unordered.GetLastQuality(), 2);
    EXPECT_EQ(unordered.m_dicQualityRate.Count(), 2);
    // With 4*10|2*90 the roll 9 lies in the first ten and gives 4, and 10 starts the ninety of
    // quality 2. Walking by key instead would give 2 for both rolls.
    EXPECT_EQ(unordered.RandQuality(9), 4);
    EXPECT_EQ(unordered.RandQuality(10), 2);
}

TEST_F(ItemWorldMapTablesTest, TheRowsOwnDealsEachRollOncePerHundred) {
    CItemTable table;
    ASSERT_TRUE(TableText(49).Row({{eIte_ID, "1"}, {eIte_Quality, "2*60|3*30|4*10"}}).LoadInto(table));
    // This reference is not const, unlike those above: RandQuality without an argument takes the
    // next card from the row's deck and so changes the row.
    CItemPair& row = *table.GetItemPair(1);
    // The deck is shuffled with 100 draws of the engine's source: scripting
    // j = i keeps the cards in order, so the rolls come 0, 1, 2, ...
    auto random = std::make_shared<test::ScriptedRandom>();
    for (int32_t i = 0; i < 100; ++i) random->ints.push_back(i);
    // The table is loaded before the script goes in and the script still governs the shuffle, so
    // the deck is made on the first RandQuality call, not during the load. Installing the source
    // after that call would be too late.
    platform::SetRandomSource(random);
    std::vector<int32_t> qualities;
    for (int32_t i = 0; i < 100; ++i) qualities.push_back(row.RandQuality());
    // One pass through the deck meets each roll from 0 to 99 once, so the shares are exact and not
    // just likely: 60 times quality 2, 30 times quality 3, and quality 4 for the last ten, up to
    // roll 99. Another shuffle would change the order of the results but not these counts.
    EXPECT_EQ(std::count(qualities.begin(), qualities.end(), 2), 60);
    EXPECT_EQ(std::count(qualities.begin(), qualities.end(), 3), 30);
    EXPECT_EQ(qualities.front(), 2);
    EXPECT_EQ(qualities.back(), 4);
}

TEST_F(ItemWorldMapTablesTest, CompoundCellsOfARow) {
    CItemTable table;
    // The capture has to exist before LoadInto, because the messages checked at the end are logged
    // while the rows are parsed.
    test::CapturedLog log;
    ASSERT_TRUE(TableText(49)
                    .Row({{eIte_ID, "1"},
                          {eIte_ExChangeInfo, "5|1001"},
                          {eIte_AddPro, "1*2*10"},
                          {eIte_ObtainItemInfo, "3*500"}})
                    .Row({{eIte_ID, "2"},
                          {eIte_ExChangeInfo, "5"},
                          {eIte_AddPro, "1*2*10*1"},
                          {eIte_ObtainItemInfo, "3*500|7*1"}})
                    .Row({{eIte_ID, "3"}, {eIte_AddPro, "1*3"}, {eIte_ObtainItemInfo, "9|4*2"}})
                    .Row({{eIte_ID, "4"}, {eIte_AddPro, "3*1*5"}})
                    .LoadInto(table));
    const CItemPair& one = *table.GetItemPair(1);
    // The exchange cell 5|1001 gives the needed number first and the item second.
    EXPECT_EQ(one.m_nNeedNumber, 5);
    EXPECT_EQ(one.m_nExChangeItemID, 1001);
    EXPECT_TRUE(one.IsExChange());
    EXPECT_TRUE(one.IsAddMainRolePro());
    EXPECT_EQ(one.m_nAddProValue, 10);
    // A single obtained piece 3*500 makes this an experience item worth 500. Row 2 has the same
    // piece followed by 7*1, and there both the kind and the experience are gone.
    EXPECT_TRUE(one.IsLiLianItem());
    EXPECT_EQ(one.GetAddLiLianExp(), 500);

    const CItemPair& two = *table.GetItemPair(2);
    // A lone 5 is not taken as half a pair: the number stays 0 and the item stays 65535, the value
    // that means no exchange here.
    EXPECT_EQ(two.m_nNeedNumber, 0);
    EXPECT_EQ(two.m_nExChangeItemID, 65535);
    EXPECT_FALSE(two.IsExChange());
    // Four fields in 1*2*10*1 are ignored, and the log check below has no line for this row. Two
    // fields, as in row 3, are ignored as well but do get logged.
    EXPECT_FALSE(two.IsAddMainRolePro());
    EXPECT_FALSE(two.IsLiLianItem());
    EXPECT_EQ(two.GetAddLiLianExp(), 0);

    const CItemPair& three = *table.GetItemPair(3);
    EXPECT_EQ(three.m_nAttrPro, 0);
    EXPECT_EQ(three.m_nAddProValue, 0);
    // The piece 9 has no count and is dropped, leaving 4*2. Its number becomes the maximum, and
    // the minimum stays 0.
    ASSERT_EQ(three.m_lstObtainItem.size(), 1u);
    EXPECT_EQ(three.m_lstObtainItem[0].m_nItemID, 4);
    EXPECT_EQ(three.m_lstObtainItem[0].m_nItemCountMax, 2);
    EXPECT_EQ(three.m_lstObtainItem[0].m_nItemCountMin, 0);

    // The type 3 is reported as an error, yet the value 5 is stored all the same, so a logged row
    // is not necessarily an empty one.
    EXPECT_EQ(table.GetItemPair(4)->m_nAddProValue, 5);
    // Both rows are reported and the load still succeeds. Only the exact list, in row order,
    // proves that rows 1 and 2 logged nothing.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"item.csv ID:3  AddPro:1*3Error!!!!",
                                        "item.csv ID:4  AddPro:3*1*5's AttrPro Type Error!!!!"}));
}

TEST_F(ItemWorldMapTablesTest, ANumberThatDoesNotParseEndsTheLoad) {
    CItemTable table;
    test::CapturedLog log;
    EXPECT_FALSE(
        TableText(49)
            .Row({{eIte_ID, "1"}})
            .Row({{eIte_ID, "2"}, {eIte_Quality, "2*x"}, {eIte_ExChangeInfo, "5|7"}, {eIte_ObtainItemInfo, "3*1"}})
            .Row({{eIte_ID, "3"}})
            .LoadInto(table));
    // Rows 1 and 2 remain and row 3 was never read. The failing row was put into the table before
    // its cells were parsed.
    EXPECT_EQ(table.GetList().size(), 2u);
    // The exchange cell is parsed before the quality cell, the obtained items
    // after it: the failing row keeps what was parsed before the fault.
    const CItemPair* failed = table.GetItemPair(2);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->m_nNeedNumber, 5);
    EXPECT_TRUE(failed->m_lstObtainItem.empty());
    EXPECT_EQ(table.GetItemPair(3), nullptr);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // ID 2 is in the second row of the text and is reported as row 1, so the message counts rows
    // from 0. It also quotes the cell, which lets an editor of the table find it.
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("row 1, column 3 \"2*x\""), std::string::npos)
        << log.Texts(LogLevel::Error)[0];

    CItemTable repeated;
    // The same quality twice is refused even though the numbers are fine and the rates add up to
    // 100. The rates are kept by quality, so one quality can't hold two of them.
    EXPECT_FALSE(TableText(49).Row({{eIte_ID, "1"}, {eIte_Quality, "2*50|2*50"}}).LoadInto(repeated));
}

TEST_F(ItemWorldMapTablesTest, EquipPartsAndTypesMapBothWays) {
    CItemTable table;
    ASSERT_TRUE(TableText(49).LoadInto(table));  // fills the key dictionaries
    // The capture starts after the load, so the check for an empty log covers just the four
    // lookups, including the one with an empty key.
    test::CapturedLog log;
    EXPECT_EQ(CItemTable::GetEquipPartType("Shoe"), eShoePart);
    EXPECT_EQ(CItemTable::GetEquipPartType("Accessory"), erBangle);
    EXPECT_EQ(CItemTable::GetEquipPartType("Weapon"), eWeaponItemPart);
    EXPECT_EQ(CItemTable::GetEquipPartType(""), eMaxPart);
    EXPECT_TRUE(log.Lines().empty());
    // A round trip from part to equip type to key and back must return the same part. The loop
    // counts through the enum, so it relies on the parts from eShoePart to erBangle being
    // consecutive.
    for (int32_t part = eShoePart; part <= erBangle; ++part) {
        std::string name, key;
        ASSERT_TRUE(CItemTable::GetEquipTypeString(CItemTable::GetEquipTypeByPart(part), name, key)) << part;
        EXPECT_EQ(CItemTable::GetEquipPartType(key), part);
    }
    for (int32_t part : {-1, 6, 100}) EXPECT_EQ(CItemTable::GetEquipTypeByPart(part), eEquipType_None) << part;

    std::string name = "kept", key = "kept";
    // A type without an entry returns false and leaves the output string alone, so a caller must
    // test the result before using the strings, which may still hold older text.
    EXPECT_FALSE(CItemTable::GetTypeString(eType_Gem, name, key));
    EXPECT_EQ(name, "kept");
    // Two different strings come back: the key is the word used in the table cell, such as Shoe,
    // and the name is the word the writer puts after the bar.
    EXPECT_TRUE(CItemTable::GetEquipTypeString(eEquipType_XieZi, name, key));
    EXPECT_EQ(name, "XieZi");
    EXPECT_EQ(key, "Shoe");
    EXPECT_TRUE(CItemTable::GetTypeString(eType_HuoBi, name, key));
    EXPECT_EQ(name, "HuoBi");
    EXPECT_EQ(key, "Gold");
}

TEST_F(ItemWorldMapTablesTest, MarketListsExperienceItemsAndCaptions) {
    CItemTable table;
    ASSERT_TRUE(TableText(49)
                    .Row({{eIte_ID, "10"},
                          {eIte_Type, "Equip|装备"},
                          {eIte_EquipType, "Ring"},
                          {eIte_EquipShow, "戒指"},
                          {eIte_IsShopItem, "True"},
                          {eIte_UseGold, "5"},
                          {eIte_ShopShowCount, "1"},
                          {eIte_SuitID, "3"}})
                    .Row({{eIte_ID, "11"},
                          {eIte_Type, "Equip"},
                          {eIte_EquipType, "Ring"},
                          {eIte_EquipShow, "指环"},
                          {eIte_IsShopItem, "true"},
                          {eIte_UseDiamond, "5"},
                          {eIte_ShopShowCount, "1"}})
                    .Row({{eIte_ID, "12"},
                          {eIte_Type, "Material"},
                          {eIte_IsShopItem, "True"},
                          {eIte_UseGold, "5"},
                          {eIte_ShopShowCount, "0"},
                          {eIte_AddExp, "100"}})
                    .Row({{eIte_ID, "13"}, {eIte_Type, "Skill"}, {eIte_IsShopItem, "True"}, {eIte_ShopShowCount, "2"}})
                    .Row({{eIte_ID, "14"},
                          {eIte_Type, "Prop"},
                          {eIte_IsShopItem, "1"},
                          {eIte_UseGold, "5"},
                          {eIte_ShopShowCount, "2"}})
                    .LoadInto(table));
    EXPECT_TRUE(table.GetItemPair(10)->IsSuit());
    const auto* suits = table.GetMarketList(eMT_Suit);
    ASSERT_NE(suits, nullptr);
    // Item 10 is equipment too, but its suit number sends it to the suit list alone; the equipment
    // list below holds only item 11.
    EXPECT_EQ(*suits, std::vector<CItemPair*>{table.GetItemPair(10)});
    const auto* equips = table.GetMarketList(eMT_Equip);
    ASSERT_NE(equips, nullptr);
    EXPECT_EQ(*equips, std::vector<CItemPair*>{table.GetItemPair(11)});
    // No count shown, no price, or a flag that is not the word true: not offered.
    EXPECT_EQ(table.GetMarketList(eMT_Material), nullptr);
    // A market kind without items gives null and not an empty list, so the result must be checked
    // before it is walked.
    EXPECT_EQ(table.GetMarketList(eMT_Skill), nullptr);
    EXPECT_EQ(table.GetMarketList(eMT_Other), nullptr);
    EXPECT_EQ(table.GetCanRandList().size(), 2u);
    // Item 12 is counted here although the market doesn't offer it: the experience list does not
    // depend on the shop cells.
    EXPECT_EQ(table.GetAddExpItems().Count(), 1);
    // Items 10 and 11 are both rings with different captions. The type keeps the caption of the
    // first row, while GetEquipString answers with the item's own.
    EXPECT_EQ(table.GetEquipTypeShow(eEquipType_JieZhi), "戒指");
    EXPECT_EQ(table.GetEquipTypeShow(eEquipType_WuQi), "");
    EXPECT_EQ(table.GetEquipString(11), "指环");
    EXPECT_EQ(table.GetEquipString(99), "");

    auto random = std::make_shared<test::ScriptedRandom>();
    // A draw is used as an index into the list of offered items: 1 picks item 11 and 0 picks item
    // 10.
    random->ints = {1, 0};
    platform::SetRandomSource(random);
    EXPECT_EQ(table.RandItem(), table.GetItemPair(11));
    EXPECT_EQ(table.RandItem(), table.GetItemPair(10));

    table.ClearData();
    // With the list cleared there is nothing to pick and RandItem gives null. The captions by
    // equip type survive ClearData, as the next check shows.
    EXPECT_EQ(table.RandItem(), nullptr);
    EXPECT_EQ(table.GetEquipTypeShow(eEquipType_JieZhi), "戒指");
}

TEST_F(ItemWorldMapTablesTest, KindKeysNamesAndTheWriter) {
    CItemTable table;
    ASSERT_TRUE(TableText(49)
                    .Row({{eIte_ID, "1"},
                          {eIte_Name, "甲"},
                          {eIte_NameES, "A"},
                          {eIte_Type, "Equip|装备"},
                          {eIte_EquipType, "Weapon|武器"},
                          {eIte_IsShopItem, "TRUE"}})
                    .Row({{eIte_ID, "2"}, {eIte_Type, "Sword"}, {eIte_ChildType, "Restore"}})
                    .LoadInto(table));
    const CItemPair& weapon = *table.GetItemPair(1);
    // Only the part in front of the bar is kept as the type; the text behind it takes no part in
    // the checks that follow.
    EXPECT_EQ(weapon.m_strType, "Equip");
    EXPECT_TRUE(weapon.IsEquip());
    EXPECT_TRUE(weapon.IsWuQi());
    EXPECT_TRUE(weapon.IsExclusive());
    EXPECT_EQ(weapon.GetTuJianType(), eTuJian_Type::eType_Equip);
    EXPECT_EQ(weapon.GetItemName(), "甲");
    // GetItemName looks at the flag on each call and changes over without a reload, while strName
    // keeps giving the first name.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_EQ(weapon.GetItemName(), "A");
    EXPECT_EQ(weapon.strName(), "甲");

    test::CapturedLog log;
    const CItemPair& unknown = *table.GetItemPair(2);
    EXPECT_FALSE(unknown.IsEquip());
    EXPECT_FALSE(unknown.IsHuoBi());
    // Sword is no known type. Each of the two questions looks the word up again and logs again,
    // hence two equal messages. Both answer false, so an unknown item belongs to neither kind.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"错误的枚举类型！str=Sword", "错误的枚举类型！str=Sword"}));
    // Without this the two messages above would still be in the capture and the comparison after
    // CheckCsv would not match.
    log.Clear();
    unknown.CheckCsv();
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Item.csv ID:2 治疗丹药未配置使用后恢复状态！"});

    const std::string saved = test::SavedText(table);
    // The writer rebuilds the type cells from the key and the name of the type: the text behind
    // the bar in Equip|装备 is replaced by ZhuangBei, and the flag TRUE comes out as True. In row 2
    // the unknown type Sword is written as an empty cell, so saving does not give back the text
    // that was loaded.
    EXPECT_NE(saved.find("\n1,甲,A,,Equip|ZhuangBei,,,,,Weapon|WuQi,,,0,,,,True,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n2,,,,,,,Restore|Restore,"), std::string::npos) << saved;
}

// ---- world map table -------------------------------------------------------

TEST_F(ItemWorldMapTablesTest, MapKindsFollowTheGridThenTheCode) {
    CWorldMapCfgTable table;
    // The arguments are the grid size, its rows, its columns, the code and the id. The id comes
    // last here although it is the first cell of the row.
    auto grid = [](const char* size, const char* rows, const char* cols, const char* code, const char* id) {
        return TableText::Cells{{eWor_MapId, id},
                                {eWor_FightTitleSize, size},
                                {eWor_TitleRow, rows},
                                {eWor_TitleCol, cols},
                                {eWor_FightBack, code}};
    };
    ASSERT_TRUE(TableText(56)
                    .Row(grid("2", "2", "2", "-3", "1"))
                    .Row(grid("0", "2", "2", "0", "2"))
                    .Row(grid("", "", "", "-2", "3"))
                    .Row(grid("", "", "", "7", "4"))
                    .Row(grid("", "", "", "-7", "5"))
                    .Row(grid("", "", "", "-1", "6"))
                    .Row(grid("2", "2", "x", "-3", "7"))
                    .Row(grid("", "", "", "-3", "8"))
                    .LoadInto(table));
    // Map 1 has a full grid and also the code -3, which means a peach map when there is no grid,
    // as map 8 shows. The grid is looked at first, so it is a fight map and nothing else.
    const auto& fight = *table.GetWorldMapCfgPair(1);
    EXPECT_EQ(fight.GetMapShowType(), eMapShowType::eMapType_Fight);
    EXPECT_TRUE(fight.IsFightMap());
    EXPECT_FALSE(fight.IsPeachMap());
    EXPECT_FALSE(fight.IsExploreMap());
    // The size 0 makes the grid count as absent in spite of its two rows and two columns, so the
    // code 0 decides.
    EXPECT_EQ(table.GetWorldMapCfgPair(2)->GetMapShowType(), eMapShowType::eMapType_MainCity);
    const auto& extended = *table.GetWorldMapCfgPair(3);
    EXPECT_EQ(extended.GetMapShowType(), eMapShowType::eMapType_ExploreEx);
    // An extended exploration map answers true to both questions. Code that treats the two kinds
    // differently has to ask IsExploreMapEx first.
    EXPECT_TRUE(extended.IsExploreMap());
    EXPECT_TRUE(extended.IsExploreMapEx());
    // 7 and -7 match no special code. Such maps fall back to plain exploration without an error,
    // and none of the special checks may claim them.
    for (int32_t id : {4, 5}) {
        const auto& plain = *table.GetWorldMapCfgPair(id);
        EXPECT_EQ(plain.GetMapShowType(), eMapShowType::eMapType_Explore);
        EXPECT_FALSE(plain.IsPeachMap() || plain.IsSeasonMap() || plain.IsTournMap() || plain.IsPetSearchMap() ||
                     plain.IsFateMap() || plain.IsExploreMapEx());
    }
    EXPECT_TRUE(table.GetWorldMapCfgPair(6)->IsBuildMap());
    EXPECT_TRUE(table.GetWorldMapCfgPair(7)->IsPeachMap());  // an unreadable grid cell is no grid
    EXPECT_TRUE(table.GetWorldMapCfgPair(8)->IsPeachMap());
}

TEST_F(ItemWorldMapTablesTest, RandomMonsterLevelsAroundTheTopLevel) {
    struct Case {
        int32_t top;
        std::vector<int32_t> levels;
    };
    // The list runs from two below the top level to two above, but keeps only levels from 1 up: 1
    // gives 1 to 3, 0 gives 1 and 2, and -3 gives nothing. At 2147483647 the levels above would
    // overflow, so the list has to end at the top level itself.
    for (const Case& c : {Case{10, {8, 9, 10, 11, 12}}, Case{1, {1, 2, 3}}, Case{0, {1, 2}}, Case{-3, {}},
                          Case{2147483647, {2147483645, 2147483646, 2147483647}}}) {
        CWorldMapCfgPair row;
        row.m_nRandMonsterMaxLevel = c.top;
        EXPECT_EQ(row.GetListRandMonster(), c.levels) << c.top;
    }
}

TEST_F(ItemWorldMapTablesTest, CompoundCellsOfAMap) {
    CWorldMapCfgTable table;
    ASSERT_TRUE(TableText(56)
                    .Row({{eWor_MapId, "1"},
                          {eWor_RandMapDiffCfg, "3||5"},
                          {eWor_FirstFullExplore, "1001*5"},
                          {eWor_FullExplore, "1001*5|1002|1003*1"},
                          {eWor_MapBtnPos, "1.5|2|3"},
                          {eWor_MapType, "ZhanDou|ZhanDou"}})
                    .Row({{eWor_MapId, "2"}, {eWor_FirstFullExplore, "1001*5*2"}, {eWor_MapBtnPos, "1.5|2"}})
                    .LoadInto(table));
    const auto& one = *table.GetWorldMapCfgPair(1);
    // The empty piece in 3||5 is skipped. The skill list of the hero table refuses the same shape
    // and ends the load, so the two list rules are not interchangeable.
    EXPECT_EQ(one.m_lstRandMapDiff, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(one.m_cFirstFullExplore.nItemID, 1001);
    EXPECT_EQ(one.m_cFirstFullExplore.nCnt, 5);
    // The piece 1002 has no count and is left out, so the second entry is item 1003. Positions in
    // this list need not match positions in the cell.
    ASSERT_EQ(one.m_lstFullExplore.size(), 2u);
    EXPECT_EQ(one.m_lstFullExplore[0].nItemID, 1001);
    EXPECT_EQ(one.m_lstFullExplore[1].nItemID, 1003);
    EXPECT_EQ(one.m_lstFullExplore[1].nCnt, 1);
    EXPECT_FLOAT_EQ(one.m_vecMapBtnPos_x, 1.5f);
    EXPECT_FLOAT_EQ(one.m_vecMapBtnPos_z, 3.0f);
    EXPECT_EQ(one.m_strMapType, "ZhanDou");
    EXPECT_EQ(CWorldMapCfgTable::GetWordMapType(&one), eWorldMapCfg_MapType::eMapType_ZhanDou);

    const auto& two = *table.GetWorldMapCfgPair(2);
    // Cells with the wrong number of parts leave the start values: three parts for an item with
    // its count, and two for a position that needs three.
    EXPECT_TRUE(two.m_lstRandMapDiff.empty());
    EXPECT_EQ(two.m_cFirstFullExplore.nItemID, 0);
    EXPECT_EQ(two.m_vecMapBtnPos_x, 0.0f);
    test::CapturedLog log;
    // An empty type gives None and a null row gives Max, both without a log line, so a caller can
    // tell a map without a type from a map that doesn't exist.
    EXPECT_EQ(CWorldMapCfgTable::GetWordMapType(&two), eWorldMapCfg_MapType::eMapType_None);
    EXPECT_EQ(CWorldMapCfgTable::GetWordMapType(nullptr), eWorldMapCfg_MapType::eMapType_Max);
    EXPECT_TRUE(log.Lines().empty());

    std::string name = "kept", key;
    EXPECT_FALSE(CWorldMapCfgTable::GetMapTypeString(0, name, key));
    EXPECT_FALSE(CWorldMapCfgTable::GetMapTypeString(4, name, key));
    EXPECT_TRUE(CWorldMapCfgTable::GetMapTypeString(3, name, key));
    EXPECT_EQ(name, "TanSuo");

    // Both cells have a piece with two parts of which one is no number: x in the first, nothing
    // behind the star in the second. That ends the load with one message, unlike 1002 above, which
    // has no star at all.
    for (const char* bad : {"1*x|2*2", "1*2|3*"}) {
        CWorldMapCfgTable failing;
        test::CapturedLog errors;
        EXPECT_FALSE(TableText(56).Row({{eWor_MapId, "1"}, {eWor_FullExplore, bad}}).LoadInto(failing)) << bad;
        EXPECT_EQ(errors.Texts(LogLevel::Error).size(), 1u) << bad;
    }
    CWorldMapCfgTable badVector;
    // With all three parts present the position is parsed, and the a in the middle ends the load.
    // The two-part position above was only passed over.
    EXPECT_FALSE(TableText(56).Row({{eWor_MapId, "1"}, {eWor_ReturnPos, "1|a|3"}}).LoadInto(badVector));
}

TEST_F(ItemWorldMapTablesTest, MapLookupsWalkTheRowsInFileOrder) {
    CWorldMapCfgTable table;
    auto row = [](const char* id, const char* scene, const char* diff, const char* top) {
        return TableText::Cells{
            {eWor_MapId, id}, {eWor_SceneID, scene}, {eWor_DifficultyLevel, diff}, {eWor_RandMonsterMaxLevel, top}};
    };
    auto city = row("5", "9", "0", "0");
    // Cells is keyed by column, so further cells can be added to a prepared row before it is
    // handed to the table.
    city[eWor_MapType] = "ZhuCheng|ZhuCheng";
    city[eWor_CanShowMapBtn] = "True";
    city[eWor_OnceDayLimitCount] = "2";
    auto fight = row("6", "8", "0", "0");
    // The size, the rows and the columns are all set, because a fight map needs the whole grid;
    // one missing or zero cell would leave the kind to the code.
    fight[eWor_FightTitleSize] = fight[eWor_TitleRow] = fight[eWor_TitleCol] = "1";
    fight[eWor_IsCacheMap] = "True";
    ASSERT_TRUE(TableText(56)
                    .Row(row("1", "7", "3", "10"))
                    .Row(row("2", "7", "2", "10"))
                    .Row(row("3", "7", "0", "20"))
                    .Row(city)
                    .Row(fight)
                    .LoadInto(table));
    EXPECT_EQ(table.GetWorldMapCfgCount(), 5);
    EXPECT_EQ(table.GetWorldMapCfgByIndex(0)->m_nMapId, 1);
    EXPECT_EQ(table.GetWorldMapCfgByIndex(5), nullptr);
    EXPECT_EQ(table.GetWorldMapCfgByIndex(-1), nullptr);
    // Asked for difficulty 0, the first row of scene 7 answers although its level is 3. Asked for
    // 2, the row with exactly that level is found behind it. No row has level 4, and there the row
    // with level 0 answers.
    EXPECT_EQ(table.GetWorldMapCfgBySceneID(7, 0)->m_nMapId, 1);
    EXPECT_EQ(table.GetWorldMapCfgBySceneID(7, 2)->m_nMapId, 2);
    EXPECT_EQ(table.GetWorldMapCfgBySceneID(7, 4)->m_nMapId, 3);
    EXPECT_EQ(table.GetWorldMapCfgBySceneID(1, 0), nullptr);
    EXPECT_EQ(table.GetLstWorldMapCfgBySceneID(7).size(), 3u);
    EXPECT_EQ(table.GetMainCity()->m_nMapId, 5);
    // First does not mean first in the file here: GetWorldMapCfgByIndex(0) gives map 1, and this
    // gives map 5, the city row.
    EXPECT_EQ(table.GetFirstWorldMapCfgPair()->m_nMapId, 5);
    EXPECT_EQ(table.GetFightMap(), std::vector<int32_t>{6});
    EXPECT_EQ(table.GetResetTimeMap(), std::vector<int32_t>{5});
    // The walk stops at the first row whose top level is at least the level asked for. 10 stops at
    // map 1; 11 passes both rows with 10 and reaches map 3 with 20.
    EXPECT_EQ(table.GetMapIDByRandMonsterMaxLevel(10), 1);
    EXPECT_EQ(table.GetMapIDByRandMonsterMaxLevel(11), 3);

    CWorldMapCfgTable empty;
    ASSERT_TRUE(TableText(56).LoadInto(empty));
    // This 3 is a fixed answer for when no row fits and has nothing to do with map 3 above. The id
    // may have no row in the table, so looking it up can give null.
    EXPECT_EQ(empty.GetMapIDByRandMonsterMaxLevel(10), 3);
    EXPECT_EQ(empty.GetMainCity(), nullptr);
    EXPECT_EQ(empty.GetWorldMapCfgByIndex(0), nullptr);
}

TEST_F(ItemWorldMapTablesTest, TheMapWriterRebuildsVectorsAndTypeCells) {
    CWorldMapCfgTable table;
    // The load has to fail here, which is why the result is compared with false. It shows that a
    // row cut short by a bad cell can still be written out.
    ASSERT_TRUE(TableText(56)
                    .Row({{eWor_MapId, "1"},
                          {eWor_MapBtnPos, "1.5|2|3"},
                          {eWor_MapType, "TanSuo|探索"},
                          {eWor_FullExplore, "1*2|x*1"}})
                    .LoadInto(table) == false);  // the full-explore cell fails, the row stays
    const std::string saved = test::SavedText(table);
    // The position is put together again from its three numbers, and the type cell from the type's
    // key and name, so 探索 becomes TanSuo.
    EXPECT_NE(saved.find("\n1,0,,0,,,0,0,0,0,,,0,0,0,0,,1.5|2|3,,,False,0,0,0,TanSuo|TanSuo,"), std::string::npos)
        << saved;
    // The full-explore cell is written as it was read, including the piece x*1 that could not be
    // parsed, so saving loses nothing of it.
    EXPECT_NE(saved.find(",1*2|x*1,"), std::string::npos);
}

}  // namespace
}  // namespace tolvane
