/*
 * Prepares and starts a fight computed on the client, and times the wait for the server's verdict
 * on it. InitServerDataEx reads the version and the wait and over types, which steer nearly
 * everything after it; below version 2 the simulation and the waits stay off. AddMonster builds
 * the fighters, and CreateFightCoroutine runs AutoFight as a routine on the main UI. Update then
 * drives two separate timers, one from the fight's start and one after its end. ClearData resets
 * the whole state, while ClearData_Re keeps the fighters for another run.
 */
#include "battle/ServerFightMgrEx.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleNet.h"
#include "battle/FightVerifyMgr.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "frame/GameData.h"
#include "platform/Routine.h"
#include "tables/CCharModulusTable.h"
#include "ui/UIGameMainUI.h"

namespace tolvane {

namespace {
constexpr int32_t kTipUndecidedFight = 299;  // the data-error tip of a fight the server did not settle
}  // namespace

// A steady clock does not jump when the system time is changed. Its values mean something only as
// differences, as in GetFightRealTime.
int64_t ServerFightMgrEx::MillisecondClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// One whole run as a frame-driven routine. Starting it normally computes
// the fight at once; a record to fill whose own side is not armed yet (a
// unit with no skill in its first two slots, or none with one) gets one
// frame's grace first. The manager is asked for again after every wait.
platform::Routine AutoFightRoutine() {
    // With no record to fill there is nothing to compute; the routine lasts one frame and ends.
    if (!ServerFightMgrEx::Instance().m_pTmpFightData) {
        co_await platform::NextFrame{};
        co_return;
    }
    if (ServerFightMgrEx::Instance().AutoFightWaitsAFrame()) co_await platform::NextFrame{};
    ServerFightMgrEx::Instance().AutoFight();
    co_await platform::NextFrame{};
}

}  // namespace

void ServerFightMgrEx::CreateFightCoroutine() {
    // Looked up again whenever the held reference is empty, so a main UI that did not exist at an
    // earlier call can still be found.
    if (!m_pUI) {
        const auto& ui = GameData::GetInstance().GetGameMainUI();
        m_pUI = ui ? ui->GetComponent<UIGameMainUI>() : nullptr;
    }
    UIGameMainUI* host = m_pUI.Get();
    if (!host) {
        DebugCustom::LogError("CreateFightCoroutine, no main UI to run the fight on");
        return;
    }
    // The earlier run is stopped first, so that two routines do not fill the same manager.
    host->StopFightCoroutine();
    host->CreateFightCoroutine(AutoFightRoutine());
}

// Both records exist from the start because ClearData and AddSimFighter use them without a null
// check.
ServerFightMgrEx::ServerFightMgrEx()
    : m_pFightData(std::make_shared<SVersifyFightData>()), m_pFightDataEx(std::make_shared<SVersifyFightData>()) {}

// Reads up to four numbers in a fixed order. Writing the separator as a comma, "2,1,0,30" gives
// version 2, wait type 1, over type 0 and connect rate 30. A shorter text leaves the remaining
// members as they were, and anything after the fourth field is ignored. A bad field stops the
// reading, but the fields before it have already been stored.
void ServerFightMgrEx::InitServerDataEx(std::string_view text) {
    if (text.empty()) return;
    const char split = GlobleConfig::m_cSplitSymbol_Part;
    int32_t field = 0;
    std::size_t begin = 0;
    while (field < 4 && begin <= text.size()) {
        // find returns npos for the last field, and min turns that into the text's end; begin then
        // becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find(split, begin), text.size());
        int32_t value = 0;
        if (!TryParseInt32(text.substr(begin, end - begin), value)) {
            DebugCustom::LogError(FormatComposite("InitServerDataEx, bad field {0}: {1}", {field, std::string(text)}));
            return;
        }
        switch (field) {
            case 0: m_nFightServerVer = value; break;
            case 1: m_eSFWaitType = static_cast<E_ServerFightWaitType>(value); break;
            case 2: m_eSFOverType = static_cast<E_ServerFightOverType>(value); break;
            default: m_nSameActSkillConnectRate = value; break;
        }
        ++field;
        begin = end + 1;
    }
}

bool ServerFightMgrEx::AutoFightWaitsAFrame() const {
    if (!m_pTmpFightData) return false;
    const auto& heroes = m_pTmpFightData->lstHero;
    const auto armed = [](const CharPtr& c) { return c && (c->lstSkillID[0] > 0 || c->lstSkillID[1] > 0); };
    // all_of is true for an empty list, so any_of is there to make an empty list wait too. With
    // heroes whose first two skills are {5, 0} and {0, 0}, the second is unarmed and the run waits
    // a frame.
    return !std::all_of(heroes.begin(), heroes.end(), armed) || !std::any_of(heroes.begin(), heroes.end(), armed);
}

bool ServerFightMgrEx::IsReady() const { return m_pFightData && m_pFightData->bCanFight && m_bSetAccackQueue; }

E_ServerFightType ServerFightMgrEx::GetServerFightState() const {
    if (m_nFightServerVer < 2) return eSF_no;
    return IsReady() ? eSF_ok : eSF_wait;
}

int32_t ServerFightMgrEx::GetNeedWaitLv() const {
    // 0 means no wait is needed, either because the version has no such fight or because the
    // result is ready.
    if (m_nFightServerVer <= 1 || IsReady()) return 0;
    return m_eSFWaitType;
}

int64_t ServerFightMgrEx::GetServerFightKey() const {
    return m_nFightServerVer > 1 && m_pServerFightData ? m_pServerFightData->lKey : 0;
}

int64_t ServerFightMgrEx::GetFightRealTime() const {
    // A start time below 1 means the fight has not been started, and -1 sets that apart from a
    // real elapsed time of 0.
    if (m_lStartFightTime < 1) return -1;
    return MillisecondClock() - m_lStartFightTime;
}

void ServerFightMgrEx::ClearData() {
    m_nRandIndex = 0;
    m_lStartFightTime = 0;
    m_pFightData->Clear(true);
    m_pFightDataEx->Clear(true);
    m_pTmpFightData.reset();
    m_lstAllList.clear();
    m_lstFightRandMod.clear();
    m_dicMemberID.clear();
    m_dicUseItemRound.clear();
    m_dicDieHero.clear();
    m_pServerFightData.reset();
    m_pStrikeTarget.reset();
    m_nSumFightRound = 0;
    m_nFightIndex = -1;
    m_bNeedWaitAtuoFight = m_bNeedStrike = m_bCheckSucc = m_bSetAccackQueue = m_bSynAccackQueue = false;
    m_bReCalculate = m_bReFight = m_bWaitRefreshUF = false;
    // A negative value switches the verdict timer off; 0 or more means it is running.
    m_fVerdictWaitTime = -1.0f;
    m_strUndecided.clear();
    m_lstHero.clear();
    m_lstMonster.clear();
    ClearFightMonsterInfo();
    ClearFightTime();
}

// Resets for a second run of the same fight. Unlike ClearData it keeps m_lstAllList, the position
// map, the temporary record, the server's data, the start time and the verdict timer, so units
// need not be added again.
void ServerFightMgrEx::ClearData_Re() {
    m_nRandIndex = 0;
    m_pFightData->Clear(false);
    m_pFightDataEx->Clear(true);
    m_lstFightRandMod.clear();
    // The list is not cleared here, so this asks whether there are fighters left to compute the
    // run with.
    m_bNeedWaitAtuoFight = !m_lstAllList.empty();
    m_pStrikeTarget.reset();
    m_nSumFightRound = 0;
    m_nFightIndex = -1;
    m_bNeedStrike = m_bCheckSucc = m_bSetAccackQueue = m_bSynAccackQueue = false;
    m_bReCalculate = m_bReFight = m_bWaitRefreshUF = false;
}

// The first id at a position stays. AddMonster uses the false result to avoid simulating a second
// unit on the same position.
bool ServerFightMgrEx::AddTeamMember(int32_t nPosition, uint64_t uId) {
    if (m_dicMemberID.contains(nPosition)) return false;
    m_dicMemberID.emplace(nPosition, uId);
    return true;
}

uint64_t ServerFightMgrEx::GetMemberID(int32_t nPosition) const {
    const auto hit = m_dicMemberID.find(nPosition);
    return hit == m_dicMemberID.end() ? 0 : hit->second;
}

void ServerFightMgrEx::AddMonster(const CharPtr& pFighter, bool bMy,
                                  const std::shared_ptr<IBattleCreature>& pCreature) {
    if (!pFighter) return;
    // The recorder's hand-over list, kept at every version.
    (bMy ? m_lstHero : m_lstMonster).push_back(pFighter);
    // Below version 2, or without a creature, the unit is only handed over and does not enter the
    // simulation.
    if (!pCreature || m_nFightServerVer < 2) return;
    AddFightMonsterInfo(pCreature.get());
    if (!AddTeamMember(pFighter->nPosition, pCreature->GetBattleID())) return;
    // The simulation works on a separate object filled from pFighter, while pFighter itself is
    // what went into the hand-over list.
    auto fighter = std::make_shared<SVersifyFightCharData>();
    fighter->SetData(pFighter.get());
    // Has to follow SetData, which supplies the HP that is kept here as the starting value.
    fighter->nBeginHP = fighter->nHP;
    fighter->formulardata = std::make_shared<CFormularData>();
    if (const CFormularData* source = pCreature->GetFormularData()) fighter->formulardata->InitFightData(*source);
    CheckRectifyCharSkillData(*fighter, bMy, pCreature->GetHeroMonsterID());
    InitFighterSkills(*fighter, bMy, *pCreature);
    // Runs after the skill set-up because it reads vSkillTime; slots without a skill id are passed
    // over and their entry is not dereferenced.
    for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (fighter->lstSkillID[s] > 0)
            AddFightMonsterTime(pCreature->GetBattleID(), fighter->nPosition, slot,
                                fighter->vSkillTime[s]->nInitCDTime);
    }
    AddSimFighter(fighter, bMy);
}

void ServerFightMgrEx::AddSimFighter(const CharPtr& pFighter, bool bMy) {
    if (!pFighter) return;
    (bMy ? m_pFightData->lstHero : m_pFightData->lstMonster).push_back(pFighter);
    // Both lists share the same object, so a change made through one is seen through the other.
    m_lstAllList.push_back(pFighter);
}

// Shortens a skill's cooldown by the hero's speed. Speed 1000000 gives 1 to the power 0.6, so s is
// 0.5 and a skill speed of 2.0 becomes 1.0; at 500000, s is about 0.33 and it becomes about 1.34.
// A speed below 1 leaves the cooldown uncut. The result is scaled by m_fRate_Per_1000 and rounded
// half to even.
int32_t ServerFightMgrEx::HeroSkillCDTime(float fHeroSpeed, float fSkillSpeed) {
    float s = 0.0f;
    if (fHeroSpeed >= 1.0f) s = 0.5f * static_cast<float>(std::pow(static_cast<double>(fHeroSpeed / 1000000.0f), 0.6));
    const float speed = s > 0.0f ? fSkillSpeed * (1.0f - s) : fSkillSpeed;
    return RoundHalfEvenToInt32(speed * GlobleConfig::m_fRate_Per_1000);
}

bool ServerFightMgrEx::CanSendWin() {
    if (m_nFightServerVer <= 1 || IsReady() || m_eSFOverType != eSFWO_WaitTen) return true;
    // Arms the countdown in Update, which calls OverWait when it runs out. Another call while
    // still waiting starts the five seconds again.
    m_fOverWaitTime = 5.0f;
    return false;
}

void ServerFightMgrEx::Update(float fTime, float fElapsed) {
    (void)fTime;
    if (m_fVerdictWaitTime >= 0.0f) {
        // The timer stops once the server's data is there, or when the version or the local over
        // type makes a verdict unnecessary.
        if (m_pServerFightData || m_nFightServerVer < 2 || m_eSFOverType == eSFWO_local) {
            m_fVerdictWaitTime = -1.0f;
        } else {
            // Counted up to the mark only: past it the fight waits on, and
            // its end gives it up when the verdict has still not come.
            if (m_fVerdictWaitTime < kVerdictWaitSeconds) {
                // Time is added only below the mark, so the mark is crossed once and the warning
                // is logged once per wait.
                m_fVerdictWaitTime += fElapsed;
                if (m_fVerdictWaitTime >= kVerdictWaitSeconds)
                    DebugCustom::LogWarning("server fight: its verdict (1393) has not come within " +
                                            IntToString(static_cast<int32_t>(kVerdictWaitSeconds)) +
                                            " s of the fight's start; the fight goes on until it comes");
            }
        }
    }
    // Once the result is ready the countdown is no longer driven, so OverWait is not called from
    // here.
    if (m_nFightServerVer < 2 || IsReady() || m_eSFOverType != eSFWO_WaitTen) return;
    if (!(m_fOverWaitTime > 0.0f)) return;
    m_fOverWaitTime -= fElapsed;
    if (m_fOverWaitTime <= 0.0f) {
        m_fOverWaitTime = 0.0f;
        OverWait();
    }
}

void ServerFightMgrEx::Undecided(const std::string& strCause) {
    // Only the first cause is kept; later calls return here, so the player sees the tip once.
    if (IsUndecided() || m_nFightServerVer < 2) return;
    // Stopped before the over type is looked at, so the timer ends for a local result as well.
    m_fVerdictWaitTime = -1.0f;
    if (m_eSFOverType == eSFWO_local) {
        DebugCustom::LogWarning("server fight: " + strCause + "; the local result stands");
        return;
    }
    m_strUndecided = strCause;
    DebugCustom::LogError("server fight undecided: " + strCause + "; the fight ends without a result");
    common_net::ShowTip(kTipUndecidedFight);
}

void ServerFightMgrEx::VerdictAtEnd() {
    // Over type wait-ten gives the verdict its own wait past the end
    // (CanSendWin); the local type needs none.
    if (m_fVerdictWaitTime < 0.0f || m_pServerFightData || m_nFightServerVer < 2 || m_eSFOverType != eSFWO_normal)
        return;
    Undecided("its verdict (1393) had not come when the fight ended");
}

void ServerFightMgrEx::OverWait() { DoneBattleNet::Instance().ReqFightVerify_v2(true); }

// An override wins whenever it is set, even if it holds no values. Otherwise row 2 of the table is
// used, and a missing table or row gives an empty list.
std::vector<float> ServerFightMgrEx::LookUpMods() const {
    if (m_lstModsOverride) return *m_lstModsOverride;
    const CCharModulusTable* table = CCharModulusTable::Instance();
    const CCharModulusPair* row = table ? table->GetCharModulusPair(2) : nullptr;
    return row ? row->GetMods() : std::vector<float>{};
}

template class StaticInstance<ServerFightMgrEx>;

}  // namespace tolvane
