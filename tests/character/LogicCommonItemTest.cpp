/*
 * Checks the capacity, creation and pricing rules of LogicCommon against small hand-computed
 * cases. The limits come from the shared CommonXML settings, which each case overwrites before the
 * call, and the item rows come from LoadItems, which has to run before an item is created or
 * priced.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "character/LogicCommon.h"
#include "settings/CommonXML.h"
#include "tables/CIntensifyTable.h"
#include "testsupport/game/ItemFixture.h"

namespace tolvane {
namespace {

using test::TableText;

class LogicCommonItemTest : public test::ItemFixture {};

TEST_F(LogicCommonItemTest, BagCapacitiesFollowTheCommonRules) {
    CommonXML& common = CommonXML::Instance();
    struct Case {
        int64_t extend;
        int32_t genius, maxExtend, bagMax, want;
    };
    // The base is 300. The extension is raised to at least 0, cut at its own maximum, and then the
    // genius points are added before the total is cut: 300 + 200 + 10 = 510 becomes 500. A limit
    // of 0 means no limit, as in 300 + 250 + 10 = 560.
    for (const Case& c : {Case{0, 0, 200, 500, 300}, Case{-5, 0, 200, 500, 300}, Case{250, 10, 200, 500, 500},
                          Case{250, 10, 0, 0, 560}, Case{40, 3, 200, 0, 343}, Case{40, 0, 200, 320, 320}}) {
        common.m_nMaxItemBagCount = c.maxExtend;
        common.m_nBagMaxCount = c.bagMax;
        EXPECT_EQ(LogicCommon::GetBagCount(c.extend, c.genius), c.want) << c.extend << "/" << c.maxExtend;
    }
    struct Spoil {
        int32_t base;
        int64_t extend;
        int32_t max, want;
    };
    // Base and extension are each raised to at least 0 before adding, so -3 and 10 give 10, not 7.
    // 25 + 90 = 115 is cut to 100 unless the maximum is 0.
    for (const Spoil& c : {Spoil{25, 0, 100, 25}, Spoil{-3, 10, 100, 10}, Spoil{25, -4, 0, 25}, Spoil{25, 90, 100, 100},
                           Spoil{25, 90, 0, 115}}) {
        common.m_nSpoilBagCount = c.base;
        common.m_nSpoilBagMaxCount = c.max;
        EXPECT_EQ(LogicCommon::GetSpoilBagCount(c.extend), c.want) << c.base << "/" << c.extend;
    }
}

TEST_F(LogicCommonItemTest, CreatedItemsKeepSixteenBitCountsAndExclusivesCountOne) {
    LoadItems();
    LogicCommon& logic = LogicCommon::Instance();
    const auto herbs = logic.CreateItem(test::kHerb, 70000, 1, nullptr, false);
    ASSERT_NE(herbs, nullptr);
    EXPECT_EQ(herbs->GetItemCount(), 4464);
    EXPECT_GT(herbs->nOnlyInt(), 0);
    EXPECT_EQ(herbs->GetQuality(), 1);  // no rates: quality 1
    const auto sword = logic.CreateItem(test::kSword, 5, 7, nullptr, false);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->GetItemCount(), 1);
    EXPECT_NE(sword->nOnlyInt(), herbs->nOnlyInt());
    EXPECT_EQ(logic.CreateItem(999, 1, 7, nullptr, false), nullptr);
    // Creating by id hands out a fresh only-id, while creating from an existing item keeps the one
    // it has.
    const auto copy = logic.CreateItem(herbs.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->nOnlyInt(), herbs->nOnlyInt());
}

TEST_F(LogicCommonItemTest, EquipmentIsPricedBelowTheIntensifyCeiling) {
    LoadItems();
    using enum CIntensifyTable::eIntensifyCSV_Enum;
    // Only level 2 has a price addition; levels without a row add nothing.
    Registered<CIntensifyTable>(TableText(10).Row({{eInt_Level, "2"}, {eInt_PriceAdd, "40"}}));
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 10;
    CommonXML::Instance().m_sEquipIntensify.nMaxLevelEx = 12;
    // Quality 3 stops at level 10, the normal ceiling, while quality 6 is still priced at level 11
    // and stops at 12, the extended one.
    struct Case {
        int32_t quality, level, want;
    };
    // Gold value 100: quality x 100 x 0.6, plus the level's price addition.
    for (const Case& c : {Case{3, 0, 180}, Case{3, 2, 220}, Case{3, 10, -1}, Case{6, 11, 360}, Case{6, 12, -1}}) {
        auto sword = Item(test::kSword, 1, c.quality, 1);
        sword->SetQiangHuaLevel(c.level);
        // A price that cannot result from the formula, so the expected -1 marks a sword that was
        // given no price.
        sword->SetPrice(-1);
        LogicCommon::Instance().UpdateItemPrice(sword.get());
        EXPECT_EQ(sword->GetPrice(), c.want) << c.quality << "/" << c.level;
    }
    auto herb = Item(test::kHerb, 1, 3, 2);
    // The old price and the random property are there to be lost: the quality change clears the
    // properties and prices the herb anew, to 0.
    herb->SetPrice(50);
    herb->AddRandPro(std::make_unique<CItemProperty>());
    LogicCommon::Instance().SetItemQuality(herb.get(), 5, true);
    EXPECT_EQ(herb->GetQuality(), 5);
    EXPECT_EQ(herb->GetRandProCount(), 0);
    EXPECT_EQ(herb->GetPrice(), 0);
}

}  // namespace
}  // namespace tolvane
