#include "world/GameLogicManager.h"

#include "frame/GameMain.h"
#include "scene/SoundManager.h"
#include "tables/CSoundTable.h"

namespace tolvane {

void GameLogicManager::SetMapShowType(eMapShowType eType) {
    m_eMapShowType = eType;
    GameMain::GetInstance().ChangeMainRoleAndAvatar(static_cast<int32_t>(eType));
}

void GameLogicManager::InitAllLogicsData() {
    if (!m_pAllUIDefines) m_pAllUIDefines = std::make_shared<AllUIDefines>();
    m_bInited = true;
}

void GameLogicManager::SingletonUpdate(float fTime, float fDTime) {
    if (m_pAllUIDefines) m_pAllUIDefines->Update(fTime, fDTime);
}

int32_t GameLogicManager::PlaySound(int32_t nSoundID, EntityInitNotify notify, bool bLoop, float fVolume) {
    const CSoundTable* table = CSoundTable::Instance();
    const CSoundPair* row = table ? table->GetSoundPair(nSoundID) : nullptr;
    if (!row || row->m_nResourceID < 1) return -1;
    // A kind's sound group is the kind's value less one.
    const int32_t nGroup = CSoundTable::GetType(NullableText(row->m_strType)) - 1;
    if (nGroup < 0 || nGroup >= eSG_Max) return -1;
    const uint32_t handle = SoundManager::GetInstance().PlaySound(
        static_cast<uint32_t>(row->m_nResourceID), static_cast<SoundGroup>(nGroup), std::move(notify), fVolume, bLoop);
    return static_cast<int32_t>(handle);
}

void GameLogicManager::SwitchGameStateUI(eGameState eState, bool bCloseAll) {
    (void)bCloseAll;
    m_eUIState = eState;
    ++m_nUISwitches;
    if (!m_pAllUIDefines) return;
    AllUIDefines& table = *m_pAllUIDefines;
    table.CloseAllUI();
    switch (eState) {
        case eGameState::eLogin: SetUIVisable(eAllUIs::eUI_Login, true); break;
        case eGameState::eCreate: table.ChangeTo(eAllUIs::eUI_Login, eAllUIs::eUI_Create); break;
        case eGameState::eLoading:
            table.ChangeTo(eAllUIs::eUI_HeroBattle, eAllUIs::eUI_LoadingMap);
            SetUIVisable(eAllUIs::eUI_CommonMoney, false);
            break;
        case eGameState::eGame:
            SetUIVisable(eAllUIs::eUI_CommonMoney, true);
            table.ChangeTo(eAllUIs::eUI_Login, eAllUIs::eUI_GameMain);
            break;
        default: break;
    }
}

}  // namespace tolvane
