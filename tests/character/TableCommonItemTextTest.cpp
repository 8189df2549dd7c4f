/*
 * Checks the texts that the shared table helper builds from table rows and role state: needed
 * items, talk lines and special weapon bonuses, plus the random market offer. Each test registers
 * small tables first, sets the role, the bag or the main hero next, and then compares whole
 * strings, colour marks and trailing spaces included. What is left out matters as much as what is
 * present, since a missing row or a null pair must yield an empty text or nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TableCommonFixture.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskTable.h"

namespace tolvane {
namespace {

using test::TableText;

// The main bag, kind 0 (its name lives with the character records).
constexpr auto kMainBag = static_cast<ePackType>(0);

class TableCommonItemTextTest : public test::TableCommonFixture {
protected:
    // Items 1001 "Herb" and 1002 "Ore" (columns by number: id 0, name 1,
    // type 4).
    static void LoadItems() {
        CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "1001"}, {1, "Herb"}, {4, "Material"}})
                        .Row({{0, "1002"}, {1, "Ore"}, {4, "Material"}})
                        .LoadInto(*items));
    }
};

TEST_F(TableCommonItemTextTest, NeededItemsListOnlyRealCounts) {
    LoadItems();
    using enum CHero_XueWeiTable::eHero_XueWeiCSV_Enum;
    // An entry is id*count, and entries are joined by a bar. Row 1 loses 1002 because its count is
    // 0; row 2 loses 9999 because no item row has that id.
    auto& points = Registered<CHero_XueWeiTable>(TableText(9)
                                                     .Row({{eHer_ID, "1"}, {eHer_NeedItem, "1001*2|1002*0"}})
                                                     .Row({{eHer_ID, "2"}, {eHer_NeedItem, "9999*1|1002*3"}}));
    EXPECT_EQ(Common().GetNeedItemInfo(points.GetHero_XueWeiPair(1)), "Herbx2[-] ");
    EXPECT_EQ(Common().GetNeedItemInfo(points.GetHero_XueWeiPair(2)), "Orex3[-] ");
    EXPECT_EQ(Common().GetNeedItemInfo(static_cast<const CHero_XueWeiPair*>(nullptr)), "");

    // The table form colours each entry by what the bag holds.
    GiveItem(1001, 2, kMainBag);
    // Two Herbs needed and two held count as met, so the comparison includes equality; the bag has
    // no Ore, so that entry takes the other colour.
    DictionaryView<int32_t, int32_t> need;
    need.Set(1001, 2);
    need.Set(1002, 1);
    const CColor_Configure& colours = CColor_Configure::Instance();
    EXPECT_EQ(Common().GetNeedItemInfo(&need), colours.getColorString(CC_Meet_Color) + "Herbx2[-] " +
                                                   colours.getColorString(CC_NotMeet_Color) + "Orex1[-] ");

    // The marker -5 shows whether a call wrote to its outputs. With two entries only indexes 0 and
    // 1 exist, and -1 and 2 must leave both markers standing instead of writing zero.
    int32_t item = -5, count = -5;
    TableCommon::GetDicNeedItemByIndex(&need, 1, item, count);
    EXPECT_EQ(item, 1002);
    EXPECT_EQ(count, 1);
    for (int32_t bad : {-1, 2}) {
        item = count = -5;
        TableCommon::GetDicNeedItemByIndex(&need, bad, item, count);
        EXPECT_EQ(item, -5);
        EXPECT_EQ(count, -5);
    }
    // The lookup by index reads the raw entry, so 9999 comes back here although the text form
    // drops it for want of an item row.
    TableCommon::GetNeedItemByIndex(points.GetHero_XueWeiPair(2), 0, item, count);
    EXPECT_EQ(item, 9999);
}

TEST_F(TableCommonItemTextTest, EquipmentOffersOutsideTheLevelWindowGiveNothing) {
    CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_TRUE(TableText(49)
                    .Row({{0, "2001"}, {4, "Equip"}, {9, "Weapon"}})
                    .Row({{0, "2002"}, {4, "Equip"}, {9, "Weapon"}})
                    .LoadInto(*table));
    using enum CEquipTable::eEquipCSV_Enum;
    // Levels sit in the equipment table under the same ids as the item rows, so an offer needs
    // both tables.
    Registered<CEquipTable>(
        TableText(28).Row({{eEqu_ID, "2001"}, {eEqu_level, "10"}}).Row({{eEqu_ID, "2002"}, {eEqu_level, "56"}}));
    CItemTable& items = *CItemTable::Instance();
    items.InsertMarketItem(eMT_Equip, items.GetItemPair(2001));
    // Both margins are taken from the main hero's level: 50 accepts 45 to 55, and 51 accepts 46 to
    // 56.
    CommonXML::Instance().m_nMinEquipLevel = 5;
    CommonXML::Instance().m_nMaxEquipLevel = 5;
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false), nullptr) << "no main hero";
    SetMainHeroLevel(50);
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false), nullptr) << "level 10 lies outside 45 to 55";
    items.InsertMarketItem(eMT_Equip, items.GetItemPair(2002));
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false), nullptr) << "level 56 lies outside too";
    // One level more moves the upper edge onto 56, which shows that the edge itself is included.
    // Item 2001 stays in the market list but is still too low, so the scripted 0 picks from a
    // single candidate.
    SetMainHeroLevel(51);
    Script({0});
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false), items.GetItemPair(2002));
    EXPECT_TRUE(m_random->ints.empty());
}

TEST_F(TableCommonItemTextTest, TalkTextsFillNameAndTitle) {
    using enum CTaskTable::eTaskCSV_Enum;
    auto& tasks = Registered<CTaskTable>(TableText(18)
                                             .Row({{eTas_ID, "1"},
                                                   {eTas_Quest, "{0} {1}!"},
                                                   {eTas_ShowRoleName, "true"},
                                                   {eTas_ShowSexTitle, "true"},
                                                   {eTas_Male, "brother"},
                                                   {eTas_Female, "sister"}})
                                             .Row({{eTas_ID, "2"},
                                                   {eTas_Quest, "Hello {0}"},
                                                   {eTas_ShowSexTitle, "true"},
                                                   {eTas_Male, "sir"},
                                                   {eTas_Female, "madam"}})
                                             .Row({{eTas_ID, "3"}, {eTas_Quest, "As {0} is"}}));
    Registered<CStringTable>(TableText(4).Row({{0, "903"}, {2, "Nameless"}}));
    EXPECT_EQ(Common().GetTalk(tasks.GetTaskPair(1)), "Nameless brother!") << "no name yet: the generated one";
    role->SetName("Lin");
    // Sex 1 selects the female title; the fresh role above got the male one.
    role->SetSex(1);
    EXPECT_EQ(Common().GetTalk(tasks.GetTaskPair(1)), "Lin sister!");
    // Slots are filled in order, not by meaning: with the title flag alone, the title lands in
    // {0}.
    EXPECT_EQ(Common().GetTalk(tasks.GetTaskPair(2)), "Hello madam");
    // With neither flag set nothing is filled in, so the braces stay.
    EXPECT_EQ(Common().GetTalk(tasks.GetTaskPair(3)), "As {0} is");
    EXPECT_EQ(Common().GetTalk(nullptr), "");
}

TEST_F(TableCommonItemTextTest, SpecialWeaponLinesNeedTheFeatureAndTheWeapon) {
    using enum CEquipTable::eEquipCSV_Enum;
    Registered<CEquipTable>(TableText(28).Row({{eEqu_ID, "2001"}, {eEqu_Name, "Blade"}}));
    // Row 454 is the flat form and 455 the percent form; m_bAddDamPer chooses between them.
    Registered<CStringTable>(TableText(4).Row({{0, "454"}, {2, "{0} +{1}"}}).Row({{0, "455"}, {2, "{0} +{1}%"}}));
    CSkillPair skill;
    skill.m_nEquipID = 2001;
    skill.m_nAddDam = 15;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, false), "") << "special weapons closed";
    role->SetIsOpenSpeWeapon(true);
    const CColor_Configure& colours = CColor_Configure::Instance();
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, false),
              colours.getColorString(CC_Meet_Color) + "Blade +15[-]\n");
    // Both call flags are flipped as well, which changes the colour and drops the trailing line
    // break.
    skill.m_bAddDamPer = true;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, false, true),
              colours.getColorString(CC_NotMeet_Color) + "Blade +15%[-]");
    skill.m_nEquipID = 2002;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, true), "") << "no such equipment";
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(nullptr, true, true), "");
}

}  // namespace
}  // namespace tolvane
