/*
 * Replays a fight that is already decided, walking a step list with one shared index,
 * m_nFightIndex. A Set call stores the record and resets everything else, team members are then
 * added by position, and each hit point calls GetArenaFightData, which moves the index, checks the
 * step against the acting creature and fills the results. The peeking methods read around the same
 * index, and CheckAttack may also move it. The replay ends when the index leaves the list or meets
 * a step with nFightTime below 1.
 */
#include "battle/ArenaFightMgr.h"

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

// The index goes back to -1, before the first step, because GetArenaFightData increments it before
// reading: the first hit point then plays step 0.
void ArenaFightMgr::ClearData() {
    m_pFightData.reset();
    m_pFightDataEx.reset();
    m_nCurFightRanking = 0;
    m_nFightIndex = -1;
    m_dicMemberID.clear();
    m_dicDropMaterial.Clear();
    m_lstDropItem.clear();
    m_pStrikeTarget.reset();
    m_bNeedStrike = false;
    m_bBeFight = false;
    m_bCanFight = false;
}

// Leaves m_pFightData alone, so the step list can still be played; GetRivalName then falls back to
// strCharName.
void ArenaFightMgr::ClearTournData() {
    m_pFightDataEx.reset();
    m_bBeFight = false;
}

void ArenaFightMgr::SetServerFightData(std::shared_ptr<const SArenaFightData> pData,
                                       const std::array<int32_t, 5>& nMaterial,
                                       const std::array<int64_t, 5>& nDropItemID) {
    // Must come first, since it empties the reward containers filled below. It also empties the
    // member map, so AddTeamMember calls belong after this method.
    ClearData();
    m_pFightData = std::move(pData);
    m_bCanFight = false;
    const int32_t scoreItem = CommonXML::Instance().m_nArenaScoreItemID;
    // When the score item is one of the items 1 to 4 both counts meet in one
    // entry; they add up, so neither reward is lost.
    const auto add = [this](int32_t id, int32_t count) {
        if (int32_t* present = m_dicDropMaterial.Find(id)) *present += count;
        else m_dicDropMaterial.Add(id, count);
    };
    if (scoreItem > 0 && nMaterial[0] > 0) add(scoreItem, nMaterial[0]);
    for (int32_t id = 1; id <= 4; ++id)
        if (nMaterial[static_cast<std::size_t>(id)] > 0) add(id, nMaterial[static_cast<std::size_t>(id)]);
    for (int64_t only : nDropItemID)
        if (only > 0) m_lstDropItem.push_back(only);
}

void ArenaFightMgr::SetServerFightDataTourn(std::shared_ptr<const SArenaFightDataEx> pData, bool bBeFight) {
    ClearData();
    m_bBeFight = bBeFight;
    // Both pointers share one record. The tournament pointer is copied before pData is moved from;
    // the other way round it would be null.
    m_pFightDataEx = pData;
    m_pFightData = std::move(pData);
}

void ArenaFightMgr::AddTeamMember(int32_t nPosition, uint64_t uId) {
    // emplace keeps the first id when a position is already taken; the second is logged and
    // dropped.
    if (!m_dicMemberID.emplace(nPosition, uId).second)
        DebugCustom::LogError("AddTeamMember, same key:" + IntToString(nPosition));
}

uint64_t ArenaFightMgr::GetMemberID(int32_t nPosition) const {
    const auto hit = m_dicMemberID.find(nPosition);
    return hit == m_dicMemberID.end() ? 0 : hit->second;
}

std::string ArenaFightMgr::GetRivalName(bool bRed) const {
    if (!m_pFightData || m_pFightData->bMonster) return {};
    if (m_pFightDataEx) return GetTournName(bRed);
    return m_pFightData->strCharName;
}

std::string ArenaFightMgr::GetTournName(bool bRed) const {
    if (!m_pFightDataEx) return {};
    return bRed ? m_pFightDataEx->szSrcCharName : m_pFightDataEx->strCharName;
}

namespace {

// Empty slots, negative hero ids and levels below 1 are left out, so the list may be shorter than
// the slots and its indexes are not slot numbers. The result is true even for an empty list.
bool FillRivals(const ArenaHeroSlots& from, std::vector<SArenaHeroInfo>& list) {
    list.clear();
    for (const auto& entry : from)
        if (entry && entry->nHeroID >= 0 && entry->nLevel > 0) list.push_back(*entry);
    return true;
}

}  // namespace

bool ArenaFightMgr::GetArenaRival(std::vector<SArenaHeroInfo>& list) const {
    if (!m_pFightData) {
        list.clear();
        return false;
    }
    return FillRivals(m_pFightData->sDstData, list);
}

bool ArenaFightMgr::GetArenaHeroRival(std::vector<SArenaHeroInfo>& list) const {
    if (!m_pFightDataEx) {
        list.clear();
        return false;
    }
    return FillRivals(m_pFightDataEx->sSrcData, list);
}

bool ArenaFightMgr::GetAttackQueue(CTimeManger::AttackQueue& queue) const {
    queue.clear();
    if (!m_pFightData) return false;
    BuildAttackQueue(m_pFightData->sFightDetail, m_dicMemberID, queue);
    return true;
}

// Takes a 64-bit index so that callers can add 1 to the 32-bit fight index without overflow;
// anything outside the list, -1 included, gives nullptr.
const SArenaFightDetail* ArenaFightMgr::StepAt(int64_t nIndex) const {
    if (!m_pFightData || nIndex < 0 || nIndex >= static_cast<int64_t>(m_pFightData->sFightDetail.size()))
        return nullptr;
    return &m_pFightData->sFightDetail[static_cast<std::size_t>(nIndex)];
}

// bNext wins when both flags are set. The end test comes first, so with bLast even an existing
// earlier step is withheld once the current one is over.
const SArenaFightDetail* ArenaFightMgr::GetFightDetail(bool bNext, bool bLast) const {
    if (IsOver(bNext)) return nullptr;
    int64_t i = m_nFightIndex;
    if (bNext) ++i;
    else if (bLast) --i;
    return StepAt(i);
}

// Not a pure test: it tries the wanted step and then the one after, and a match on the second
// moves the index on by one. With index 4 and bNext true it looks at step 5, then 6; a match on 6
// sets the index to 5, so step 6 becomes the next one.
bool ArenaFightMgr::CheckAttack(int32_t nPosition, bool bNext) {
    if (IsOver(false)) return false;
    const int64_t i = static_cast<int64_t>(m_nFightIndex) + (bNext ? 1 : 0);
    if (const SArenaFightDetail* step = StepAt(i); step && step->nAttackPos == nPosition) return true;
    if (IsOver(true)) return false;
    if (const SArenaFightDetail* step = StepAt(i + 1); step && step->nAttackPos == nPosition) {
        ++m_nFightIndex;
        return true;
    }
    return false;
}

bool ArenaFightMgr::NeedDoubleHit(const IBattleCreature* pAttacker) {
    // CheckAttack has to run before the next step is read, because it may move the index so that
    // the matching step is the next one.
    if (!pAttacker || !CheckAttack(pAttacker->GetPosition(), true)) return false;
    const SArenaFightDetail* next = GetFightDetail(true, false);
    return next && next->nFightTime > 0 && next->bNeedDoubleHit;
}

// Looks ahead without moving the index. Of the step's targets just the first is compared, and a
// step with no results never matches.
bool ArenaFightMgr::CheckNextAttack(int32_t nAttackPos, int32_t nTargetPos) const {
    if (IsOver(false)) return false;
    const SArenaFightDetail* next = StepAt(static_cast<int64_t>(m_nFightIndex) + 1);
    if (!next || next->nAttackPos != nAttackPos || next->sResult.empty()) return false;
    return next->sResult.front().nTargetPos == nTargetPos;
}

void ArenaFightMgr::SkipAttack() {
    if (const auto& fight = GameLogicManager::GetInstance().m_Fight) fight->PopArenaAttack();
}

void ArenaFightMgr::CheckSkipAttack() {
    if (!IsOver(false)) SkipAttack();
}

// While m_bNotGame is set, the results are left untouched; every later return leaves them empty or
// newly filled.
void ArenaFightMgr::GetArenaFightData(const CreaturePtr& pAttacker, std::vector<CAttTargetResult>& results) {
    if (LogicCommon::m_bNotGame) return;
    results.clear();
    CMainRole* const role = GameMain::MainRole();
    if (!role || !(role->IsOpenArena() || role->IsOpenCart()) || !pAttacker) return;

    // The step is used up here, before any check, so the early returns below still count it unless
    // they correct the index.
    ++m_nFightIndex;
    pAttacker->AddActCount();
    const SArenaFightDetail* step = GetFightDetail(false, false);
    if (!step) return;

    const int32_t position = pAttacker->GetPosition();
    if (step->nAttackPos != position) {
        DebugCustom::LogError(
            FormatComposite("GetArenaFightData, attack pos err, Round:{0}  attackPos:{1}   DetailPos:{2}",
                            {m_nFightIndex, position, step->nAttackPos}));
        const int32_t stepPos = step->nAttackPos;
        // If the previous step belongs to this attacker, it is acting a second time, so the index
        // goes back. For example, at index 5 it returns to 4, and the next call's increment
        // reaches step 5 again for its real attacker.
        if (const SArenaFightDetail* last = GetFightDetail(false, true); last && last->nAttackPos == position) {
            --m_nFightIndex;
            DebugCustom::LogError("GetServerFightData, attack is last");
        }
        // A dead creature can't play its step, so the index moves past it; otherwise the replay
        // would keep waiting for that position.
        if (const auto at = GameMonsterMgr::GetInstance().GetFighter(GetMemberID(stepPos)); at && at->IsDied()) {
            ++m_nFightIndex;
            DebugCustom::LogError("ServerAttack IsDied, pos:" + IntToString(stepPos) +
                                  ", round:" + IntToString(m_nFightIndex));
        }
        SkipAttack();
        return;
    }

    // A strike back uses up a step of its own. The target is held weakly: if it is gone, no result
    // is added, but the strike is still cleared. A target left with less than 1 HP loses its place
    // in the member map.
    if (IsStrikingBack(*pAttacker)) {
        const auto target = m_pStrikeTarget.lock();
        if (target) {
            results.push_back(StrikeBackResult(*step, *target, *pAttacker, m_dicMemberID));
            if (results.back().nTagHp < 1) m_dicMemberID.erase(target->GetPosition());
        }
        m_pStrikeTarget.reset();
        return;
    }

    // The position already matched above, so this stops on a step whose nFightTime is below 1, the
    // end mark IsOver tests.
    if (!CheckAttack(position, false)) return;
    int32_t childType = 0;
    if (!CurrentSkillChildType(*pAttacker, childType, true)) return;
    CFormularData* data = pAttacker->GetFormularData();
    const CCharOtherData* other = data ? data->CharOtherData() : nullptr;
    // An action index above 0 also removes the queue head, unless m_bDoubleHit is set; missing
    // formula data counts as not set.
    if (pAttacker->GetActIndex() > 0 && !(other && other->m_bDoubleHit)) SkipAttack();

    step = GetFightDetail(false, false);
    if (!step || step->nFightTime < 1) return;
    if (step->nDamCount > 1) pAttacker->SetArenaStatus(true);
    pAttacker->SetAttackHP(step->nAttackHP);
    m_bNeedStrike = step->bNeedStrike;
    // This attacker becomes the target of the strike back that a later call plays.
    if (m_bNeedStrike) m_pStrikeTarget = pAttacker;

    StepResultOptions options;
    options.nStepIndex = m_nFightIndex;
    options.bHealing = childType == eSkill_ChildType::eChildType_YiLiao;
    options.bServerTargetHP = true;
    AddStepResults(*step, *pAttacker, m_dicMemberID, options, results);
}

// No record counts as over, while an index of -1 never does, even for an empty list. With three
// playable steps and index 2, the current step is not over but the bCheckNext form is true.
bool ArenaFightMgr::IsOver(bool bCheckNext) const {
    if (!m_pFightData) return true;
    if (m_nFightIndex < 0) return false;
    const SArenaFightDetail* step = StepAt(static_cast<int64_t>(m_nFightIndex) + (bCheckNext ? 1 : 0));
    return !step || step->nFightTime < 1;
}

void ArenaFightMgr::CheckOver() {
    if (IsOver(true)) SetOver(0, IsWin());
}

// Without a running fight, neither the end flag nor the countdown callback is triggered.
void ArenaFightMgr::SetOver(int32_t nIndex, bool bWin) {
    (void)nIndex;
    GameLogicManager& logic = GameLogicManager::GetInstance();
    if (!logic.m_Fight) return;
    logic.m_Fight->EndFlag(bWin ? eWinOrLos_Win : eWinOrLos_Los);
    logic.CallBackByCountDown();
    DebugCustom::Log("arena fight over");
}

// The header declares this instantiation extern, so the definition has to be emitted here for
// other users to link.
template class StaticInstance<ArenaFightMgr>;

}  // namespace tolvane
