// The movement gate and the encounter meter: what the move state asks of the
// main role every frame of a walk.

#include <cstdint>

#include "attributes/DataWeight.h"
#include "character/LogicCommon.h"
#include "core/CRandom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIDefines.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Units walked per step of the encounter meter.
constexpr float kBoomStepDistance = 4.0f;

// The encounter tips window holds the role while it is shown.
bool IsBoomTipsShown() { return IsWindowShown(eAllUIs::eUI_BoomBirthTips); }

float FloatWord(int64_t lWord) { return DataWeight::SingleUnion{lWord}._fVal(); }

int64_t FloatToWord(float f) { return DataWeight::SingleUnion::FromFloat(f)._lVal; }

}  // namespace

bool CMainRole::CheckMove(StateID fromstateid, float fDTime) {
    if (!IsWorldState(GameMain::GetInstance().GetGameState()) || LogicCommon::m_bNotGame) return true;
    const platform::Vector3 pos = GetPos();
    if (SaturatingFloatToInt32(pos.x) == m_nLastX && SaturatingFloatToInt32(pos.z) == m_nLastY)
        return CPlayer::CheckMove(fromstateid, fDTime);
    // A new whole-unit square: the map points around it are discovered.
    GameLogicManager::GetInstance().CheckMask(pos);
    const bool bHold = IsBoomTipsShown() || MapPlotMgr::GetInstance().m_bIn || m_bColliderStopMove || m_bBoomStopMove;
    // The collider's request is served by this stop; the encounter's stays
    // until the encounter window clears it.
    m_bColliderStopMove = false;
    if (bHold) return true;
    if (GameHeroMgr::GetInstance().IsAllDeath()) return true;
    return CPlayer::CheckMove(fromstateid, fDTime);
}

bool CMainRole::IsHaveBoomCount() const {
    const int32_t nMapID = GameLogicManager::GetInstance().CurMapID();
    if (nMapID <= 0) return true;
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
    // Switching encounters off is the job of the close switch, not of the
    // limit: a map without one has no limit.
    if (!row || row->m_bIsDisableBoom || row->m_nMaxBoomCount <= 0) return true;
    const int32_t nDone = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nBoomMapQuestID, eQT_quest);
    return nDone < row->m_nMaxBoomCount;
}

void CMainRole::BalanceConsume(float fDistance) {
    if (GlobleConfig::g_CloseMonsterTrigger || !IsHaveBoomCount()) return;
    m_fTotalDistance += fDistance;
    if (m_fTotalDistance < kBoomStepDistance) return;
    m_fTotalDistance = 0.0f;

    const int32_t nStep = SaturatingFloatToInt32(FloatWord(GetCharAttr(eCharAttr_CurBoom))) + 1;
    const int32_t nRate = SaturatingFloatToInt32(FloatWord(GetCharAttr(eCharAttr_BoomRate)));
    if (nStep < nRate) {
        SetCharAttr(eCharAttr_CurBoom, FloatToWord(static_cast<float>(nStep)));
        return;
    }

    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.m_bStartBoom = true;
    // A fresh deck for every roll, as the server's own roll is made.
    CRandom deck(100);
    const int32_t nRoll = deck.GetRandom();
    const int32_t nChance = SaturatingFloatToInt32(CommonXML::Instance().GetCharAttrValue2(eCharAttr_BoomRate));
    const int64_t lStartBoom = GetCharAttr(eCharAttr_StartBoom);
    const bool bBoom = (lStartBoom & 0xFF) != 0 || (nRoll < nChance && m_bIsFristMoveing);
    if (!bBoom) {
        SetCharAttr(eCharAttr_CurBoom, FloatToWord(static_cast<float>(nStep)));
        return;
    }
    if (hub.IsAdventureMap()) return;
    // Only the low byte says an encounter started; the other bytes belong to
    // whoever else keeps data in the word.
    SetCharAttr(eCharAttr_StartBoom, static_cast<int64_t>((static_cast<uint64_t>(lStartBoom) & ~uint64_t{0xFF}) | 1u));
    m_bBoomStopMove = true;
}

}  // namespace tolvane
