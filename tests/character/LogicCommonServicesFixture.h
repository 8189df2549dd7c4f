#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"
#include "tables/CStringTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// Item ids of the item rows the common logic tests share.
enum ServiceItem : int32_t {
    kGold = 1,            // money-like value
    kHeroExp = 4,         // credited to one hero
    kPotion = 101,        // plain, quality 3
    kPotion2 = 102,       // plain, quality 3
    kToken = 103,         // exchangeable, quality 6
    kLowSword = 300,      // equipment level 10
    kHighSword = 301,     // equipment level 10
    kLongSword = 302,     // equipment level 20
    kSuitSword = 304,     // equipment of a suit, level 5
    kFate = 501,          // fate, quality 4
    kFate2 = 502,         // fate, quality 4
    kCustomArt = 601,     // player-made martial art
    kSkillBook = 602,     // skill book, gold value 70
    kPlainOre = 603,      // plain, quality 2
    kPlainHerb = 1001,    // stackable, quality 2
    kRareHerb = 1003,     // stackable, always rolls quality 7
    kForgedSword = 2001,  // equipment with one quality rate, level 5
    kSpecialSword = 2002  // a special weapon
};

// A fresh process with every table registered, the shared item and
// equipment rows loaded and a main role.
class LogicCommonServicesFixture : public GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        LoadItems();
    }

    // Columns by number: id 0, name 1, quality rates 3, type 4, equip type 9,
    // gold 17, suit 20, exchange 22.
    static void LoadItems() {
        CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(items, nullptr);
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "1"}, {1, "Gold"}, {3, "1*100"}, {4, "Gold"}})
                        .Row({{0, "4"}, {1, "Exp"}, {3, "3*100"}, {4, "Gold"}})
                        .Row({{0, "101"}, {1, "Potion"}, {3, "3*100"}, {4, "DanYao"}})
                        .Row({{0, "102"}, {1, "Potion2"}, {3, "3*100"}, {4, "DanYao"}})
                        .Row({{0, "103"}, {1, "Token"}, {3, "6*100"}, {4, "Prop"}, {22, "5|101"}})
                        .Row({{0, "300"}, {1, "LowSword"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "301"}, {1, "HighSword"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "302"}, {1, "LongSword"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "304"}, {1, "SuitSword"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}, {20, "7"}})
                        .Row({{0, "501"}, {1, "Fate"}, {3, "4*100"}, {4, "Fate"}})
                        .Row({{0, "502"}, {1, "Fate2"}, {3, "4*100"}, {4, "Fate"}})
                        .Row({{0, "601"}, {1, "CustomArt"}, {3, "1*100"}, {4, "ZCWuXue"}})
                        .Row({{0, "602"}, {1, "SkillBook"}, {3, "1*100"}, {4, "Skill"}, {17, "70"}})
                        .Row({{0, "603"}, {1, "Ore"}, {3, "2*100"}, {4, "Material"}})
                        .Row({{0, "1001"}, {1, "Herb"}, {3, "2*100"}, {4, "Material"}})
                        .Row({{0, "1003"}, {1, "RareHerb"}, {3, "7*100"}, {4, "Material"}})
                        .Row({{0, "2001"}, {1, "ForgedSword"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "2002"}, {1, "SpecialSword"}, {4, "Equip"}, {9, "Weapon"}})
                        .LoadInto(*items));
        // id 0, level 2, special weapon 18, quality rates 22, NPC shop quality 27.
        CsvExWrapper* equips = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Equip);
        ASSERT_NE(equips, nullptr);
        ASSERT_TRUE(TableText(28)
                        .Row({{0, "300"}, {2, "10"}})
                        .Row({{0, "301"}, {2, "10"}})
                        .Row({{0, "302"}, {2, "20"}})
                        .Row({{0, "304"}, {2, "5"}})
                        .Row({{0, "2001"}, {2, "5"}, {22, "100"}, {27, "6"}})
                        .Row({{0, "2002"}, {2, "1"}, {18, "True"}})
                        .LoadInto(*equips));
    }

    static std::shared_ptr<CCharItem> Item(int32_t nItemID, int32_t nCount, int32_t nQuality) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(nCount);
        item->SetQuality(nQuality);
        return item;
    }
};

}  // namespace tolvane::test
