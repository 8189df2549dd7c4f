/*
 * Decides whether a task NPC is shown, from the show flags the master block keeps per map point.
 * The point table turns each point id into an NPC, the first match decides, and an NPC without an
 * entry is shown.
 */
#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "player/CMainRole.h"
#include "tables/CMapPointTable.h"

namespace tolvane {

bool CMainRole::IsTaskNpcShowByID(int32_t nNpcID) const {
    const MasterDataInfo* master = GetCharInfo().m_masterinfo;
    if (!master || master->m_dicTaskNpc.Count() == 0) return true;
    const CMapPointTable* points = CMapPointTable::Instance();
    if (!points) return true;
    for (const auto& [lPointID, bShow] : master->m_dicTaskNpc) {
        if (lPointID <= 0) continue;
        const CMapPointPair* pair = points->GetMapPointPair(static_cast<int32_t>(lPointID));
        if (pair && pair->m_nNpcID == nNpcID) return bShow;
    }
    return true;
}

}  // namespace tolvane
