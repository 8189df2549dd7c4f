// The hero units that may carry a special weapon and the special weapons
// they wear or the bag holds.

#include "character/LogicCommon.h"
#include "frame/GameMain.h"
#include "messages/enumPartId.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"

namespace tolvane {

namespace {

// Null covers a missing table, an unknown id and a row without the special weapon flag, so callers
// need a single test.
const CEquipPair* SpecialEquipRow(int32_t nItemID) {
    const CEquipTable* table = CEquipTable::Instance();
    const CEquipPair* row = table ? table->GetEquipPair(nItemID) : nullptr;
    return row && row->m_bIsSpeWeapon ? row : nullptr;
}

}  // namespace

// Fighting heroes come before normal ones. Sorting works inside each group, so a strong reserve
// hero never moves ahead of a fighting one.
GameHeroMgr::HeroList GameHeroMgr::GetHaveWeaponHerolist(bool bSort) const {
    HeroList result;
    for (const eHeroState eState : {eHS_Fight, eHS_Normal}) {
        // A copy: the state lists keep their own order.
        HeroList group = GetHeroListByState(eState);
        if (bSort) LogicCommon::Instance().SortHero(group);
        result.insert(result.end(), group.begin(), group.end());
    }
    const int32_t nOpenLevel = CommonXML::Instance().m_nOpenSpeWeaponLevel;
    // The level bound is inclusive: with an open level of 30, a hero of level 29 is dropped and
    // one of level 30 stays.
    std::erase_if(result, [nOpenLevel](const HeroPtr& hero) { return !hero || hero->GetLevel() < nOpenLevel; });
    return result;
}

// The result borrows its pointers and owns nothing; use them only while the heroes and the bag
// still hold the items. Worn weapons come first, then the bag's.
std::vector<CCharItem*> GameHeroMgr::GetSpeWeaponList(bool bWithBag) const {
    std::vector<CCharItem*> result;
    const CHeroTable* heroes = CHeroTable::Instance();
    for (const HeroPtr& hero : GetHaveWeaponHerolist(false)) {
        CCharItem* weapon = hero->GetEquip(eWeaponItemPart);
        const CHeroPair* row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
        if (!weapon || !row || row->m_nSpeWeaponID <= 0) continue;
        const CEquipPair* equip = SpecialEquipRow(row->m_nSpeWeaponID);
        // A worn weapon counts only when it is the one its wearer's hero row names. Another hero's
        // special weapon in that slot is left out.
        if (equip && equip->m_nID == weapon->GetItemID()) result.push_back(weapon);
    }
    if (!bWithBag) return result;
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (!bag) return result;
    const CItemTable* items = CItemTable::Instance();
    for (const auto& entry : bag->m_dicPackItem) {
        CCharItem* item = entry.Value.get();
        const CItemPair* row = item && items ? items->GetItemPair(item->GetItemID()) : nullptr;
        // The bag is judged more loosely than the slots: any special weapon passes, whichever hero
        // it belongs to.
        if (!row || CItemTable::GetEquipPartType(row->m_strEquipType) != eWeaponItemPart) continue;
        if (SpecialEquipRow(item->GetItemID())) result.push_back(item);
    }
    return result;
}

}  // namespace tolvane
