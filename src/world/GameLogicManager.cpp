#include "world/GameLogicManager.h"

#include "core/DebugCustom.h"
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

void GameLogicManager::ResetTimeManger(bool bHero) {
    if (!m_Fight) {
        DebugCustom::LogError("NULL指针，请仔细检测相关代码!");
        return;
    }
    m_Fight->ResetTimeManger(bHero);
    m_Fight->ResetTurnBased(bHero);
}

}  // namespace tolvane
