/*
 * Resolves a map point id to its creature through the item manager alone.
 */
#include "creatures/CItem.h"
#include "frame/GameMain.h"
#include "world/GameItemMgr.h"

namespace tolvane {

std::shared_ptr<CBiology> GameMain::FindBiologyByMapPointID(int32_t nMapPointID) {
    return GameItemMgr::GetInstance().GetByPointIndex(nMapPointID);
}

}  // namespace tolvane
