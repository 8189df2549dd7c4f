/*
 * Holds the table of dropped items and carries a pick from the distance check to the request.
 * CheckPickItem tests the range, PickItem tests the role and asks the item whether it refuses, and
 * ProcessPickItemResult sends the request; none of the three takes the item out of the table.
 * RemoveItem and CleanUp do that. Because the table holds weak pointers, an id can be listed while
 * its item is gone, so entries are locked before use.
 */
#include "world/GameDropItemMgr.h"

#include <vector>

#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "world/GameItemMgr.h"

namespace tolvane {

namespace {

// Item ids the pick never sends: none, and the unset id.
constexpr uint32_t kNoItemID = 0;
constexpr uint32_t kUnsetItemID = 65535;

}  // namespace

std::shared_ptr<CItem> GameDropItemMgr::AddDropItem(uint64_t uId, uint16_t uItemID, uint16_t ustCount, float x, float y,
                                                    uint64_t owner, bool bSingleOwner, float fProtectTime,
                                                    int32_t nQuality, int32_t nStrengthen) {
    if (m_dicItem.ContainsKey(uId)) {
        DebugCustom::LogError("Add DropItem Fault! Item already exist! ID:" + UIntToString(uId));
        return nullptr;
    }
    auto item = GameItemMgr::GetInstance().Create(uId, uItemID, ustCount, owner, bSingleOwner, fProtectTime, nQuality,
                                                  nStrengthen);
    if (!item) return nullptr;
    item->SetPos(x, y, 0.0f);
    item->SetNewRot(platform::Vector3{});
    m_dicItem.Set(uId, item);
    return item;
}

std::shared_ptr<CItem> GameDropItemMgr::Get(uint64_t uId) const {
    const std::weak_ptr<CItem>* held = m_dicItem.Find(uId);
    // Null covers both an unlisted id and an entry whose item has expired; PickItem asks
    // ContainsKey first to tell them apart.
    return held ? held->lock() : nullptr;
}

bool GameDropItemMgr::CheckPickItem(uint64_t uId) {
    const auto item = Get(uId);
    const CMainRole* role = GameMain::MainRole();
    if (!item || !role) return false;
    const platform::Vector3 rolePos = role->GetPos();
    const platform::Vector3 itemPos = item->GetPos();
    const float dx = rolePos.x - itemPos.x;
    const float dz = rolePos.z - itemPos.z;
    const auto fDis = static_cast<float>(nAutoPickDis);
    // Squares are compared, so no root is taken, and height is left out. With a distance of 2,
    // offsets of 1 and 1.5 give 3.25 against 4 and pass; exactly 2 away passes too.
    if (dx * dx + dz * dz > fDis * fDis) return false;
    return PickItem(uId, 0, false, item->m_uItemBaseID, item->m_ustItemCnt) == 0;
}

int32_t GameDropItemMgr::PickItem(uint64_t uId, uint64_t uMasterID, bool bWalkPick, uint32_t uItemID, uint32_t uCount) {
    (void)uMasterID;
    (void)bWalkPick;
    if (!m_dicItem.ContainsKey(uId)) {
        DebugCustom::LogError("PickItem DropItem Fault! Item not found! ID:" + UIntToString(uId));
        return 1;
    }
    const CMainRole* role = GameMain::MainRole();
    if (!role || role->IsDied() || role->Die()) return 1;
    // An entry whose item is gone can be nobody's to pick.
    const auto item = Get(uId);
    if (!item) return 1;
    if (const int32_t nRefused = item->IsCanPick(role->GetDBid()); nRefused != 0) return nRefused;
    // The mask keeps the low 16 bits: 65541 becomes 5, and 65536 becomes 0, which sends nothing.
    ProcessPickItemResult(uId, uItemID & 0xFFFFu, uCount, 0.0f, 0.0f);
    return 0;
}

void GameDropItemMgr::ProcessPickItemResult(uint64_t uId, uint32_t uItemID, uint32_t uCount, float f1, float f2) {
    (void)uCount;
    (void)f1;
    (void)f2;
    if (uItemID == kNoItemID || uItemID == kUnsetItemID) return;
    const auto creature = GameMain::FindBiology(uId);
    if (!creature) return;
    // The cast yields null for a creature of another kind, which then counts as no box and is sent
    // with point index -1.
    const auto* item = dynamic_cast<const CItem*>(creature.get());
    const bool bBox = item ? item->m_bBox : false;
    if (bBox) {
        CMainRole* role = GameMain::MainRole();
        CPack* bag = role ? role->GetBag() : nullptr;
        // A box needs a free bag slot; a full bag leaves it where it is.
        if (!bag || bag->GetNullBagCount() < 1) return;
    }
    const int32_t nPointIndex = item ? item->PointIndex() : -1;
    LogicCommonNet::Instance().ReqDelElement(uId, nPointIndex, false, true);
}

void GameDropItemMgr::RemoveItem(uint64_t uId) {
    if (!m_dicItem.ContainsKey(uId)) {
        DebugCustom::LogError("Remove DropItem Fault! Item not found! ID:" + UIntToString(uId));
        return;
    }
    // The mark needs the entry, so it comes before Remove; an expired item is just unlisted.
    if (const auto item = Get(uId)) item->beKilled = true;
    m_dicItem.Remove(uId);
}

void GameDropItemMgr::CleanUp(bool bNative) {
    (void)bNative;
    // Strong pointers are gathered first, so that Destroy may change the table or release an
    // item's other owners without upsetting the loop.
    std::vector<std::shared_ptr<CItem>> items;
    for (const auto& pair : m_dicItem)
        if (auto item = pair.Value.lock()) items.push_back(std::move(item));
    for (const auto& item : items) item->Destroy();
    m_dicItem.Clear();
    m_nUseItemID = 65535;
}

template class StaticInstance<GameDropItemMgr>;

}  // namespace tolvane
