// Checking a simulated server fight against the server's verdict and
// handing its steps to the field: the attack order, the per-hit results and
// the end of the fight.

#include <algorithm>

#include "battle/FightVerifyDigest.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "fight/AttackResult.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "tables/CItemTable.h"
#include "tables/CStatusTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

// Takes a copy of the verdict. The same key a second time is refused, so a repeated message does
// not start the check again.
bool ServerFightMgrEx::SetServerFightData_v2(const SServerFightData_v2* data) {
    if (!data || (m_pServerFightData && m_pServerFightData->lKey == data->lKey)) return false;
    m_pServerFightData = *data;
    // The local fight takes over the verdict's key, so the key comparison in VersifyFightData
    // holds when it is called from here.
    m_pFightData->lKey = data->lKey;
    if (m_pFightData->bCanFight && !m_bCheckSucc) VersifyFightData();
    return true;
}

void ServerFightMgrEx::VersifyFightData() {
    // A key below 1 on either side means there is nothing to compare yet; the check is left for a
    // later call without a log entry.
    if (!m_pServerFightData || m_pServerFightData->lKey < 1 || m_pFightData->lKey < 1) return;
    if (m_pServerFightData->lKey != m_pFightData->lKey) {
        DebugCustom::LogError("VersifyFightData key err");
        DebugCustom::LogError(MismatchReport());
        return;
    }
    const bool bWinDiffers = m_pServerFightData->bWin != m_pFightData->bWin;
    const bool bRoundDiffers = m_pServerFightData->nRounds != m_nSumFightRound;
    if (bWinDiffers) DebugCustom::LogError("VersifyFightData result no same");
    if (bRoundDiffers)
        DebugCustom::LogError("VersifyFightData round err, server: " + IntToString(m_pServerFightData->nRounds) +
                              ", local: " + IntToString(m_nSumFightRound));
    // The server decides: the replay goes on and its verdict ends the fight,
    // but what went another way is named by its first hit.
    const std::string diff =
        FightDigest::FirstDifferenceFromServer(*m_pServerFightData, FightDigest::Of(*m_pFightData, m_nSumFightRound));
    if (!diff.empty()) DebugCustom::LogError("VersifyFightData first differing hit: " + diff);
    if (bWinDiffers || bRoundDiffers) DebugCustom::LogError(MismatchReport());
    // Until this is set IsOver answers false for any existing fight and UseFightItem only notes
    // its items, so it is set even when the results differ.
    m_bCheckSucc = true;
    CheckFightAttackQueueEx();
    if (m_bWaitRefreshUF) {
        // The flag is cleared after the order was built: while it is set, SynRoundHP takes the
        // waiting items off the step index. UF_Refresh then simulates the fight again with them,
        // and the order is built anew at its end.
        m_bWaitRefreshUF = false;
        UF_Refresh();
    }
}

// Turns the steps from nStartRound on into attacks for the fight engine, after bringing HP up to
// the step before. True means there were steps to go through; the queue may still be empty.
bool ServerFightMgrEx::GetAttackQueue(CTimeManger::AttackQueue& queue, int32_t nStartRound) {
    queue.clear();
    if (!m_pFightData || m_pFightData->lstFightDetail.empty()) return false;
    const auto& steps = m_pFightData->lstFightDetail;
    const int32_t count = static_cast<int32_t>(steps.size());
    int32_t s = nStartRound;
    bool bSkipNext = false;
    // From round 0 nothing has been played, so HP and m_nFightIndex stay as they are. From round
    // 3, step 2 is the last one played, and if it calls for a second hit or a counter-attack, step
    // 3 is left out as its follow-up.
    if (s - 1 >= 0) {
        SynRoundHP(s - 1);
        if (s - 1 < count && steps[static_cast<std::size_t>(s - 1)] &&
            (steps[static_cast<std::size_t>(s - 1)]->bNeedDoubleHit ||
             steps[static_cast<std::size_t>(s - 1)]->bNeedStrike))
            bSkipNext = true;
    }
    for (int32_t i = std::max(s, 0); i < count; ++i) {
        const SVersifyFightDetail* step = steps[static_cast<std::size_t>(i)].get();
        // An attack position of 0 marks the end of the used steps.
        if (!step || step->nAttackPos == 0) break;
        const bool bFollowUp = bSkipNext;
        // The flag is read before the step is skipped, so follow-ups can chain: if steps 4 and 5
        // both carry it, steps 5 and 6 are left out and step 7 is queued.
        bSkipNext = step->bNeedDoubleHit || step->bNeedStrike;
        if (bFollowUp) continue;
        const uint64_t attacker = GetMemberID(step->nAttackPos);
        if (!attacker) continue;
        uint64_t target = GetMemberID(step->nMoveTargetPos);
        // Without a member at the move target, the first result whose position has one names the
        // target.
        for (std::size_t r = 0; !target && r < step->lstResult.size(); ++r)
            if (step->lstResult[r]) target = GetMemberID(step->lstResult[r]->nTargetPos);
        if (step->lstResult.empty() || !target) continue;
        CTimeManger::CAttackData data;
        data.lAttackID = attacker;
        data.lTargetID = target;
        data.nSkillIndex = step->nSkillIndex;
        queue.push_back(data);
    }
    return true;
}

void ServerFightMgrEx::CheckFightAttackQueueEx() {
    // Without a fight engine there is nothing to hand the order to: the
    // replay stays off and the hits keep to the local rules.
    const auto& fight = GameLogicManager::GetInstance().m_Fight;
    CTimeManger* time = fight ? fight->TimeManger() : nullptr;
    if (!time) return;
    auto queue = std::make_shared<CTimeManger::AttackQueue>();
    // The order starts where the fight engine stands now.
    m_nStartRound = FightVerifyMgr::GetInstance().GetFightRound();
    // On failure the engine's arena mode and queue are left untouched.
    if (!GetAttackQueue(*queue, m_nStartRound)) return;
    time->SetArenaFight(true);
    time->SetArenaAttackQueue(queue);
    // A replay that drifts out of step ends when its order runs out, with
    // the server's verdict, not at the fight's count-down.
    time->SetOverFightCommandFun([] { GameMain::GetInstance().ServerFightOverCommand(); });
    // SetOver does nothing until m_bSynAccackQueue is set, so a fight whose order was never handed
    // over is not ended by it.
    m_bSetAccackQueue = m_bSynAccackQueue = true;
}

// Replays steps 0 to n on a table of start HP, shows each creature the difference from what it has
// now, and then sets m_nFightIndex.
void ServerFightMgrEx::SynRoundHP(int32_t n) {
    // The replay starts after n + 1 played rounds; the creatures' HP catches
    // up with the simulation over those steps. Item uses that are still to
    // be re-simulated hold no step of the list yet.
    const int32_t k = m_bWaitRefreshUF || m_bReCalculate ? static_cast<int32_t>(m_dicUseItemRound.size()) : 0;
    const GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    m_dicSynHP.clear();
    for (const auto* side : {&m_pFightData->lstHero, &m_pFightData->lstMonster})
        for (const CharPtr& c : *side)
            if (c)
                if (const auto creature = monsters.GetFighter(GetMemberID(c->nPosition)))
                    m_dicSynHP[c->nPosition] = SynHPData{creature->GetInitHP(), creature->GetMaxHp()};
    const auto& steps = m_pFightData->lstFightDetail;
    for (int32_t i = 0; i <= n && i < static_cast<int32_t>(steps.size()); ++i) {
        const SVersifyFightDetail* step = steps[static_cast<std::size_t>(i)].get();
        if (!step || step->nAttackPos == 0) break;
        for (const auto& r : step->lstResult) {
            if (!r || r->bMiss != 0 || r->nTargetValue == 0) continue;
            // A heal is stored as a negative value, so the subtraction raises HP. The sum is made
            // in 64 bits because subtracting a large negative value could overflow 32.
            if (auto hit = m_dicSynHP.find(r->nTargetPos); hit != m_dicSynHP.end())
                hit->second.SetHP(static_cast<int32_t>(std::clamp<int64_t>(
                    static_cast<int64_t>(hit->second.nHP) - r->nTargetValue, INT32_MIN, INT32_MAX)));
        }
        // The attacker's own changes come after the results, restore before reflect, since the
        // reflected damage is capped by the HP held at that moment.
        if (auto src = m_dicSynHP.find(step->nAttackPos); src != m_dicSynHP.end()) {
            if (step->nSrcHPRestore > 0)
                src->second.SetHP(src->second.nHP + std::min(step->nSrcHPRestore, src->second.nMaxHP));
            // With 50 HP and 80 reflected, only 50 is taken and the attacker ends at 0.
            if (step->nSrcValue > 0) src->second.SetHP(src->second.nHP - std::min(step->nSrcValue, src->second.nHP));
        }
    }
    const float fNow = platform::Time::GetInstance().realtimeSinceStartup;
    for (const auto& [position, pair] : m_dicSynHP) {
        const uint64_t id = GetMemberID(position);
        const auto creature = monsters.GetFighter(id);
        // Creatures that already agree get no damage result.
        if (!creature || creature->GetHp() == pair.nHP) continue;
        if (pair.nHP > 0 && creature->IsDied()) DebugCustom::LogError("SynRoundHP, target is die");
        // The creature shows the change as one damage result.
        CAttTargetDamResult element;
        element.fTime = fNow;
        element.result.stTargetWho = id;
        // The number is old HP less new: from 800 to 650 it is 150, and a creature that gains HP
        // gets a negative one.
        element.result.stTagNum = creature->GetHp() - pair.nHP;
        element.result.nTagHp = pair.nHP;
        creature->AddDamageResult(element);
    }
    // With n = 4 and one waiting item the index is 3. It does not go below -1, which stands for
    // before the first step, so the next step is then step 0.
    m_nFightIndex = n - k < 0 ? -1 : n - k;
}

SVersifyFightDetail* ServerFightMgrEx::GetFightDetail(bool bNext, bool bLast) const {
    if (IsOver(false)) return nullptr;
    // bNext and bLast move one step from the current index and cancel out when both are set. From
    // index -1, bNext gives step 0.
    const int32_t i = m_nFightIndex + (bNext ? 1 : 0) - (bLast ? 1 : 0);
    const auto& steps = m_pFightData->lstFightDetail;
    if (i < 0 || i >= static_cast<int32_t>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(i)].get();
}

// Without fight data the fight counts as over, but one still unchecked or not yet started does
// not. After that it is over past the last step, or at a step that is null or has a fight time
// below 1.
bool ServerFightMgrEx::IsOver(bool bCheckNext) const {
    if (!m_pFightData) return true;
    if (!m_pFightData->bCanFight || !m_bCheckSucc || m_nFightIndex < 0) return false;
    const int32_t i = m_nFightIndex + (bCheckNext ? 1 : 0);
    const auto& steps = m_pFightData->lstFightDetail;
    if (i >= static_cast<int32_t>(steps.size())) return true;
    return !steps[static_cast<std::size_t>(i)] || steps[static_cast<std::size_t>(i)]->nFightTime < 1;
}

// Not a plain question: if the expected step has another attacker but the one after it matches,
// the index moves on by one. At index 4 with bNext, a match on step 6 instead of step 5 leaves the
// index at 5.
bool ServerFightMgrEx::CheckAttack(int32_t nPosition, bool bNext) {
    if (IsOver(false)) return false;
    const auto& steps = m_pFightData->lstFightDetail;
    const int32_t i = m_nFightIndex + (bNext ? 1 : 0);
    if (i < 0 || i >= static_cast<int32_t>(steps.size())) return false;
    if (steps[static_cast<std::size_t>(i)]->nAttackPos == nPosition) return true;
    if (!IsOver(true) && i + 1 < static_cast<int32_t>(steps.size()) &&
        steps[static_cast<std::size_t>(i + 1)]->nAttackPos == nPosition) {
        ++m_nFightIndex;
        return true;
    }
    return false;
}

bool ServerFightMgrEx::IsAllDie(bool bMy) const {
    const auto& side = bMy ? m_pFightData->lstHero : m_pFightData->lstMonster;
    // Empty places and position 0 count as dead, so a side without fighters is all dead.
    return std::all_of(side.begin(), side.end(),
                       [](const CharPtr& c) { return !c || c->nPosition == 0 || c->nHP < 1; });
}

// When both sides are dead it is a loss, because a hero must still stand.
bool ServerFightMgrEx::IsLocalWin() const { return m_pFightData->bCanFight && !IsAllDie(true) && IsAllDie(false); }

bool ServerFightMgrEx::IsServerWin() const {
    // Versions below 2 are answered with a win without looking at either result.
    if (m_nFightServerVer < 2) return true;
    // The server's verdict holds only while no item was used. An item changes the fight after the
    // verdict was made, so from then on the local simulation decides.
    if (m_pServerFightData && m_dicUseItemRound.empty()) {
        if (m_pServerFightData->bWin && !IsAllDie(false)) DebugCustom::LogError("IsServerWin, monster not alldie");
        return m_pServerFightData->bWin;
    }
    if (m_pServerFightData) return IsLocalWin();
    // Without a verdict the local result counts only when the fight is set to end locally.
    return m_eSFOverType == eSFWO_local && IsLocalWin();
}

void ServerFightMgrEx::SetOver(bool bWin) {
    // During a new simulation, or before the order was handed to the engine, an end is dropped, so
    // the fight cannot close on a result still being worked out.
    if (m_bReCalculate || !m_bSynAccackQueue) return;
    if (const auto& fight = GameLogicManager::GetInstance().m_Fight)
        fight->EndFlag(bWin ? eWinOrLos_Win : eWinOrLos_Los);
    GameLogicManager::GetInstance().CallBackByCountDown();
    DebugCustom::Log("server fightex over");
}

// Items are refused only once a checked fight of version 2 or above has run out of steps.
bool ServerFightMgrEx::CanUseItem() const { return !(m_nFightServerVer >= 2 && m_bCheckSucc && IsOver(false)); }

void ServerFightMgrEx::UseFightItem(int32_t nItemID) {
    // One item per round: a second use in a round replaces nothing.
    m_dicUseItemRound.emplace(FightVerifyMgr::GetInstance().GetFightRound(), nItemID);
    // A new simulation starts at once only with random values present and the check done.
    // Otherwise the item waits for VersifyFightData to pick it up.
    if (!m_lstFightRandMod.empty() && m_bCheckSucc) UF_Refresh();
    else m_bWaitRefreshUF = true;
}

void ServerFightMgrEx::GetUseFightItemList(std::vector<int32_t>* items, std::vector<int32_t>* rounds) const {
    // With no item used, the caller's lists keep what they held; otherwise both are refilled,
    // entry i of one belonging to entry i of the other.
    if (!items || !rounds || m_dicUseItemRound.empty()) return;
    items->clear();
    rounds->clear();
    for (const auto& [round, item] : m_dicUseItemRound) {
        rounds->push_back(round);
        items->push_back(item);
    }
}

bool ServerFightMgrEx::UF_TryUseItem(SVersifyFightData* pRecord, int32_t n) {
    // Uses are stored under the fight round, one ahead of the n asked for here: an item used in
    // round 3 is found for n = 2.
    const auto hit = m_dicUseItemRound.find(n + 1);
    return hit != m_dicUseItemRound.end() && UF_AddUseFightItem(pRecord, hit->second);
}

bool ServerFightMgrEx::UF_AddUseFightItem(SVersifyFightData* pRecord, int32_t nItemID) {
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(nItemID) : nullptr;
    if (!pRecord || !row) return false;
    auto step = std::make_shared<SVersifyFightDetail>();
    // The fight time must be at least 1 and the attack position other than 0, or IsOver and the
    // loops over the steps would take this step for the end of the fight.
    step->nFightTime = 1;
    step->nAttackPos = 99;
    step->bMyHero = true;
    step->nUseItemID = nItemID;
    pRecord->lstFightDetail.push_back(step);
    const std::vector<CharPtr>* side = nullptr;
    int32_t nStatusID = 0;
    // A row with both statuses affects the hero side alone.
    if (row->m_nAddMeStatus >= 1) {
        nStatusID = row->m_nAddMeStatus;
        side = &pRecord->lstHero;
    } else if (row->m_nAddTargetStatus >= 1) {
        nStatusID = row->m_nAddTargetStatus;
        side = &pRecord->lstMonster;
    } else {
        return false;
    }
    const CStatusTable* statuses = CStatusTable::Instance();
    const CStatusPair* status = statuses ? statuses->GetStatusPair(nStatusID) : nullptr;
    for (const CharPtr& c : *side) {
        if (!c || c->IsDied() || !status) continue;
        int32_t nPer = 0;
        // The first HP percentage entry decides; later ones of the same kind are not added.
        for (const auto& [kind, value] : status->GetLV2()) {
            if (kind != eFightingLV2_HPPer) continue;
            nPer = value._iVal();
            break;
        }
        // The change is per mille of the fighter's maximum, negated so that a heal is negative.
        // With 500 per mille, maximum 1000 and HP 700, v is -500 and HP stops at 1000, while the
        // result still carries the full -500.
        const float h = static_cast<float>(nPer) / GlobleConfig::m_fRate_Per_1000 * static_cast<float>(c->nMaxHP);
        const int32_t v = SaturatingFloatToInt32(-h);
        c->nHP = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(c->nHP) - v, 0, c->nMaxHP));
        auto r = std::make_shared<SVersifyFightResult>();
        r->nTargetPos = c->nPosition;
        r->nTargetValue = v;
        r->nTagHP = c->nHP;
        step->lstResult.push_back(r);
        if (v < 0) step->bJiaXue = true;
    }
    return true;
}

void ServerFightMgrEx::UF_CopyFightDataBegin() {
    m_pFightDataEx->SetDataEx(m_pFightData.get());
    // Same fighters, back at their start: slot 0, begin HP, no fight data or
    // statuses, timers at their initial values; no steps.
    m_pFightDataEx->Clear(false);
}

void ServerFightMgrEx::UF_Refresh() {
    // Set before the fight is rebuilt, so that SetOver stays blocked until UF_FinishReFight clears
    // it.
    m_bReCalculate = true;
    UF_CopyFightDataBegin();
    UF_ReAutoFight();
}

void ServerFightMgrEx::UF_ReAutoFight() {
    m_bReFight = true;
    m_pTmpFightData = m_pFightDataEx;
    CreateFightCoroutine();
}

void ServerFightMgrEx::UF_FinishReFight() {
    m_pFightData->SetDataEx(m_pTmpFightData.get());
    // Both flags must be cleared before the order is rebuilt: the new list holds the item steps,
    // and SynRoundHP would otherwise take them off the index as still missing.
    m_bReCalculate = false;
    m_bReFight = false;
    CheckFightAttackQueueEx();
}

std::vector<CAttTargetResult> ServerFightMgrEx::StepResults(const SVersifyFightDetail& step, int32_t nSrcHp) const {
    std::vector<CAttTargetResult> out;
    const uint64_t attacker = GetMemberID(step.nAttackPos);
    for (const auto& r : step.lstResult) {
        // Position 0 ends the results, while a position without a member is just passed over.
        if (!r || r->nTargetPos == 0) break;
        const uint64_t target = GetMemberID(r->nTargetPos);
        if (!target) continue;
        CAttTargetResult a;
        a.stTargetWho = target;
        a.stAttackerWho = attacker;
        // The value is split over the hits of the attack, and integer division drops the rest:
        // 1000 over 3 hits shows 333 each. nTagHp is still the HP after the whole step.
        a.stTagNum = step.nDamCount > 1 ? r->nTargetValue / step.nDamCount : r->nTargetValue;
        a.nTagHp = r->nTagHP;
        a.nSrcHp = nSrcHp;
        int16_t status = 0;
        // One outcome is shown, a miss before a critical hit before a block; the status bit of a
        // heal is added on top of it.
        if (r->bMiss != 0) status = eFIGHT_MISS;
        else if (r->bCriticalHit) status = eFIGHT_CRITICALHIT;
        else if (r->bWard != 0) status = eFIGHT_WARD;
        if (step.bJiaXue) status = static_cast<int16_t>(status | eFIGHT_STATUS);
        a.ucStatus = status;
        a.bTrickMiss = r->bMiss == 2;
        a.bTrickWard = r->bWard == 2;
        a.m_ustTrickID = r->ustTrickID;
        a.bIsStrike = r->bStrike;
        // Restore and reflect belong to the attacker once per step, so only the first result
        // handed out carries them. An nSrcHp of 500 with 40 restored and 15 reflected becomes 525
        // there, while later results keep 500.
        if (out.empty()) {
            if (step.nSrcHPRestore >= 1) {
                a.stSrcHPRestore = step.nSrcHPRestore;
                a.nSrcHp += step.nSrcHPRestore;
            }
            if (step.nSrcValue > 0) {
                a.stSrcNum = step.nSrcValue;
                a.nSrcHp -= step.nSrcValue;
            }
        }
        out.push_back(a);
    }
    return out;
}

std::string ServerFightMgrEx::MismatchReport() const {
    std::string out = "server fight report\n";
    if (m_pServerFightData)
        out += FormatComposite("server: key {0}, win {1}, rounds {2}\n",
                               {m_pServerFightData->lKey, m_pServerFightData->bWin, m_pServerFightData->nRounds});
    else out += "server: no result\n";
    out += FormatComposite("local: key {0}, win {1}, rounds {2}\n",
                           {m_pFightData->lKey, m_pFightData->bWin, m_nSumFightRound});
    out += "round | attacker | slot | target | value | flags | hp after | restore | reflect | cursor\n";
    const auto& steps = m_pFightData->lstFightDetail;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SVersifyFightDetail* s = steps[i].get();
        if (!s) continue;
        // A line is written per result, so a step without results does not appear in the report.
        for (const auto& r : s->lstResult) {
            if (!r) continue;
            const std::string flags = std::string(r->bMiss ? "M" : "-") + (r->bWard ? "B" : "-") +
                                      (r->bCriticalHit ? "C" : "-") + (r->bStrike ? "S" : "-");
            // The random cursor is recorded per step and repeated for each of its results; -1
            // means none was recorded for that step.
            const int32_t cursor = i < m_lstStepRandIndex.size() ? m_lstStepRandIndex[i] : -1;
            out += FormatComposite("{0} | {1} | {2} | {3} | {4} | {5} | {6} | {7} | {8} | {9}\n",
                                   {static_cast<int32_t>(i), s->nAttackPos, s->nSkillIndex, r->nTargetPos,
                                    r->nTargetValue, flags, r->nTagHP, s->nSrcHPRestore, s->nSrcValue, cursor});
        }
    }
    return out;
}

void ServerFightMgrEx::SkipAttack() {
    if (const auto& fight = GameLogicManager::GetInstance().m_Fight) fight->PopArenaAttack();
}

void ServerFightMgrEx::CheckSkipAttack() {
    // Once the replay has run out, the engine's queue is left alone.
    if (!IsOver(false)) SkipAttack();
}

}  // namespace tolvane
