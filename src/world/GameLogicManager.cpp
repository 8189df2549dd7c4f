#include "world/GameLogicManager.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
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

void GameLogicManager::ResetTimeManger(bool bHero) {
    if (!m_Fight) {
        DebugCustom::LogError("NULL指针，请仔细检测相关代码!");
        return;
    }
    m_Fight->ResetTimeManger(bHero);
    m_Fight->ResetTurnBased(bHero);
}

uint64_t GameLogicManager::CreateOnlyID(tEntity_Class eClassType, bool bIsEntity, int32_t nID) {
    // The sums wrap as the 32-bit arithmetic the server numbers with.
    const auto plus = [](int32_t lhs, int32_t rhs) {
        return static_cast<uint64_t>(
            static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(lhs) + static_cast<uint32_t>(rhs))));
    };
    switch (eClassType) {
        case tEntity_Class_Player: return plus(nID, bIsEntity ? 2000 : 1000);
        case tEntity_Class_Monster:
            GlobleConfig::m_nMonsterOnlyIDStart =
                static_cast<int32_t>(static_cast<uint32_t>(GlobleConfig::m_nMonsterOnlyIDStart) + 1u);
            return plus(static_cast<int32_t>(static_cast<uint32_t>(m_nCurMapID) * 100u),
                        GlobleConfig::m_nMonsterOnlyIDStart);
        case tEntity_Class_Trap:
        case tEntity_Class_Truck: {
            const int32_t counter = GlobleConfig::m_nTrapOnlyIDStart;
            GlobleConfig::m_nTrapOnlyIDStart = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
            return plus(eClassType == tEntity_Class_Trap ? 160001 : 110001, counter);
        }
        case tEntity_Class_Collect: return plus(nID, 150000);
        case tEntity_Class_Hunt: return plus(nID, 170000);
        case tEntity_Class_TaskMonster: return plus(nID, 180000);
        case tEntity_Class_Grow: return plus(nID, 100000);
        case tEntity_Class_HeroMonster: return plus(nID, 0);
        default: return 0;
    }
}

}  // namespace tolvane
