#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "player/CCharItem.h"
#include "tables/AllTableDefines.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/OwnedItem.h"

namespace tolvane::test {

// Item ids of the small item table the bag and market tests share.
enum TestItem : int32_t {
    kHerb = 1001,    // stackable material
    kOre = 1002,     // another stackable material
    kSword = 2001,   // exclusive equipment
    kLetter = 3001,  // task item
    kPill = 4001,    // restore pill
    kSecret = 5001,  // the secret money item
};

// A fresh process with every table registered.
class ItemFixture : public ProcessStateTest, public WorldQueries {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        AllTableDefines::RegisteAllTables();
    }

    // The shared item rows. The item table's header is left out on purpose
    // (its kind names clash with the bag kinds the bag tests use), so the
    // columns go by number: id 0, type 4, child type 7, equip type 9, gold 17.
    static void LoadItems() {
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "1001"}, {4, "Material"}, {17, "10"}})
                        .Row({{0, "1002"}, {4, "Material"}, {17, "12"}})
                        .Row({{0, "2001"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}})
                        .Row({{0, "3001"}, {4, "RenWuDaoJu"}})
                        .Row({{0, "4001"}, {4, "DanYao"}, {7, "Restore"}})
                        .Row({{0, "5001"}, {4, "Prop"}})
                        .LoadInto(*table));
    }

    static std::shared_ptr<CCharItem> Item(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
        return OwnedItem(nItemID, nCount, nQuality, lOnlyID);
    }
};

}  // namespace tolvane::test
