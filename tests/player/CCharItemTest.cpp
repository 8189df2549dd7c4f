/*
 * Exercises CCharItem and its parts: the item's own fields, its holes, its base and random
 * properties, the texts made from them, and its data from the server or from another item. Tests
 * fill an item through its setters or SetServerData and compare what the getters return. Texts
 * need the string table and crafted values need the intensify table, so those tests register small
 * tables first. The properties are handed over as unique_ptr, so the item owns what it is given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "messages/ItemRecords.h"
#include "player/CCharItem.h"
#include "tables/CIntensifyTable.h"
#include "tables/CStringTable.h"
#include "testsupport/game/ItemFixture.h"

namespace tolvane {
namespace {

using test::TableText;

// The value operations (set, add, subtract); the message header that names
// them cannot sit beside the string table's.
enum Ope : int32_t { kSet = 0, kAdd = 1, kSub = 2 };

class CCharItemTest : public test::ItemFixture {
protected:
    static std::unique_ptr<CItemProperty> Pro(int32_t nType, int32_t nValue, int32_t nMax = 0) {
        auto pro = std::make_unique<CItemProperty>();
        pro->SetPro(nType, nValue, nMax);
        return pro;
    }
    // Names of the attribute types 1, 3, 4 and 19, and the section titles.
    static void LoadNames() {
        using enum CStringTable::eStringCSV_Enum;
        // A property's name has the ID of its type plus 14: type 1 is row 15 and type 19 is row
        // 33. Rows 170 and 171 hold the titles of the base and random sections.
        Registered<CStringTable>(TableText(4)
                                     .Row({{eStr_ID, "15"}, {eStr_Info, "气血"}})
                                     .Row({{eStr_ID, "17"}, {eStr_Info, "攻击"}})
                                     .Row({{eStr_ID, "18"}, {eStr_Info, "防御"}})
                                     .Row({{eStr_ID, "33"}, {eStr_Info, "暴击"}})
                                     .Row({{eStr_ID, "170"}, {eStr_Info, "基础属性"}})
                                     .Row({{eStr_ID, "171"}, {eStr_Info, "随机属性"}}));
    }
    static S_ItemProperty Wire(int32_t nType, int32_t nValue, int32_t nMax = 0) {
        S_ItemProperty pro;
        pro.nProType = nType;
        pro.nProValue = nValue;
        pro.nProValueMax = nMax;
        return pro;
    }
};

TEST_F(CCharItemTest, NewAndClearedInstancesAreNull) {
    CCharItem item;
    EXPECT_EQ(item.GetItemID(), 0);
    EXPECT_TRUE(item.IsNull());
    item.SetItemID(1);
    item.SetLevel(9);
    item.nOnlyInt(55);
    item.IsLock(true);
    item.AddHole(std::make_unique<SAttrData>());
    EXPECT_FALSE(item.IsNull());
    item.Clear();
    EXPECT_EQ(item.GetItemID(), 65535);
    EXPECT_TRUE(item.IsNull());
    EXPECT_EQ(item.GetLevel(), 1);
    EXPECT_EQ(item.nOnlyInt(), 0);
    EXPECT_FALSE(item.IsLock());
    EXPECT_EQ(item.GetHoleCount(), 0);
}

TEST_F(CCharItemTest, HolesListGemsAndEmptyHoles) {
    CCharItem item;
    // 0 is an empty hole, 305 a gem, and -1 a hole that the lists and the count leave out. Index 2
    // therefore gives -1, the same as an index out of range.
    for (int32_t value : {0, 305, -1}) {
        auto hole = std::make_unique<SAttrData>();
        hole->SetData(value);
        item.AddHole(std::move(hole));
    }
    EXPECT_EQ(item.GetHoleList(), (std::vector<int32_t>{0, 305}));
    EXPECT_EQ(item.GetHoleGemList(), (std::vector<int32_t>{305}));
    EXPECT_EQ(item.GetHoleCount(), 2);
    EXPECT_TRUE(item.HaveHoleGem());
    for (const auto& [index, want] :
         std::vector<std::pair<int32_t, int32_t>>{{-1, -1}, {0, 0}, {1, 305}, {2, -1}, {3, -1}})
        EXPECT_EQ(item.GetHoleIDByIndex(index), want) << index;
    item.SetHoleGem(3, 9);
    item.SetHoleGem(0, 306);
    EXPECT_EQ(item.GetHoleGemList(), (std::vector<int32_t>{306, 305}));
    item.RemoveAllGem();
    EXPECT_FALSE(item.HaveHoleGem());
}

TEST_F(CCharItemTest, OpeProValueSetsAddsAndSubtractsDownToZero) {
    struct Case {
        int32_t start, value;
        int32_t op;
        int32_t want;
    };
    // Subtracting stops at 0 (3 - 5) and setting -4 gives 0, but adding -4 to 3 gives -1. The
    // maximum of 4 is no cap, as setting 8 shows, and an unknown operation, 9, leaves 3 as it was.
    for (const Case& c : {Case{3, 5, kSub, 0}, Case{3, 2, kSub, 1}, Case{3, -4, kSet, 0}, Case{3, 8, kSet, 8},
                          Case{3, -4, kAdd, -1}, Case{3, 7, 9, 3}}) {
        CItemProperty pro;
        pro.SetPro(1, c.start, 4);
        pro.OpeProValue(c.value, c.op);
        EXPECT_EQ(pro.GetProValue(), c.want) << c.start << " op " << c.op << " " << c.value;
        EXPECT_EQ(pro.GetProValueMax(), 4);
    }
}

TEST_F(CCharItemTest, CraftedValueIsTheCeilingOfMaximumTimesScale) {
    using enum CIntensifyTable::eIntensifyCSV_Enum;
    Registered<CIntensifyTable>(TableText(10)
                                    .Row({{eInt_Level, "1"}, {eInt_Hp, "1.5"}, {eInt_Attack, "1.1"}})
                                    .Row({{eInt_Level, "2"}, {eInt_Hp, "0.8"}}));
    struct Case {
        int32_t type, max, level, want;
    };
    // Level 1 scales type 1 by 1.5, so 7 becomes 10.5 and then 11. A scale below 1 doesn't lower
    // the value: 0.8 leaves 7, and so does level 5, which has no row. Type 5 has no scale set here
    // and keeps its maximum.
    for (const Case& c : {Case{1, 7, 1, 11}, Case{1, 7, 2, 7}, Case{1, 7, 5, 7}, Case{3, 10, 1, 11}, Case{5, 7, 1, 7},
                          Case{1, 0, 1, 0}}) {
        CItemProperty pro;
        pro.SetPro(c.type, 1, c.max);
        EXPECT_EQ(CCharItem::GetItemBaseProValue(&pro, c.level), c.want) << c.type << "/" << c.max << "/" << c.level;
    }
    EXPECT_EQ(CCharItem::GetItemBaseProValue(nullptr, 1), 0);
}

TEST_F(CCharItemTest, RandomPropertyTextSkipsZeroValuesAndBreaksAfterEachWhileTheListLasts) {
    LoadNames();
    CCharItem item;
    item.AddRandPro(Pro(3, 50));
    item.AddRandPro(Pro(5, 0));
    item.AddRandPro(Pro(19, 25));
    // Type 19 is shown in tenths of a percent, so 25 reads 2.5%. The one-line form ends each entry
    // with two spaces and drops the space before the plus sign.
    EXPECT_EQ(item.GetItemRandProInfo(false, false, false, false), "攻击+50\n暴击 +2.5%\n");
    EXPECT_EQ(item.GetItemRandProInfo(false, true, false, false), "攻击+50  暴击+2.5%  ");
    EXPECT_EQ(item.GetItemRandProInfo(true, false, false, true),
              "随机属性  \n          [567474]攻击[-][38382E] +50[-]\n          [567474]暴击[-][38382E] +2.5%[-]\n"
              "          ");
    EXPECT_EQ(CCharItem().GetItemRandProInfo(true, false, false, true), "");
}

TEST_F(CCharItemTest, BaseAndEquipmentTexts) {
    LoadNames();
    CCharItem item;
    item.AddBasePro(Pro(1, 120));
    item.AddBasePro(Pro(19, 30));
    // 30 tenths read 3%, without a decimal, and no break follows the last entry, unlike in the
    // random text.
    EXPECT_EQ(item.GetItemBaseProInfo(true, false, true, false, false, false, false),
              "基础属性  \n气血 +120\n暴击 +3%");
    EXPECT_EQ(item.GetItemBaseProInfo(false, true, false, true, false, false, false),
              "[567474]气血[-][38382E] +120[-]  [567474]暴击[-][38382E] +3%[-]");
    // This text and the next show type 19 as the plain number, 30, without a percent.
    EXPECT_EQ(item.GetEquipmentProInfo(true, false, false), "基础属性  气血 +120\n          暴击 +30");
    EXPECT_EQ(item.GetItemProInfo(true, false, true, false, false, true, false, false, false, nullptr, false, false),
              "[6B4C30]基础属性[-] [323325]气血+120[-]\n         [323325]暴击+30[-]");
}

TEST_F(CCharItemTest, ProInfoWithoutBasePropertiesStartsWithABreak) {
    LoadNames();
    CCharItem item;
    // Type 4 is added before type 3, yet the text lists 3 first: the order comes from the type and
    // not from the list.
    item.AddRandPro(Pro(4, 8));
    item.AddRandPro(Pro(3, 5));
    item.AddRandPro(Pro(20, 5));  // not shown: beyond type 13
    EXPECT_EQ(item.GetItemProInfo(true, true, false, false, false, false, false, false, false, nullptr, false, false),
              "\n攻击+5\n防御+8\n");
}

TEST_F(CCharItemTest, ServerDataKeepsListsItDoesNotSend) {
    S_CharItem info;
    info.ustItemID = 2001;
    info.ustItemCount = 1;
    info.nQuality = 5;
    // Too large for 32 bits, and its lowest bit would be lost in a double, so a narrower type on
    // the way would show.
    info.nOnlyInt = 0x4000000000000001;
    info.nItemLevel = 3;
    info.lstBasePro = {Wire(1, 100, 7)};
    info.lstRandPro = {Wire(3, 5, 99), Wire(4, 6)};
    info.lstHole = {0, 305};
    info.bLock = true;
    CCharItem item;
    item.SetServerData(info);
    EXPECT_EQ(item.GetItemID(), 2001);
    EXPECT_EQ(item.GetQuality(), 5);
    EXPECT_EQ(item.GetLevel(), 3);
    EXPECT_EQ(item.nOnlyInt(), 0x4000000000000001);
    EXPECT_TRUE(item.IsLock());
    EXPECT_TRUE(item.IsMakeEquip());
    ASSERT_EQ(item.GetRandProCount(), 2);
    EXPECT_EQ(item.GetRandProByIndex(0)->GetProValueMax(), 0);

    // An empty list leaves the item's properties as they were; a filled one replaces them whole,
    // so one entry later takes the place of two.
    info.lstRandPro.clear();
    info.lstBasePro.clear();
    item.SetServerData(info);
    EXPECT_EQ(item.GetRandProCount(), 2);
    EXPECT_EQ(item.GetBaseProCount(), 1);
    info.lstRandPro = {Wire(9, 1)};
    item.SetServerData(info);
    ASSERT_EQ(item.GetRandProCount(), 1);
    EXPECT_EQ(item.GetRandProByType(9, 0)->GetProValue(), 1);
    EXPECT_EQ(item.GetRandProByType(9, 1), nullptr);

    // A copy owns its own properties and holes.
    CCharItem copy;
    copy.InitData(&item);
    copy.GetBaseProByIndex(0)->SetProValue(1);
    copy.SetHoleGem(0, 9);
    EXPECT_EQ(item.GetBaseProByIndex(0)->GetProValue(), 100);
    EXPECT_EQ(item.GetHoleIDByIndex(0), 0);
    EXPECT_EQ(copy.nOnlyInt(), item.nOnlyInt());
    EXPECT_TRUE(copy.IsLock());
}

TEST_F(CCharItemTest, TheCharItemBlockIsABareHeaderOfVersionOne) {
    CCharItem item;
    item.SetItemID(1001);
    EXPECT_EQ(item.GetBlockTypeName(), "charitem");
    EXPECT_EQ(item.GetBlockType(), 16);
    EXPECT_EQ(item.GetVersion(), 1u);
    MemoryStream memory;
    StreamWrapper stream(&memory);
    // The block has no body: writing adds no bytes, and reading succeeds on the empty stream and
    // leaves the ID alone.
    EXPECT_TRUE(item.WriteBlockData(stream));
    EXPECT_EQ(memory.Data().size(), 0u);
    EXPECT_TRUE(item.ReadBlockData(stream));
    EXPECT_EQ(item.GetItemID(), 1001);
}

}  // namespace
}  // namespace tolvane
