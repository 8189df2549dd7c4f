/*
 * Links the role to the scene around it: it tells whether an object is the role's own model,
 * passes a building trigger to the main window, and finds the station of the current block.
 */
#include <string>

#include "character/CharInfo.h"
#include "core/GameState.h"
#include "environment/SceneTriggers.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CStationBuildTables.h"
#include "ui/GameMainLogic.h"
#include "world/Window.h"

namespace tolvane {

bool CMainRole::IsMainRoleObj(const platform::GameObject* obj) const {
    if (!obj) return false;
    const auto model = GetModelObj();
    return model && model.get() == obj;
}

void CMainRole::AddBuildName(const BuildColliderCtrl* trigger) {
    if (!trigger || trigger->m_nBuildID <= 0) return;
    if (GameMain::GetInstance().GetGameState() != eGameState::eGame) return;
    if (const auto main = Window<GameMainLogic>()) main->AddBuildName(*trigger);
}

int32_t CMainRole::GetCurStationID() const {
    // 0 means there is no current block, -1 that the station table is missing.
    if (m_strCurSceneBlockName.empty()) return 0;
    const CStationTable* table = CStationTable::Instance();
    return table ? table->GetMapStationID(m_strCurSceneBlockName) : -1;
}

}  // namespace tolvane
