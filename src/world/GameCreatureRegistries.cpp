#include "world/GameItemMgr.h"
#include "world/GameNpcMgr.h"

// The NPC and item registries' creation and map points (their own managers
// grow the rest); the monster and player registries have files of their own.

namespace tolvane {

std::shared_ptr<CNpc> GameNpcMgr::Create(uint64_t uId, bool bIsArea, int32_t nFateType) {
    return m_registry.Create(uId, [&] { return std::make_shared<CNpc>(uId, bIsArea, nFateType); });
}

bool GameNpcMgr::AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID) {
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

}  // namespace tolvane
