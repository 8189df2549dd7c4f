/*
 * Empties the stored random event and answers whether a map is unlocked in the main role's fog of
 * war.
 */
#include "features/activities/GameRandEventMgr.h"

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"

namespace tolvane {

void GameRandEventMgr::Clear() {
    m_nNeedMaterialItemID = 0;
    m_nNeedMaterialCount = 0;
    m_nGetMaterialItemID = 0;
    m_nGetMaterialCount = 0;
    // Init runs on the shared hero object itself and the pointer is kept, so other holders see the
    // change.
    if (m_GetHero) m_GetHero->Init();
    m_strInfo.clear();
}

bool GameRandEventMgr::CheckOpenMapInfo(int32_t nMapID) const {
    CMainRole* role = GameMain::MainRole();
    const WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
    if (!fog) return false;
    const auto map = fog->GetMapInfoPair(nMapID);
    return map && map->UnLock();
}

template class StaticInstance<GameRandEventMgr>;

}  // namespace tolvane
