#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "character/TableCommon.h"
#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/GameWorldFixture.h"

namespace tolvane::test {

// A fresh process with every table registered, a main role with an empty
// character record standing at the origin, and scripted draws.
class TableCommonFixture : public GameWorldFixture {
protected:
    void SetUp() override;

    // The fog record of a map, made when missing.
    std::shared_ptr<CMapInfo> Fog(int32_t nMapID);

    void SetMainHeroLevel(int32_t nLevel) {
        auto hero = std::make_shared<CHero>();
        hero->SetLevel(nLevel);
        hero->IsMainHero(true);
        GameHeroMgr::GetInstance().SetMainHero(hero);
    }

    // Puts the item in the bag; its quality roll uses the default source,
    // not the script.
    void GiveItem(int32_t nItemID, int32_t nCount, ePackType eBag) {
        platform::SetRandomSource(nullptr);
        EXPECT_GT(role->AddItemByID(static_cast<uint16_t>(nItemID), nCount, eBag, false), 0);
        platform::SetRandomSource(m_random);
    }

    // The window table; the windows deal their own decks from the default
    // source, not the script.
    void MakeWindows() {
        platform::SetRandomSource(nullptr);
        MakeWindowTable();
        platform::SetRandomSource(m_random);
    }

    void Script(std::initializer_list<int32_t> draws) { m_random->ints.insert(m_random->ints.end(), draws); }

    TableCommon& Common() { return TableCommon::Instance(); }

    std::shared_ptr<ScriptedRandom> m_random = std::make_shared<ScriptedRandom>();
};

}  // namespace tolvane::test
