#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/FightMonsterRecords.h"
#include "battle/FightVerifyRecords.h"
#include "battle/IBattleCreature.h"
#include "core/GlobleConfig.h"
#include "core/Singleton.h"
#include "fight/AttackResult.h"
#include "fight/CTimeManger.h"
#include "messages/FightRecords.h"
#include "platform/ComponentRef.h"

namespace tolvane {

class UIGameMainUI;

enum E_ServerFightType : int32_t { eSF_normal = 0, eSF_no = 1, eSF_wait = 2, eSF_ok = 3, eSF_max = 4 };
enum E_ServerFightWaitType : int32_t { eSFW_normal = 0, eSFW_AllMiss = 1, eSFW_MinRand = 2, eSFW_max = 3 };
enum E_ServerFightOverType : int32_t { eSFWO_normal = 0, eSFWO_WaitTen = 1, eSFWO_local = 2, eSFWO_max = 3 };

// The manager of version-2 server fights. The server decides such a fight
// and sends its random values with its result (key, win flag, rounds); the
// client recomputes the whole fight from those values, so every random
// decision falls the way it fell on the server, checks its outcome against
// the server's and replays the steps on the field. Below version 2 the
// manager stays inert.
//
// The simulation's arithmetic is single precision in the order the server
// uses; squares are taken in double and narrowed, powers in double;
// float-to-int conversions truncate (saturating) except where a rounding
// half to even is named. Every listed draw moves the random cursor, used or
// not.
class ServerFightMgrEx : public StaticInstance<ServerFightMgrEx> {
public:
    using CharPtr = std::shared_ptr<SVersifyFightCharData>;
    using DataPtr = std::shared_ptr<SVersifyFightData>;
    using Mods = std::span<const float>;
    using FightTimePtr = std::shared_ptr<CFightMonsterFightTime>;

    static ServerFightMgrEx& Instance() { return GetInstance(); }

    ServerFightMgrEx();

    // ---- Settings, state and clearing ------------------------------------
    // "version|wait|over|connect rate"; the fields before a bad one stay.
    void InitServerDataEx(std::string_view text);
    int32_t GetFightServerVer() const { return m_nFightServerVer; }
    bool IsReady() const;
    bool IsCanServerFight() const { return IsReady() && m_nFightServerVer >= 2; }
    E_ServerFightType GetServerFightState() const;
    bool IsNeedWait() const { return m_nFightServerVer >= 2 && !IsReady(); }
    int32_t GetNeedWaitLv() const;
    int64_t GetServerFightKey() const;
    int32_t GetServerFightRound() const { return m_nSumFightRound; }
    int64_t GetFightRealTime() const;
    bool IsNeedStrike() const { return m_bNeedStrike; }
    void IsNeedStrike(bool b) { m_bNeedStrike = b; }

    void ClearData();
    void ClearData_Re();
    void ClearStrike() { m_pStrikeTarget.reset(); }

    // ---- What an attack asks of the current step ----
    // The step this attacker plays next asks for a double hit; a step of
    // another creature in between is passed over.
    bool NeedDoubleHit(const IBattleCreature* pAttacker);
    // At a hit point of a replayed attack: moves the cursor to the
    // attacker's step and fills the results the attack shows. False leaves
    // the hit to the local rules (not replaying, the attacker out of step
    // with the list, no skill row).
    bool GetServerFightData(IBattleCreature* pAttacker, std::vector<CAttTargetResult>& results);
    // After every hit point: once compared, the end of the steps ends the
    // fight with the server's verdict.
    void CheckOver();
    void ClearFightMonsterInfo() { m_dicFightMonsterInfo.clear(); }
    void ClearFightTime() { m_lstFightTime.clear(); }

    // ---- Line-up and fighters ---------------------------------------------
    bool AddTeamMember(int32_t nPosition, uint64_t uId);
    uint64_t GetMemberID(int32_t nPosition) const;
    void DelTeamMember(int32_t) {}
    // A fighter the recorder has just recorded, with its creature.
    void AddMonster(const CharPtr& pFighter, bool bMy, const std::shared_ptr<IBattleCreature>& pCreature);
    // A simulation fighter built by hand (tests, tools): both lists, no
    // creature, no tables.
    void AddSimFighter(const CharPtr& pFighter, bool bMy);
    // The skill ids, levels and intervals of a new fighter's three slots:
    // an own hero unit's selected skills, a monster's row skills.
    static void InitFighterSkills(SVersifyFightCharData& fighter, bool bMy, const IBattleCreature& creature);
    // The skill data of the three slots, completed from the skill rows of
    // the slot's attack skill, the inner and the movement skill.
    static void CheckRectifyCharSkillData(SVersifyFightCharData& fighter, bool bMy, int64_t lHeroOnlyID);
    static void CheckRectifyCharSkillDataByType(SVersifyFightCharData& fighter, CSkillData& data, int32_t nSlot,
                                                bool bMy, int64_t lHeroOnlyID);
    static void CheckRectifyCharSkillDataByID(CSkillData& data, int64_t lSkillID, int32_t nLevel);
    // The interval of an own-side skill slot from the hero's speed and the
    // skill's speed, in whole milliseconds (halves to even).
    static int32_t HeroSkillCDTime(float fHeroSpeed, float fSkillSpeed);

    // ---- Wait-for-result timer ---------------------------------------------
    bool CanSendWin();
    void Update(float fTime, float fElapsed);

    // ---- A fight the server did not decide -----------------------------
    // Game seconds after its start past which a server-decided fight's
    // verdict is late: the late one is logged once, and the fight goes on
    // under the local rules until the verdict comes, which then takes the
    // replay over from the round already played.
    static constexpr float kVerdictWaitSeconds = 10.0f;
    // A server-decided fight without a readable verdict cannot be settled
    // here: an unreadable verdict gives it up at once, a missing one when the
    // fight ends (VerdictAtEnd, over type normal; wait-ten waits on for it
    // past the end). A fight given up is logged with its cause
    // and shows the data-error tip; when it ends the player goes back to the
    // map without a result shown or reported, and a verdict coming later
    // changes nothing. The session goes on: only the server stops it. Where
    // the server lets the local result stand (over type eSFWO_local) nothing
    // is given up: the fight is decided by its local run, or by the verdict
    // whenever it comes. Once per fight.
    void Undecided(const std::string& strCause);
    // The fight has ended: a server-decided fight still waiting for its
    // verdict is given up.
    void VerdictAtEnd();
    bool IsUndecided() const { return !m_strUndecided.empty(); }
    // Why the fight was given up; empty while it is not.
    const std::string& UndecidedCause() const { return m_strUndecided; }

    // ---- Simulation --------------------------------------------------------
    // Every fighter has loaded.
    void SetStartFight();
    // The server's random values: stops at the first -1, at most 100.
    void InitFightRandMod(const std::vector<int32_t>* values);
    void SimulationFight();
    void CreateFightCoroutine();
    // One whole run over m_pTmpFightData.
    void AutoFight();
    // The record to fill has an own-side unit without a skill in its first
    // two slots, or no unit with one: the routine waits a frame first.
    bool AutoFightWaitsAFrame() const;
    // A run draws a few times for every hit, so the draw is in the header.
    int32_t GetFightRandMod(bool b100, int32_t nMax = 0, bool bLog = false) {
        (void)bLog;
        int32_t v = 0;
        if (m_nRunDraws > 0) {
            // A cursor past the values, or below 0 (a large one as unsigned),
            // starts again at the first.
            auto i = static_cast<uint32_t>(m_nRandIndex);
            if (i >= m_nRunDraws) i = 0;
            v = m_runDraws[i][b100 ? 1 : 0];
            m_nRandIndex = static_cast<int32_t>(i + 1);
        } else {
            if (m_lstFightRandMod.empty()) return 0;
            if (m_nRandIndex < 0 || m_nRandIndex >= static_cast<int32_t>(m_lstFightRandMod.size())) m_nRandIndex = 0;
            v = m_lstFightRandMod[static_cast<std::size_t>(m_nRandIndex)];
            ++m_nRandIndex;
            if (b100) v = PercentOf(v);
        }
        if (nMax >= 1) v %= nMax;
        return v;
    }
    void SortList();
    bool CheckCharSkill(int64_t lSkillID, bool& bJiaXue, bool& bMuchAtt, int32_t& nDamCount, bool bLog);
    bool FindServerFightTarget(SVersifyFightCharData* pAttacker, CharPtr& pTarget, const std::vector<CharPtr>* lstOpp,
                               SVersifyFightDetail* pStep, std::vector<CharPtr>& lstTarget, bool bMuchAtt,
                               bool bJiaXueSkill);
    bool CanDoubleHit(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget, Mods m, bool bLog);
    bool CanFanJi(const SVersifyFightCharData* pDefender, const SVersifyFightCharData* pAttacker, Mods m, bool bLog);
    CharPtr GetServerFightAttack(bool bLog, int32_t nCurFightTime, int32_t& nSlot);
    bool BalanceServerFight(const CharPtr& pAttacker, const std::vector<CharPtr>* lstOpp, SVersifyFightData* pRecord,
                            SVersifyFightDetail* pStep, CharPtr& pTarget, int32_t nDamCount, bool bMuchAtt,
                            bool bJiaXueSkill, bool bNeedFightTarget, bool bPaTa, int32_t& nTargetPos, bool bLog,
                            Mods m);
    // The targets of one attack, in result order.
    using Targets = std::span<SVersifyFightCharData* const>;
    void OnceCalcByServerFight(SVersifyFightCharData* pAttacker, Targets lstTarget, SVersifyFightDetail* pStep,
                               bool bJiaXue, bool bIsMutAtt, bool bLog, Mods m);
    void ProcessEquipSpeAttrState(SVersifyFightCharData* pAttacker, Targets lstTarget, SVersifyFightDetail* pStep,
                                  bool bLog);
    void BalanceStateCount(SVersifyFightCharData* pAttacker, bool bLog);
    void BalanceSpeedStateCount(SVersifyFightCharData* pAttacker, bool bLog);
    void BalanceSpeAttrZhongDu(SVersifyFightData* pRecord, bool bLog);
    bool CheckServerFightOver(const std::vector<CharPtr>* lstHero, const std::vector<CharPtr>* lstMonster, bool& bWin);
    static void SwapAttack(CharPtr& a, CharPtr& b) { std::swap(a, b); }

    // ---- Formulas of one target ----------------------------------------
    bool BalanceMiss_World(SVersifyFightCharData* pAttacker, SVersifyFightCharData* pTarget,
                           SVersifyFightResult& result, Mods m, bool bLog);
    void BalanceDamage_World(SVersifyFightCharData* pAttacker, SVersifyFightCharData* pTarget,
                             SVersifyFightDetail& step, SVersifyFightResult& result, Mods m, bool bJiaXue,
                             bool bIsMutAtt, bool bLog);
    static float FormularHit_World(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget, Mods m,
                                   bool bLog);
    static float FormularDamage_World(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget,
                                      Mods m, bool bLog);
    static float FormularStrike_World(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget,
                                      Mods m, int32_t nFuDongMod);
    static float FormularTargetGeDang_World(const SVersifyFightCharData* pAttacker,
                                            const SVersifyFightCharData* pTarget, Mods m, bool bLog);
    static float FormularCritical_World(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget,
                                        Mods m, bool bLog);
    // What a hit of one fighter on another decides from their current slots
    // alone is remembered per pair through a run over nFighters numbered
    // fighters, under the run's mods.
    static void BeginHitPairs(std::size_t nFighters, Mods m);
    static void EndHitPairs();
    // The follow-up chances after an attacker's hit on a target, in per
    // mille: the target's counter-attack before any dodge bonus, the
    // attacker's second hit.
    struct FollowUpChances {
        int32_t strikeBack = 0;
        int32_t doubleHit = 0;
    };
    static FollowUpChances FollowUpChancesOf(const SVersifyFightCharData& a, const SVersifyFightCharData& t, Mods m);
    int32_t CalcAbsorbRestoreHP_World(const SVersifyFightCharData* pAttacker, float fDamage, bool bLog);
    static int32_t CalcDamageReflectedRatio_World(const SVersifyFightCharData* pTarget, float fDamage);
    static float FormularPoJi_World(const SVersifyFightCharData* pAttacker, const SVersifyFightCharData* pTarget,
                                    Mods m);
    void ProcessSkillSpeAttr_ByServerFight(SVersifyFightCharData* pAttacker, const std::vector<CharPtr>* lstOpp,
                                           const SVersifyFightDetail* pStep);

    // ---- Timing records and forecast --------------------------------------
    void AddFightMonsterTime(uint64_t uId, int32_t nPosition, int32_t nSlot, int32_t nCD);
    void AddBattleTime(uint64_t uId, int32_t nSlot);
    void SetFightTimeDie(uint64_t uId);
    // The next three attackers, next first; the arguments are not used.
    std::vector<uint64_t> GetNextAttackList(uint64_t uId = 0, int32_t nSlot = 0);
    void UpdateMonsterFightTime();
    // The replayed step at the cursor; null outside the list.
    SVersifyFightDetail* GetFightDetail(bool bNext = false, bool bLast = false) const;

    // ---- Verification and replay -------------------------------------------
    // The server's verdict; the same key twice is applied once.
    bool SetServerFightData_v2(const SServerFightData_v2* data);
    void VersifyFightData();
    bool GetAttackQueue(CTimeManger::AttackQueue& queue, int32_t nStartRound);
    void CheckFightAttackQueueEx();
    void SynRoundHP(int32_t n);
    bool IsOver(bool bCheckNext) const;

    // ---- What a fighter asks when its attack ends and when it dies ----
    // The next step is this attacker's again, at the same target first.
    bool CheckNextAttack(int32_t nAttackPos, int32_t nTargetPos) const;
    // An own hero unit died in the fight: its only id and roster HP, once.
    void AddDieHero(int64_t lOnlyID);
    // On entering a fight map: every recorded hero unit still dead in the
    // roster is back in the fight with its recorded HP; the record empties.
    void CheckDieHero();
    bool CheckAttack(int32_t nPosition, bool bNext);
    bool IsAllDie(bool bMy) const;
    bool IsLocalWin() const;
    bool IsServerWin() const;
    void SetOver(bool bWin);
    void SetOverEx() { SetOver(IsServerWin()); }
    bool CanUseItem() const;
    // An item used at round n + 1 becomes an item step of the record.
    bool UF_TryUseItem(SVersifyFightData* pRecord, int32_t n);
    // The item step: position 99, the item's status effect on every living
    // fighter of its side. False without a record, an item row or a status.
    bool UF_AddUseFightItem(SVersifyFightData* pRecord, int32_t nItemID);
    // Re-simulates the whole fight with the items on the working copy.
    void UF_Refresh();
    void UF_ReAutoFight();
    void UF_CopyFightDataBegin();
    // A fight item used during the replay, under the fight engine's round.
    void UseFightItem(int32_t nItemID);
    // The recorded rounds and item ids, when both lists are given and items
    // were used.
    void GetUseFightItemList(std::vector<int32_t>* items, std::vector<int32_t>* rounds) const;
    // The shown results of one replayed step for an attacker at nSrcHp.
    std::vector<CAttTargetResult> StepResults(const SVersifyFightDetail& step, int32_t nSrcHp) const;
    // Drops the fight engine's queued attack, so the replay moves past a
    // turn that cannot be played; CheckSkipAttack only while steps remain.
    void SkipAttack();
    void CheckSkipAttack();

    // ---- Reports -----------------------------------------------------------
    // The server's and the local key, win and rounds, then the local steps
    // as a table: what a mismatch needs to be read.
    std::string MismatchReport() const;

    // Fields, in the order the server fight keeps them.
    int32_t m_nFightServerVer = 1;
    E_ServerFightWaitType m_eSFWaitType = eSFW_normal;
    E_ServerFightOverType m_eSFOverType = eSFWO_normal;
    int32_t m_nSameActSkillConnectRate = 10;
    std::optional<SServerFightData_v2> m_pServerFightData;
    std::vector<int32_t> m_lstFightRandMod;
    int32_t m_nRandIndex = 0;
    // Where the end test last found a standing fighter of each side.
    std::size_t m_nStandingHero = 0;
    std::size_t m_nStandingMonster = 0;
    DataPtr m_pFightData;
    DataPtr m_pFightDataEx;
    DataPtr m_pTmpFightData;
    int64_t m_lStartFightTime = 0;
    std::vector<CharPtr> m_lstAllList;
    int32_t m_nSumFightRound = 0;
    std::map<int32_t, uint64_t> m_dicMemberID;
    int32_t m_nFightIndex = -1;
    std::weak_ptr<IBattleCreature> m_pStrikeTarget;
    bool m_bNeedStrike = false;
    bool m_bNeedWaitAtuoFight = false;
    bool m_bCheckSucc = false;
    bool m_bSetAccackQueue = false;
    bool m_bSynAccackQueue = false;
    float m_fOverWaitTime = 0.0f;
    // Game seconds the started fight has waited for the verdict; below 0
    // while it is not waiting.
    float m_fVerdictWaitTime = -1.0f;
    std::string m_strUndecided;
    std::map<int32_t, int32_t> m_dicUseItemRound;
    bool m_bReCalculate = false;
    bool m_bReFight = false;
    bool m_bWaitRefreshUF = false;
    // Hero units that died in the fight, with their roster HP when they
    // did; a new fight's set-up forgets them, so they stay dead in it.
    std::map<int64_t, int32_t> m_dicDieHero;
    std::map<uint64_t, std::shared_ptr<CFightMonsterInfo>> m_dicFightMonsterInfo;
    std::vector<FightTimePtr> m_lstFightTime;
    std::map<uint64_t, std::vector<int32_t>> m_dicStartFightState;
    // The main UI component that runs the simulation routine, found once.
    platform::ComponentRef<UIGameMainUI> m_pUI;

    // The modifier row a run uses; tests and tools may set it in place of
    // the table's row 2.
    std::optional<std::vector<float>> m_lstModsOverride;

    // A cart, tournament or arena fight: the replays show it.
    bool m_bArenaKind = false;
    // Rounds the fight engine had played when the order was handed over.
    int32_t m_nStartRound = 0;
    std::map<int32_t, SynHPData> m_dicSynHP;
    // The random cursor after each step of the last run, for the reports.
    std::vector<int32_t> m_lstStepRandIndex;

    // Kept for the recorder's callers.
    std::vector<CharPtr> m_lstHero;
    std::vector<CharPtr> m_lstMonster;

    // ---- Display records of the fighters (ServerFightMgrExRegistration.cpp) ----
    // Once per creature id: the record the creature fills, kept under its id.
    void AddFightMonsterInfo(const IBattleCreature* pCreature);
    // None for id 0, an empty map or an unknown id.
    std::shared_ptr<CFightMonsterInfo> GetFightMonsterInfo(uint64_t uId) const;

private:
    // A percent draw's remainder keeps the sign of the value, as the
    // server's does; the usual divisor is a constant the compiler divides by
    // without a division instruction.
    static int32_t PercentOf(int32_t v) {
        const auto d = static_cast<int32_t>(GlobleConfig::m_fRate_Per_100);
        return d == 100 ? v % 100 : v % d;
    }
    // A run draws over a thousand times from its hundred values: while it
    // runs each value stands next to its percent remainder, found once, and
    // a draw is a single read.
    void BeginRunDraws();
    void EndRunDraws() { m_nRunDraws = 0; }

    std::vector<std::array<int32_t, 2>> m_runDraws;  // each value and its percent remainder
    uint32_t m_nRunDraws = 0;                        // how many of them serve the run under way; 0 outside one

    std::vector<float> LookUpMods() const;
    void OverWait();
    void UF_FinishReFight();
    static int64_t MillisecondClock();
};

extern template class StaticInstance<ServerFightMgrEx>;

}  // namespace tolvane
