/*
 * Handles two server-fed blocks, one for the role's items and one for its hero units and training
 * stakes. The restore and search slots are fixed arrays in which 0 means empty, and both go
 * through the same small helpers that check the index and move values. Each snapshot loader
 * ignores a null record and otherwise overwrites what the block held, building new skill, hero and
 * stake objects from the records. Bags also have a counted stream form, whose reader must mirror
 * its writer.
 */
#include "character/ItemDataInfo.h"

#include <algorithm>

#include "character/CWSInfo.h"
#include "core/DebugCustom.h"
#include "player/CCharItem.h"
#include "player/CHero.h"

namespace tolvane {

namespace {

// The sign is tested before the cast, because -1 cast to size_t would become a huge number. This
// is also what lets IndexOf's -1 be passed on as an index and simply be refused.
template <class T, size_t N>
bool InRange(const std::array<T, N>&, int32_t nIndex) {
    return nIndex >= 0 && static_cast<size_t>(nIndex) < N;
}

// The lowest matching slot wins. Since 0 marks an empty slot, looking up 0 gives the first empty
// one.
template <class T, size_t N>
int32_t IndexOf(const std::array<T, N>& slots, T value) {
    for (size_t i = 0; i < N; ++i) {
        if (slots[i] == value) return static_cast<int32_t>(i);
    }
    return -1;
}

// Keeps a value in one slot at most by zeroing its old place before writing the new one. With {7,
// 9}, moving 7 to index 1 gives {0, 7}: the 9 is overwritten, not swapped back.
template <class T, size_t N>
void MoveInto(std::array<T, N>& slots, T value, int32_t nIndex) {
    if (!InRange(slots, nIndex) || slots[static_cast<size_t>(nIndex)] == value) return;
    const int32_t held = IndexOf(slots, value);
    if (held >= 0) slots[static_cast<size_t>(held)] = 0;
    slots[static_cast<size_t>(nIndex)] = value;
}

}  // namespace

void ItemDataInfo::AddRestoreItem(int32_t nItemID, int32_t nIndex) { MoveInto(m_lstTakeRestoreItem, nItemID, nIndex); }

int32_t ItemDataInfo::GetRestoreIndex(int32_t nItemID) const { return IndexOf(m_lstTakeRestoreItem, nItemID); }

// An id held in no slot becomes index -1, which the removal by index ignores.
void ItemDataInfo::RemoveRestoreItemByID(int32_t nItemID) { RemoveRestoreItemByIndex(GetRestoreIndex(nItemID)); }

void ItemDataInfo::RemoveRestoreItemByIndex(int32_t nIndex) {
    if (InRange(m_lstTakeRestoreItem, nIndex)) m_lstTakeRestoreItem[static_cast<size_t>(nIndex)] = 0;
}

int32_t ItemDataInfo::GetCanAddRestoreItemIndex() const {
    for (size_t i = 0; i < m_lstTakeRestoreItem.size(); ++i) {
        // Tests for below 1 rather than for 0, so a negative value from the server also counts as
        // free.
        if (m_lstTakeRestoreItem[i] < 1) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ItemDataInfo::GetRestoreItem(int32_t nIndex) const {
    return InRange(m_lstTakeRestoreItem, nIndex) ? m_lstTakeRestoreItem[static_cast<size_t>(nIndex)] : 0;
}

void ItemDataInfo::AddSearchItem(int64_t lOnlyID, int32_t nIndex) { MoveInto(m_lstSearchItem, lOnlyID, nIndex); }

int32_t ItemDataInfo::GetSearchIndex(int64_t lOnlyID) const { return IndexOf(m_lstSearchItem, lOnlyID); }

void ItemDataInfo::RemoveSearchItemByID(int64_t lOnlyID) { RemoveSearchItemByIndex(GetSearchIndex(lOnlyID)); }

void ItemDataInfo::RemoveSearchItemByIndex(int32_t nIndex) {
    if (InRange(m_lstSearchItem, nIndex)) m_lstSearchItem[static_cast<size_t>(nIndex)] = 0;
}

int64_t ItemDataInfo::GetSearchOnlyID(int32_t nIndex) const {
    return InRange(m_lstSearchItem, nIndex) ? m_lstSearchItem[static_cast<size_t>(nIndex)] : 0;
}

void ItemDataInfo::Clear() {
    m_cItemBag.Clear();
    m_cShopBag.Clear();
    m_cMarketBag.Clear();
    m_cSpoilBag.Clear();
    m_lstTakeRestoreItem.fill(0);
    m_lstSearchItem.fill(0);
    // The map is emptied in place and the pointer kept, because the custom-skill manager shares
    // this map; a new map here would leave the manager on the old one.
    m_mapCustomSkill->Clear();
    m_cSkillSecretBag.Clear();
    m_cFateBag.Clear();
}

void ItemDataInfo::SetServerData(const SItemDataInfo* data) {
    if (!data) return;
    m_cItemBag.SetServerData(data->cItemBag);
    m_cMarketBag.SetServerData(data->cMarketBag);
    m_cShopBag.SetServerData(data->cShopBag);
    m_cSpoilBag.SetServerData(data->cSpoilBag);
    // Copies no more than the shorter side holds. Slots past the end of the sent list would keep
    // their former values, since nothing zeroes them first.
    std::copy_n(data->lstTakeRestoreItem.begin(),
                std::min(data->lstTakeRestoreItem.size(), m_lstTakeRestoreItem.size()), m_lstTakeRestoreItem.begin());
    std::copy_n(data->lstSearchItem.begin(), std::min(data->lstSearchItem.size(), m_lstSearchItem.size()),
                m_lstSearchItem.begin());
    // Unlike AddCustomSkill, which keeps a skill already held, the snapshot replaces the whole
    // set. Every skill becomes a new object, so a pointer taken earlier no longer refers to the
    // one in the map.
    m_mapCustomSkill->Clear();
    for (const auto& [id, record] : data->mapCustomSkill) {
        auto skill = std::make_shared<CCustomSkill>();
        skill->SetServerData(&record);
        m_mapCustomSkill->Set(id, std::move(skill));
    }
    m_cSkillSecretBag.SetServerData(&data->cSkillSecretBag);
    m_cFateBag.SetServerData(&data->cFateBag);
}

bool ItemDataInfo::AddCustomSkill(const S_CustomSkill* data) {
    if (!data) return false;
    if (m_mapCustomSkill->ContainsKey(data->lOnlyID)) return true;
    auto skill = std::make_shared<CCustomSkill>();
    skill->SetServerData(data);
    m_mapCustomSkill->Set(data->lOnlyID, std::move(skill));
    return true;
}

bool ItemDataInfo::WritePackData(StreamWrapper& stream, const CPack& pack) {
    const auto items = pack.GetPackItems();
    // The count is taken from the same list the loop walks, so it matches the number of blocks
    // that follow.
    stream.WriteInt(static_cast<int32_t>(items.size()));
    for (const auto& item : items) {
        item->WriteBlockHeader(stream);
        item->WriteBlockData(stream);
    }
    return true;
}

// Adds to the bag without emptying it first. On a false return the items read before the failure
// stay in the bag, so the caller has to treat its content as partial.
bool ItemDataInfo::ReadPackData(StreamWrapper& stream, CPack& pack) {
    int32_t nCount = 0;
    // Each entry holds at least its header's name length and version.
    if (!ReadCount(stream, 2 * StreamWrapper::s_IntSize, nCount)) return false;
    for (int32_t i = 0; i < nCount; ++i) {
        auto item = std::make_shared<CCharItem>();
        if (!ReadBlockHeader(stream, *item)) {
            DebugCustom::LogError("ItemDataInfo: a bag's item header ends early");
            return false;
        }
        if (!item->ReadBlockData(stream)) return false;
        // Runs before InitBag, so an item with a differing version is brought up to date before
        // the bag receives it.
        if (item->GetVersion() != CCharItem::kCurVersion) item->UpdateVerion();
        pack.InitBag(item);
    }
    return true;
}

namespace {

// The snapshot's five training places always travel as an array: a place
// the server did not fill reads as an all-default record.
bool IsUnsentStake(const S_WSInfo& stake) {
    // One non-default field is enough to count the place as sent, even when no hero is assigned to
    // it.
    if (stake.nLevel != 0 || stake.n64HeroOnlyID != 0 || stake.nStartTime != 0 || stake.nTeachTime != 0 ||
        stake.nGetExp != 0 || stake.nCalcExpCount != 0 || stake.nCalcTrickCount != 0 || stake.nCalcTeachCount != 0 ||
        stake.bWaitTeach || stake.nLastCalcTime != 0)
        return false;
    // Reached only when all the plain fields are default; a single non-default reward in the bag
    // still marks the place as sent.
    return std::all_of(stake.vWsBag.begin(), stake.vWsBag.end(), [](const SReward& r) { return r == SReward{}; });
}

}  // namespace

void HeroDataInfo::Clear() {
    m_lstHero.clear();
    for (auto& stake : m_vWsInfo) {
        if (!stake) stake = std::make_shared<CWSInfo>();
        stake->Clear();
    }
}

void HeroDataInfo::SetServerData(const SHeroDataInfo* data) {
    if (!data) return;
    // Needed because the heroes are appended below: without it a second snapshot would add its
    // roster behind the first.
    Clear();
    for (const S_Hero& record : data->lstHero) {
        auto hero = std::make_shared<CHero>();
        hero->SetServerData(&record, false);
        m_lstHero.push_back(std::move(hero));
    }
    // A place the snapshot leaves out stays as Clear left it.
    for (size_t i = 0; i < m_vWsInfo.size() && i < data->m_vWsInfo.size(); ++i) {
        // Skipping leaves the index alone, so a stake sent only in place 3 still lands in slot 3.
        if (IsUnsentStake(data->m_vWsInfo[i])) continue;
        auto stake = std::make_shared<CWSInfo>();
        stake->SetServerData(&data->m_vWsInfo[i]);
        m_vWsInfo[i] = std::move(stake);
    }
}

bool HeroDataInfo::IsWsHero(int64_t lHeroOnlyID) const {
    // An unfilled place carries hero id 0 in the snapshot, so 0 must not be looked up as if it
    // were a hero. The null test below covers slots that Clear has not filled yet.
    if (lHeroOnlyID <= 0) return false;
    return std::any_of(m_vWsInfo.begin(), m_vWsInfo.end(),
                       [lHeroOnlyID](const auto& stake) { return stake && stake->n64HeroOnlyID == lHeroOnlyID; });
}

}  // namespace tolvane
