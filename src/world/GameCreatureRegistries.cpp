/*
 * Creates NPCs, items and scene items through their registries and ties some of them to map point
 * numbers. NPC points store an id and item points a weak pointer, so a lookup goes back to the
 * registry before it answers. The boss drop boxes are picked out of the item registry by their
 * flag, to be cleared together or checked against the current drop points.
 */
#include <vector>

#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/GameSceneItemMgr.h"

// The NPC and item registries' creation and map points (their own managers
// grow the rest); the monster and player registries have files of their own.

namespace tolvane {

std::shared_ptr<CNpc> GameNpcMgr::Create(uint64_t uId, bool bIsArea, int32_t nFateType) {
    // The lambda captures by reference, so it must run before this method returns.
    return m_registry.Create(uId, [&] { return std::make_shared<CNpc>(uId, bIsArea, nFateType); });
}

bool GameNpcMgr::AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID) {
    // A point already taken keeps its NPC, and the caller gets false.
    if (!pNpc || m_dicMapPoint.ContainsKey(nPointID)) return false;
    m_dicMapPoint.Set(nPointID, pNpc->GetUId());
    return true;
}

std::shared_ptr<CNpc> GameNpcMgr::FindMapPointNpc(int32_t nPointID) const {
    const uint64_t* uId = m_dicMapPoint.Find(nPointID);
    return uId ? Get(*uId) : nullptr;
}

std::shared_ptr<CItem> GameItemMgr::Create(uint64_t uId, uint16_t uItemID, uint16_t ustCount, uint64_t owner,
                                           bool bSingleOwner, float fProtectTime, int32_t nQuality,
                                           int32_t nStrengthen) {
    return m_registry.Create(uId, [&] {
        return std::make_shared<CItem>(uId, uItemID, ustCount, owner, bSingleOwner, fProtectTime, nQuality,
                                       nStrengthen);
    });
}

std::shared_ptr<CSceneItem> GameSceneItemMgr::CreateItem(uint64_t uId, int32_t nType) {
    return GetInstance().m_registry.Create(uId, [&] { return std::make_shared<CSceneItem>(uId, nType); });
}

std::shared_ptr<CItem> GameItemMgr::GetByPointIndex(int32_t nPointIndex) const {
    for (const auto& pair : m_registry.Map())
        if (pair.Value && pair.Value->m_nPointIndex == nPointIndex) return pair.Value;
    return nullptr;
}

bool GameItemMgr::AddMapPointItem(const std::shared_ptr<CItem>& pItem, int32_t nPointID) {
    if (m_dicMapPointInfo.ContainsKey(nPointID)) return false;
    m_dicMapPointInfo.Set(nPointID, pItem);
    return true;
}

std::shared_ptr<CItem> GameItemMgr::FindMapPointItem(int32_t nPointID) const {
    const std::weak_ptr<CItem>* held = m_dicMapPointInfo.Find(nPointID);
    auto item = held ? held->lock() : nullptr;
    // The item must still be the one registered under its id: one that left the registry, or was
    // replaced there, can live on through another holder.
    return item && Get(item->GetUId()) == item ? item : nullptr;
}

namespace {

// Copies the boxes out, so that callers can destroy them without changing the table under a walk.
std::vector<std::shared_ptr<CItem>> BossDropBoxes(const DictionaryView<uint64_t, std::shared_ptr<CItem>>& table) {
    std::vector<std::shared_ptr<CItem>> boxes;
    for (const auto& pair : table)
        if (pair.Value && pair.Value->m_bBossDropBox) boxes.push_back(pair.Value);
    return boxes;
}

}  // namespace

void GameItemMgr::ClearBossDropBox() {
    for (const auto& box : BossDropBoxes(m_registry.Map()))
        if (box->GetUId() != 0) m_registry.DestroyNow(box->GetUId());
}

// Each drop point claims at most one box with its tile index, and unclaimed boxes are removed.
// With points at tiles 5 and 7 and boxes at 5, 5 and 9, one box at 5 is claimed; the other 5 and
// the 9 go.
void GameItemMgr::CheckBossDropItem() {
    const auto& points = GameLogicManager::GetInstance().m_DicBossDropItemPoint;
    // With no points listed, nothing is removed, rather than every box.
    if (points.empty()) return;
    std::vector<std::shared_ptr<CItem>> boxes = BossDropBoxes(m_registry.Map());
    for (const auto& point : points) {
        if (!point) continue;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if ((*it)->m_nPointIndex == point->m_iTileIndex) {
                // The erase invalidates the iterator, so the break has to follow at once.
                boxes.erase(it);
                break;
            }
        }
    }
    for (const auto& box : boxes) {
        GameDropItemMgr::GetInstance().RemoveItem(box->GetUId());
        box->beKilled = true;
        box->Destroy();
    }
}

}  // namespace tolvane
