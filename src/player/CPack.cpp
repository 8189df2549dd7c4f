/*
 * Keeps one bag's item instances in a map keyed by only-id and puts the item tables' rules on top
 * of it. Pushes and pops first look up the item row, because an exclusive item fills an entry by
 * itself while others join or shrink a stack. The list queries walk the same map and hand out the
 * bag's own shared pointers, so a change made through a result is a change to the bag. The limits
 * come from PushLimit, Capacity and IsMarket, which depend on the bag's kind.
 */
#include "player/CPack.h"

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CEquipTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/TableRows.h"

namespace tolvane {

namespace {

// The top value of a 16-bit id. PopItemByID and GetItemCount turn it away, like 0, before they
// look at the bag.
constexpr int32_t kNoItem = 65535;

void LogDuplicate(int64_t lOnlyID) { DebugCustom::Log("has this item,onlyid = " + IntToString(lOnlyID)); }

}  // namespace

// ---- management -------------------------------------------------------------

int32_t CPack::PushItem(const ItemPtr& item, bool bMovePack, bool bEquip, bool bCheck, bool bHeroExper, bool bSys) {
    (void)bMovePack;
    (void)bEquip;
    (void)bCheck;
    // The checks run before anything is changed, so a rejected push leaves the bag as it was. An
    // item without a table row is refused because the row decides whether it stacks and which
    // limit applies.
    if (!item || item->IsNull()) return ePR_BadItem;
    const CItemPair* row = ItemRow(item->GetItemID());
    if (!row) return ePR_BadItem;
    // Either reason alone raises the limit, and PushLimit grants the extra room to the main bag
    // only.
    const int32_t limit = PushLimit(row->IsTaskItem() || bSys);
    const int64_t lOnlyID = item->nOnlyInt();

    // Exclusive items skip the stack search. The full check comes before the duplicate check, so a
    // duplicate pushed into a full bag reports ePR_Full.
    if (row->IsExclusive()) {
        if (Count() >= limit) return ePR_Full;
        if (m_dicPackItem.ContainsKey(lOnlyID)) {
            LogDuplicate(lOnlyID);
            return ePR_NoItem;
        }
        // The bag stores the caller's pointer, not a copy, so both share the instance from here
        // on.
        m_dicPackItem.Add(lOnlyID, item);
        return ePR_Done;
    }

    // With bHeroExper the count plays no part in the choice of stack. Otherwise a stack must have
    // room for the whole push: with 990 held and 20 pushed, 1010 is over 999, so that stack is
    // passed over and the push is not split. A full bag can still take items that fit a stack.
    const ItemPtr candidate = bHeroExper
                                  ? GetItemByItemID_Quality(item->GetItemID(), item->GetQuality())
                                  : GetCanAddItemByItemID(item->GetItemID(), item->GetItemCount(), item->GetQuality());
    if (!candidate || IsMarket()) {
        // The market shows every offer as an entry of its own, so a stack
        // candidate there is ignored and the entry limit is not applied.
        if (!candidate && Count() >= limit) return ePR_Full;
        // A stack under a present only-id would silently vanish from the bag.
        if (m_dicPackItem.ContainsKey(lOnlyID)) {
            LogDuplicate(lOnlyID);
            return ePR_NoItem;
        }
        m_dicPackItem.Add(lOnlyID, item);
        return ePR_Done;
    }
    // Added in 64 bits, since two large 32-bit counts could overflow before the cap below is
    // applied. Only the count moves over; the pushed instance itself does not enter the bag.
    const int64_t joined = static_cast<int64_t>(candidate->GetItemCount()) + item->GetItemCount();
    if (joined < 1) {
        // A server total below what this stack holds (the difference is
        // negative): no stack is kept at a count below 1.
        m_dicPackItem.Remove(candidate->nOnlyInt());
        return ePR_Done;
    }
    // A hero-experience stack may pass 999 but stops at kCountMax: 1999999990 plus 20 is stored as
    // 2000000000.
    if (joined <= kStackMax || bHeroExper)
        candidate->SetItemCount(static_cast<int32_t>(std::min<int64_t>(joined, kCountMax)));
    return ePR_Done;
}

int32_t CPack::PopItemByOnlyID(int64_t lOnlyID, bool bMovePack, bool bEquip) {
    (void)bMovePack;
    (void)bEquip;
    // Removes the whole entry whatever its count; PopItemCountByOnlyID is the variant that takes
    // part of a stack.
    return m_dicPackItem.Remove(lOnlyID) ? ePR_Done : ePR_NoOnlyID;
}

int32_t CPack::PopItemByID(uint16_t ustItemId, uint16_t ustCount, bool bMovePack, bool bEquip) {
    (void)bMovePack;
    (void)bEquip;
    if (ustItemId == 0 || ustItemId == kNoItem) return ePR_NoItem;
    const CItemPair* row = ItemRow(ustItemId);
    if (!row) return ePR_BadItem;
    // The first entry in map order is the one that pays, whatever its quality.
    const ItemPtr entry = GetItemByItemID(ustItemId);
    if (!entry) return ePR_NoItem;
    // For an exclusive item ustCount is not looked at: one call removes one entry.
    if (row->IsExclusive()) {
        m_dicPackItem.Remove(entry->nOnlyInt());
        return ePR_Done;
    }
    // Strictly less, so that taking exactly what is held falls through to the removal and no stack
    // stays behind at 0.
    if (ustCount < entry->GetItemCount()) {
        entry->SetItemCount(entry->GetItemCount() - ustCount);
        return ePR_Done;
    }
    // The local pointer keeps the instance alive after the removal, which is why its count can
    // still be read below. Asking for 8 from a stack of 5 removes the stack and returns ePR_Fewer.
    m_dicPackItem.Remove(entry->nOnlyInt());
    // The rest is not taken from the id's other entries.
    return entry->GetItemCount() < ustCount ? ePR_Fewer : ePR_Done;
}

int32_t CPack::PopItemCountByOnlyID(int64_t lOnlyID, int32_t ustCount, bool bMovePack, bool bEquip) {
    (void)bMovePack;
    (void)bEquip;
    const ItemPtr entry = GetItemByOnlyeID(lOnlyID);
    if (!entry) return ePR_NoOnlyID;
    // The row is needed to tell exclusive items from stacks; without one the entry stays in place.
    const CItemPair* row = ItemRow(entry->GetItemID());
    if (!row) return ePR_BadItem;
    if (row->IsExclusive()) {
        m_dicPackItem.Remove(lOnlyID);
        return ePR_Done;
    }
    // Emptying or overdrawing the stack removes it, and the code tells the two apart: from 5 held,
    // taking 5 gives ePR_Done and taking 6 gives ePR_Fewer.
    if (ustCount >= entry->GetItemCount()) {
        m_dicPackItem.Remove(lOnlyID);
        return ustCount > entry->GetItemCount() ? ePR_Fewer : ePR_Done;
    }
    entry->SetItemCount(entry->GetItemCount() - ustCount);
    return ePR_Done;
}

// Unlike PushItem this checks neither limit nor table row and joins no stacks, so SortBag can put
// every instance back as an entry of its own.
void CPack::InitBag(const ItemPtr& item) {
    if (!item) return;
    if (m_dicPackItem.ContainsKey(item->nOnlyInt())) {
        LogDuplicate(item->nOnlyInt());
        return;
    }
    m_dicPackItem.Add(item->nOnlyInt(), item);
}

void CPack::InitData(const CPack& pack) {
    m_eCurPackType = pack.m_eCurPackType;
    m_dicPackItem.Clear();
    for (const auto& entry : pack.m_dicPackItem) {
        // Each entry gets a new instance, so later count changes in one bag do not show in the
        // other. A null entry becomes a default item, because the walks in this class dereference
        // entries without a check.
        auto copy = std::make_shared<CCharItem>();
        if (entry.Value) copy->InitData(entry.Value.get());
        m_dicPackItem.Add(entry.Key, std::move(copy));
    }
}

void CPack::SortBag() {
    // The list holds references to the instances, which keeps them alive while the map is cleared.
    // Clearing first matters: InitBag would refuse only-ids that are still present, and the
    // refilled map takes its order from the sorted list.
    ItemList items = GetPackItems();
    LogicCommon::Instance().SortItem(items);
    m_dicPackItem.Clear();
    for (const ItemPtr& item : items) InitBag(item);
}

// ---- capacity and lookups ---------------------------------------------------

bool CPack::CanAddItem() const {
    const int32_t capacity = Capacity();
    // A negative capacity means the bag's kind has no capacity rule, and such a bag reports no
    // room.
    return capacity >= 0 && Count() < capacity;
}

int32_t CPack::GetNullBagCount() const {
    const int32_t capacity = Capacity();
    // The main bag may hold more than its capacity after task or system pushes; with a capacity of
    // 100 and 105 entries this gives 0, not -5.
    return capacity < 0 ? 0 : std::max(capacity - Count(), 0);
}

CPack::ItemPtr CPack::GetItemByOnlyeID(int64_t nOnlyID) const {
    const ItemPtr* found = m_dicPackItem.Find(nOnlyID);
    // An absent only-id gives a null pointer, which PopItemCountByOnlyID relies on.
    return found ? *found : nullptr;
}

CPack::ItemPtr CPack::GetItemByItemID(int32_t itemid) const {
    for (const auto& entry : m_dicPackItem)
        if (entry.Value->GetItemID() == itemid) return entry.Value;
    return nullptr;
}

bool CPack::HasItemRow(int32_t nItemID) { return ItemRow(nItemID) != nullptr; }

CPack::ItemPtr CPack::GetItemByItemID_Quality(int32_t itemid, int32_t nQuality) const {
    for (const auto& entry : m_dicPackItem) {
        const CCharItem& item = *entry.Value;
        // Quality is compared only when nQuality is 1 or more; PushItem passes the item's own
        // quality, so an item with quality 0 may join a stack of another quality.
        if (item.GetItemID() == itemid && (nQuality < 1 || item.GetQuality() == nQuality)) return entry.Value;
    }
    return nullptr;
}

CPack::ItemPtr CPack::GetCanAddItemByItemID(int32_t itemid, int32_t nAddCount, int32_t nQuality) const {
    for (const auto& entry : m_dicPackItem) {
        const CCharItem& item = *entry.Value;
        if (item.GetItemID() != itemid || (nQuality >= 1 && item.GetQuality() != nQuality)) continue;
        // Widened to 64 bits so that a very large stack plus the added count cannot wrap round and
        // seem to fit. A sum of exactly 999 still fits.
        if (static_cast<int64_t>(item.GetItemCount()) + nAddCount <= kStackMax) return entry.Value;
    }
    return nullptr;
}

int32_t CPack::GetItemCount(uint16_t ustItemID, bool bShow) const {
    (void)bShow;
    if (ustItemID < 1 || ustItemID == kNoItem) return 0;
    // Summed in 64 bits because hero-experience stacks can reach 2000000000 each: two of them
    // already exceed the 32-bit range, and the result is then clamped to INT32_MAX.
    int64_t count = 0;
    for (const auto& entry : m_dicPackItem)
        if (entry.Value->GetItemID() == ustItemID) count += entry.Value->GetItemCount();
    return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

CPack::ItemList CPack::GetPackItems() const {
    ItemList items;
    items.reserve(static_cast<size_t>(Count()));
    for (const auto& entry : m_dicPackItem) items.push_back(entry.Value);
    return items;
}

bool CPack::CanOverlap(const CCharItem* pDst, const CCharItem* pSrc) {
    // Quality and counts are not compared, so true here does not promise that PushItem would join
    // the two.
    if (!pDst || !pSrc || pDst->GetItemID() != pSrc->GetItemID() || pDst->IsNull() || pSrc->IsNull()) return false;
    const CItemPair* row = ItemRow(pDst->GetItemID());
    return row && !row->IsExclusive();
}

// ---- list queries -----------------------------------------------------------

namespace {

// The bag's instances that pass, or null when none does.
template <class Filter>
std::optional<CPack::ItemList> Collect(const DictionaryView<int64_t, CPack::ItemPtr>& items, Filter&& pass) {
    // The filter sees each instance by reference, while the result takes the shared pointer.
    // Results keep the map's order.
    CPack::ItemList found;
    for (const auto& entry : items)
        if (pass(*entry.Value)) found.push_back(entry.Value);
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace

std::optional<CPack::ItemList> CPack::getItemListByType(int32_t eCurType) const {
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        const CItemPair* row = ItemRow(item.GetItemID());
        // eType_Max stands for any type, but an item without a table row is left out even then.
        return row && (eCurType == eType_Max || CItemTable::GetType(row->m_strType) == eCurType);
    });
}

std::optional<CPack::ItemList> CPack::getItemListByChildType(int32_t eCurType) const {
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row || row->m_strChildType.empty()) return false;
        const int32_t child = CItemTable::GetChildType(row->m_strChildType);
        // A child type that resolves to eChildType_None fails in both cases, so eChildType_Max
        // means any real child type and asking for eChildType_None finds nothing.
        return child != eChildType_None && (eCurType == eChildType_Max || child == eCurType);
    });
}

std::optional<CPack::ItemList> CPack::getItemListByID(int32_t nID, const std::vector<int64_t>* lstItemOnlyID) const {
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        if (item.GetItemID() != nID) return false;
        // The list names only-ids to leave out, not to pick; a null or empty list leaves nothing
        // out.
        return !lstItemOnlyID || lstItemOnlyID->empty() ||
               std::find(lstItemOnlyID->begin(), lstItemOnlyID->end(), item.nOnlyInt()) == lstItemOnlyID->end();
    });
}

std::optional<CPack::ItemList> CPack::getItemListByList(const std::vector<int32_t>& lstSelItem) const {
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        // Ids below 1 do not pass even when lstSelItem contains them.
        return item.GetItemID() >= 1 &&
               std::find(lstSelItem.begin(), lstSelItem.end(), item.GetItemID()) != lstSelItem.end();
    });
}

std::optional<int32_t> CPack::EquipLevel(const CCharItem& item, bool bOpenSpeWeapon) {
    // A suit item is judged by its own level, and the equipment table is not consulted.
    if (item.GetSuitID() >= 1) return item.GetLevel();
    const CEquipTable* table = CEquipTable::Instance();
    const CEquipPair* equip = table ? table->GetEquipPair(item.GetItemID()) : nullptr;
    if (!equip) return std::nullopt;
    // The instance's level counts only for a special weapon with the switch on. With 45 on the
    // instance and 30 in the row, that gives 45; any other item here gives 30.
    return equip->m_bIsSpeWeapon && bOpenSpeWeapon ? item.GetLevel() : equip->m_nlevel;
}

std::optional<CPack::ItemList> CPack::getItemListByPart(int32_t ePartType, int32_t nMaxLevel,
                                                        bool bOpenSpeWeapon) const {
    const eItem_EquipType equipType = CItemTable::GetEquipTypeByPart(ePartType);
    // A part without an equipment type ends the query here, before any item is compared.
    if (equipType == eEquipType_None) return std::nullopt;
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row || !row->IsEquip() || CItemTable::GetEquipType(row->m_strEquipType) != equipType) return false;
        // Only a level limit asks for the equipment row: without one, an
        // item the equipment table does not list is still worn.
        if (nMaxLevel < 0) return true;
        const std::optional<int32_t> level = EquipLevel(item, bOpenSpeWeapon);
        return level && *level <= nMaxLevel;
    });
}

// This does not go through EquipLevel: a suit item has no case of its own here, and an item
// without an equipment row is skipped. A negative nLevel is an ordinary limit, not "no limit" as
// in getItemListByPart.
bool CPack::IsHaveEquipItem(int32_t ePartType, int32_t nLevel, bool bOpenSpeWeapon) const {
    const eItem_EquipType equipType = CItemTable::GetEquipTypeByPart(ePartType);
    if (equipType == eEquipType_None) return false;
    for (const auto& entry : m_dicPackItem) {
        const CCharItem& item = *entry.Value;
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row || !row->IsEquip() || CItemTable::GetEquipType(row->m_strEquipType) != equipType) continue;
        const CEquipTable* table = CEquipTable::Instance();
        const CEquipPair* equip = table ? table->GetEquipPair(item.GetItemID()) : nullptr;
        if (!equip) continue;
        const int32_t level = equip->m_bIsSpeWeapon && bOpenSpeWeapon ? item.GetLevel() : equip->m_nlevel;
        if (level <= nLevel) return true;
    }
    return false;
}

std::optional<CPack::ItemList> CPack::getItemListBySuit(int64_t nOnlyID) const {
    bool bAnySuit = false;
    ItemList found;
    for (const auto& entry : m_dicPackItem) {
        const CCharItem& item = *entry.Value;
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row || !row->IsEquip() || item.GetSuitID() < 1) continue;
        // Set before the exclusions, so the caller can tell the cases apart: a bag whose one suit
        // item is nOnlyID itself gives an empty list, a bag without suit equipment gives null.
        bAnySuit = true;
        if (item.nOnlyInt() == nOnlyID || item.IsTempItem()) continue;
        found.push_back(entry.Value);
    }
    if (!bAnySuit) return std::nullopt;
    return found;
}

std::optional<CPack::ItemList> CPack::GetBagSuitList() const {
    // No table row is asked for, so this can list suit items that getItemListBySuit leaves out.
    return Collect(m_dicPackItem, [](const CCharItem& item) { return item.GetItemID() >= 1 && item.GetSuitID() >= 1; });
}

int32_t CPack::GetSuitItemCount() const {
    int32_t count = 0;
    for (const auto& entry : m_dicPackItem)
        if (entry.Value->GetSuitID() > 0) ++count;
    return count;
}

CPack::ItemList CPack::GetItemListOfUseBattle() const {
    return Collect(m_dicPackItem,
                   [](const CCharItem& item) {
                       const CItemPair* row = ItemRow(item.GetItemID());
                       // Collect reports "nothing found" as null; value_or below turns that into
                       // the empty list callers get.
                       return row && row->IsRestoreDanYao();
                   })
        .value_or(ItemList{});
}

namespace {

const CSkillPair* SkillRow(int32_t nItemID) {
    const CSkillTable* table = CSkillTable::Instance();
    // Skill rows are looked up by item id. A missing table reads the same as a missing row.
    return table ? table->GetSkillPair(nItemID) : nullptr;
}

}  // namespace

std::optional<CPack::ItemList> CPack::getSkillListByType(int32_t nSkillType, int32_t nSkillChildType) const {
    return Collect(m_dicPackItem, [&](const CCharItem& item) {
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row) return false;
        // Custom skills are settled here and do not reach the table check below. One the manager
        // does not know is left out, and the child type matters only for eType_WaiGong.
        if (row->IsCustomSkill()) {
            // A player-made manual is known by its own only-id.
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(item.nOnlyInt());
            return custom && custom->nSkillType == nSkillType &&
                   (nSkillType != eSkill_Type::eType_WaiGong || custom->nChildType == nSkillChildType);
        }
        const CSkillPair* skill = SkillRow(item.GetItemID());
        if (!skill || skill->m_eSkillType != nSkillType) return false;
        if (nSkillType == eSkill_Type::eType_WaiGong &&
            CSkillTable::GetChildType(skill->m_strChildType) != nSkillChildType)
            return false;
        // A matching skill row is not enough; the item row must also mark the item as a skill.
        return row->IsSkill();
    });
}

std::optional<CPack::ItemList> CPack::GetSkillByQuality(int32_t nSkillType, int32_t nSkillChildType,
                                                        const std::vector<int32_t>& lstQuality) const {
    // Narrows the list already filtered by type, so the rules for custom skills and child types
    // hold here too.
    const std::optional<ItemList> skills = getSkillListByType(nSkillType, nSkillChildType);
    if (!skills) return std::nullopt;
    ItemList found;
    for (const ItemPtr& item : *skills)
        if (std::find(lstQuality.begin(), lstQuality.end(), item->GetQuality()) != lstQuality.end())
            found.push_back(item);
    if (found.empty()) return std::nullopt;
    return found;
}

std::optional<CPack::ItemList> CPack::GetSkillListByQuality(int32_t nQuality) const {
    return Collect(m_dicPackItem,
                   [&](const CCharItem& item) { return SkillRow(item.GetItemID()) && item.GetQuality() < nQuality; });
}

std::optional<CPack::ItemList> CPack::GetSkillListByOnlyQuality(int32_t nQuality) const {
    return Collect(m_dicPackItem,
                   [&](const CCharItem& item) { return SkillRow(item.GetItemID()) && item.GetQuality() == nQuality; });
}

std::optional<CPack::ItemList> CPack::GetItemListByTypeQuality(int32_t type, const std::vector<int32_t>* lstQuality,
                                                               int32_t& nGetMoney, bool bExcSuit, bool bExcLock) const {
    // Reset before the first return, so the caller does not read an old sum when the result is
    // null.
    nGetMoney = 0;
    if (!lstQuality) return std::nullopt;
    bool bAnyOfType = false;
    ItemList found;
    int64_t money = 0;
    for (const auto& entry : m_dicPackItem) {
        const CCharItem& item = *entry.Value;
        const CItemPair* row = ItemRow(item.GetItemID());
        if (!row || CItemTable::GetType(row->m_strType) != type) continue;
        // Set before the lock, suit and quality filters: items of the type that all fail them give
        // an empty list, and null is kept for a bag with none of the type.
        bAnyOfType = true;
        if (bExcLock && item.IsLock()) continue;
        if (bExcSuit && item.GetSuitID() >= 1) continue;
        // A quality below 1 is rejected even if the list contains it.
        if (item.GetQuality() < 1 ||
            std::find(lstQuality->begin(), lstQuality->end(), item.GetQuality()) == lstQuality->end())
            continue;
        found.push_back(entry.Value);
        // Items without a positive price and count are still collected but add nothing to the sum.
        if (item.GetPrice() > 0 && item.GetItemCount() > 0)
            money += static_cast<int64_t>(item.GetPrice()) * item.GetItemCount();
    }
    // The sum is kept in 64 bits and capped at the end: a price of 2000 times 2000000 items is
    // 4000000000, which comes out as INT32_MAX.
    nGetMoney = static_cast<int32_t>(std::min<int64_t>(money, INT32_MAX));
    if (!bAnyOfType) return std::nullopt;
    return found;
}

}  // namespace tolvane
