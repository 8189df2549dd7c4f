// The questions an attack asks the server simulation at its cast and at each
// hit point: whether the current step strikes twice, the results of the hit
// and whether the fight ends with it.

#include "battle/BattleReplay.h"
#include "battle/FightVerifyMgr.h"
#include "battle/FightVerifyRecords.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

CCharOtherData* OtherOf(IBattleCreature& creature) {
    CFormularData* data = creature.GetFormularData();
    return data ? data->CharOtherData() : nullptr;
}

}  // namespace

bool ServerFightMgrEx::NeedDoubleHit(const IBattleCreature* pAttacker) {
    if (!pAttacker || !CheckAttack(pAttacker->GetPosition(), true)) return false;
    const SVersifyFightDetail* next = GetFightDetail(true);
    return next && next->nFightTime > 0 && next->bNeedDoubleHit;
}

bool ServerFightMgrEx::GetServerFightData(IBattleCreature* pAttacker, std::vector<CAttTargetResult>& results) {
    if (!m_pFightData || !m_pFightData->bCanFight || !m_bSetAccackQueue || m_nFightServerVer < 2 ||
        LogicCommon::m_bNotGame)
        return false;
    results.clear();
    if (!pAttacker || !GameMain::MainRole()) return false;

    ++m_nFightIndex;
    pAttacker->AddActCount();
    const SVersifyFightDetail* step = GetFightDetail();
    if (!step) return false;
    if (step->nUseItemID > 0) {
        // An item step is shown by the item window, never as an attack.
        DebugCustom::LogError("GetServerFightData, useitem > 0");
        ++m_nFightIndex;
        step = GetFightDetail();
        if (!step) return false;
    }

    const int32_t nPosition = pAttacker->GetPosition();
    if (nPosition != step->nAttackPos) {
        DebugCustom::LogError(
            FormatComposite("GetServerFightData, attack pos err, Round:{0}  attackPos:{1}   DetailPos:{2}",
                            {m_nFightIndex, nPosition, static_cast<int32_t>(step->nAttackPos)}));
        const int32_t nStepPos = step->nAttackPos;
        const SVersifyFightDetail* last = GetFightDetail(false, true);
        const auto stepAttacker = GameMonsterMgr::GetInstance().GetFighter(GetMemberID(nStepPos));
        // Both corrections apply: an attacker asking again right after its
        // own step goes back to it, and a dead attacker's step is passed
        // either way, so the next attacker finds its own step next.
        if (last && last->nAttackPos == nPosition) {
            --m_nFightIndex;
            DebugCustom::LogError("GetServerFightData, attack is last");
        }
        if (stepAttacker && stepAttacker->IsDied()) {
            DebugCustom::LogError("ServerAttack IsDied, pos:" + IntToString(nStepPos) +
                                  ", round:" + IntToString(m_nFightIndex));
            ++m_nFightIndex;
        }
        SkipAttack();
        return false;
    }

    CCharOtherData* other = OtherOf(*pAttacker);
    if (other && other->m_bStrike) {
        const auto target = m_pStrikeTarget.lock();
        if (!target) return false;
        CAttTargetResult r;
        r.stTargetWho = GetMemberID(target->GetPosition());
        r.stAttackerWho = pAttacker->GetBattleID();
        r.stTagNum = step->nStrikeDamage;
        r.nTagHp = step->nStrikeDamage < target->GetHp() ? target->GetHp() - step->nStrikeDamage : 0;
        r.nSrcHp = pAttacker->GetHp();
        results.push_back(r);
        m_pStrikeTarget.reset();
        return true;
    }

    if (!CheckAttack(nPosition, false)) {
        --m_nFightIndex;
        DebugCustom::LogError("fight CheckAttack error");
        return false;
    }
    int32_t nChildType = 0;
    if (!CurrentSkillChildType(*pAttacker, nChildType, true)) return false;
    // A creature acts once per queued turn; a second plain cast passes the
    // queue on so that the time manager stays with the step list.
    if (pAttacker->GetActIndex() > 0 && !(other && other->m_bDoubleHit)) SkipAttack();

    step = GetFightDetail();
    if (!step || step->nFightTime < 1) return false;
    if (step->nDamCount > 1) pAttacker->SetArenaStatus(true);
    const auto self = GameMonsterMgr::GetInstance().GetFighter(pAttacker->GetBattleID());
    m_bNeedStrike = step->bNeedStrike;
    if (m_bNeedStrike) m_pStrikeTarget = self;
    if (step->bConnect && step->nCurDanIndex == 0 && self && other)
        FightVerifyMgr::GetInstance().SetConnectSkill(self, other->GetCurAttackSkillID(), step->nTriggerMod);

    results = StepResults(*step, pAttacker->GetHp());
    return true;
}

void ServerFightMgrEx::CheckOver() {
    if (m_bCheckSucc && IsOver(true)) SetOver(IsServerWin());
}

}  // namespace tolvane
