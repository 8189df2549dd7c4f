#include "world/GameLogicManager.h"

#include "frame/GameMain.h"

namespace tolvane {

void GameLogicManager::SetMapShowType(eMapShowType eType) {
    m_eMapShowType = eType;
    GameMain::GetInstance().ChangeMainRoleAndAvatar(static_cast<int32_t>(eType));
}

void GameLogicManager::SwitchGameStateUI(eGameState eState, bool bCloseAll) {
    (void)bCloseAll;
    m_eUIState = eState;
    ++m_nUISwitches;
}

}  // namespace tolvane
