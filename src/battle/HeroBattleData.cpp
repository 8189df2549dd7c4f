/*
 * Opens and closes the line-up window, keeping the way it was opened in m_eCurOpenType so that
 * CloseHeroBattle can pick the matching way back. The type is stored before any window changes and
 * is not reset on closing.
 */
#include "battle/HeroBattleData.h"

#include "ui/AllUIDefines.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using enum eOpenType_HeroBattleScope::eOpenType_HeroBattle;

namespace {

void ChangeTo(eAllUIs eFrom, eAllUIs eTo) {
    if (AllUIDefines* table = GameLogicManager::GetInstance().m_pAllUIDefines.get()) table->ChangeTo(eFrom, eTo);
}

}  // namespace

void HeroBattleData::SetCurOpenType(eOpenType_HeroBattle eType) {
    m_eCurOpenType = eType;
    if (eType == eType_FromProbe) ChangeTo(eAllUIs::eUI_MainProbe, eAllUIs::eUI_HeroBattle);
    else GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_HeroBattle, true);
}

void HeroBattleData::CloseHeroBattle() {
    switch (m_eCurOpenType) {
        case eType_FromProbe: ChangeTo(eAllUIs::eUI_HeroBattle, eAllUIs::eUI_MainProbe); break;
        case eType_FromJiangHu:
        case eType_FromArena: GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_HeroBattle, false); break;
        // eType_None, eType_FromBigMap and eType_FromSearch end here, so closing swaps to the main
        // screen.
        default: ChangeTo(eAllUIs::eUI_HeroBattle, eAllUIs::eUI_GameMain); break;
    }
}

template class StaticInstance<HeroBattleData>;

}  // namespace tolvane
