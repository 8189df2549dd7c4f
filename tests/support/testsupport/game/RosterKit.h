#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/CsvManager.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"

namespace tolvane::test {

// The hero roster with the units a test adds, and the level tables that
// growth reads, for fixtures that hold a main role.
struct RosterKit {
    static GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }

    static std::shared_ptr<CHero> Unit(int64_t onlyID, eHeroState state, int32_t level = 1) {
        auto record = HeroRecord(onlyID, 0, state);
        record.ustLevel = static_cast<uint16_t>(level);
        return AddServerHero(record);
    }
    static void LoadText(eAllTables id, const TableText& text) {
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(id);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }
    // Level 2 needs 100, level 3 150, level 4 300; quality 1 stops at level 10.
    static void LoadLevels(int32_t cap = 10) {
        LoadText(eTable_Exp_Hero,
                 TableText(5).Row({{0, "2"}, {1, "100"}}).Row({{0, "3"}, {1, "150"}}).Row({{0, "4"}, {1, "300"}}));
        LoadText(eTable_Quality,
                 TableText(16).Row({{0, "1"}, {2, std::to_string(cap)}}).Row({{0, "2"}, {2, "10"}, {7, "1.5"}}));
    }
};

}  // namespace tolvane::test
