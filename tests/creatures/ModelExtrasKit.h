/*
 * Gives tests a roster hero whose weapon leads to a visible effect. LoadSpecialWeaponRows fills
 * the effect and equipment tables, and WearingSpecialWeapon makes the unit and puts the weapon on
 * it; the two meet in the weapon's item id. The tables are fetched by id, so their types have to
 * be registered first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/CsvManager.h"
#include "messages/enumPartId.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CEffectTable.h"
#include "tables/CEquipTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"

namespace tolvane::test {

// Equipment 2001 is a special weapon whose effect is row 7.
constexpr int32_t kSpecialWeaponID = 2001;
// Used both as the effect row's id and in the weapon row's effect column; the two must agree or
// the weapon leads to no effect.
constexpr int32_t kSpecialWeaponEffect = 7;

// The equipment row and the effect row (of that effect resource).
inline void LoadSpecialWeaponRows(uint32_t uEffectResID) {
    // A failed ASSERT below returns from this helper only, and the calling test runs on with the
    // failure recorded.
    TableText effects(9);
    effects.Row({{CEffectTable::eEff_ID, std::to_string(kSpecialWeaponEffect)},
                 {CEffectTable::eEff_ResID, std::to_string(uEffectResID)}});
    auto* effectTable =
        dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEffectTable::kTableId));
    ASSERT_NE(effectTable, nullptr);
    ASSERT_TRUE(effects.LoadInto(*effectTable));
    auto* equips = dynamic_cast<CEquipTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEquipTable::kTableId));
    ASSERT_NE(equips, nullptr);
    ASSERT_TRUE(equips->Load(SparseTableText(28)
                                 .Row({{CEquipTable::eEqu_ID, std::to_string(kSpecialWeaponID)},
                                       {CEquipTable::eEqu_IsSpeWeapon, "True"},
                                       {CEquipTable::eEqu_EquipEffect, std::to_string(kSpecialWeaponEffect)}})
                                 .Bytes(),
                             TextEncoding::UTF8, "csv/Test"));
}

// A roster hero unit wearing the special weapon.
inline std::shared_ptr<CHero> WearingSpecialWeapon(int32_t nHeroID, int64_t lOnlyID) {
    // HeroRecord takes the unique id first and the hero id second, the reverse of this function's
    // own parameters.
    auto unit = AddServerHero(HeroRecord(lOnlyID, nHeroID));
    auto weapon = std::make_shared<CCharItem>();
    weapon->SetItemID(kSpecialWeaponID);
    unit->SetEquip(eWeaponItemPart, weapon);
    return unit;
}

}  // namespace tolvane::test
