// The manager's members over the hit formulas of a simulated server fight
// (ServerFightMgrExHit.h), for the rest of the client, and the formulas no
// run step asks for.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/ServerFightMgrEx.h"
#include "battle/ServerFightMgrExHit.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"

namespace tolvane {

using server_fight_hit::AbsorbedHP;
using server_fight_hit::BaseDamage;
using server_fight_hit::BlockRate;
using server_fight_hit::CriticalRate;
using server_fight_hit::CurSlot;
using server_fight_hit::DamageOf;
using server_fight_hit::FollowUpsOf;
using server_fight_hit::HasShares;
using server_fight_hit::HitRate;
using server_fight_hit::HitTargets;
using server_fight_hit::LV2;
using server_fight_hit::MarkAfterAttack;
using server_fight_hit::MissOf;
using server_fight_hit::Mods;
using server_fight_hit::Other;
using server_fight_hit::Pairs;
using server_fight_hit::ShareOf;
using server_fight_hit::StrikeDamage;

// The members give the hit's formulas to the rest of the client; the log
// switch has nothing to write.
float ServerFightMgrEx::FormularHit_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m,
                                          bool) {
    // The difference is shifted by 0.95 and held within 0.2 and 1: hit 0.10 against dodge 0.30
    // gives 0.75. A null fighter or an empty row gives 0, below that floor.
    return a && t ? HitRate(CurSlot(*a, m), CurSlot(*t, m), m) : 0.0f;
}
float ServerFightMgrEx::FormularDamage_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m,
                                             bool) {
    // Attack 100 against defence 100 gives 100 * 0.02 + 10000 / 200 = 52. With fighters and a row
    // present the result is at least 1.
    return a && t ? BaseDamage(CurSlot(*a, m), CurSlot(*t, m), m) : 0.0f;
}
float ServerFightMgrEx::FormularTargetGeDang_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t,
                                                   Mods m, bool) {
    // The row m serves to read the two slots; the rate itself is the target's damage cut less the
    // attacker's deepening, within 0 and 1.
    return a && t ? BlockRate(CurSlot(*a, m), CurSlot(*t, m)) : 0.0f;
}
float ServerFightMgrEx::FormularCritical_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m,
                                               bool) {
    // A critical marker left by the attacker's previous attack is added before the target's
    // critical defence is taken off, so the answer can change between two hits in the same slots.
    return a && t ? CriticalRate(CurSlot(*a, m), CurSlot(*t, m), m) : 0.0f;
}

float ServerFightMgrEx::FormularStrike_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m,
                                             int32_t nFuDongMod) {
    // nFuDongMod is a percentage from 95 to 105, the range DamageOf draws. Anything outside counts
    // as 105, so 90 raises the damage instead of lowering it.
    return a && t ? StrikeDamage(BaseDamage(CurSlot(*a, m), CurSlot(*t, m), m), m, nFuDongMod) : 0.0f;
}

// Starting a run makes the pairs of earlier runs stale by number. The table belongs to the calling
// thread, and it knows the row by address and size, so the hits must come from this thread with
// this same row to use it.
void ServerFightMgrEx::BeginHitPairs(std::size_t nFighters, Mods m) { Pairs().Begin(nFighters, m); }
// After this each question computes its pair anew into one shared slot, which the next question
// overwrites.
void ServerFightMgrEx::EndHitPairs() { Pairs().End(); }

ServerFightMgrEx::FollowUpChances ServerFightMgrEx::FollowUpChancesOf(const SVersifyFightCharData& a,
                                                                      const SVersifyFightCharData& t, Mods m) {
    // Both chances are per mille. Right after a hit of the same two fighters in the same slots,
    // the pair that hit used is taken without a lookup.
    return FollowUpsOf(a, t, m);
}

bool ServerFightMgrEx::BalanceMiss_World(SVersifyFightCharData* a, SVersifyFightCharData* t,
                                         SVersifyFightResult& result, Mods m, bool bLog) {
    // A null fighter returns before the draw, so it takes no random value. A hit leaves bMiss as
    // it was; a miss sets it to 1.
    return a && t && MissOf(*this, Pairs().Of(*a, *t, m), result, bLog);
}

void ServerFightMgrEx::BalanceDamage_World(SVersifyFightCharData* a, SVersifyFightCharData* t,
                                           SVersifyFightDetail& step, SVersifyFightResult& result, Mods m, bool bJiaXue,
                                           bool bIsMutAtt, bool bLog) {
    // The miss must be settled first, because a result already marked as missed returns early here
    // and takes no damage draws. Strikes and heals are handled before that mark is looked at.
    if (a && t) DamageOf(*this, a, t, Pairs().Of(*a, *t, m), step, result, m, bJiaXue, bIsMutAtt, bLog);
}

[[gnu::flatten]] void ServerFightMgrEx::OnceCalcByServerFight(SVersifyFightCharData* a, Targets lstTarget,
                                                              SVersifyFightDetail* pStep, bool bJiaXue, bool bIsMutAtt,
                                                              bool bLog, Mods m) {
    // At most five results are filled, each from the target at the same index. A heal skips the
    // miss draw. pStep must point to a step whose results already exist.
    HitTargets(*this, a, lstTarget, pStep, bJiaXue, bIsMutAtt, bLog, m);
}

int32_t ServerFightMgrEx::CalcAbsorbRestoreHP_World(const SVersifyFightCharData* a, float fDamage, bool bLog) {
    if (!a || !HasShares(*a)) return 0;
    // The fighter's share and its skill's are summed first: 0.25 and 0.25 on 200 damage give back
    // 100. The skill's special attribute may take a draw and raise the sum.
    return AbsorbedHP(*this, *a,
                      a->GetLv2FloatData(eFightingLV2_AbsorbHp) + a->GetCurSkillLv2FloatData(eFightingLV2_AbsorbHp),
                      fDamage, bLog);
}

int32_t ServerFightMgrEx::CalcDamageReflectedRatio_World(const SVersifyFightCharData* t, float fDamage) {
    if (!t || !HasShares(*t)) return 0;
    // The skill's share is read from its damage-cut rate, as the server does.
    return ShareOf(t->GetLv2FloatData(eFightingLV2_DamReflectPer) + t->GetCurSkillLv2FloatData(eFightingLV2_DamCutPer),
                   fDamage);
}

float ServerFightMgrEx::FormularPoJi_World(const SVersifyFightCharData* a, const SVersifyFightCharData* t, Mods m) {
    // The row's values are not used here; an empty one just means there is no answer.
    if (!a || !t || m.empty()) return 0.0f;
    CSkillData* as = a->GetCurSkill();
    CSkillData* ts = t->GetCurSkill();
    CFightingLV2* al = LV2(a);
    CFightingLV2* tl = LV2(t);
    if (!as || !ts || !al || !tl) return 0.0f;
    // Missing other data counts as 0 cultivation, while a missing skill or level-2 set has already
    // ended the formula.
    const CCharOtherData* ao = Other(a);
    const CCharOtherData* to = Other(t);
    const float ad = al->GetFloatDataEx(eFightingLV2_DamDeepen) + static_cast<float>(as->m_nExtraDamDeepen);
    const float x = ao ? static_cast<float>(ao->m_nShenFaXiuWei) : 0.0f;
    const float tc = tl->GetFloatDataEx(eFightingLV2_DamCut) + static_cast<float>(ts->m_nExtraWard);
    const float y = to ? static_cast<float>(to->m_nShenFaXiuWei) : 0.0f;
    // Flat values go through v / (v + c), so they near 1 without reaching it: a deepening of 1000
    // gives 0.5 and 3000 gives 0.75. With the other terms 0, 3000 against a cut of 1000 gives
    // 0.25.
    const float v =
        (as->m_nExtraDeepenPer + ad / (ad + 1000.0f) + x / (x + 2500.0f) +
         al->GetFloatDataEx(eFightingLV2_DamDeepenPer)) -
        (ts->m_nExtraWardPer + tc / (tc + 1000.0f) + y / (y + 2500.0f) + tl->GetFloatDataEx(eFightingLV2_DamCutPer));
    return std::clamp(v, -1.0f, 1.0f);
}

void ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(SVersifyFightCharData* a, const std::vector<CharPtr>* lstOpp,
                                                         const SVersifyFightDetail* pStep) {
    // This reads the values, misses and blocks written to the step, so it must follow the damage
    // of that step.
    MarkAfterAttack(a, lstOpp, pStep);
}

}  // namespace tolvane
