/*
 * Times complete fights on one ArenaFight, whose units, skills and modifiers are built once and
 * reused by every iteration. Run resets the engine, fills the formation, the time manager and the
 * attack queue again, then steps Update at a fixed frame until the start time is no longer above
 * zero. Attacks come back through the callback registered on the turn-based queue: Play computes
 * the damage, removes the dead and raises m_played, which Run checks after each Update to close
 * the attack. The fighter bundles outlive a fight, so Run has to restore their HP before the next
 * one.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "fight/Fight.h"

// A whole locally computed arena fight of five units against five, run by
// the engine frame by frame: the time manager picks each attacker from the
// attack queue, the turn-based queue hands the attack to the game, the
// formula object computes it on the fighter bundles, dead units leave the
// formation and the fight ends and is reset.
namespace {

using namespace tolvane;

constexpr int32_t kPerCamp = 5;
constexpr float kFrame = 1.0f / 30.0f;

// Entries not set here stay 0. The highest index written is 25, so kModCount has to be at least
// 26.
std::vector<float> Mods() {
    std::vector<float> m(CFormula::kModCount, 0.0f);
    m[4] = 1.2f;
    m[5] = 1.0f;
    m[9] = 0.8f;
    m[16] = 1.0f;
    m[17] = 1.0f;
    m[18] = 0.5f;
    m[19] = 1000.0f;
    m[20] = 1.0f;
    m[21] = 1.0f;
    m[22] = 1.0f;
    m[23] = 1000.0f;
    m[24] = 0.5f;
    m[25] = 1.2f;
    return m;
}

void Set(CFightingLV2& set, enumFightingLV2 kind, int32_t value) {
    set.UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value), DataWeight::DataFlag_Base, true);
}

// Copies of a unit share one fighter bundle through the pointer, so HP the formula changes on a
// target is what later attacks and the next fight see.
struct Unit {
    std::shared_ptr<CFormularData> data;
    uint64_t id = 0;
    bool red = false;
    int32_t slot = 0;
};

class ArenaFight {
public:
    ArenaFight() {
        CFightingLV2::LoadString();
        m_fight = std::make_unique<Fight>();
        m_fight->Init(CFormula::FormularMap{});
        // The callback captures this, so the ArenaFight must stay at the same address for as long
        // as m_fight can call it.
        m_fight->TurnBased()->SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { Play(e); });
        for (int32_t i = 0; i < 2 * kPerCamp; ++i) {
            Unit u;
            // Ids 100 to 104 are red and 105 to 109 the other camp. For i = 7 the unit gets id
            // 107, slot 2 and attack 370.
            u.id = static_cast<uint64_t>(100 + i);
            u.red = i < kPerCamp;
            u.slot = i % kPerCamp;
            u.data = std::make_shared<CFormularData>();
            u.data->CharAttr(std::make_unique<CCharAttr>());
            u.data->CharAttr()->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(u.id));
            u.data->LV2(std::make_unique<CFightingLV2>());
            CFightingLV2& lv2 = *u.data->LV2();
            Set(lv2, eFightingLV2_HPMax, 3000);
            Set(lv2, eFightingLV2_Attack, 300 + 10 * i);
            Set(lv2, eFightingLV2_Def, 200);
            Set(lv2, eFightingLV2_Hit, 400);
            Set(lv2, eFightingLV2_Dodge, 150);
            Set(lv2, eFightingLV2_Crit, 250);
            Set(lv2, eFightingLV2_CritDef, 100);
            Set(lv2, eFightingLV2_DamCut, 200);
            Set(lv2, eFightingLV2_DamDeepen, 100);
            Set(lv2, eFightingLV2_AbsorbHp, 50);
            Set(lv2, eFightingLV2_DamReflectPer, 30);
            u.data->CharOtherData(std::make_unique<CCharOtherData>());
            u.data->Status(std::make_unique<CCharaFightStatus>());
            m_units.push_back(u);
        }
        m_skill = std::make_shared<CSkillData>();
        m_skill->LV2(CFightingLV2());
        m_tagSkill = std::make_shared<CSkillData>();
        m_tagSkill->LV2(CFightingLV2());
    }

    // One fight from set-up to the reset after its end; the number of
    // attacks played.
    int32_t Run() {
        m_attacks = 0;
        m_fight->Reset();
        m_fight->CountDownTime(300.0f);
        m_fight->Phalanx()->Title(platform::Vector2{3.0f, 3.0f});  // the reset leaves a 1 x 1 grid
        auto queue = std::make_shared<CTimeManger::AttackQueue>();
        for (Unit& u : m_units) {
            // Without this refill, units killed in the previous fight would enter the new one with
            // no HP left.
            u.data->SetCharAttr(eCharAttr_HP, 3000);
            auto cell = std::make_shared<CPhalanx::CMember>();
            cell->OnlyID(u.id);
            cell->Flag(u.red ? eCamp_Red : eCamp_Bule);
            // The integer division comes before the cast and gives the row of a grid three wide:
            // slot 4 lands on (1, 1), slot 2 on (0, 2).
            cell->PhalanxPoint(platform::Vector2{static_cast<float>(u.slot / 3), static_cast<float>(u.slot % 3)});
            m_fight->Phalanx()->AddMember(cell);
            auto member = std::make_shared<CTimeManger::CMember>();
            member->m_nOnlyID = u.id;
            // This has to come first, because the next line writes to entry 0 of the skill list.
            member->AddFightSkill(0, 1000, 1);
            member->m_lstFightSkill[0].m_fCDTime = 1.0f;
            member->m_fCDTime = 1.0f;
            member->FinalCDTime();
            member->m_nPosIndex = u.slot;
            m_fight->TimeManger()->AddMember(member);
        }
        // The ten units take turns in id order, up to 100 turns each. The third field aside, an
        // entry names the attacker and the first unit of the opposing camp: turn 0 holds 100 and
        // 105, turn 5 holds 105 and 100.
        for (int32_t turn = 0; turn < 1000; ++turn) {
            const Unit& u = m_units[static_cast<size_t>(turn % (2 * kPerCamp))];
            queue->push_back(CTimeManger::CAttackData{u.id, u.red ? 105u : 100u, 0});
        }
        m_fight->TimeManger()->SetArenaFight(true);
        m_fight->TimeManger()->SetArenaAttackQueue(queue);
        m_fight->TimeManger()->SortList();
        // Started last, once members and queue are in place, since the loop below runs only while
        // StartTime() is above zero.
        m_fight->TimeManger()->StartTime(20.0f);

        // t is simulated time, advanced by 1/30 s a step without waiting for a real clock. Nothing
        // else ends this loop, so it relies on the engine bringing the start time down to zero.
        for (float t = 0.0f; m_fight->TimeManger()->StartTime() > 0.0f; t += kFrame) {
            m_fight->Update(t, kFrame);
            if (m_played) {
                // The attack has been played: close the pause and the element.
                m_played = false;
                m_fight->PopArenaAttack();
                m_fight->ResetTimeManger(false);
                m_fight->ResetTurnBased(false);
            }
        }
        return m_attacks;
    }

private:
    // Returns null for an unknown id. The pointer stays valid because m_units does not grow after
    // the constructor.
    Unit* Find(uint64_t id) {
        for (Unit& u : m_units)
            if (u.id == id) return &u;
        return nullptr;
    }

    void Play(const CTurnBased::CElement& element) {
        m_fight->StartPause(false);
        // Raised before the early returns below, so Run closes the element even when no attacker
        // or target is found. Such a turn is not counted in m_attacks.
        m_played = true;
        Unit* attacker = Find(element.m_nAttackerID);
        if (!attacker) return;
        // The first living unit of the other camp.
        const uint64_t targetId =
            attacker->red ? m_fight->Phalanx()->GetOnlyID_Bule() : m_fight->Phalanx()->GetOnlyID_Red();
        Unit* target = Find(targetId);
        if (!target) return;
        // The target comes from the formation as it stands now, not from the queue entry, whose
        // named unit may already be dead.
        m_targets.assign(1, target->data);
        m_results.clear();
        m_fight->Formula()->OnceCalcByLocalVersion(&m_targets, attacker->data, m_skill, &m_results, true, m_mods, false,
                                                   m_tagSkill);
        m_fight->Formula()->CalcSkillSpeAttr();
        ++m_attacks;
        for (const CAttTargetResult& r : m_results) {
            if (r.nTagHp > 0) continue;
            // Removal comes before End, so End works on a formation that no longer holds the dead
            // unit.
            m_fight->DelMember(r.stTargetWho);
            m_fight->End();
        }
        // The attacker can lose HP during its own attack, so its bundle is checked separately from
        // the target results.
        if (attacker->data->GetCharAttr(eCharAttr_HP) <= 0) {
            m_fight->DelMember(attacker->id);
            m_fight->End();
        }
    }

    std::unique_ptr<Fight> m_fight;
    std::vector<Unit> m_units;
    std::shared_ptr<CSkillData> m_skill;
    std::shared_ptr<CSkillData> m_tagSkill;
    std::vector<float> m_mods = Mods();
    // Kept as members so that their storage is reused from one attack to the next.
    std::vector<CFormula::FormularDataPtr> m_targets;
    std::vector<CAttTargetResult> m_results;
    bool m_played = false;
    int32_t m_attacks = 0;
};

void BM_WholeArenaFight(benchmark::State& state) {
    ArenaFight fight;
    int64_t attacks = 0;
    for (auto _ : state) {
        const int32_t n = fight.Run();
        benchmark::DoNotOptimize(n);
        attacks += n;
    }
    state.counters["fights/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["attacks/fight"] =
        static_cast<double>(attacks) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_WholeArenaFight);

}  // namespace
