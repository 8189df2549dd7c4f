// Fight speed steps: the step the player chose is a quest counter kept by the
// server; month cards and fight-speed buffs open more steps.

#include <algorithm>

#include "character/LogicCommon.h"
#include "features/activities/CartData.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/TournData.h"
#include "features/shops/VPRcLogic.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {

int32_t CMainRole::GetCurVipAddSpeed() const {
    // Cart and tournament fights run at one fixed speed for every player.
    if (CartData::IsCartFight() || TournData::IsTournFight()) return 3;
    const int32_t nCount = GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nSpeedQuestID, eQT_quest);
    // Steps count from 1, so an unset counter means the first step.
    return std::max(nCount, 1);
}

int32_t CMainRole::GetMaxFightSpeedCnt(bool bAddBuffer) const {
    const int32_t nStep = CommonXML::Instance().m_nVIPAddFightSpeed;
    // Besides meaning a single step, this keeps the division below from dividing by zero.
    if (nStep == 0) return 1;
    int32_t nPoints = VPRcLogic::GetByFightSpeed();
    if (bAddBuffer) nPoints += GetBufferFightSpeedChange();
    // With 5 points per step, 12 points give 12 / 5 + 1 = 3 steps.
    return nPoints / nStep + 1;
}

int32_t CMainRole::GetCurFightSpeed(bool bAddBuffer) const {
    (void)bAddBuffer;
    const int32_t a = CommonXML::Instance().m_nVIPAddFightSpeed * (GetCurVipAddSpeed() - 1);
    // Above 10 each further point counts half. At 5 points per step, step 3 gives 10 and so 20;
    // step 4 gives 15, and 22.5 is cut to 22.
    if (a <= 10) return a + 10;
    return static_cast<int32_t>(static_cast<float>(a - 10) * 0.5f + 20.0f);
}

int32_t CMainRole::GetVipAddSpeed() const {
    const int32_t nStep = std::min(GetCurVipAddSpeed(), 5);
    return std::max(CommonXML::Instance().m_nVIPAddFightSpeed * (nStep - 1), 0);
}

void CMainRole::SetVipAddSpeed(int32_t nValue) {
    if (!GetBaseInfo()) return;
    GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nSpeedQuestID, nValue, true);
}

// Moves one step up and wraps to 1 after the last: with three steps, 1, 2, 3, then 1. Without a
// month card, a player on the last step gets the hint instead, if tips are wanted.
void CMainRole::TryOpeVipAddSpeed(bool bShowTips) {
    const int32_t nMax = GetMaxFightSpeedCnt(true);
    const int32_t nCur = GetCurVipAddSpeed();
    if (GetMonthCardCount() == 0 && nCur == nMax && bShowTips) {
        MessageTipsLogic::ShowTips(RoleText(eRoleText::VipAddSpeedDesc));
        return;
    }
    SetVipAddSpeed(nCur + 1 > nMax ? 1 : nCur + 1);
}

float CMainRole::GetFightTimeScale() const {
    const CommonXML& common = CommonXML::Instance();
    if (common.m_bTestOpenSpeed) return common.m_fTestFightSpeed;
    return LogicCommon::TimeScaleOfFightSpeed(GetCurFightSpeed(true));
}

void CMainRole::CheckFightSpeedScale() {
    const int32_t nMax = GetMaxFightSpeedCnt(true);
    // Only a step above the current maximum is corrected, for instance after a speed buff has
    // ended.
    if (GetCurVipAddSpeed() <= nMax) return;
    SetVipAddSpeed(nMax);
    // The scale is read after the counter is set because it is worked out from that counter.
    platform::Time::GetInstance().timeScale = GetFightTimeScale();
}

}  // namespace tolvane
