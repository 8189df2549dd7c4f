#pragma once

// The formulas of one hit of a simulated server fight, over the current
// slots of its two fighters. They mirror the fight rules' own formulas but
// read the simulation's fighter records and take every random decision from
// the server's values, so their float arithmetic keeps the server's order
// exactly. They are here, in line, because the run calls them at every step;
// the manager's members give them to the rest of the client.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/ServerFightMgrEx.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "fight/Calculate.h"

namespace tolvane::server_fight_hit {

using Mods = ServerFightMgrEx::Mods;

// A modifier the row may lack reads 0.
inline float Mod(Mods m, std::size_t i) { return i < m.size() ? m[i] : 0.0f; }

using CurSlot = SVersifyFightCharData::CurSlot;

inline CCharOtherData* Other(const SVersifyFightCharData* c) {
    return c && c->formulardata ? c->formulardata->CharOtherData() : nullptr;
}

inline CFightingLV2* LV2(const SVersifyFightCharData* c) {
    return c && c->formulardata ? c->formulardata->LV2() : nullptr;
}

inline int32_t ToInt(float v) { return SaturatingFloatToInt32(static_cast<double>(v)); }

inline uint64_t OnlyID(const SVersifyFightCharData* c) {
    return c && c->formulardata ? static_cast<uint64_t>(c->formulardata->GetCharAttr(eCharAttr_OnlyID)) : 0;
}

// The absorb and reflect shares of a fighter count when it has a current
// skill with its own set, and level-2 values.
inline bool HasShares(const SVersifyFightCharData& c) {
    const CSkillData* skill = c.GetCurSkill();
    return skill && skill->LV2() && LV2(&c);
}

// The part s of a hit's damage, when s is above 0.
inline int32_t ShareOf(float s, float fDamage) { return s > 0.0f ? ToInt(s * fDamage) : 0; }

// The HP an attacker with absorb share s (its own and its skill's) takes back
// from a hit; a special attribute of its skill may add to the share.
inline int32_t AbsorbedHP(ServerFightMgrEx& mgr, const SVersifyFightCharData& a, float s, float fDamage, bool bLog) {
    const CCharOtherData* ao = Other(&a);
    if (const CCharSkillOther* spe = ao ? ao->GetCurAttackSkill() : nullptr;
        spe && spe->m_eCurSpeAttrType == eSpeAttr_DamAddHP) {
        if (mgr.GetFightRandMod(true, 0, bLog) < spe->m_nSpeAttrRate) {
            s += static_cast<float>(spe->m_nSpeAttrValue) / GlobleConfig::m_fRate_Per_1000;
            if (bLog) DebugCustom::LogError("CalcAbsorbRestoreHP_World");
        }
    }
    return ShareOf(s, fDamage);
}

inline float HitRate(const CurSlot& a, const CurSlot& t, Mods m) {
    if (m.empty()) return 0.0f;
    const float h = a->hit - t->dodge + 0.95f;
    if (h > 1.0f) return 1.0f;
    if (h < 0.2f) return 0.2f;
    return h;
}

inline float BaseDamage(const CurSlot& a, const CurSlot& t, Mods m) {
    if (m.empty()) return 0.0f;
    const float att = a->attack;
    const float def = t->def;
    const float sq = static_cast<float>(static_cast<double>(att) * static_cast<double>(att));
    const float damage = att * 0.02f + sq / (att + def);
    return damage > 1.0f ? damage : 1.0f;
}

inline float BlockRate(const CurSlot& a, const CurSlot& t) {
    const float g = t->damCut - a->damDeepen;
    if (g > 1.0f) return 1.0f;
    return g > 0.0f ? g : 0.0f;
}

// The critical chance of an attacker's critical rate against the target's.
inline float CriticalOver(float rate, const CurSlot& t) {
    const float c = rate - t->critDef;
    if (c > 1.0f) return 1.0f;
    return c > 0.0f ? c : 0.0f;
}

// A critical bonus from the previous attack, when there is one, of a
// fighter or of its other data.
inline const CCharOtherData* CritBonus(const CCharOtherData* other) {
    return other && other->m_ePreAttackType == ePreAttack_Crit ? other : nullptr;
}
inline const CCharOtherData* CritBonus(const SVersifyFightCharData& a) { return CritBonus(Other(&a)); }

// How many of an attack's results meet a list of n: at most five. Neither
// list changes while they are gone through, so the bound is read once.
inline std::size_t ResultsFor(std::size_t nResults, std::size_t n) {
    return std::min(std::min(nResults, n), std::size_t{5});
}

inline float CriticalRate(const CurSlot& a, const CurSlot& t, Mods m) {
    // A critical bonus from the previous attack adds to the rate's own share.
    if (const CCharOtherData* other = CritBonus(a.Fighter())) {
        const float per = a->critPer + static_cast<float>(other->m_nPreAttackAddValue) / GlobleConfig::m_fRate_Per_1000;
        return CriticalOver(CFormula::FormularValueToRate(a->crit, per, eFightingLV2_Crit, m), t);
    }
    return CriticalOver(a->critRate, t);
}

inline float StrikeDamage(float fBaseDamage, Mods m, int32_t nFuDongMod) {
    if (m.empty()) return 0.0f;
    float k = static_cast<float>(nFuDongMod) / 100.0f;
    // The server clamps both sides to the upper bound.
    if (k < 0.95f || k > 1.05f) k = 1.05f;
    const float damage = k * fBaseDamage;
    return damage > 1.0f ? damage : 1.0f;
}

// A percent chance as the draws compare it.
inline int32_t PercentLine(float rate) { return ToInt(rate * GlobleConfig::m_fRate_Per_100); }

// A follow-up's chance in per mille: one side's rate less the other's
// toughness, within 0 and 1.
inline int32_t FollowUpChance(float rate, float toughness) {
    const float r = std::clamp(rate - toughness, 0.0f, 1.0f);
    return SaturatingFloatToInt32(static_cast<double>(r * GlobleConfig::m_fRate_Per_1000));
}

// The attack skill a fighter's other data names, as a key; a fighter
// without other data has none.
inline constexpr int64_t kNoAttack = INT64_MIN;
inline constexpr int64_t kNoOther = INT64_MIN + 1;
inline int64_t AttackKey(const CCharOtherData* o) { return o ? static_cast<int64_t>(o->m_eAttackSkillType) : kNoOther; }

// What a hit of one fighter on another decides from their current slots
// alone: the lines its draws are compared with, the base damage, the shares
// and the follow-up chances.
struct HitPair {
    uint32_t nRun = 0;  // the run the pair was found in; 0 for none
    // The two fighters' slot settings the pair was found for, as set (a
    // setting out of range reads slot 0): comparing them needs no reading of
    // the slots. A run's pairs are always set from fighters.
    int32_t aSlot = -1;
    int32_t tSlot = -1;
    // The attack skills the school and cultivation factors below were found
    // for (kNoAttack for none yet): they follow the two fighters' attack
    // skills, which move on their own, not their current slots.
    int64_t aAttack = kNoAttack;
    int64_t tAttack = kNoAttack;
    bool bAttackerShares = false;  // the attacker's absorb share counts
    bool bTargetShares = false;    // the target's reflect share counts
    int32_t hit = 0;               // a hit draw above it misses
    int32_t block = 0;             // a block draw below it blocks
    int32_t crit = 0;              // a critical draw below it, without a bonus from the previous attack
    int32_t strikeBack = 0;        // the target's counter-attack on the attacker, per mille before a dodge bonus
    int32_t doubleHit = 0;         // the attacker's second hit, per mille
    float damage = 0.0f;           // the base damage
    float damagePer = 0.0f;        // the attacker's damage share and flat damage
    float damageAdd = 0.0f;
    float absorb = 0.0f;       // the attacker's absorb share, its own and its skill's
    float reflect = 0.0f;      // the target's reflect share, its own and its skill's damage cut
    float suppress = 1.0f;     // the attacker's school over the target's
    float cultivation = 0.0f;  // the attacker's skill cultivation against the target's
};

inline HitPair FindPair(const SVersifyFightCharData& a, const SVersifyFightCharData& t, Mods m) {
    const CurSlot as(a, m);
    const CurSlot ts(t, m);
    HitPair p;
    p.aSlot = a.nSkillIndex;
    p.tSlot = t.nSkillIndex;
    p.bAttackerShares = HasShares(a);
    p.bTargetShares = HasShares(t);
    p.hit = PercentLine(HitRate(as, ts, m));
    p.block = PercentLine(BlockRate(as, ts));
    p.crit = PercentLine(CriticalOver(as->critRate, ts));
    p.strikeBack = FollowUpChance(ts->strickBack, as->toughness);
    p.doubleHit = FollowUpChance(as->doubleHit, ts->toughness);
    p.damage = BaseDamage(as, ts, m);
    p.damagePer = as->damagePer;
    p.damageAdd = as->damage;
    p.absorb = as->absorbHp + as->skillAbsorbHp;
    // The skill's share is read from its damage-cut rate, as the server does.
    p.reflect = ts->damReflectPer + ts->skillDamCutPer;
    return p;
}

// A run's hits ask for the same few pairs of fighters in the same slots
// again and again, and nothing they read of the two changes within the run.
// During a run the pairs of the fighters it numbered are remembered under
// its mods; any other pair is found for the question.
class HitPairs {
public:
    // The table keeps its room from run to run; a pair found in an earlier
    // run is known by its run number and found again.
    void Begin(std::size_t nFighters, Mods m) {
        m_n = nFighters;
        if (m_pairs.size() < m_n * m_n) m_pairs.resize(m_n * m_n);
        if (++m_nRun == 0) {
            std::fill(m_pairs.begin(), m_pairs.end(), HitPair{});
            m_nRun = 1;
        }
        m_mods = m;
        m_last = nullptr;
        m_bOn = true;
    }
    void End() {
        m_bOn = false;
        m_last = nullptr;
    }
    // The pair's values; outside a run they last until the next question.
    HitPair& Of(const SVersifyFightCharData& a, const SVersifyFightCharData& t, Mods m) {
        const auto i = static_cast<std::size_t>(a.RunIndex());
        const auto j = static_cast<std::size_t>(t.RunIndex());
        if (!m_bOn || i >= m_n || j >= m_n || m.data() != m_mods.data() || m.size() != m_mods.size())
            return m_fresh = FindPair(a, t, m);
        HitPair& p = m_pairs[i * m_n + j];
        if (p.nRun != m_nRun || p.aSlot != a.nSkillIndex || p.tSlot != t.nSkillIndex) {
            p = FindPair(a, t, m);
            p.nRun = m_nRun;
        }
        m_last = &p;
        m_lastA = &a;
        m_lastT = &t;
        return p;
    }
    // The same, for the two fighters of the last question: the follow-up
    // after a hit asks for the pair the hit used, and the two are still in
    // the slots it was found for.
    HitPair& Again(const SVersifyFightCharData& a, const SVersifyFightCharData& t, Mods m) {
        if (m_last && &a == m_lastA && &t == m_lastT && m.data() == m_mods.data() && m.size() == m_mods.size() &&
            m_last->aSlot == a.nSkillIndex && m_last->tSlot == t.nSkillIndex)
            return *m_last;
        return Of(a, t, m);
    }

private:
    std::vector<HitPair> m_pairs;  // attacker-major
    std::size_t m_n = 0;
    uint32_t m_nRun = 0;
    Mods m_mods;
    HitPair m_fresh;
    HitPair* m_last = nullptr;  // the run's pair last asked for, of these two fighters
    const SVersifyFightCharData* m_lastA = nullptr;
    const SVersifyFightCharData* m_lastT = nullptr;
    bool m_bOn = false;
};

inline HitPairs& Pairs() {
    thread_local HitPairs pairs;
    return pairs;
}

// The miss draw of a hit over its pair.
inline bool MissOf(ServerFightMgrEx& mgr, const HitPair& pair, SVersifyFightResult& result, bool bLog) {
    if (mgr.GetFightRandMod(true, 0, bLog) <= pair.hit) return false;
    result.bMiss = 1;
    return true;
}

// The school factor and the cultivation factor of a hit: what the
// attacker's attack skill makes of the target's, and of the target's body
// and inner cultivation. Nothing they read changes within a run but the two
// attack skills, so a pair keeps them for the skills they were found for.
inline void FindCultivation(const CCharOtherData* ao, const CCharOtherData* to, Mods m, HitPair& pair) {
    pair.aAttack = AttackKey(ao);
    pair.tAttack = AttackKey(to);
    pair.suppress =
        ao && to && Calculate::GetInstance().IsGongFaYaZhi(ao->GetCurAttackGongFa(), to->GetCurAttackGongFa())
            ? Mod(m, 4)
            : 1.0f;
    const float xiuWei = ao ? static_cast<float>(ao->GetCurSkillXiuWei()) : 0.0f;
    const float tShenFa = to ? static_cast<float>(to->m_nShenFaXiuWei) : 0.0f;
    const float tNeiGong = to ? static_cast<float>(to->m_nNeiGongXiuWei) : 0.0f;
    float x = (Mod(m, 19) + xiuWei) / (Mod(m, 18) * tShenFa + Mod(m, 18) * tNeiGong + Mod(m, 19)) - 1.0f;
    if (x < -0.8f) x = -0.8f;
    if (x > 4.0f) x = 4.0f;
    pair.cultivation = x;
}

// The damage of a hit over its pair; what it finds of the pair stays as it
// is through the hit.
inline void DamageOf(ServerFightMgrEx& mgr, SVersifyFightCharData* a, SVersifyFightCharData* t, HitPair& pair,
                     SVersifyFightDetail& step, SVersifyFightResult& result, Mods m, bool bJiaXue, bool bIsMutAtt,
                     bool bLog) {
    CSkillData* skill = a->GetCurSkill();
    if (!skill) return;
    CCharOtherData* ao = Other(a);
    CCharOtherData* to = Other(t);

    if (ao && ao->m_bStrike) {
        result.bStrike = true;
        const int32_t r = mgr.GetFightRandMod(true, 0, bLog);
        const float damage = StrikeDamage(pair.damage, m, r % 11 + 95);
        step.nStrikeDamage = WrapAdd(step.nStrikeDamage, ToInt(damage));
        result.nTargetValue = ToInt(damage);
        if (to) to->m_eCurAttackType = eJueJiAct_Strick;
        return;
    }
    if (bJiaXue) {
        result.bMiss = 0;
        result.nTargetValue = WrapSub(result.nTargetValue, ToInt(static_cast<float>(skill->m_nExtraAtt)));
        return;
    }
    if (result.bMiss != 0) {
        if (to) to->m_eCurAttackType = eJueJiAct_Miss;
        return;
    }

    const int32_t r1 = mgr.GetFightRandMod(true, 0, bLog);
    const int32_t n = std::max(skill->m_nCount, 1);
    const float att = pair.damage;
    const int32_t r2 = mgr.GetFightRandMod(true, 0, bLog);
    const bool bBlock = r2 < pair.block;
    bool bCrit = false;
    if (bBlock) {
        if (to) to->m_eCurAttackType = eJueJiAct_Dodge;
    } else {
        const int32_t r3 = mgr.GetFightRandMod(true, 0, bLog);
        const int32_t line = CritBonus(ao) ? PercentLine(CriticalRate(CurSlot(*a, m), CurSlot(*t, m), m)) : pair.crit;
        bCrit = r3 < line;
        if (bCrit && ao) ao->m_eCurAttackType = eJueJiAct_Crit;
    }

    if (pair.aAttack != AttackKey(ao) || pair.tAttack != AttackKey(to)) FindCultivation(ao, to, m, pair);
    const float e = pair.suppress;
    const float x = pair.cultivation;

    int32_t w = skill->m_nExtraDam;
    float p = skill->m_nExtraDamPer;
    if (ao) {
        if (const int32_t star = ao->GetCurSkillLvUpStarAddDam(); star >= 1) w = WrapAdd(w, star);
        w = WrapAdd(w, ao->m_nBuffDam);
        w = WrapAdd(w, ao->m_nEquipDam);
        w = WrapAdd(w, ao->m_nOtherDam);
        w = WrapAdd(w, ao->m_nJiBanDam);
        p = p + ao->m_fBuffDamPer;
        p = p + ao->m_fEquipDamPer;
        p = p + ao->m_fOtherDamPer;
        p = p + ao->m_fJiBanDamPer;
    }
    const float gf = static_cast<float>(r1 % 11 + 95) / GlobleConfig::m_fRate_Per_100;
    float d = (1.0f + x) * (e * (gf * (static_cast<float>(w) + (p + 1.0f) * (att * Mod(m, 8)))));
    // A division by 1 leaves every value as it is; most skills hit once.
    if (n != 1) d = d / static_cast<float>(n);
    if (!skill->m_bHaveSkillWeapon) d = d * Mod(m, 20);
    if (bCrit) {
        d = d * Mod(m, 16);
        result.bCriticalHit = true;
    } else if (bBlock) {
        d = d / Mod(m, 17);
        result.bWard = 1;
    }
    if (bIsMutAtt) {
        d = d * Mod(m, 9);
        if (skill->m_fMutDamDec > 0.0f) d = d * (1.0f - skill->m_fMutDamDec);
    }
    if (const CCharSkillOther* spe = ao ? ao->GetCurAttackSkill() : nullptr;
        d > 0.0f && spe && spe->m_nSpeAttrValue >= 1) {
        const auto scale = [&d](int32_t value) {
            const float f = static_cast<float>(value) / GlobleConfig::m_fRate_Per_1000;
            if (f > 0.0f) d = (f + 1.0f) * d;
        };
        switch (spe->m_eCurSpeAttrType) {
            case eSpeAttr_Dam: scale(spe->m_nSpeAttrValue); break;
            case eSpeAttr_BeAttackedDam:
                if (ao->m_ePreAttackType == ePreAttack_BeAttack) scale(spe->m_nBeAttackedAddDamPer);
                break;
            case eSpeAttr_DodgeDam:
                if (ao->m_ePreAttackType == ePreAttack_Miss) scale(spe->m_nSpeAttrValue);
                break;
            case eSpeAttr_DamBuff:
                // The server draws for the buff here; only the cursor moves.
                if (spe->m_nSpeAttrRate >= 1) (void)mgr.GetFightRandMod(false, 0, bLog);
                break;
            default: break;
        }
    }
    if (LV2(a)) {
        if (const float per = pair.damagePer; per > 0.0f) d = (per + 1.0f) * d;
        if (const float value = pair.damageAdd; value > 0.0f) d = value + d;
    }
    if (a->m_fXuRuoScale > 0.0f) d = (1.0f - a->m_fXuRuoScale) * d;
    if (d < 1.0f) d = 1.0f;
    result.nTargetValue = std::max(ToInt(d), 1);
    step.nSrcHPRestore = pair.bAttackerShares ? AbsorbedHP(mgr, *a, pair.absorb, d, bLog) : 0;
    step.nSrcValue = pair.bTargetShares ? ShareOf(pair.reflect, d) : 0;
}

// Every target of an attack, in result order: its pair is found once for
// its miss and its damage. A run passes the table it fetched once.
inline void HitTargets(HitPairs& pairs, ServerFightMgrEx& mgr, SVersifyFightCharData* a,
                       ServerFightMgrEx::Targets lstTarget, SVersifyFightDetail* pStep, bool bJiaXue, bool bIsMutAtt,
                       bool bLog, Mods m) {
    const std::size_t n = ResultsFor(pStep->lstResult.size(), lstTarget.size());
    for (std::size_t i = 0; i < n; ++i) {
        SVersifyFightResult& r = *pStep->lstResult[i];
        SVersifyFightCharData* t = lstTarget[i];
        if (!a || !t) continue;
        HitPair& pair = pairs.Of(*a, *t, m);
        if (!bJiaXue) MissOf(mgr, pair, r, bLog);
        DamageOf(mgr, a, t, pair, *pStep, r, m, bJiaXue, bIsMutAtt, bLog);
    }
}
inline void HitTargets(ServerFightMgrEx& mgr, SVersifyFightCharData* a, ServerFightMgrEx::Targets lstTarget,
                       SVersifyFightDetail* pStep, bool bJiaXue, bool bIsMutAtt, bool bLog, Mods m) {
    HitTargets(Pairs(), mgr, a, lstTarget, pStep, bJiaXue, bIsMutAtt, bLog, m);
}

// The follow-up chances after a hit of a on t, from the pair the hit used.
inline ServerFightMgrEx::FollowUpChances FollowUpsOf(HitPairs& pairs, const SVersifyFightCharData& a,
                                                     const SVersifyFightCharData& t, Mods m) {
    const HitPair& pair = pairs.Again(a, t, m);
    return {pair.strikeBack, pair.doubleHit};
}
inline ServerFightMgrEx::FollowUpChances FollowUpsOf(const SVersifyFightCharData& a, const SVersifyFightCharData& t,
                                                     Mods m) {
    return FollowUpsOf(Pairs(), a, t, m);
}

// The markers an attack leaves for the next: what the attacker's special
// attribute makes of each result, and the be-attacked bonus of each
// opponent hit.
inline void MarkAfterAttack(SVersifyFightCharData* a, const std::vector<ServerFightMgrEx::CharPtr>* lstOpp,
                            const SVersifyFightDetail* pStep) {
    if (!a || a->IsDied() || !lstOpp || !pStep) return;
    CCharOtherData* ao = Other(a);
    if (!ao) return;
    // The attacker's slot stays through the markers: without a skill in it
    // no result leaves any.
    const CCharSkillOther* spe = ao->GetCurAttackSkill();
    if (!spe) return;
    // The id is read only when a marker is set, which most hits do not do.
    const auto id = [a] { return OnlyID(a); };
    // Opponent i meets the step's i-th result; past the results nothing happens.
    const std::size_t n = ResultsFor(pStep->lstResult.size(), lstOpp->size());
    for (std::size_t i = 0; i < n; ++i) {
        SVersifyFightCharData* opp = (*lstOpp)[i].get();
        const SVersifyFightResult* r = pStep->lstResult[i].get();
        if (!opp || !r) continue;
        const bool bPre14 = ao->m_ePreAttackType >= ePreAttack_Miss && ao->m_ePreAttackType <= ePreAttack_BeAttack;
        if (r->nTargetValue < 1) {
            if (r->bMiss != 1) {
                if (bPre14) ao->SetPreSkillInfo(ePreAttack_Normal, 0, id());
            } else if (spe->m_eCurSpeAttrType == eSpeAttr_DodgeDam && spe->m_nSpeAttrValue > 0) {
                ao->SetPreSkillInfo(ePreAttack_Miss, spe->m_nSpeAttrValue, id());
            }
            continue;
        }
        if (r->bCriticalHit) {
            if (spe->m_eCurSpeAttrType == eSpeAttr_CriteRate && spe->m_nSpeAttrValue > 0)
                ao->SetPreSkillInfo(ePreAttack_Crit, spe->m_nSpeAttrValue, id());
        } else if (r->bWard != 1) {
            if (ao->m_ePreAttackType >= ePreAttack_Miss && ao->m_ePreAttackType <= ePreAttack_Dodge)
                ao->SetPreSkillInfo(ePreAttack_Normal, 0, id());
        } else if (spe->m_eCurSpeAttrType == eSpeAttr_WardDam && spe->m_nSpeAttrValue > 0) {
            ao->SetPreSkillInfo(ePreAttack_Dodge, spe->m_nSpeAttrValue, id());
        }
        if (CCharOtherData* oo = Other(opp);
            oo && (oo->m_ePreAttackType == ePreAttack_Normal || oo->m_ePreAttackType == ePreAttack_BeAttack)) {
            // Most hits leave the plain marker that is already there; its
            // setting (and the id lookup it takes) is skipped then. Only a
            // skill that grows with the hits taken has a bonus to find; for
            // any other it is 0 without asking.
            const CCharSkillOther* os = oo->GetCurAttackSkill();
            const int32_t v = os && os->m_eCurSpeAttrType == eSpeAttr_BeAttackedDam ? oo->FormularBeAttackDamPer() : 0;
            if (v >= 1) oo->SetPreSkillInfo(ePreAttack_BeAttack, v, OnlyID(opp));
            else if (oo->m_ePreAttackType != ePreAttack_Normal || oo->m_nPreAttackAddValue != 0)
                oo->SetPreSkillInfo(ePreAttack_Normal, 0, OnlyID(opp));
        }
    }
}

}  // namespace tolvane::server_fight_hit
