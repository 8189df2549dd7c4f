/*
 * Checks the arithmetic of the server fight simulation: the list of random values, the chances and
 * damage built on it, and the interval change of slowed fighters. Fighters come from SimFighter
 * with a few attributes set, so a result can be worked out by hand. Because the random values are
 * supplied by the test, their order decides which value goes to which decision, and the cursor
 * m_nRandIndex shows how many were taken. DamageTest runs whole hits through BalanceDamage_World;
 * the other tests mostly call single formulas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SimFighters.h"
#include "battle/ServerFightMgrEx.h"
#include "platform/ProcessState.h"

namespace tolvane {
namespace {

using test::Lv2;
using test::PlainMods;
using test::SimFighter;

// The manager is one shared instance, so the process state is reset on both sides of a test.
// Without that, random values and the cursor left by one test would feed the next.
class ServerFightFormulaTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }
    void Values(std::vector<int32_t> v) { Mgr().InitFightRandMod(&v); }

    std::vector<float> m_mods = PlainMods();
};

// ---- Random values ----------------------------------------------------------

TEST_F(ServerFightFormulaTest, RandomValuesStopAtMinusOneAndCycle) {
    // The -1 ends the list, so 7 is never stored. The stored 150 stays as it is; the reduction to
    // 50 happens in the draw, as 150 % 100, because b100 is true.
    Values({5, 150, -1, 7});
    ASSERT_EQ(Mgr().m_lstFightRandMod, (std::vector<int32_t>{5, 150}));
    for (const int32_t expected : {5, 50, 5, 50}) EXPECT_EQ(Mgr().GetFightRandMod(true), expected);

    Values({});
    EXPECT_EQ(Mgr().GetFightRandMod(true), 0);
    EXPECT_EQ(Mgr().GetFightRandMod(false), 0);
    EXPECT_EQ(Mgr().m_nRandIndex, 0) << "without values nothing moves";

    std::vector<int32_t> many;
    for (int32_t i = 0; i < 120; ++i) many.push_back(1000 + i);
    Values(many);
    ASSERT_EQ(Mgr().m_lstFightRandMod.size(), 100u) << "at most 100 values are kept";
    // These hundred draws take each kept value once and their results don't matter; they only
    // bring the cursor to the end of the list.
    for (int32_t i = 0; i < 100; ++i) Mgr().GetFightRandMod(false);
    EXPECT_EQ(Mgr().GetFightRandMod(false), 1000) << "the 101st draw is the first value again";
}

TEST_F(ServerFightFormulaTest, RemaindersKeepTheSign) {
    struct Case {
        int32_t value;
        bool b100;
        int32_t nMax;
        int32_t expected;
    };
    // The draw reduces by 100 when b100 is set, then by nMax when that is not 0. So 250 becomes 50
    // and then 50 % 7 = 1, while -250 without b100 gives -250 % 11 = -8, as a C++ remainder takes
    // the sign of the dividend.
    for (const Case& c : {Case{-3, true, 0, -3}, Case{-250, true, 0, -50}, Case{250, true, 7, 1},
                          Case{-250, false, 11, -8}, Case{1234, false, 0, 1234}}) {
        Values({c.value});
        EXPECT_EQ(Mgr().GetFightRandMod(c.b100, c.nMax), c.expected) << c.value << " " << c.nMax;
    }
}

// ---- Hit, block and critical ------------------------------------------------

TEST_F(ServerFightFormulaTest, HitChanceHasAFloorOfOneFifth) {
    auto a = SimFighter(1, 100);
    auto t = SimFighter(11, 100, {{eFightingLV2_Dodge, 200}});  // dodge rate 2 beats any hit
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularHit_World(a.get(), t.get(), m_mods, false), 0.2f);
    // The empty row returns 0 before the floor applies, so this is the one result here below 0.2.
    EXPECT_EQ(ServerFightMgrEx::FormularHit_World(a.get(), t.get(), {}, false), 0.0f) << "no modifier row";

    struct Case {
        int32_t draw;
        bool missed;
    };
    // The chance of 0.2 is compared as 20 percent, and the border counts as a hit: 20 hits, 21
    // misses. A negative draw lies below the chance and hits too.
    for (const Case& c : {Case{20, false}, Case{21, true}, Case{-5, false}, Case{99, true}}) {
        Values({c.draw});
        SVersifyFightResult r;
        EXPECT_EQ(Mgr().BalanceMiss_World(a.get(), t.get(), r, m_mods, false), c.missed) << c.draw;
        EXPECT_EQ(r.bMiss, c.missed ? 1 : 0) << c.draw;
    }
    auto sure = SimFighter(1, 100, {{eFightingLV2_Hit, 50}});
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularHit_World(sure.get(), a.get(), m_mods, false), 1.0f) << "capped at 1";
}

TEST_F(ServerFightFormulaTest, BaseDamage) {
    struct Case {
        int32_t attack;
        int32_t defence;
        float expected;
    };
    // The expected values fit attack x attack / (attack + defence) plus 2 percent of the attack:
    // 10000 / 200 + 2 = 52 and 90000 / 400 + 6 = 231. An attack of 0 gives 1, not 0.
    for (const Case& c : {Case{100, 100, 52.0f}, Case{0, 100, 1.0f}, Case{1, 0, 1.02f}, Case{300, 100, 231.0f}}) {
        auto a = SimFighter(1, 100, {{eFightingLV2_Attack, c.attack}});
        auto t = SimFighter(11, 100, {{eFightingLV2_Def, c.defence}});
        EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularDamage_World(a.get(), t.get(), m_mods, false), c.expected)
            << c.attack << " against " << c.defence;
    }
}

TEST_F(ServerFightFormulaTest, BlockAndCriticalChancesStayWithinZeroAndOne) {
    auto a = SimFighter(1, 100, {{eFightingLV2_DamDeepen, 30}, {eFightingLV2_Crit, 250}});
    auto t = SimFighter(11, 100, {{eFightingLV2_DamCut, 50}, {eFightingLV2_CritDef, 10}});
    // The block chance is the target's DamCut less the attacker's DamDeepen in percent, 50 - 30 =
    // 20. With the roles swapped neither attribute is set, which gives 0.
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularTargetGeDang_World(a.get(), t.get(), m_mods, false), 0.2f);
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularTargetGeDang_World(t.get(), a.get(), m_mods, false), 0.0f);
    // 250 - 10 would be 240 percent, so the cap of 1 takes effect.
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularCritical_World(a.get(), t.get(), m_mods, false), 1.0f);
    // A critical previous attack adds its value per mille to the percent.
    auto b = SimFighter(2, 100, {{eFightingLV2_Crit, 10}});
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularCritical_World(b.get(), t.get(), m_mods, false), 0.0f);
    // Crit 10 against CritDef 10 leaves 0, so the 0.3 below comes from the 300 per mille alone.
    b->formulardata->CharOtherData()->m_ePreAttackType = ePreAttack_Crit;
    b->formulardata->CharOtherData()->m_nPreAttackAddValue = 300;
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularCritical_World(b.get(), t.get(), m_mods, false), 0.3f);
}

// ---- Damage of one target ---------------------------------------------------

class DamageTest : public ServerFightFormulaTest {
protected:
    // Each call starts a new list of draws, a new result and a new step, but the fighters keep
    // their state. A test that needs a fighter without earlier settings has to build it again.
    SVersifyFightResult Hit(std::vector<int32_t> draws) {
        Values(std::move(draws));
        SVersifyFightResult r;
        m_step = SVersifyFightDetail{};
        Mgr().BalanceDamage_World(m_a.get(), m_t.get(), m_step, r, m_mods, false, false, false);
        return r;
    }

    // Attack 100 against defence 100 gives the base damage of 52 on which the expected values
    // below rest.
    std::shared_ptr<SVersifyFightCharData> m_a = SimFighter(1, 500, {{eFightingLV2_Attack, 100}});
    std::shared_ptr<SVersifyFightCharData> m_t = SimFighter(11, 500, {{eFightingLV2_Def, 100}});
    SVersifyFightDetail m_step;
};

TEST_F(DamageTest, FloatingCoefficientBlockAndCritical) {
    // draws: floating coefficient, block, critical. r1 % 11 + 95 over 100.
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 52) << "coefficient 1.00";
    // The fraction is cut off, not rounded: 54.6 is reported as 54. The two draws of 99 keep block
    // and critical out of the result.
    EXPECT_EQ(Hit({0, 99, 99}).nTargetValue, 49) << "coefficient 0.95: 49.4";
    EXPECT_EQ(Hit({10, 99, 99}).nTargetValue, 54) << "coefficient 1.05: 54.6";
    EXPECT_EQ(Hit({-6, 99, 99}).nTargetValue, 46) << "a negative value: (-6 % 11 + 95) = 89";

    // Crit 100 makes the chance 1, so the third draw of 0 is a critical hit and 52 is doubled.
    m_a = SimFighter(1, 500, {{eFightingLV2_Attack, 100}, {eFightingLV2_Crit, 100}});
    const SVersifyFightResult crit = Hit({5, 99, 0});
    EXPECT_TRUE(crit.bCriticalHit);
    EXPECT_EQ(crit.nTargetValue, 104) << "critical factor 2";
    EXPECT_EQ(m_a->formulardata->CharOtherData()->m_eCurAttackType, eJueJiAct_Crit);
}

TEST_F(DamageTest, ABlockedHitDrawsNoCriticalValue) {
    m_t = SimFighter(11, 500, {{eFightingLV2_Def, 100}, {eFightingLV2_DamCut, 100}});
    // DamCut 100 makes the block certain. The critical decision is then skipped together with its
    // draw, so 42 must still be next in line; drawing it anyway would shift the decisions that
    // follow.
    const SVersifyFightResult r = Hit({5, 0, 42, 43});
    EXPECT_EQ(r.bWard, 1);
    EXPECT_FALSE(r.bCriticalHit);
    EXPECT_EQ(r.nTargetValue, 26) << "block divisor 2";
    EXPECT_EQ(Mgr().m_nRandIndex, 2) << "floating coefficient and block only";
    EXPECT_EQ(Mgr().GetFightRandMod(true), 42) << "the critical value is left for the next decision";
    EXPECT_EQ(m_t->formulardata->CharOtherData()->m_eCurAttackType, eJueJiAct_Dodge);

    m_t = SimFighter(11, 500, {{eFightingLV2_Def, 100}});
    // The block draw is 0 here and the block chance is 0 as well, which is not a block. The fourth
    // value is a spare that has to stay untouched.
    Hit({5, 0, 0, 42});
    EXPECT_EQ(Mgr().m_nRandIndex, 3) << "not blocked: the critical value is drawn";
}

TEST_F(DamageTest, SmallDamageIsReportedAsOne) {
    struct Case {
        float mod8;
        int32_t expected;
    };
    // a = 52; D = 52 x mods[8].
    for (const Case& c : {Case{0.4f / 52.0f, 1}, Case{0.01f, 1}, Case{0.03f, 1}, Case{0.04f, 2}}) {
        m_mods[8] = c.mod8;
        EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, c.expected) << c.mod8;
    }
}

TEST_F(DamageTest, DamageBuffConsumesOneValuePerTarget) {
    CCharSkillOther& spe = m_a->formulardata->CharOtherData()->m_lstSkill[0];
    spe.m_eCurSpeAttrType = eSpeAttr_DamBuff;
    spe.m_nSpeAttrValue = 1;
    spe.m_nSpeAttrRate = 1;
    // The buff draw comes after coefficient, block and critical and takes the 7, leaving 55. It
    // has to happen even when the damage stays the same, or later decisions would read the wrong
    // values.
    const SVersifyFightResult r = Hit({5, 99, 99, 7, 55});
    EXPECT_EQ(r.nTargetValue, 52) << "the buff draw changes nothing";
    EXPECT_EQ(Mgr().m_nRandIndex, 4);
}

TEST_F(DamageTest, SpecialAttributeAndFlatBonuses) {
    CCharOtherData& o = *m_a->formulardata->CharOtherData();
    o.m_lstSkill[0].m_eCurSpeAttrType = eSpeAttr_Dam;
    // The value counts per mille: 500 adds half, and 52 x 1.5 = 78.
    o.m_lstSkill[0].m_nSpeAttrValue = 500;
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 78) << "x 1.5";
    o.m_lstSkill[0].m_eCurSpeAttrType = eSpeAttr_DodgeDam;
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 52) << "only after a missed attack";
    o.m_ePreAttackType = ePreAttack_Miss;
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 78);

    // A new attacker drops the special attribute and the missed previous attack set above. The
    // flat 10 is added after the percentage; adding it before would give 93.
    m_a = SimFighter(1, 500, {{eFightingLV2_Attack, 100}});
    m_a->formulardata->CharOtherData()->m_nBuffDam = 10;
    m_a->formulardata->CharOtherData()->m_fBuffDamPer = 0.5f;
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 88) << "10 + 1.5 x 52";
    m_a->m_fXuRuoScale = 0.5f;
    EXPECT_EQ(Hit({5, 99, 99}).nTargetValue, 44) << "weakness halves";
}

TEST_F(DamageTest, CounterStrikeCoefficientIsClampedToTheUpperBound) {
    m_a->formulardata->CharOtherData()->m_bStrike = true;
    struct Case {
        int32_t draw;
        int32_t expected;  // k x 52
    };
    // The coefficient is draw % 11 + 95 in percent, so 7 gives 102 and 1.02 x 52 = 53.04. A draw
    // of -3 gives 92, which lies under the range and is set to 1.05, not 0.95; an ordinary hit
    // keeps such a low coefficient. The cursor stands at 1 after the only value, so it wraps on
    // the next draw.
    for (const Case& c : {Case{7, 53}, Case{-3, 54}, Case{10, 54}, Case{0, 49}}) {
        const SVersifyFightResult r = Hit({c.draw});
        EXPECT_TRUE(r.bStrike);
        EXPECT_EQ(r.nTargetValue, c.expected) << c.draw;
        EXPECT_EQ(m_step.nStrikeDamage, c.expected);
        EXPECT_EQ(Mgr().m_nRandIndex, 1) << "one value";
    }
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularStrike_World(m_a.get(), m_t.get(), m_mods, 102), 1.02f * 52.0f);
    EXPECT_FLOAT_EQ(ServerFightMgrEx::FormularStrike_World(m_a.get(), m_t.get(), m_mods, 92), 1.05f * 52.0f);
}

TEST_F(DamageTest, HealSubtractsTheExtraAttackAndNeverMisses) {
    // Damage is positive in nTargetValue, so a heal is a negative number. The miss flag is set
    // beforehand to show that healing clears it.
    m_a->lstSkillData[0]->m_nExtraAtt = 300;
    Values({});
    SVersifyFightResult r;
    r.bMiss = 1;
    Mgr().BalanceDamage_World(m_a.get(), m_t.get(), m_step, r, m_mods, true, false, false);
    EXPECT_EQ(r.nTargetValue, -300);
    EXPECT_EQ(r.bMiss, 0);
}

TEST_F(DamageTest, MissedHitDrawsNothing) {
    Values({5, 6, 7});
    SVersifyFightResult r;
    r.bMiss = 1;
    Mgr().BalanceDamage_World(m_a.get(), m_t.get(), m_step, r, m_mods, false, false, false);
    EXPECT_EQ(r.nTargetValue, 0);
    // The cursor must not move on a miss, since a value taken here would shift the later
    // decisions.
    EXPECT_EQ(Mgr().m_nRandIndex, 0);
    EXPECT_EQ(m_t->formulardata->CharOtherData()->m_eCurAttackType, eJueJiAct_Miss);
}

TEST_F(DamageTest, LifeStealAndReflection) {
    auto a = SimFighter(1, 100, {{eFightingLV2_AbsorbHp, 100}});
    EXPECT_EQ(Mgr().CalcAbsorbRestoreHP_World(a.get(), 99.9f, false), 9) << "(int)9.99";
    EXPECT_EQ(Mgr().CalcAbsorbRestoreHP_World(m_a.get(), 99.9f, false), 0);
    // The fighter still has its 0.1 life steal, yet without skill attributes nothing is restored.
    a->lstSkillData[0]->LV2(std::nullopt);
    EXPECT_EQ(Mgr().CalcAbsorbRestoreHP_World(a.get(), 99.9f, false), 0) << "no skill attributes";

    auto t = SimFighter(11, 100, {{eFightingLV2_DamReflectPer, 200}});
    CFightingLV2 skill;
    skill.UpdateSingleData(eFightingLV2_DamCutPer, DataWeight::SingleUnion::FromInt(100), DataWeight::DataFlag_Base,
                           true);
    t->lstSkillData[0]->LV2(skill);
    // The two ratios are added before they are applied: 0.3 x 50 = 15.
    EXPECT_EQ(ServerFightMgrEx::CalcDamageReflectedRatio_World(t.get(), 50.0f), 15) << "0.2 + the skill's 0.1";

    // Through one hit: 52 damage, 0.1 restores 5.
    m_a = SimFighter(1, 500, {{eFightingLV2_Attack, 100}, {eFightingLV2_AbsorbHp, 100}});
    Hit({5, 99, 99});
    EXPECT_EQ(m_step.nSrcHPRestore, 5);
}

TEST_F(ServerFightFormulaTest, SlowStretchesTheInterval) {
    auto c = SimFighter(1, 100, {}, 1500);
    // The slow counts per mille of the interval: 1500 + 1500 x 0.2 = 1800. Passing true brings the
    // interval back to 1500 although nSpeSpeedPer is still set.
    c->nSpeSpeedPer = 200;
    c->CheckFightCDTimeChange(false);
    EXPECT_EQ(c->vSkillTime[0]->nCDTime, 1800);
    c->CheckFightCDTimeChange(true);
    EXPECT_EQ(c->vSkillTime[0]->nCDTime, 1500);
}

}  // namespace
}  // namespace tolvane
