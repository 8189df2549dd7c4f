/*
 * Plays back a fight from a list of steps supplied with its data. SetServerFightData stores both
 * and lines the roster up with the given positions; team members are then registered by position,
 * which the attack queue and the results need. Each attack moves m_nFightIndex forward and turns
 * the step found there into results, with CheckAttack keeping the index in line with the attacker
 * who is really acting. CheckOver ends the fight with the stored outcome once no playable step
 * follows.
 */
#include "battle/ServerFightMgr.h"

#include "battle/BattleReplay.h"
#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CSkillTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

// The step list itself stays, but with m_pFightData gone IsOver returns true, so GetFightDetail
// gives no step from it.
void ServerFightMgr::ClearData() {
    m_pFightData.reset();
    m_pStrikeTarget.reset();
    // -1 stands before the first step: GetAttackFightData raises the index before reading, so the
    // first attack plays step 0.
    m_nFightIndex = -1;
    m_bNeedStrike = false;
    m_bNeedDoubleHit = false;
    m_dicMemberID.clear();
}

bool ServerFightMgr::SetServerFightData(std::shared_ptr<const SServerFightData> pData,
                                        std::shared_ptr<const StepList> pSteps) {
    if (!pData || !pSteps) return false;
    // Checked before ClearData, so that a repeated key does not throw a running playback back to
    // its start.
    if (m_pFightData && m_pFightData->lKey == pData->lKey) return false;
    ClearData();
    m_pFightData = std::move(pData);
    m_pvFightDetail = std::move(pSteps);
    // The data stays stored even when this returns false, so GetKey and HasData still answer for a
    // fight that may not be played.
    return m_pFightData->bCanFight ? CheckHeroPos() : false;
}

bool ServerFightMgr::CheckHeroPos() {
    const GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const auto fighting = roster.GetHeroListByState(eHS_Fight);
    if (fighting.empty()) {
        DebugCustom::LogError("fight hero == 0");
        return false;
    }
    if (!m_pFightData || m_pFightData->vHero.empty()) {
        DebugCustom::LogError("server fight hero == 0");
        return false;
    }
    std::size_t count = 0;
    for (const auto& entry : m_pFightData->vHero) {
        // Empty slots and ids below 1 are not units, so they are left out of the count compared
        // below.
        if (!entry || entry->lOnlyID <= 0) continue;
        const auto hero = roster.FindHero(entry->lOnlyID, false);
        if (!hero) {
            DebugCustom::LogError("server fight hero not find");
            return false;
        }
        // The given position wins over the roster's. Positions changed here stay changed even if a
        // later entry makes the check fail.
        if (hero->PosIndex() != entry->nPosition) hero->PosIndex(entry->nPosition);
        ++count;
    }
    // Every counted entry was found in the roster, but the sizes must agree as well: three entries
    // against four fighting heroes is refused.
    if (count == fighting.size()) return true;
    DebugCustom::LogError("server fight hero no same");
    return false;
}

void ServerFightMgr::AddTeamMember(int32_t nPosition, uint64_t uId) {
    // emplace leaves an existing entry alone, so the first id at a position stays and the second
    // is only logged.
    if (!m_dicMemberID.emplace(nPosition, uId).second)
        DebugCustom::LogError("AddTeamMember, same key:" + IntToString(nPosition));
}

uint64_t ServerFightMgr::GetMemberID(int32_t nPosition) const {
    const auto hit = m_dicMemberID.find(nPosition);
    return hit == m_dicMemberID.end() ? 0 : hit->second;
}

bool ServerFightMgr::GetRival(const ServerFightUnitSlots& from, std::vector<SServerFightCharData>& list) const {
    list.clear();
    if (!m_pFightData) return false;
    for (const auto& entry : from)
        if (entry && entry->lOnlyID > 0) list.push_back(*entry);
    return true;
}

bool ServerFightMgr::GetHeroRival(std::vector<SServerFightCharData>& list) const {
    // Without fight data the empty slots merely give GetRival something to bind to; it clears the
    // list and returns false.
    return GetRival(m_pFightData ? m_pFightData->vHero : ServerFightUnitSlots{}, list);
}

bool ServerFightMgr::GetMonsterRival(std::vector<SServerFightCharData>& list) const {
    return GetRival(m_pFightData ? m_pFightData->vMonster : ServerFightUnitSlots{}, list);
}

// Takes 64 bits so that callers can add 1 or 2 to the index without overflow. An index outside the
// list gives null.
const SArenaFightDetail* ServerFightMgr::StepAt(int64_t nIndex) const {
    if (!m_pvFightDetail || nIndex < 0 || nIndex >= static_cast<int64_t>(m_pvFightDetail->size())) return nullptr;
    return &(*m_pvFightDetail)[static_cast<std::size_t>(nIndex)];
}

bool ServerFightMgr::GetAttackQueue(CTimeManger::AttackQueue& queue) const {
    queue.clear();
    if (!m_pFightData || !m_pvFightDetail) return false;
    BuildAttackQueue(*m_pvFightDetail, m_dicMemberID, queue);
    return true;
}

const SArenaFightDetail* ServerFightMgr::GetFightDetail(bool bNext) const {
    if (IsOver(bNext)) return nullptr;
    // Before the first attack the index is -1, so the current step is null while the next one is
    // step 0.
    return StepAt(static_cast<int64_t>(m_nFightIndex) + (bNext ? 1 : 0));
}

// Looks at the wanted step and then one further, so a single step without a matching attack can be
// skipped. At index 4 with bNext false, if step 4 belongs to position 7 and step 5 to position 3,
// asking for position 3 moves the index to 5 and returns true. Two mismatches in a row return
// false and leave the index alone.
bool ServerFightMgr::CheckAttack(int32_t nPosition, bool bNext) {
    if (IsOver(false)) return false;
    const int64_t i = static_cast<int64_t>(m_nFightIndex) + (bNext ? 1 : 0);
    if (const SArenaFightDetail* step = StepAt(i); step && step->nAttackPos == nPosition) return true;
    if (IsOver(true)) return false;
    if (const SArenaFightDetail* step = StepAt(i + 1); step && step->nAttackPos == nPosition) {
        ++m_nFightIndex;  // the unmatched step is passed over
        return true;
    }
    return false;
}

bool ServerFightMgr::NeedDoubleHit(const IBattleCreature* pAttacker) {
    // This call can move the index, so it has to come before GetFightDetail, which reads the next
    // step from the adjusted index.
    if (!pAttacker || !CheckAttack(pAttacker->GetPosition(), true)) return false;
    const SArenaFightDetail* next = GetFightDetail(true);
    return next && next->nFightTime > 0 && next->bNeedDoubleHit;
}

bool ServerFightMgr::GetAttackFightData(const CreaturePtr& pAttacker, std::vector<CAttTargetResult>& results) {
    if (LogicCommon::m_bNotGame) return false;
    results.clear();
    if (!pAttacker || !GameMain::MainRole()) return false;
    ++m_nFightIndex;

    // In a strike back the roles turn round: the target is the attacker remembered from an earlier
    // step, and pAttacker is the one hitting it.
    if (IsStrikingBack(*pAttacker)) {
        const auto target = m_pStrikeTarget.lock();
        if (!target) return false;
        const SArenaFightDetail* step = GetFightDetail(false);
        if (!step) return false;
        results.push_back(StrikeBackResult(*step, *target, *pAttacker, m_dicMemberID));
        // A target below 1 HP leaves the position map, so GetMemberID gives 0 for its position
        // from here on.
        if (results.back().nTagHp < 1) m_dicMemberID.erase(target->GetPosition());
        m_pStrikeTarget.reset();
        return true;
    }

    if (!CheckAttack(pAttacker->GetPosition(), false)) {
        // A failed CheckAttack has not moved the index, so one decrement undoes the step taken
        // above and the next attack tries the same step again.
        --m_nFightIndex;
        DebugCustom::LogError("fight CheckAttack error");
        return false;
    }
    int32_t childType = 0;
    if (!CurrentSkillChildType(*pAttacker, childType)) return false;
    const SArenaFightDetail* step = GetFightDetail(false);
    if (!step || step->nFightTime < 1) return false;

    if (step->nDamCount > 1) pAttacker->SetArenaStatus(true);
    m_bNeedStrike = step->bNeedStrike;
    m_bNeedDoubleHit = step->bNeedDoubleHit;
    // Remembered for the strike back, which takes its target from here and then clears it.
    if (m_bNeedStrike) m_pStrikeTarget = pAttacker;

    StepResultOptions options;
    options.nStepIndex = m_nFightIndex;
    options.bHealing = childType == eSkill_ChildType::eChildType_YiLiao;
    options.bDebugLog = true;
    AddStepResults(*step, *pAttacker, m_dicMemberID, options, results);
    return true;
}

// Missing data counts as over, while a fight not yet begun does not, whatever bCheckNext says. A
// step with nFightTime below 1 ends the list just as running past it does: with ten playable steps
// and index 9, the current step is not over but the next one is.
bool ServerFightMgr::IsOver(bool bCheckNext) const {
    if (!m_pFightData || !m_pvFightDetail) return true;
    if (m_nFightIndex < 0) return false;
    const SArenaFightDetail* step = StepAt(static_cast<int64_t>(m_nFightIndex) + (bCheckNext ? 1 : 0));
    return !step || step->nFightTime < 1;
}

void ServerFightMgr::CheckOver() {
    if (IsOver(true)) SetOver(IsWin());
}

void ServerFightMgr::SetOver(bool bWin) {
    GameLogicManager& logic = GameLogicManager::GetInstance();
    // Without a running fight there is nothing to end, so neither the flag nor the callback is
    // touched.
    if (!logic.m_Fight) return;
    logic.m_Fight->EndFlag(bWin ? eWinOrLos_Win : eWinOrLos_Los);
    logic.CallBackByCountDown();
    DebugCustom::Log("server fight over");
}

template class StaticInstance<ServerFightMgr>;

}  // namespace tolvane
