// The local run of a server-seeded fight: who attacks when, whom, with which
// skill, counter-attacks and double hits, poison and status counters, and
// the end test. Every random decision takes the next server value.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleNet.h"
#include "battle/ServerFightMgrEx.h"
#include "battle/ServerFightMgrExHit.h"
#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "frame/GameMain.h"
#include "platform/Prefetch.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"

namespace tolvane {

namespace {

using CharPtr = ServerFightMgrEx::CharPtr;

using server_fight_hit::Other;

const CSkillPair* LookUpSkillRow(int64_t lSkillID, const CCustomSkill*& custom) {
    custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
    const CSkillTable* table = CSkillTable::Instance();
    if (!table) return nullptr;
    const int64_t row = custom ? custom->nSkillIcon : lSkillID;
    return table->GetSkillPair(static_cast<int32_t>(row));
}

// What a skill is for the simulation: its row (the icon skill's for a
// player-made skill), the player-made skill, and the kinds read from them.
struct SkillKinds {
    const CSkillPair* row = nullptr;
    const CCustomSkill* custom = nullptr;
    int32_t childType = 0;
    int32_t objectType = 0;
    bool bKinds = false;  // the two kinds are read

    void ReadKinds() {
        if (bKinds || !row) return;
        childType = custom ? custom->nChildType : CSkillTable::GetChildType(row->m_strChildType);
        objectType = custom ? custom->nSkillObjectType : CSkillTable::GetSkilObjectType(row->m_strSkilObjectType);
        bKinds = true;
    }
};

// A run asks for the rows of its fighters' few skills a few hundred times,
// and no table or custom skill changes while it runs. During a run the
// answers, and the kinds read from a row's texts, are remembered per skill
// id; outside one every call looks up.
class RunSkillRows {
public:
    void Begin() {
        m_rows.clear();
        m_bOn = true;
    }
    void End() { m_bOn = false; }
    // The skill; with bKinds its kinds are read too. Outside a run the
    // answer lasts until the next call.
    SkillKinds& Get(int64_t lSkillID, bool bKinds) {
        SkillKinds& skill = m_bOn ? Remembered(lSkillID) : Fresh(lSkillID);
        if (bKinds) skill.ReadKinds();
        return skill;
    }

private:
    struct Entry {
        int64_t id = 0;
        SkillKinds skill;
    };
    SkillKinds& Remembered(int64_t lSkillID) {
        for (Entry& e : m_rows)
            if (e.id == lSkillID) return e.skill;
        Entry& e = m_rows.emplace_back();
        e.id = lSkillID;
        e.skill.row = LookUpSkillRow(lSkillID, e.skill.custom);
        return e.skill;
    }
    SkillKinds& Fresh(int64_t lSkillID) {
        m_fresh = SkillKinds{};
        m_fresh.row = LookUpSkillRow(lSkillID, m_fresh.custom);
        return m_fresh;
    }

    std::vector<Entry> m_rows;
    SkillKinds m_fresh;
    bool m_bOn = false;
};

RunSkillRows& SkillRows() {
    thread_local RunSkillRows rows;
    return rows;
}

// The attack clocks of the fighters, in list order and then slot order: the
// next attacker is the first clock due soonest. Through a run the fighters'
// clock objects stay the same (a clock made during a run starts at 0 and
// never comes due) and the list does not change, so the list made at the
// run's start serves every pass of it. Only the clock that comes due moves:
// a clock below 1 ms (a slot without a skill, or one whose time ran out of
// range) never comes due again and is left out, and the others are kept in
// a heap by when they come due, each with its time as last read, so the
// pick is the one on top and only the clock picked last is read again and
// sinks to its new place.
class AttackClocks {
public:
    struct Clock {
        const SFightSkillTime* time = nullptr;
        const CharPtr* fighter = nullptr;
        SVersifyFightCharData* c = nullptr;  // the handle's, read once
        CCharOtherData* other = nullptr;     // the fighter's, read once
        int32_t slot = 0;
        // Whether the slot's skill strikes from afar, which no counter-attack
        // answers: 1 or 0 once asked, -1 before. The slot's skill and its
        // row stay as they are through a run.
        mutable int8_t nFromAfar = -1;
    };

    // For a run: the list is made once and serves every pass until End.
    void Begin(const std::vector<CharPtr>& fighters) {
        Fill(fighters);
        m_bRun = true;
    }
    void End() { m_bRun = false; }
    // Outside a run the list is made again for every question.
    const Clock* Next(const std::vector<CharPtr>& fighters) {
        if (!m_bRun) Fill(fighters);
        return Soonest();
    }

private:
    // A clock's place in the order: its time (1 or more) in the high half,
    // its place in the list in the low half, so that a tie goes to the
    // earlier clock.
    static uint64_t Key(int32_t nTime, std::size_t nClock) {
        return static_cast<uint64_t>(static_cast<uint32_t>(nTime)) << 32 | static_cast<uint32_t>(nClock);
    }
    static std::size_t ClockOf(uint64_t key) { return static_cast<uint32_t>(key); }

    void Fill(const std::vector<CharPtr>& fighters) {
        m_clocks.clear();
        m_due.clear();
        m_bHandedOut = false;
        for (const CharPtr& c : fighters) {
            if (!c) continue;
            for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot)
                if (const auto& time = c->vSkillTime[static_cast<std::size_t>(slot)];
                    time && time->nTempFightTime >= 1) {
                    m_due.push_back(Key(time->nTempFightTime, m_clocks.size()));
                    m_clocks.push_back({time.get(), &c, c.get(), Other(c.get()), slot});
                }
        }
        std::sort(m_due.begin(), m_due.end());
    }
    // The clock handed out last, on top, goes back to its place by its time
    // now, or out when that is below 1 ms.
    void Resettle() {
        const std::size_t nClock = ClockOf(m_due.front());
        const int32_t nTime = m_clocks[nClock].time->nTempFightTime;
        if (nTime < 1) {
            DropTop();
            return;
        }
        Sink(Key(nTime, nClock));
    }
    // The top key leaves; the last one takes its place.
    void DropTop() {
        const uint64_t last = m_due.back();
        m_due.pop_back();
        if (!m_due.empty()) Sink(last);
    }
    // The key put on top sinks below every key before it: a key's two
    // followers, at 2i + 1 and 2i + 2, come after it. Keys never tie.
    void Sink(uint64_t key) {
        uint64_t* const due = m_due.data();
        const std::size_t n = m_due.size();
        std::size_t i = 0;
        for (std::size_t next = 1; next < n; next = 2 * i + 1) {
            if (next + 1 < n && due[next + 1] < due[next]) ++next;
            if (key < due[next]) break;
            due[i] = due[next];
            i = next;
        }
        due[i] = key;
    }
    // The living fighter's clock due first at 1 ms or later; ties go to the
    // earlier clock. Null when none is due. Nothing brings a fighter back to
    // life within a run, so the clock of a dead one is dropped once it comes
    // first.
    const Clock* Soonest() {
        if (m_bHandedOut) Resettle();
        m_bHandedOut = false;
        while (!m_due.empty()) {
            const Clock& first = m_clocks[ClockOf(m_due.front())];
            if (!first.c->IsDied()) {
                m_bHandedOut = true;
                return &first;
            }
            DropTop();
        }
        return nullptr;
    }

    std::vector<Clock> m_clocks;
    // The keys of the clocks that can come due, as a heap with the soonest on
    // top (a sorted list, as made, is one).
    std::vector<uint64_t> m_due;
    bool m_bHandedOut = false;  // the front clock was handed out and may have moved since
    bool m_bRun = false;        // made for the run under way
};

AttackClocks& Clocks() {
    thread_local AttackClocks clocks;
    return clocks;
}

bool Living(const CharPtr& c) { return c && !c->IsDied(); }

// The index of a position's entry in a step's five-entry arrays; -1 (logged)
// for a position the arrays do not cover.
int32_t SideIndex(int32_t nPosition, const char* what) {
    const int32_t i = nPosition < 10 ? nPosition - 1 : nPosition - 11;
    if (i >= 0 && i < 5) return i;
    DebugCustom::LogError(FormatComposite("{0}, position out of the step's range: {1}", {what, nPosition}));
    return -1;
}

// Whether a fighter can take part in a counter-attack or a double hit: it
// has a current skill and level-2 attributes.
bool Armed(const SVersifyFightCharData& c) { return c.GetCurSkill() && c.formulardata && c.formulardata->LV2(); }

// The common conditions of a counter-attack and a double hit, the same
// either way round: two living, armed fighters of opposite sides.
bool CanFollowUp(const SVersifyFightCharData* a, const SVersifyFightCharData* b) {
    return a && b && !a->IsDied() && !b->IsDied() && !a->IsInValidAttackTarget(b) && Armed(*a) && Armed(*b);
}

// A full run makes a step and a result or more for each of its couple of
// hundred attacks, and the next run drops them all to make them again. The
// pool hands out the steps the record's clear set aside again instead, each
// with its own results: a step or result that nobody else holds is renewed
// and moved on, with no allocation and no change of its use count; one
// still held elsewhere is left to its holder as it is, and a new one takes
// its place.
class StepPool {
public:
    using DetailPtr = SVersifyFightData::DetailPtr;
    using ResultPtr = SVersifyFightDetail::ResultPtr;

    // For a run: the record's spare steps serve first, until End.
    void Begin(SVersifyFightData& record) {
        m_spareSteps = &record.SpareSteps();
        m_nNextStep = 0;
    }
    void End() { m_spareSteps = nullptr; }
    DetailPtr NewStep() {
        if (m_givenBack)
            if (DetailPtr step = std::move(m_givenBack); step.use_count() == 1) return Renewed(step);
        for (; m_spareSteps && m_nNextStep < m_spareSteps->size(); ++m_nNextStep)
            if (DetailPtr& step = (*m_spareSteps)[m_nNextStep]; step && step.use_count() == 1) return Renewed(step);
        return std::make_shared<SVersifyFightDetail>();
    }
    // A step made for an attack that did not take place serves the next one.
    void GiveBack(DetailPtr step) { m_givenBack = std::move(step); }
    // A result of the step last handed out, when one of its old ones is free.
    ResultPtr NewResult() {
        while (!m_stepResults.empty()) {
            ResultPtr result = std::move(m_stepResults.back());
            m_stepResults.pop_back();
            if (result && result.use_count() == 1) {
                result->Renew();
                return result;
            }
        }
        return std::make_shared<SVersifyFightResult>();
    }
    // The first result of the step last handed out, for its one target. Most
    // steps had one target last run too: when that old result is free it is
    // renewed where it lies and goes back to the step as its list.
    SVersifyFightResult& FirstResult(SVersifyFightDetail& step) {
        if (step.lstResult.empty()) {
            if (m_stepResults.size() == 1 && m_stepResults.front().use_count() == 1) [[likely]] {
                m_stepResults.front()->Renew();
                step.lstResult.swap(m_stepResults);
            } else {
                step.lstResult.push_back(NewResult());
            }
        }
        return *step.lstResult.front();
    }

private:
    // A step the pool alone holds, renewed; its old results wait for the
    // results it is given.
    DetailPtr Renewed(DetailPtr& step) {
        m_stepResults.clear();
        m_stepResults.swap(step->lstResult);
        // The steps and results of the last run lie apart from each other
        // and have gone cold since: the result this step takes next and the
        // spare step the next attack takes are asked for now, so that their
        // fetches overlap the work in between instead of stalling it.
        // Renewing a step or a result writes all of it and reads its lists,
        // so the whole of it is asked for, not only its first line.
        if (!m_stepResults.empty()) platform::PrefetchWholeForWrite(m_stepResults.back().get());
        if (m_spareSteps && m_nNextStep + 1 < m_spareSteps->size())
            platform::PrefetchWholeForWrite((*m_spareSteps)[m_nNextStep + 1].get());
        step->Renew();
        return std::move(step);
    }

    DetailPtr m_givenBack;
    std::vector<DetailPtr>* m_spareSteps = nullptr;
    std::size_t m_nNextStep = 0;
    std::vector<ResultPtr> m_stepResults;
};

StepPool& Pool() {
    thread_local StepPool pool;
    return pool;
}

}  // namespace

// ---- Random values --------------------------------------------------------

void ServerFightMgrEx::InitFightRandMod(const std::vector<int32_t>* values) {
    if (!values) return;
    ClearData_Re();
    for (const int32_t v : *values) {
        if (v == -1 || m_lstFightRandMod.size() >= 100) break;
        m_lstFightRandMod.push_back(v);
    }
    if (!m_bNeedWaitAtuoFight) return;
    m_bNeedWaitAtuoFight = false;
    const bool bStarted = !DoneBattleNet::Instance().m_bIsReqBattle;
    if (bStarted) SimulationFight();
    // The server learns whether the values found their fighters.
    const auto count = static_cast<int32_t>(m_lstAllList.size());
    const auto& role = GameMain::m_GameMainPlayer;
    // A plain number after a fixed text: joined directly, as sent after every
    // run, rather than through the composite formatter.
    std::string info =
        bStarted ? "InitFightRandMod.SimulationFight Succ LoadCount:" : "InitFightRandMod Fail LoadCount:";
    info += std::to_string(count);
    LogicCommonNet::Instance().ReqChangeMainRolePos(info, role ? role->GetPos() : platform::Vector3{});
}

void ServerFightMgrEx::BeginRunDraws() {
    m_nRunDraws = 0;
    // A zero divisor is left to the draw itself, as outside a run.
    if (m_lstFightRandMod.empty() || static_cast<int32_t>(GlobleConfig::m_fRate_Per_100) == 0) return;
    m_runDraws.resize(m_lstFightRandMod.size());
    for (std::size_t i = 0; i < m_lstFightRandMod.size(); ++i)
        m_runDraws[i] = {m_lstFightRandMod[i], PercentOf(m_lstFightRandMod[i])};
    m_nRunDraws = static_cast<uint32_t>(m_runDraws.size());
}

// ---- Start ----------------------------------------------------------------

void ServerFightMgrEx::SetStartFight() {
    // Cart, tournament and arena fights replay the arena record instead.
    m_bArenaKind = CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight();
    if (m_bArenaKind) {
        SortList();
        ArenaFightMgr::GetInstance().SetStartFight(true);
        return;
    }
    m_lStartFightTime = MillisecondClock();
    // The server decides this fight: its verdict is awaited for a bounded
    // time only, unless its local run may decide it.
    if (m_nFightServerVer >= 2 && !m_pServerFightData && !IsUndecided() && m_eSFOverType != eSFWO_local)
        m_fVerdictWaitTime = 0.0f;
    SortList();
    if (!m_lstFightRandMod.empty()) SimulationFight();
    else m_bNeedWaitAtuoFight = true;
}

void ServerFightMgrEx::SimulationFight() {
    if (m_nFightServerVer < 2 || m_bCheckSucc) return;
    m_pFightData->bCanFight = false;
    m_pTmpFightData = m_pFightData;
    CreateFightCoroutine();
}

void ServerFightMgrEx::SortList() {
    const auto byPos = [](const CharPtr& a, const CharPtr& b) {
        return static_cast<uint8_t>(a ? a->nPosition : 0) < static_cast<uint8_t>(b ? b->nPosition : 0);
    };
    std::stable_sort(m_pFightData->lstHero.begin(), m_pFightData->lstHero.end(), byPos);
    std::stable_sort(m_pFightData->lstMonster.begin(), m_pFightData->lstMonster.end(), byPos);
    std::stable_sort(m_lstAllList.begin(), m_lstAllList.end(), byPos);
    std::stable_sort(m_lstFightTime.begin(), m_lstFightTime.end(), [](const FightTimePtr& a, const FightTimePtr& b) {
        return (a ? a->nPosition : 0) < (b ? b->nPosition : 0);
    });
}

// ---- Choices --------------------------------------------------------------

namespace {

// The clock of the next attacker, which is living; null for none.
const AttackClocks::Clock* NextAttacker(AttackClocks& clocks, const std::vector<CharPtr>& fighters, bool bLog,
                                        int32_t nCurFightTime) {
    const AttackClocks::Clock* best = clocks.Next(fighters);
    if (best && bLog && best->time->nTempFightTime < nCurFightTime)
        DebugCustom::LogError(FormatComposite("attack pos = {0} ,nTempFightTime({1}) < nCurFightTime({2})",
                                              {best->c->nPosition, best->time->nTempFightTime, nCurFightTime}));
    return best;
}

}  // namespace

CharPtr ServerFightMgrEx::GetServerFightAttack(bool bLog, int32_t nCurFightTime, int32_t& nSlot) {
    const AttackClocks::Clock* next = NextAttacker(Clocks(), m_lstAllList, bLog, nCurFightTime);
    nSlot = next ? next->slot : 0;
    return next ? *next->fighter : nullptr;
}

namespace {

// The skill check of an attack over the skill rows of the run under way, or
// the ones for the question outside a run.
bool CheckSkill(ServerFightMgrEx& mgr, RunSkillRows& rows, int64_t lSkillID, bool& bJiaXue, bool& bMuchAtt,
                int32_t& nDamCount) {
    const SkillKinds& skill = rows.Get(lSkillID, true);
    const CSkillPair* row = skill.row;
    if (!row) return false;
    bJiaXue = skill.childType == eSkill_ChildType::eChildType_YiLiao;
    // The table's own test of a whole-side kind, so that this reading does
    // not depend on which definition of the kinds a file sees.
    bMuchAtt = CSkillTable::IsMuchAtt(skill.objectType);
    if (row->m_nAddStatuID_Target >= 1) {
        const int32_t draw = mgr.GetFightRandMod(true);
        const CStatusTable* statuses = CStatusTable::Instance();
        const CStatusPair* status = statuses ? statuses->GetStatusPair(row->m_nAddStatuID_Target) : nullptr;
        if (draw < row->m_nAddStatuRate_Target && status && status->m_nKeepTimeOfStatus > 0 &&
            status->m_nEffectIntervalTime > 0)
            nDamCount = status->m_nKeepTimeOfStatus / status->m_nEffectIntervalTime;
    }
    if (nDamCount < 1) nDamCount = 1;
    return true;
}

}  // namespace

bool ServerFightMgrEx::CheckCharSkill(int64_t lSkillID, bool& bJiaXue, bool& bMuchAtt, int32_t& nDamCount, bool bLog) {
    (void)bLog;
    return CheckSkill(*this, SkillRows(), lSkillID, bJiaXue, bMuchAtt, nDamCount);
}

namespace {

// Every attack's targets go into one buffer: no allocation and no handle
// copies per step.
std::vector<SVersifyFightCharData*>& TargetBuffer() {
    thread_local std::vector<SVersifyFightCharData*> targets;
    return targets;
}

// Where the fighters of a side list stand for the target choice: each one's
// place in the line (its position's last digit, 1 to 5, less 1) and its
// handle, in list order, for fighters with such a place. A run's two side
// lists and their fighters' positions stay as they are through it, so their
// places are found when it begins; any other list is read for the question.
class LinePlaces {
public:
    struct Place {
        std::size_t k = 0;
        const CharPtr* handle = nullptr;
        const SVersifyFightCharData* fighter = nullptr;  // the handle's, read once
    };
    // A fighter of the list that meets an attack with a skill of its first
    // two slots, and that slot: the first with a skill. Its skills stay as
    // they are through a run too.
    struct Guard {
        SVersifyFightCharData* fighter = nullptr;
        int32_t slot = 0;
    };
    // One list's places, guards, and the targets its attackers chose.
    class Side {
    public:
        // The opponent of this list an attacker at line digit p (its
        // position's last digit) chooses; null for none. The choice looks at
        // the first living fighter of each line place. Nothing brings a
        // fighter back to life within a run, so the first living one of a
        // place stays the same until it falls, and a choice stays what it
        // was while the fighter chosen stands: the places it passed over as
        // empty stay empty, and those after it do not count. A run's side
        // chooses again only once its choice has fallen.
        const CharPtr* Choose(int32_t p) {
            Choice& c = m_choices[static_cast<std::size_t>(p)];
            if (!c.fighter || c.fighter->IsDied()) {
                c.handle = Pick(p);
                c.fighter = c.handle ? c.handle->get() : nullptr;
            }
            return c.handle;
        }

    private:
        friend class LinePlaces;
        struct Choice {
            const CharPtr* handle = nullptr;
            const SVersifyFightCharData* fighter = nullptr;
        };

        void Fill(const std::vector<CharPtr>& list) {
            m_places.clear();
            m_guards.clear();
            m_choices.fill({});
            m_bGuardsSet = false;
            for (const CharPtr& c : list) {
                if (!c) continue;
                const int32_t k = c->nPosition % 10 - 1;
                if (k >= 0 && k < 5) m_places.push_back({static_cast<std::size_t>(k), &c, c.get()});
                if (c->lstSkillID[0] > 0) m_guards.push_back({c.get(), 0});
                else if (c->lstSkillID[1] > 0) m_guards.push_back({c.get(), 1});
            }
        }
        const CharPtr* Pick(int32_t p) const {
            std::array<const CharPtr*, 5> byIndex{};
            for (const Place& place : m_places)
                if (!byIndex[place.k] && !place.fighter->IsDied()) byIndex[place.k] = place.handle;
            const CharPtr* target = nullptr;
            if (p == 1 || p == 3 || p == 4) target = byIndex[0] ? byIndex[0] : byIndex[1];
            else if (p == 2 || p == 5) target = byIndex[1] ? byIndex[1] : byIndex[0];
            if (!target) {
                for (std::size_t k = 2; k < 5 && !target; ++k) target = byIndex[k];
                if (p >= 1 && p <= 5 && byIndex[static_cast<std::size_t>(p - 1)])
                    target = byIndex[static_cast<std::size_t>(p - 1)];
            }
            return target;
        }

        std::vector<Place> m_places;
        std::vector<Guard> m_guards;
        std::array<Choice, 10> m_choices{};  // by the attacker's line digit
        bool m_bGuardsSet = false;           // in a run: every guard stands in its slot
    };

    void Begin(const std::vector<CharPtr>& heroes, const std::vector<CharPtr>& monsters) {
        m_sides[0].Fill(heroes);
        m_sides[1].Fill(monsters);
        m_lists = {&heroes, &monsters};
        m_bRun = true;
    }
    void End() { m_bRun = false; }
    // Outside a run the answers last until the next question.
    Side& Of(const std::vector<CharPtr>& list) { return m_sides[SideOf(list)]; }
    // In a run: the side of its heroes or of its monsters, which the caller
    // knows without looking the list up.
    Side& RunSide(bool bMonsters) { return m_sides[bMonsters ? 1 : 0]; }
    // Every guard of the side takes its slot. In a run a side's guards stay
    // in their slots until some fighter's slot changes, so the writes are
    // made again only then.
    void SetGuards(Side& side) {
        if (side.m_bGuardsSet) return;
        for (const Guard& guard : side.m_guards) guard.fighter->nSkillIndex = guard.slot;
        side.m_bGuardsSet = m_bRun;
    }
    // A fighter takes a slot.
    void SetSlot(SVersifyFightCharData& c, int32_t slot) {
        if (c.nSkillIndex == slot) return;
        c.nSkillIndex = slot;
        for (Side& side : m_sides) side.m_bGuardsSet = false;
    }

private:
    // The run's side the list is, or the fresh answers made for it (2).
    std::size_t SideOf(const std::vector<CharPtr>& list) {
        if (m_bRun)
            for (std::size_t i = 0; i < m_lists.size(); ++i)
                if (m_lists[i] == &list) return i;
        m_sides[2].Fill(list);
        return 2;
    }

    // The run's heroes, its monsters, and the answers for any other list.
    std::array<Side, 3> m_sides;
    std::array<const std::vector<CharPtr>*, 2> m_lists{};
    bool m_bRun = false;
};

LinePlaces& Places() {
    thread_local LinePlaces places;
    return places;
}

// The per-thread tables an attack works with. Every fetch of a per-thread
// object asks whether it was made yet, so a run fetches them once and hands
// them down to its couple of hundred attacks.
struct RunTables {
    StepPool& pool;
    LinePlaces& places;
    std::vector<SVersifyFightCharData*>& targets;
    server_fight_hit::HitPairs& pairs;

    static RunTables Fetch() { return {Pool(), Places(), TargetBuffer(), server_fight_hit::Pairs()}; }
};

// The target choice over the living opponents of the list, whose places are
// side's. An all-targets skill gives every living opponent a result and a
// place among the targets, in list order; otherwise the chosen one takes the
// step's first result. The chosen opponent's handle in the list, or null for
// none.
const CharPtr* ChooseTarget(const RunTables& tables, LinePlaces::Side& side, const SVersifyFightCharData& a,
                            const std::vector<CharPtr>& lstOpp, SVersifyFightDetail& step, bool bMuchAtt) {
    std::vector<SVersifyFightCharData*>& targets = tables.targets;
    targets.clear();
    if (bMuchAtt) {
        step.lstResult.clear();
        for (const CharPtr& c : lstOpp) {
            if (!Living(c)) continue;
            auto r = tables.pool.NewResult();
            r->nTargetPos = c->nPosition;
            step.lstResult.push_back(std::move(r));
            targets.push_back(c.get());
        }
    }
    const CharPtr* target = side.Choose(a.nPosition % 10);
    if (!target || bMuchAtt) return target;
    SVersifyFightCharData* const fighter = target->get();
    tables.pool.FirstResult(step).nTargetPos = fighter->nPosition;
    targets.push_back(fighter);
    return target;
}

}  // namespace

bool ServerFightMgrEx::FindServerFightTarget(SVersifyFightCharData* a, CharPtr& pTarget,
                                             const std::vector<CharPtr>* lstOpp, SVersifyFightDetail* pStep,
                                             std::vector<CharPtr>& lstTarget, bool bMuchAtt, bool bJiaXueSkill) {
    (void)bJiaXueSkill;
    if (!a || !lstOpp || !pStep || lstOpp->empty()) return false;
    const RunTables tables = RunTables::Fetch();
    const CharPtr* target = ChooseTarget(tables, tables.places.Of(*lstOpp), *a, *lstOpp, *pStep, bMuchAtt);
    const std::vector<SVersifyFightCharData*>& targets = tables.targets;
    lstTarget.clear();
    for (const SVersifyFightCharData* t : targets) {
        const auto handle =
            std::find_if(lstOpp->begin(), lstOpp->end(), [t](const CharPtr& c) { return c.get() == t; });
        if (handle != lstOpp->end()) lstTarget.push_back(*handle);
    }
    if (!target) return false;
    pTarget = *target;
    return true;
}

namespace {

// Whether a skill strikes from afar.
bool FromAfar(int64_t lSkillID) {
    const SkillKinds& skill = SkillRows().Get(lSkillID, false);
    return skill.row ? skill.row->m_bIsLongRange : (skill.custom && skill.custom->bIsLongRange);
}

// Whether the skill of a clock's fighter in the clock's slot strikes from afar.
bool FromAfar(const AttackClocks::Clock& clock) {
    if (clock.nFromAfar < 0) clock.nFromAfar = FromAfar(clock.c->GetSkillID(clock.slot)) ? 1 : 0;
    return clock.nFromAfar == 1;
}

// The counter-attack draw of a defender that can follow up on the attacker,
// at the chance of the attacker's hit on it; none on a skill from afar. od
// is the defender's other data.
bool StrikesBack(ServerFightMgrEx& mgr, const CCharOtherData* od, bool bFromAfar, int32_t c) {
    if (bFromAfar) return false;
    if (od && od->m_ePreAttackType == ePreAttack_Dodge && od->m_nPreAttackAddValue > 0)
        c = WrapAdd(c, od->m_nPreAttackAddValue);
    if (c <= 0) return false;
    return mgr.GetFightRandMod(false) < c;
}

// The double-hit draw of an attacker that can follow up on its target, at
// the chance of its hit on it.
bool HitsTwice(ServerFightMgrEx& mgr, int32_t c) {
    if (c <= 0) return false;
    return mgr.GetFightRandMod(false) < c;
}

}  // namespace

bool ServerFightMgrEx::CanFanJi(const SVersifyFightCharData* d, const SVersifyFightCharData* a, Mods m, bool bLog) {
    (void)bLog;
    return CanFollowUp(d, a) && StrikesBack(*this, Other(d), FromAfar(a->GetCurSkillID()),
                                            server_fight_hit::FollowUpsOf(*a, *d, m).strikeBack);
}

bool ServerFightMgrEx::CanDoubleHit(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m, bool bLog) {
    (void)bLog;
    return CanFollowUp(a, t) && HitsTwice(*this, server_fight_hit::FollowUpsOf(*a, *t, m).doubleHit);
}

// ---- One attack -----------------------------------------------------------

namespace {

// One attack over handles: the target is a handle in a fighter list, null
// for none, and a new attack's choice replaces it. The attacker's handle is
// not needed, only the fighter. oppSide is the opponents' places when the
// caller knows them, null to look them up.
bool Attack(const RunTables& tables, LinePlaces::Side* oppSide, ServerFightMgrEx& mgr, SVersifyFightCharData* a,
            const std::vector<CharPtr>* lstOpp, SVersifyFightData* pRecord, SVersifyFightDetail* pStep,
            const CharPtr*& pTarget, int32_t nDamCount, bool bMuchAtt, bool bJiaXueSkill, bool bNeedFightTarget,
            int32_t& nTargetPos, bool bLog, ServerFightMgrEx::Mods m) {
    if (!a || !lstOpp || lstOpp->empty() || !pRecord || !pStep) return false;
    std::vector<SVersifyFightCharData*>& targets = tables.targets;
    targets.clear();
    if (bNeedFightTarget) {
        // A failed pass is normal (the same choice comes again), so these
        // lines only go out with the run's log switch.
        LinePlaces::Side& side = oppSide ? *oppSide : tables.places.Of(*lstOpp);
        const CharPtr* chosen = ChooseTarget(tables, side, *a, *lstOpp, *pStep, bMuchAtt);
        if (!chosen) {
            if (bLog) DebugCustom::LogError("BalanceServerFight, not find target");
            return false;
        }
        pTarget = chosen;
        if (targets.empty()) {
            if (bLog) DebugCustom::LogError("BalanceServerFight, target is empty");
            return false;
        }
    } else if (pTarget && Living(*pTarget)) {
        tables.pool.FirstResult(*pStep).nTargetPos = (*pTarget)->nPosition;
        targets.push_back(pTarget->get());
    }
    // The lists and their handles stay as they are through the attack: the
    // target's fighter is read from its handle once.
    const SVersifyFightCharData* const target = pTarget ? pTarget->get() : nullptr;
    if (!target || target->IsDied() || (!bMuchAtt && nTargetPos >= 1 && nTargetPos != target->nPosition)) {
        nTargetPos = -1;
        return false;
    }
    nTargetPos = pStep->nMoveTargetPos = target->nPosition;
    server_fight_hit::HitTargets(tables.pairs, mgr, a, targets, pStep, bJiaXueSkill, bMuchAtt, bLog, m);
    if (bNeedFightTarget) {
        mgr.ProcessEquipSpeAttrState(a, targets, pStep, bLog);
        mgr.BalanceStateCount(a, bLog);
    }
    const std::size_t nHit = server_fight_hit::ResultsFor(pStep->lstResult.size(), targets.size());
    for (std::size_t i = 0; i < nHit; ++i) {
        SVersifyFightResult& r = *pStep->lstResult[i];
        if (nDamCount > 1) r.nTargetValue = WrapMul(r.nTargetValue, nDamCount);
        SVersifyFightCharData& t = *targets[i];
        const int64_t hp = static_cast<int64_t>(t.nHP) - r.nTargetValue;
        t.nHP = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, t.nMaxHP));
        r.nTagHP = t.nHP;
    }
    if (pStep->nSrcHPRestore > 0)
        a->nHP =
            static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(a->nHP) + pStep->nSrcHPRestore, a->nMaxHP));
    if (pStep->nSrcValue > 0)
        a->nHP = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(a->nHP) - pStep->nSrcValue, 0));
    server_fight_hit::MarkAfterAttack(a, lstOpp, pStep);
    return true;
}

}  // namespace

bool ServerFightMgrEx::BalanceServerFight(const CharPtr& a, const std::vector<CharPtr>* lstOpp,
                                          SVersifyFightData* pRecord, SVersifyFightDetail* pStep, CharPtr& pTarget,
                                          int32_t nDamCount, bool bMuchAtt, bool bJiaXueSkill, bool bNeedFightTarget,
                                          bool bPaTa, int32_t& nTargetPos, bool bLog, Mods m) {
    (void)bPaTa;
    const CharPtr* target = pTarget ? &pTarget : nullptr;
    const bool bHit = Attack(RunTables::Fetch(), nullptr, *this, a.get(), lstOpp, pRecord, pStep, target, nDamCount,
                             bMuchAtt, bJiaXueSkill, bNeedFightTarget, nTargetPos, bLog, m);
    if (target && target != &pTarget) pTarget = *target;
    return bHit;
}

void ServerFightMgrEx::ProcessEquipSpeAttrState(SVersifyFightCharData* a, Targets lstTarget, SVersifyFightDetail* pStep,
                                                bool bLog) {
    if (!a || !pStep || a->m_lstEquipSpeAttr.empty()) return;
    const CSpecialProTable* properties = CSpecialProTable::Instance();
    const CStatusTable* statuses = CStatusTable::Instance();
    for (const int32_t nSpeID : a->m_lstEquipSpeAttr) {
        if (nSpeID <= 0) continue;
        const CSpecialProPair* pro = properties ? properties->GetSpecialProPair(nSpeID) : nullptr;
        if (!pro || pro->m_nRate <= 0 || pro->m_nBindBuffID <= 0) continue;
        const CStatusPair* status = statuses ? statuses->GetStatusPair(pro->m_nBindBuffID) : nullptr;
        if (!status || status->m_bIfStatusAdvantageous) continue;
        const int32_t nSpecialType = CStatusTable::GetSpecialType(status->m_strSpecialType);
        for (std::size_t i = 0; i < 5 && i < lstTarget.size(); ++i) {
            SVersifyFightCharData* t = lstTarget[i];
            if (!t || t->IsDied()) continue;
            // The draw is made for every living target, taken or not.
            if (GetFightRandMod(true, 0, bLog) >= pro->m_nRate) continue;
            if (!t->AddStatus_ByServerFight(status->m_nID, t->GetUid(), a->GetUid(), t, a, true, 1,
                                            status->m_nClearCount, true, true))
                continue;
            if (nSpecialType == eSpecialType_ChiHuan && pro->m_nValue > 0) {
                t->nSpeSpeedPer = pro->m_nValue;
                t->CheckFightCDTimeChange(false);
            } else if (nSpecialType == eSpecialType_XuRuo && pro->m_nValue > 0) {
                t->m_fXuRuoScale = static_cast<float>(pro->m_nValue) / GlobleConfig::m_fRate_Per_1000;
            } else if (nSpecialType == eSpecialType_ZhongDu) {
                const SVersifyFightResult* last = pStep->GetTargetLastResult(static_cast<int32_t>(i));
                if (last && last->nTargetValue > 0) {
                    t->nZhongDuDam =
                        RoundHalfEvenToInt32(static_cast<float>(last->nTargetValue) *
                                             static_cast<float>(pro->m_nValue) / GlobleConfig::m_fRate_Per_1000);
                    t->nZhongDuStateID = status->m_nID;
                }
            }
        }
    }
}

// ---- Status counters ------------------------------------------------------

void ServerFightMgrEx::BalanceStateCount(SVersifyFightCharData* a, bool bLog) {
    if (!a || !(a->m_fXuRuoScale > 0.0f)) return;
    if (a->AddStateCount(11, 1)) {
        a->m_fXuRuoScale = 0.0f;
        if (bLog) DebugCustom::LogError(FormatComposite("BalanceStateCount CleaXuRuo Pos:{0}", {a->nPosition}));
    }
}

void ServerFightMgrEx::BalanceSpeedStateCount(SVersifyFightCharData* a, bool bLog) {
    if (!a || a->nSpeSpeedPer <= 0) return;
    if (a->AddStateCount(12, 1)) {
        a->nSpeSpeedPer = 0;
        a->CheckFightCDTimeChange(true);
        if (bLog) DebugCustom::LogError(FormatComposite("BalanceStateCount CleaChiHuan Pos:{0}", {a->nPosition}));
    }
}

void ServerFightMgrEx::BalanceSpeAttrZhongDu(SVersifyFightData* pRecord, bool bLog) {
    for (const CharPtr& c : m_lstAllList) {
        if (!Living(c) || c->nZhongDuDam <= 0) continue;
        if (pRecord && !pRecord->lstFightDetail.empty()) {
            SVersifyFightDetail& last = *pRecord->lstFightDetail.back();
            if (const int32_t i = SideIndex(c->nPosition, "BalanceSpeAttrZhongDu"); i >= 0)
                (c->IsRed() ? last.sHeroZhongDuDam : last.sMonsterZhongDuDam)[static_cast<std::size_t>(i)] =
                    c->nZhongDuDam;
        }
        c->nHP = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(c->nHP) - c->nZhongDuDam, 0));
        if (bLog)
            DebugCustom::LogError(FormatComposite("############### BalanceSpeAttrZhongDu Pos:{0}, DecHP:-{1} HP:{2}",
                                                  {c->nPosition, c->nZhongDuDam, c->nHP}));
        CCharaFightStatus* status = c->formulardata ? c->formulardata->Status() : nullptr;
        if (status && status->GetStateDataByID(c->nZhongDuStateID) && c->AddStateCount(4, 1)) {
            c->nZhongDuDam = 0;
            c->nZhongDuStateID = 0;
        }
    }
}

namespace {

// Whether a fighter of the side has HP left. The one found last time is asked
// first: fighters fall one by one, so it mostly still stands and answers alone.
bool SideStands(const std::vector<CharPtr>& side, std::size_t& nFound) {
    const auto stands = [](const CharPtr& c) { return c && c->nHP >= 1; };
    if (nFound < side.size() && stands(side[nFound])) return true;
    for (std::size_t i = 0; i < side.size(); ++i)
        if (stands(side[i])) {
            nFound = i;
            return true;
        }
    return false;
}

}  // namespace

bool ServerFightMgrEx::CheckServerFightOver(const std::vector<CharPtr>* lstHero, const std::vector<CharPtr>* lstMonster,
                                            bool& bWin) {
    bWin = false;
    bool bOver = true;
    if (lstHero && lstMonster) {
        const bool heroAlive = SideStands(*lstHero, m_nStandingHero);
        const bool monsterAlive = SideStands(*lstMonster, m_nStandingMonster);
        bOver = !(heroAlive && monsterAlive);
        bWin = bOver && heroAlive;
    }
    if (m_pTmpFightData) m_pTmpFightData->bWin = bWin;
    return bOver;
}

// ---- The run --------------------------------------------------------------

// The run is a fight's hot loop, a couple of hundred passes of a few dozen
// small calls each: everything it calls that the compiler can see is put in
// line, which spares the calls' set-up and lets each pass work on what it
// has in hand.
[[gnu::flatten]] void ServerFightMgrEx::AutoFight() {
    const DataPtr record = m_pTmpFightData;
    if (!record) return;
    auto& heroes = record->lstHero;
    auto& monsters = record->lstMonster;

    record->Clear(false);
    // The per-thread tables, fetched once for the whole run.
    const RunTables tables = RunTables::Fetch();
    AttackClocks& clocks = Clocks();
    RunSkillRows& skillRows = SkillRows();
    tables.pool.Begin(*record);
    const std::vector<float> modList = LookUpMods();
    const Mods m(modList);
    // A run starts where the server's did: no weakness, poison or slow left
    // over from an earlier run on the same fighters.
    int32_t nFighters = 0;
    for (const auto* side : {&heroes, &monsters})
        for (const CharPtr& c : *side)
            if (c) {
                c->m_fXuRuoScale = 0.0f;
                c->nZhongDuDam = c->nZhongDuStateID = c->nSpeSpeedPer = 0;
                c->BeginRunMemo(m, nFighters++);
            }
    BeginHitPairs(static_cast<std::size_t>(nFighters), m);
    // Poison and slow come only from equipment special properties; a run
    // whose fighters have none (and carry none over) skips their passes.
    const bool bPoisonOrSlow = std::any_of(m_lstAllList.begin(), m_lstAllList.end(), [](const CharPtr& c) {
        return c && (!c->m_lstEquipSpeAttr.empty() || c->nZhongDuDam != 0 || c->nSpeSpeedPer != 0);
    });
    skillRows.Begin();
    clocks.Begin(m_lstAllList);
    tables.places.Begin(heroes, monsters);
    // However the run ends, its fighters compute their sums afresh after it
    // and the lookups go back to the tables.
    struct EndMemo {
        ServerFightMgrEx& mgr;
        const std::vector<CharPtr>& heroes;
        const std::vector<CharPtr>& monsters;
        ~EndMemo() {
            mgr.EndRunDraws();
            for (const auto* side : {&heroes, &monsters})
                for (const CharPtr& c : *side)
                    if (c) c->EndRunMemo();
            EndHitPairs();
            SkillRows().End();
            Clocks().End();
            Places().End();
            Pool().End();
        }
    } endMemo{*this, heroes, monsters};
    m_dicStartFightState.clear();
    m_bSynAccackQueue = false;
    m_nRandIndex = 0;
    m_lstStepRandIndex.clear();
    BeginRunDraws();
    const bool bLog = false;

    enum class Follow { None, Strike, Double };
    Follow follow = Follow::None;
    int32_t n = 0;
    int32_t nCurFightTime = 0;
    // Handles in the fighter lists, which stay as they are through the run.
    const CharPtr* attacker = nullptr;
    const CharPtr* target = nullptr;
    const std::vector<CharPtr>* opp = nullptr;
    LinePlaces::Side* oppSide = nullptr;  // opp's places
    bool bJiaXue = false;
    bool bMuchAtt = false;
    int32_t nDamCount = 1;
    bool bWin = false;
    // The end test after a step said the fight goes on, and no HP has moved
    // since: the test at the next pass's start would say the same.
    bool bGoesOn = false;
    const auto living = [](const CharPtr* c) { return c && Living(*c); };

    for (int32_t pass = 0; pass < 1000; ++pass) {
        int32_t nTargetPos = 0;
        if (heroes.empty() || monsters.empty()) break;
        if (follow != Follow::None) {
            if (n > 999) break;
            if (follow == Follow::Strike) {
                std::swap(attacker, target);
                nDamCount = 1;
                bJiaXue = bMuchAtt = false;
                const bool bOppMonsters = attacker && *attacker && (*attacker)->nPosition < 10;
                opp = bOppMonsters ? &monsters : &heroes;
                oppSide = &tables.places.RunSide(bOppMonsters);
            }
            if (!living(attacker)) break;
            SVersifyFightCharData* const a = attacker->get();
            if (m_bReFight) n += UF_TryUseItem(record.get(), n) ? 1 : 0;
            auto step = tables.pool.NewStep();
            step->nAttackPos = a->nPosition;
            step->bJiaXue = bJiaXue;
            step->bMyHero = a->nPosition < 10;
            step->nFightTime = 1;
            step->bIsMutAtt = bMuchAtt;
            step->nSkillIndex = 0;
            step->nDamCount = static_cast<uint8_t>(nDamCount);
            Attack(tables, oppSide, *this, a, opp, record.get(), step.get(), target, nDamCount, bMuchAtt, bJiaXue,
                   false, nTargetPos, bLog, m);
            record->lstFightDetail.push_back(std::move(step));
            m_lstStepRandIndex.push_back(m_nRandIndex);
            ++n;
            if (CheckServerFightOver(&heroes, &monsters, bWin)) break;
            bGoesOn = true;
            if (CCharOtherData* ao = Other(a)) ao->m_bDoubleHit = ao->m_bStrike = false;
            follow = Follow::None;
            continue;
        }

        if (bPoisonOrSlow) {
            BalanceSpeAttrZhongDu(record.get(), bLog);
            bGoesOn = false;
        }
        if (!bGoesOn && CheckServerFightOver(&heroes, &monsters, bWin)) break;
        bGoesOn = false;
        const AttackClocks::Clock* next = NextAttacker(clocks, m_lstAllList, bLog, nCurFightTime);
        if (!next) break;
        attacker = next->fighter;
        SVersifyFightCharData* const a = next->c;
        CCharOtherData* const ao = next->other;
        const int32_t slot = next->slot;
        if (ao) {
            ao->m_eCurAttackType = eJueJiAct_None;
            ao->m_bUniqueSkill = false;
        }
        const bool bRed = a->nPosition < 10;
        nDamCount = 0;
        bJiaXue = bMuchAtt = false;
        const auto s = static_cast<std::size_t>(slot);
        const int64_t skillId = a->lstSkillID[s];
        if (!a->lstSkillData[s] || skillId <= 0) continue;
        if (!CheckSkill(*this, skillRows, skillId, bJiaXue, bMuchAtt, nDamCount) || n > 999) break;
        // A heal goes to the attacker's own side.
        const bool bOppMonsters = bJiaXue ? !bRed : bRed;
        opp = bOppMonsters ? &monsters : &heroes;
        oppSide = &tables.places.RunSide(bOppMonsters);
        tables.places.SetSlot(*a, slot);
        tables.places.SetGuards(*oppSide);
        if (n > 999 || a->IsDied()) break;
        if (m_bReFight) n += UF_TryUseItem(record.get(), n) ? 1 : 0;
        auto step = tables.pool.NewStep();
        step->bMyHero = bRed;
        step->bJiaXue = bJiaXue;
        step->nAttackPos = a->nPosition;
        step->nFightTime = a->nTempFightTime;
        step->bIsMutAtt = bMuchAtt;
        step->nDamCount = static_cast<uint8_t>(nDamCount);
        step->nSkillIndex = static_cast<int16_t>(slot);
        step->nAttSkillIndex = static_cast<uint8_t>(slot);
        if (ao) {
            ao->m_eAttackSkillType = static_cast<eSelSkillType>(slot);
            if (CCharSkillOther* cur = ao->GetCurAttackSkill()) {
                cur->m_bIsFirstAttack = true;
                cur->m_nCurActIndex = 0;
            }
        }
        target = nullptr;
        if (!Attack(tables, oppSide, *this, a, opp, record.get(), step.get(), target, nDamCount, bMuchAtt, bJiaXue,
                    true, nTargetPos, bLog, m) ||
            nTargetPos < 0) {
            tables.pool.GiveBack(std::move(step));
            continue;
        }
        SVersifyFightDetail* const pStep = step.get();
        record->lstFightDetail.push_back(std::move(step));
        m_lstStepRandIndex.push_back(m_nRandIndex);
        ++n;
        if (CheckServerFightOver(&heroes, &monsters, bWin)) break;
        bGoesOn = true;
        if (bPoisonOrSlow)
            for (const CharPtr& c : m_lstAllList) {
                if (!Living(c) || c->nSpeSpeedPer <= 0) continue;
                if (const int32_t i = SideIndex(c->nPosition, "AutoFight slow"); i >= 0)
                    (c->IsRed() ? pStep->sHeroCDTime : pStep->sMonsterCDTime)[static_cast<std::size_t>(i)] =
                        c->nSpeSpeedPer;
            }
        if (!target || !*target) break;
        SVersifyFightCharData* const t = target->get();
        if (const auto& time = a->vSkillTime[s]) {
            nCurFightTime = time->nTempFightTime;
            time->nTempFightTime = WrapAdd(time->nTempFightTime, time->nCDTime);
        }
        BalanceSpeedStateCount(a, bLog);
        tables.places.SetSlot(*a, slot);
        CCharOtherData* to = Other(t);
        bool bStrikeSet = false;
        bool bDoubleSet = false;
        // No follow-up is drawn for two fighters that cannot follow up on each other.
        if (!(ao && (ao->m_bStrike || ao->m_bDoubleHit)) && CanFollowUp(t, a)) {
            const FollowUpChances chances = server_fight_hit::FollowUpsOf(tables.pairs, *a, *t, m);
            // The attacker stands in the clock's slot.
            if (StrikesBack(*this, to, FromAfar(*next), chances.strikeBack)) {
                if (ao) ao->m_eCurAttackType = eJueJiAct_None;
                if (to) to->m_bStrike = true;
                pStep->bNeedStrike = true;
                bStrikeSet = true;
                follow = Follow::Strike;
            } else if (HitsTwice(*this, chances.doubleHit)) {
                if (ao) ao->m_bDoubleHit = true;
                pStep->bNeedDoubleHit = true;
                bDoubleSet = true;
                follow = Follow::Double;
            }
        }
        if (!bStrikeSet && !bDoubleSet) {
            if (ao) ao->m_bStrike = ao->m_bDoubleHit = false;
            if (ao) ao->m_eCurAttackType = eJueJiAct_None;
            if (to && !t->IsDied()) to->m_eCurAttackType = eJueJiAct_None;
        }
    }

    m_nSumFightRound = n;
    if (bLog) DebugCustom::LogError(FormatComposite("autofight win={0}, round={1}", {record->bWin, n}));
    if (m_bReFight) {
        UF_FinishReFight();
        return;
    }
    m_pFightData->bCanFight = true;
    if (!m_pServerFightData) {
        m_bSynAccackQueue = true;
        return;
    }
    if (n != m_pServerFightData->nRounds || !record->bWin) m_bCheckSucc = false;
    if (m_pServerFightData->lKey < 1 || m_bCheckSucc) m_bSynAccackQueue = true;
    else VersifyFightData();
}

}  // namespace tolvane
