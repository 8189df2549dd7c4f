// The hero unit's worn items: wearing and removing them (with the moves
// between the unit and the main role's bag), the upgrade test of bag items,
// the suit bonuses, the model resources and the animation suffixes that
// follow the weapon.

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/CSuitTable.h"
#include "tables/TableRows.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// Works on slot objects that stay in place in m_HeroInfo.m_vecEquip: wearing fills a slot from the
// given item and removal clears it. AddEquip first empties a taken slot through UnEquipPart, then
// fills it, runs Update, and only after that takes the new item out of the main role's bag. The
// suit, model and animation queries keep no state of their own; they read the slots on every call
// and look up table rows by what is worn. A missing table or row ends in null, 0, an empty result
// or eWeaponType_Max rather than a failure.
const CEquipPair* EquipRow(int32_t nItemID) {
    const CEquipTable* table = CEquipTable::Instance();
    return table ? table->GetEquipPair(nItemID) : nullptr;
}

// The id is narrowed to 32 bits for the table. Ids of custom skills are not meant for this lookup,
// so callers ask GameCustomSkillMgr first and come here only when it has no entry.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

// The model of a worn item: the equipment row's for a plain item, the suit
// equipment row of its level for a suit item; 0 without a row.
int32_t ModelResID(const CCharItem& item) {
    if (item.GetSuitID() < 1) {
        const CEquipPair* row = EquipRow(item.GetItemID());
        return row ? row->m_nResID : 0;
    }
    // A suit item is looked up by item id and level together, so the same piece can show another
    // model at another level.
    const CSuitEquipTable* table = CSuitEquipTable::Instance();
    const CSuitEquipPair* row = table ? table->GetSuitEquipPairByLevel(item.GetItemID(), item.GetLevel()) : nullptr;
    return row ? row->m_nResID : 0;
}

// The animation suffix of a weapon kind.
std::string WeaponSuffix(int32_t nWeaponType) {
    switch (nWeaponType) {
        case eWeaponType_QuanTao: return "_glove";
        case eWeaponType_Dao: return "_knife";
        case eWeaponType_Jian: return "_sword";
        case eWeaponType_GunZhang: return "_stick";
        case eWeaponType_Bian: return "_whip";
        // Kinds without a case, eWeaponType_Qiang and eWeaponType_Max among them, give an empty
        // suffix.
        default: return {};
    }
}

// The weapon kind a skill school fights with.
int32_t WeaponOfChildType(int32_t nChildType) {
    switch (nChildType) {
        case eSkill_ChildType::eChildType_BoJi: return eWeaponType_QuanTao;
        case eSkill_ChildType::eChildType_DaoFa: return eWeaponType_Dao;
        case eSkill_ChildType::eChildType_GunBang: return eWeaponType_GunZhang;
        case eSkill_ChildType::eChildType_JianFa: return eWeaponType_Jian;
        case eSkill_ChildType::eChildType_BianFa: return eWeaponType_Bian;
        case eSkill_ChildType::eChildType_QiangFa: return eWeaponType_Qiang;
        // eWeaponType_Max stands for "no weapon kind" here and in the getters below; WeaponSuffix
        // turns it into an empty suffix.
        default: return eWeaponType_Max;
    }
}

// Adds the combo ending for the attack action alone: "_knife" becomes "_knife_comb", and an empty
// suffix becomes "_comb". With another action, or with bComb false, the suffix comes back
// unchanged.
std::string WithComb(std::string strSuffix, std::string_view strAction, bool bComb) {
    if (bComb && strAction == GlobleConfig::g_strAttack) {
        strSuffix += "_comb";
        DebugCustom::Log("动作连击:" + strSuffix);
    }
    return strSuffix;
}

// The value of an item's first base property; none without one.
const CItemProperty* FirstBasePro(const CCharItem& item) { return item.GetBaseProByIndex(0); }

}  // namespace

// The slot keeps ownership; callers get a plain pointer to it. An index outside 0 to kEquipParts -
// 1 gives null, and a slot that exists but holds nothing is told apart by IsNull().
CCharItem* CHero::EquipSlot(int32_t nPart) const {
    if (nPart < 0 || nPart >= kEquipParts) return nullptr;
    return m_HeroInfo.m_vecEquip[static_cast<std::size_t>(nPart)].get();
}

CCharItem* CHero::GetEquipByOnlyID(int64_t lItemOnlyID) const {
    for (int32_t part = 0; part < kEquipParts; ++part) {
        CCharItem* item = EquipSlot(part);
        if (item && item->nOnlyInt() == lItemOnlyID) return item;
    }
    return nullptr;
}

int32_t CHero::GetEquipPart(int64_t lItemOnlyID) const {
    for (int32_t part = 0; part < kEquipParts; ++part) {
        const CCharItem* item = EquipSlot(part);
        if (item && item->nOnlyInt() == lItemOnlyID) return part;
    }
    // eMaxPart means that no slot holds the item.
    return eMaxPart;
}

// Creates the item from its id and hands it to the other overload with bOnlyEquip false. When
// creation fails the slot keeps what it had.
void CHero::AddEquip(int32_t nPartID, int32_t nEquipID) {
    auto item = LogicCommon::Instance().CreateItem(nEquipID, 1, 1, nullptr, false);
    if (!item) {
        DebugCustom::LogError("createitem error,itemid= " + IntToString(nEquipID));
        return;
    }
    AddEquip(nPartID, item, false);
}

bool CHero::AddEquip(int32_t nPartID, const std::shared_ptr<CCharItem>& pItem, bool bOnlyEquip) {
    CCharItem* slot = EquipSlot(nPartID);
    if (!slot || !pItem) return false;
    CMainRole* const role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The only id links the worn item to its bag entry: it decides whether this is a swap and
    // later names the entry to remove.
    const int64_t lOnlyID = pItem->nOnlyInt();
    if (!slot->IsNull()) {
        // Taking the new item out of a full bag frees the cell the old one
        // needs; an item from elsewhere must find a free cell itself.
        const bool bSwap = bag && bag->IsHaveItemByOnlyID(lOnlyID);
        // NoRoom alone stops the wearing. On Refused, as for the hero's initial weapon with
        // bOnlyEquip false, nothing goes to the bag and InitData below replaces the slot's
        // content. Update is held back here because it runs once after the slot is filled.
        if (UnEquipPart(nPartID, false, bOnlyEquip, bSwap) == eUnEquipResult::NoRoom) return false;
    }
    slot->InitData(pItem.get());
    Update();
    if (bag) {
        // The free cells must be counted before PopItemByOnlyID, which can itself free one;
        // afterwards a bag that was full would no longer show it.
        const int32_t nFree = bag->GetNullBagCount();
        bag->PopItemByOnlyID(lOnlyID, false, true);
        role->RemoveNewAddItem(lOnlyID);
        // The old item of a swap with a full bag waits as the role's pending
        // item until the new one has left the bag.
        if (nFree == 0 && role->GetCurItemNoPush()) {
            // The pending item is held in a local before the role's field is cleared, so it is
            // still at hand for AddItem.
            const CPack::ItemPtr pending = role->GetCurItemNoPush();
            role->SetCurItemNoPush(nullptr);
            if (bag->GetNullBagCount() > 0) role->AddItem(pending, 1, ePackType::eType_Pack, false, false, false, -1);
        }
        if (role->IsOpenSpeWeapon()) HeroData::GetInstance().UpdateHeroEffect();
        // Only the main hero's items show on the role's entity. A model id of 0 means there is
        // nothing to show, and the current model is left alone.
        if (IsMainHero()) {
            const int32_t nResID = ModelResID(*slot);
            if (nResID > 0) role->ChangeEquip(nPartID, nResID, -1, role->GetEntity());
        }
    }
    return true;
}

bool CHero::UnEquip(int32_t nPartID, bool bUpdate, bool bUpgradeHero, bool bOnlyEquip) {
    (void)bUpgradeHero;
    // Both Refused and NoRoom come out as false; code that has to tell them apart calls
    // UnEquipPart.
    return UnEquipPart(nPartID, bUpdate, bOnlyEquip, false) == eUnEquipResult::Done;
}

// Moves a worn item to the main role's bag and clears the slot. Refused means there is nothing
// removable in it or the item must stay on; NoRoom means there is no bag or no free cell. In both
// cases the slot is unchanged. bSwap waives the free cell test, which holds only if the caller
// then takes the new item out of the bag.
CHero::eUnEquipResult CHero::UnEquipPart(int32_t nPartID, bool bUpdate, bool bOnlyEquip, bool bSwap) {
    CCharItem* slot = EquipSlot(nPartID);
    if (!slot || slot->nOnlyInt() < 1 || slot->IsNull()) return eUnEquipResult::Refused;
    // The weapon named by the hero's table row as m_nInitWeaponID cannot be taken off, unless the
    // caller sets bOnlyEquip.
    if (!bOnlyEquip) {
        const CHeroTable* heroes = CHeroTable::Instance();
        const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr;
        if (row && slot->GetItemID() > 0 && slot->GetItemID() == row->m_nInitWeaponID) return eUnEquipResult::Refused;
    }
    CMainRole* const role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    // A removed item that the bag cannot take would be lost: it stays worn.
    if (!bag || (!bSwap && bag->GetNullBagCount() < 1)) return eUnEquipResult::NoRoom;
    // The bag's item is built from the slot, so this has to come before Clear; the other way round
    // there would be nothing left to build it from.
    role->AddItem(LogicCommon::Instance().CreateItem(slot), 1, ePackType::eType_Pack, false, true, false, -1);
    slot->Clear();
    if (IsMainHero()) role->UnEquip(nPartID);
    if (bUpdate) Update();
    return eUnEquipResult::Done;
}

void CHero::UnAllEquip(bool bUpgradeHero) {
    // Each part is tried on its own, so one that stays worn, such as the initial weapon, does not
    // keep the later ones from being removed. Update runs after each piece that comes off.
    for (int32_t part = 0; part < kEquipParts; ++part) UnEquip(part, true, bUpgradeHero, false);
}

// Maps part to model id. Parts whose item has no model are left out, so readers need not expect 0
// as a value.
DictionaryView<int32_t, int32_t> CHero::GetHeroEquipResInfo() const {
    DictionaryView<int32_t, int32_t> out;
    for (int32_t part = 0; part < kEquipParts; ++part) {
        const CCharItem* item = EquipSlot(part);
        if (!item) continue;
        const int32_t nResID = ModelResID(*item);
        if (nResID > 0) out.Set(part, nResID);
    }
    return out;
}

void CHero::UpdateEquipModel() {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;
    for (const auto& [part, nResID] : GetHeroEquipResInfo())
        if (part == eArmourPart || part == eWeaponItemPart) role->ChangeEquip(part, nResID, -1, role->GetEntity());
}

// eWeaponType_Max is returned when the weapon slot's item has no item row.
int32_t CHero::GetWeaponType() const {
    const CCharItem* weapon = EquipSlot(eWeaponItemPart);
    const CItemPair* row = weapon ? ItemRow(weapon->GetItemID()) : nullptr;
    return row ? row->m_nWeaponKind : eWeaponType_Max;
}

// Tells whether at least one item of the list would improve on what is worn. It stops at the first
// hit and changes nothing; null entries and items that are not equipment are passed over.
bool CHero::IsHaveEquipItem(const std::vector<std::shared_ptr<CCharItem>>* lstCharItem) const {
    if (!lstCharItem) return false;
    CMainRole* const role = GameMain::MainRole();
    const bool bSpeWeaponOn = role && role->IsOpenSpeWeapon();
    for (const auto& item : *lstCharItem) {
        if (!item) continue;
        const CItemPair* row = ItemRow(item->GetItemID());
        if (!row || !row->IsEquip()) continue;
        const CCharItem* worn = EquipSlot(CItemTable::GetEquipPartType(row->m_strEquipType));
        if (!worn || worn->IsNull()) return true;
        // Suit items count with their own level. Plain items take the level of their equipment
        // row, or 1 without a row, except that a special weapon counts with its own level while
        // the role has special weapons open.
        int32_t nNeedLevel = item->GetLevel();
        if (item->GetSuitID() < 1) {
            const CEquipPair* equip = EquipRow(item->GetItemID());
            nNeedLevel = equip ? equip->m_nlevel : 1;
            if (equip && equip->m_bIsSpeWeapon && bSpeWeaponOn) nNeedLevel = item->GetLevel();
        }
        const CItemPair* wornRow = ItemRow(worn->GetItemID());
        // Items of another weapon kind are never offered as an upgrade, however strong they are.
        if ((wornRow ? wornRow->m_nWeaponKind : 0) != row->m_nWeaponKind) continue;
        const CItemProperty* wornPro = FirstBasePro(*worn);
        const CItemProperty* newPro = FirstBasePro(*item);
        // A higher level alone is not enough: the first base property must be of the same type and
        // larger. With a worn level 10 item of value 50, a level 20 item of the same type counts
        // with 60 but not with 45. At equal level, a better quality item counts if the type
        // differs or the value is larger. Items below the worn level never count.
        if (worn->GetLevel() < nNeedLevel) {
            if (wornPro && newPro && wornPro->GetProType() == newPro->GetProType() &&
                wornPro->GetProValue() < newPro->GetProValue())
                return true;
        } else if (worn->GetLevel() == nNeedLevel && worn->GetQuality() < item->GetQuality()) {
            if (wornPro && newPro &&
                (wornPro->GetProType() != newPro->GetProType() || wornPro->GetProValue() < newPro->GetProValue()))
                return true;
        }
    }
    return false;
}

// ---- suits ----

DictionaryView<int32_t, std::vector<CCharItem*>> CHero::GetSuitItemInfo() const {
    // Groups the worn suit pieces by suit id. The pointers belong to the slots, so a later change
    // of equipment shows through them; use the result at once.
    DictionaryView<int32_t, std::vector<CCharItem*>> out;
    for (int32_t part = 0; part < kEquipParts; ++part) {
        CCharItem* item = EquipSlot(part);
        if (!item || item->GetItemID() <= 0 || item->GetSuitID() <= 0) continue;
        if (auto* list = out.Find(item->GetSuitID())) list->push_back(item);
        else out.Set(item->GetSuitID(), {item});
    }
    return out;
}

// Adds up the active bonuses of one m_nAttrType over all worn suits, keyed by m_nProType. Bonuses
// of the same key from several steps or suits are summed.
DictionaryView<int32_t, int32_t> CHero::GetSuitActiveProInfo(int32_t nSuitType) const {
    DictionaryView<int32_t, int32_t> out;
    const CSuitTable* table = CSuitTable::Instance();
    if (!table) return out;
    for (const auto& [suitID, items] : GetSuitItemInfo()) {
        const CSuitPair* row = suitID >= 1 ? table->GetSuitPair(suitID) : nullptr;
        if (!row) continue;
        for (const CSuitActive& step : row->lstSuitProperty) {
            if (step.m_nAttrType != nSuitType) continue;
            // Only pieces that meet the step's own quality and level count. If a step asks for 3
            // pieces of level 10 and the worn levels are 12, 10, 10 and 8 with sufficient quality,
            // 3 count and the step is active.
            int32_t nCounted = 0;
            for (const CCharItem* item : items)
                if (item->GetQuality() >= step.m_nQuality && item->GetLevel() >= step.m_nLevel) ++nCounted;
            if (nCounted < step.m_nCount || step.m_nProType <= 0 || step.m_nProValue <= 0) continue;
            const int32_t* held = out.Find(step.m_nProType);
            out.Set(step.m_nProType, (held ? *held : 0) + step.m_nProValue);
        }
    }
    return out;
}

// Gives one flag per step in the order of lstSuitProperty, so an index here matches the index in
// the row. The list is empty when no piece of the suit is worn or the suit has no row.
std::vector<bool> CHero::GetSuitActiveList(int32_t nSuitID) const {
    std::vector<bool> out;
    const auto worn = GetSuitItemInfo();
    const std::vector<CCharItem*>* items = worn.Find(nSuitID);
    const CSuitTable* table = CSuitTable::Instance();
    const CSuitPair* row = items && table ? table->GetSuitPair(nSuitID) : nullptr;
    if (!row) return out;
    const auto nWorn = static_cast<int32_t>(items->size());
    for (const CSuitActive& step : row->lstSuitProperty) {
        int32_t nCounted = 0;
        for (const CCharItem* item : *items)
            if (item && !item->IsNull() && item->GetQuality() >= step.m_nQuality && item->GetLevel() >= step.m_nLevel)
                ++nCounted;
        out.push_back(nWorn >= step.m_nCount && nCounted >= step.m_nCount);
    }
    return out;
}

float CHero::GetSuitJiaCheng() const {
    const auto bonuses = GetSuitActiveProInfo(4);
    const int32_t* value = bonuses.Find(1);
    // Bonuses are held in hundredths: two suits giving 10 and 15 make 25, returned as 0.25.
    return value ? static_cast<float>(*value / 100.0) : 0.0f;
}

float CHero::GetSuitSkillJiaCheng() const {
    const int64_t id = GetSelSkill(0);
    // Stays 0 when the first selected skill is neither custom nor in the table.
    // GetSuitActiveProInfo stores positive keys only, so the lookup then finds nothing and the
    // result is 0.
    int32_t nChildType = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(id))
        nChildType = custom->nChildType;
    else if (const CSkillPair* row = SkillRow(id)) nChildType = CSkillTable::GetChildType(row->m_strChildType);
    const auto bonuses = GetSuitActiveProInfo(3);
    const int32_t* value = bonuses.Find(nChildType);
    return value ? static_cast<float>(*value / 100.0) : 0.0f;
}

// ---- animation suffixes ----

int32_t CHero::GetSkillType() const {
    if (!GameLogicManager::HasInstance()) return eWeaponType_Max;
    const auto& fight = GameLogicManager::GetInstance().m_Fight;
    const CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    const auto member = times ? times->GetMember(static_cast<uint64_t>(OnlyID()), true) : nullptr;
    if (!member) return eWeaponType_Max;
    int64_t id = GetSelSkill(member->m_nAttSkillIndex);
    // An empty attack slot falls back to the first filled one of slots 0 to 2; the loop does not
    // run if the id is already set.
    for (int32_t slot = 0; id == 0 && slot < 3; ++slot) id = GetSelSkill(slot);
    if (id == 0 || !GetSkillByID(id)) return eWeaponType_Max;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(id))
        return WeaponOfChildType(custom->nChildType);
    const CSkillPair* row = SkillRow(id);
    return row ? WeaponOfChildType(CSkillTable::GetChildType(row->m_strChildType)) : eWeaponType_Max;
}

bool CHero::IsWeaponAction(std::string_view strAction) {
    return strAction == GlobleConfig::s_strStrike || strAction == GlobleConfig::s_strMiss ||
           strAction == GlobleConfig::s_strSpecialMiss || strAction == GlobleConfig::s_strBlock ||
           strAction == GlobleConfig::s_strSpecialBlock;
}

std::string CHero::GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    const int32_t w = GetWeaponType();
    // Running is answered before the battle test, so its suffix follows the worn weapon outside a
    // fight too.
    if (strAction == GlobleConfig::s_strHoldRun) {
        if (w == eWeaponType_Dao || w == eWeaponType_Qiang || w == eWeaponType_Jian) return "_weapons";
        if (w == eWeaponType_GunZhang) return "_weaponl";
        return {};
    }
    const bool bAttack = strAction == GlobleConfig::g_strAttack;
    const bool bStand = strAction == GlobleConfig::s_strStand;
    if (!inBattle || !(bAttack || bStand || IsWeaponAction(strAction))) return {};
    // Gloves have a suffix of their own only when standing. An attack with them gives an empty
    // suffix, or "_comb" in a combo.
    if (w == eWeaponType_QuanTao && !bStand) return WithComb({}, strAction, bComb);
    return WithComb(WeaponSuffix(w), strAction, bComb);
}

std::string CHero::GetSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    // Standing and running follow the worn weapon, in or out of battle; other actions follow the
    // skill in use and get a suffix only in battle.
    if (strAction == GlobleConfig::s_strStand || strAction == GlobleConfig::s_strHoldRun)
        return WeaponSuffix(GetWeaponType());
    if (!inBattle) return {};
    return WithComb(WeaponSuffix(GetSkillType()), strAction, bComb);
}

}  // namespace tolvane
