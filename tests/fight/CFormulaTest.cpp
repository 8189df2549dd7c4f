/*
 * Runs single attacks and separate formulas through a CFormula and checks rates, damage, outcome
 * flags, cards drawn and the HP written back to both fighters. FormulaTest sets round attributes
 * against the coefficient row from Mods, so the expected numbers can be worked out by hand, and
 * Attack sends the fighters through OnceCalcByLocalVersion. Chance is repeatable because each
 * stream deals 0, 1, 2 and so on; Skip moves a stream ahead, and GetRandom shows how many cards
 * are gone while taking one itself. Fighters, decks and formula keep their state from one attack
 * to the next within a test, so the order of statements matters. With an empty coefficient row the
 * registered formula texts are used instead.
 */
#include "fight/CFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "FightUnits.h"
#include "fight/Calculate.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using test::Fighter;
using test::Skill;
using test::Skip;

// A coefficient row: value-to-rate 0.5 x (v / 1000), plain damage scale,
// crit factor 1 x 1/(1+1) + 2 = 2.5, block divisor B + 2.
std::vector<float> Mods() {
    std::vector<float> m(CFormula::kModCount, 0.0f);
    m[4] = 1.5f;   // school suppression
    m[5] = 1.0f;   // damage scale
    m[9] = 0.8f;   // several targets
    m[16] = 1.0f;  // crit
    m[17] = 1.0f;  // block
    m[19] = 1.0f;
    m[20] = 1.0f;  // no skill weapon
    m[21] = 1.0f;
    m[22] = 1.0f;
    // The rate curve is m[24] x (value / m[23]) ^ m[25] plus a flat part, so an attribute of 300
    // is worth 0.5 x 0.3 = 0.15.
    m[23] = 1000.0f;
    m[24] = 0.5f;
    m[25] = 1.0f;
    return m;
}

class FormulaTest : public ::testing::Test {
protected:
    // The names must be loaded before the formula is made, because its constructor takes the terms
    // from them. The fighters and skills are older still: member initializers build them before
    // SetUp runs.
    void SetUp() override {
        platform::ResetProcessState();
        CFightingLV2::LoadString();
        test::UseOrderedDecks();
        formula = std::make_unique<CFormula>();
    }
    void TearDown() override {
        formula.reset();
        platform::ResetProcessState();
    }

    // One attack of attacker on target with fresh skills.
    const CAttTargetResult& Attack(bool bMuchAtt = false) {
        const std::vector<CFormula::FormularDataPtr> targets{target};
        // Reuses one vector, so the reference returned by an earlier call is invalid from here on;
        // read a result before attacking again.
        results.clear();
        formula->OnceCalcByLocalVersion(&targets, attacker, skill, &results, false, mods, bMuchAtt, tagSkill);
        EXPECT_EQ(results.size(), 1u);
        return results.front();
    }

    std::unique_ptr<CFormula> formula;
    std::vector<float> mods = Mods();
    // Every stream deals from card 0 again.
    void FreshDecks() {
        // Needed between attacks whose numbers assume the first cards: one ordinary hit leaves the
        // damage deck at card 2 instead of 0.
        for (CRandom* deck : {&formula->randMiss, &formula->randDamage, &formula->randGedang, &formula->randStrick,
                              &formula->randDoubleHit, &formula->randDamAddHP})
            *deck = CRandom(100);
    }

    // Attack 100 against defence 100: base damage 52; a sure hit.
    CFormula::FormularDataPtr attacker =
        Fighter(1, 500, {{eFightingLV2_Attack, 100}, {eFightingLV2_Hit, 600}, {eFightingLV2_AbsorbHp, 100}});
    // AbsorbHp and DamReflectPer are per mille: 100 drains 0.1 of the damage, 200 reflects 0.2 of
    // it. The second argument is the HP, 500 and 100.
    CFormula::FormularDataPtr target = Fighter(2, 100, {{eFightingLV2_Def, 100}, {eFightingLV2_DamReflectPer, 200}});
    CFormula::SkillDataPtr skill = Skill();
    CFormula::SkillDataPtr tagSkill = Skill();
    std::vector<CAttTargetResult> results;
};

// ---- Rate and damage formulas ----------------------------------------------

TEST_F(FormulaTest, ValueToRateCurve) {
    EXPECT_FLOAT_EQ(CFormula::FormularValueToRate(300.0f, 0.05f, eFightingLV2_Hit, mods), 0.2f);
    // The flat 0.05 counts only with a positive value; 0 and below give 0, not 0.05.
    EXPECT_EQ(CFormula::FormularValueToRate(0.0f, 0.05f, eFightingLV2_Hit, mods), 0.0f);
    EXPECT_EQ(CFormula::FormularValueToRate(-5.0f, 0.05f, eFightingLV2_Hit, mods), 0.0f);
    EXPECT_EQ(CFormula::FormularValueToRate(300.0f, 0.05f, eFightingLV2_Hit, {}), 0.0f);  // no row
    std::vector<float> squared = mods;
    squared[25] = 2.0f;
    EXPECT_FLOAT_EQ(CFormula::FormularValueToRate(500.0f, 0.0f, eFightingLV2_Hit, squared), 0.125f);

    test::CapturedLog log;
    CFormula::FormularValueToRate(300.0f, 0.05f, eFightingLV2_Hit, mods, true, 4);
    EXPECT_TRUE(log.Contains("Pos:4  ----eFightingLV2_Hit: 0.2 = 0.5 * （300 / 1000）^1 + 0.05"));
}

// Rates remember recent powers; every answer, first or repeated, colliding or
// not, must be the float the power in double precision gives.
TEST_F(FormulaTest, ValueToRateMatchesThePowerOverManyInputs) {
    std::vector<float> m = mods;
    for (const float exponent : {0.5f, 0.7f, 1.3f, 2.0f}) {
        m[25] = exponent;
        for (int32_t pass = 0; pass < 3; ++pass) {
            // The first and third pass go through all 4000 values and the second takes every
            // seventh, so powers are asked for again after many others have come between.
            for (int32_t i = 1; i <= 4000; i += (pass == 1 ? 7 : 1)) {
                const float v = static_cast<float>(i) * 0.37f;
                const float per = static_cast<float>(i % 13) / 100.0f;
                const float ratio = v / m[23];
                // The same steps as the formula has to take: power in double, narrowed to float,
                // then factor and flat part in float. Another order can differ in the last bit.
                const float expected =
                    m[24] * static_cast<float>(std::pow(static_cast<double>(ratio), static_cast<double>(exponent))) +
                    per;
                const float got = CFormula::FormularValueToRate(v, per, eFightingLV2_Hit, m);
                // Bytes are compared, so no tolerance and no 0 against -0 can hide a difference.
                ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "value " << v << ", exponent " << exponent;
            }
        }
    }
}

TEST_F(FormulaTest, BaseDamageAndRates) {
    // The single formulas take only the target as a fighter argument; the attacker and both skills
    // must be set beforehand.
    formula->SetAttacker(attacker);
    formula->SetSkill(skill, tagSkill);
    EXPECT_EQ(formula->FormularDamageEx(target.get()), 52.0f);    // 100 x 0.02 + 10000 / 200
    EXPECT_EQ(formula->FormularHitEx(target.get(), mods), 1.0f);  // 0.30 + 0.95 capped
    EXPECT_EQ(formula->FormularCriticalEx(target.get(), mods), 0.0f);
    EXPECT_EQ(formula->FormularTargetGeDangEx(target.get(), mods), 0.0f);

    // Hit 0 against dodge 2000 is -0.5 x 2. Crit 1200 less crit defence 400 is 0.6 - 0.2 = 0.4,
    // and damage cut 600 blocks at 0.5 x 0.6 = 0.3.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Hit, 0}, {eFightingLV2_Crit, 1200}});
    test::SetBase(*target->LV2(),
                  {{eFightingLV2_Dodge, 2000}, {eFightingLV2_DamCut, 600}, {eFightingLV2_CritDef, 400}});
    EXPECT_EQ(formula->FormularHitEx(target.get(), mods), 0.2f);  // -1 + 0.95 floored
    EXPECT_FLOAT_EQ(formula->FormularCriticalEx(target.get(), mods), 0.4f);
    EXPECT_FLOAT_EQ(formula->FormularTargetGeDangEx(target.get(), mods), 0.3f);

    // A missing target skill (or its set) leaves every rate at 0.
    formula->SetSkill(skill, nullptr);
    EXPECT_EQ(formula->FormularHitEx(target.get(), mods), 0.0f);
    EXPECT_EQ(formula->FormularDamageEx(target.get()), 0.0f);
    formula->SetSkill(skill, std::make_shared<CSkillData>());
    EXPECT_EQ(formula->FormularCriticalEx(target.get(), mods), 0.0f);
}

TEST_F(FormulaTest, StrikeDrainAndReflection) {
    formula->SetAttacker(attacker);
    formula->SetSkill(skill, tagSkill);
    int32_t fuDong = 0;
    // Brings up card 10, which gives 105 per cent; card 0 gives 95.
    Skip(formula->randDamage, 10);
    EXPECT_FLOAT_EQ(formula->FormularStrikeEx(target.get(), mods, fuDong), 52.0f * 1.05f);
    EXPECT_EQ(fuDong, 105);
    CFormula::FormularDataPtr armoured = Fighter(3, 100, {{eFightingLV2_Def, 100000}});
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Attack, 0}});
    EXPECT_EQ(formula->FormularStrikeEx(armoured.get(), mods, fuDong), 1.0f);  // base damage 0 still deals 1

    // 9.5 is truncated to 9. This call draws no drain card, as the skill has no drain attribute
    // yet, which leaves card 0 for the calls below.
    EXPECT_EQ(formula->CalcAbsorbRestoreHP(95), 9);  // 0.1 of 95
    EXPECT_EQ(formula->CalcDamageReflectedRatio(95.0f, target.get()), 19);
    EXPECT_EQ(formula->CalcDamageReflectedRatio(95.0f, armoured.get()), 0);

    // A drain skill adds its step when the drain deck deals below its rate.
    CCharSkillOther& slot = attacker->CharOtherData()->m_lstSkill[0];
    slot.m_eCurSpeAttrType = eSpeAttr_DamAddHP;
    slot.m_nSpeAttrRate = 1;  // only card 0
    slot.m_nSpeAttrValue = 400;
    // Card 0 is below the rate of 1, so 400 per mille joins the 0.1: 0.5 of 100. The next call
    // gets card 1, which isn't below 1, and drains 10.
    EXPECT_EQ(formula->CalcAbsorbRestoreHP(100), 50);
    EXPECT_EQ(formula->CalcAbsorbRestoreHP(100), 10);
}

TEST_F(FormulaTest, FormulasOutsideTheAttackPaths) {
    EXPECT_EQ(CFormula::GetValueRate(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(CFormula::GetValueRate(32.0f, 0.0f), 32.0f / static_cast<float>(std::pow(32.0, 0.6)));
    formula->SetAttacker(attacker);
    formula->SetSkill(skill, tagSkill);
    EXPECT_EQ(formula->FormularTargetCritDefEx(target.get(), mods), 0.0f);
    test::SetBase(*target->LV2(), {{eFightingLV2_DamCut, 1000}});
    EXPECT_FLOAT_EQ(formula->FormularPoJiEx(target.get(), mods), -0.5f);
}

// ---- Registry and table formulas -------------------------------------------

TEST_F(FormulaTest, TermsFollowTheDisplayNamesThenTheCoefficients) {
    const auto& terms = formula->Terms();
    // 35 display names give an S and a T term each, then 16 coefficients come twice, in simplified
    // and in traditional characters.
    ASSERT_EQ(terms.Count(), 70 + 32);
    EXPECT_EQ(terms.Get("生命上限S"), 1);
    EXPECT_EQ(terms.Get("生命上限T"), 2);
    EXPECT_EQ(terms.Get("攻击T"), 6);
    EXPECT_EQ(terms.Get("韧性T"), 70);
    EXPECT_EQ(terms.Get("防御系数"), 1001);
    EXPECT_EQ(terms.Get("格擋公式中的係數2"), 1016);
    std::vector<std::string> order;
    for (const auto& [term, id] : terms) order.push_back(term);
    EXPECT_EQ(order[0], "生命上限S");
    EXPECT_EQ(order[70], "防御系数");
    EXPECT_EQ(order[85], "格挡公式中的系数2");
    EXPECT_EQ(order[86], "防禦係數");  // every simplified term before the traditional ones

    formula->SetAttacker(attacker);
    // S reads the attacker and T the target, and both spellings of a coefficient read the same
    // entry, m[9]. An empty row, an unknown term and a missing target all give 0, so 0 alone
    // doesn't tell whether a term was found.
    EXPECT_EQ(formula->GetData("攻击S", target.get(), mods), 100.0f);
    EXPECT_EQ(formula->GetData("防御T", target.get(), mods), 100.0f);
    EXPECT_EQ(formula->GetData("群体攻击系数", target.get(), mods), 0.8f);
    EXPECT_EQ(formula->GetData("群體攻擊係數", target.get(), mods), 0.8f);
    EXPECT_EQ(formula->GetData("群体攻击系数", target.get(), {}), 0.0f);
    EXPECT_EQ(formula->GetData("未知", target.get(), mods), 0.0f);
    EXPECT_EQ(formula->GetData("攻击T", nullptr, mods), 0.0f);
}

TEST_F(FormulaTest, TermsAreReplacedInInsertionOrderBySubstring) {
    formula->SetAttacker(attacker);
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Attack, 200}});
    EXPECT_EQ(formula->CreateFormaularData("攻击S*0.5", target.get(), mods), "200*0.5");
    // text is changed in place as well as returned, so a caller who needs the template again must
    // pass a copy.
    std::string text = "(攻击S+防御T)/攻击S";
    EXPECT_EQ(formula->InfoChangeToData(text, target.get(), mods), "(200+100)/200");
    EXPECT_EQ(text, "(200+100)/200");

    // "速度系数" was added first, so it is replaced inside "移动速度系数",
    // which leaves no number for the evaluator: the formula fails.
    mods[6] = 0.5f;
    EXPECT_EQ(formula->CreateFormaularData("移动速度系数*2", target.get(), mods), "移动0.5*2");
    // Registration accepts the text as it is; only evaluation finds the stray characters, logs
    // them and gives 0.
    ASSERT_TRUE(formula->AddFormular(CFormula::kFormularDamage, "移动速度系数*2"));
    test::CapturedLog log;
    EXPECT_EQ(formula->FormularDamage(target.get(), mods), 0.0f);
    EXPECT_TRUE(log.Contains("not plain arithmetic: 移动0.5*2"));

    // A negative term value is plain "-x" text.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Attack, -5}});
    EXPECT_EQ(formula->CreateFormaularData("1+攻击S", target.get(), mods), "1+-5");
}

TEST_F(FormulaTest, WithoutDisplayNamesThereAreNoTerms) {
    // The fixture's formula already has its terms, so a second one is built after the names are
    // gone.
    CFightingLV2::ResetNames();
    CFormula bare;
    EXPECT_EQ(bare.Terms().Count(), 0);
    test::CapturedLog log;
    std::string text = "攻击S*2";
    EXPECT_EQ(bare.InfoChangeToData(text, target.get(), mods), "");
    EXPECT_TRUE(log.Contains("战斗术语数据错误!"));
}

TEST_F(FormulaTest, RegistryKeepsTheFirstTextOfAnId) {
    CFormula::FormularMap table;
    table.Add(2, "3*4");
    table.Add(4, "0.9");
    formula->InitFormular(table);
    EXPECT_EQ(formula->GetSingleFormular(2), "3*4");
    EXPECT_FALSE(formula->AddFormular(2, "5"));
    EXPECT_EQ(formula->GetSingleFormular(2), "3*4");
    EXPECT_EQ(formula->GetSingleFormular(9), "");
    EXPECT_EQ(formula->FormularDamage(target.get(), mods), 12.0f);
    EXPECT_EQ(CFormula::ParseFormaular("anything"), "1+2*3");
}

TEST_F(FormulaTest, MissCriticalAndLuckFormulas) {
    struct Case {
        const char* text;
        int32_t miss;
        float critical;
    };
    // Both scale the text's value to per cent. Miss truncates and stops at 10000, critical keeps
    // the fraction and stops at 8000: 0.955 gives 95 and 95.5, while 123.456 would be 12345.6 and
    // hits both caps. Text that isn't arithmetic counts as 0.
    const Case cases[] = {
        {"0.955", 95, 95.5f}, {"123.456", 10000, 8000.0f}, {"0.9", 90, 90.0f}, {"100", 10000, 8000.0f},
        {"abc", 0, 0.0f},
    };
    for (const Case& c : cases) {
        // A new formula for each case, since a registered ID keeps its first text.
        CFormula f;
        EXPECT_EQ(f.FormularMiss(target.get(), mods, true), 0);  // no formula yet
        f.AddFormular(CFormula::kFormularMiss, c.text);
        f.AddFormular(CFormula::kFormularCritical, c.text);
        f.AddFormular(CFormula::kFormularLuck, c.text);
        EXPECT_EQ(f.FormularMiss(target.get(), mods, true), c.miss) << c.text;
        EXPECT_EQ(f.FormularMiss(target.get(), mods, false), 10000) << c.text;  // not a normal skill
        EXPECT_FLOAT_EQ(f.FormularCritical(target.get(), mods), c.critical) << c.text;
        EXPECT_EQ(f.FormularLuck(target.get(), mods), Calculate::GetInstance().Run(c.text)) << c.text;
    }
}

// ---- Attack balance ----------------------------------------------------------

TEST_F(FormulaTest, AnOrdinaryHitDrainsReflectsAndSetsBothHPs) {
    const CAttTargetResult& r = Attack();
    // 0.95 x 52 = 49.4: drain 0.1 of 49, reflection 0.2 of 49.4.
    EXPECT_EQ(r.stTargetWho, 2u);
    EXPECT_EQ(r.stAttackerWho, 1u);
    // Each amount is truncated on its own: 49.4 to 49, 4.9 to 4, 9.88 to 9. The HP follow from
    // these, 100 - 49 = 51 and 500 + 4 - 9 = 495.
    EXPECT_EQ(r.stTagNum, 49);
    EXPECT_EQ(r.stSrcHPRestore, 4);
    EXPECT_EQ(r.stSrcNum, 9);
    EXPECT_EQ(r.nTagHp, 51);
    EXPECT_EQ(r.nSrcHp, 495);
    EXPECT_EQ(r.ucStatus, eFIGHT_NOFLAG);
    EXPECT_EQ(r.m_nFuDongMod, 95);  // first card of the damage deck
    // Fluctuation and crit share one deck, so the crit roll sees its second card, 1, while block
    // starts its own deck at 0.
    EXPECT_EQ(r.m_nCritRandMod, 1);
    EXPECT_EQ(r.m_nGeDangRandMod, 0);
    EXPECT_EQ(target->GetCharAttr(eCharAttr_HP), 51);
    EXPECT_EQ(attacker->GetCharAttr(eCharAttr_HP), 495);
    EXPECT_EQ(attacker->CharOtherData()->m_eCurAttackType, eJueJiAct_Attack);
    EXPECT_EQ(target->CharOtherData()->m_eCurAttackType, eJueJiAct_BeAttacked);
    // Draws: miss 1, damage 2 (fluctuation, crit), block 1, strike-back 1
    // and, its chance 0 not beating the card, the double-hit deck 1.
    EXPECT_EQ(formula->randMiss.GetRandom(), 1);
    // Reading the position draws a card: 2 means that cards 0 and 1 were used.
    EXPECT_EQ(formula->randDamage.GetRandom(), 2);
    EXPECT_EQ(formula->randGedang.GetRandom(), 1);
    EXPECT_EQ(formula->randStrick.GetRandom(), 1);
    EXPECT_EQ(formula->randDoubleHit.GetRandom(), 1);
    EXPECT_EQ(formula->randDamAddHP.GetRandom(), 0);
}

TEST_F(FormulaTest, TheMissComparisonIsDrawAtLeastTheTruncatedRate) {
    // Hit rate 0.255 - 1 + 0.95 = 0.205: card 20 misses, although 20 is
    // below 20.5.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Hit, 510}});
    test::SetBase(*target->LV2(), {{eFightingLV2_Dodge, 2000}});
    Skip(formula->randMiss, 19);
    EXPECT_EQ(Attack().ucStatus, eFIGHT_NOFLAG);  // card 19 hits
    EXPECT_EQ(formula->randDamage.GetRandom(), 2);
    const CAttTargetResult& missed = Attack();  // card 20 misses
    EXPECT_EQ(missed.ucStatus, eFIGHT_MISS);
    EXPECT_EQ(missed.stTagNum, 0);
    EXPECT_EQ(target->CharOtherData()->m_eCurAttackType, eJueJiAct_Miss);
    // The check above took card 2 itself, so 3 here means that nothing was drawn in between.
    EXPECT_EQ(formula->randDamage.GetRandom(), 3);  // a miss draws no damage card
}

TEST_F(FormulaTest, TheCritComparisonIsOnTheFloatRate) {
    // Crit rate 0.015: 1.5 > card 1 crits (its truncation would not); no
    // block card is drawn.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Crit, 30}});
    // The damage deck deals fluctuation first and crit second, so this attack rolls card 1 and the
    // next one card 3.
    const CAttTargetResult& crit = Attack();
    EXPECT_EQ(crit.ucStatus, eFIGHT_CRITICALHIT);
    EXPECT_EQ(crit.m_nCritRandMod, 1);
    EXPECT_EQ(crit.stTagNum, 123);        // 49.4 x 2.5
    EXPECT_EQ(crit.m_nGeDangRandMod, 0);  // no block card
    EXPECT_EQ(attacker->CharOtherData()->m_eCurAttackType, eJueJiAct_Crit);
    EXPECT_EQ(formula->randGedang.GetRandom(), 0);
    // Card 3 against 1.5: no crit.
    EXPECT_EQ(Attack().ucStatus, eFIGHT_NOFLAG);
}

TEST_F(FormulaTest, TheBlockComparisonIsDrawBelowTheTruncatedRate) {
    // Block truncates the rate while crit doesn't, so a rate of 0.005 could crit on card 0 but
    // never block: 0.5 becomes 0, and no card is below 0.
    test::SetBase(*target->LV2(), {{eFightingLV2_DamCut, 30}});  // block rate 0.015, truncated 1
    const CAttTargetResult& blocked = Attack();                  // card 0 < 1
    EXPECT_EQ(blocked.ucStatus, eFIGHT_WARD);
    EXPECT_TRUE(blocked.bWard);
    EXPECT_EQ(blocked.m_nGeDangRandMod, 0);
    EXPECT_EQ(blocked.stTagNum, 24);  // 49.4 / (0.015 + 2)
    EXPECT_EQ(target->CharOtherData()->m_eCurAttackType, eJueJiAct_Dodge);
    EXPECT_EQ(Attack().ucStatus, eFIGHT_NOFLAG);  // card 1 is not below 1, though below 1.5
}

TEST_F(FormulaTest, ScriptedOutcomeLevels) {
    formula->SetNeedWaitLv(1);
    EXPECT_EQ(Attack().ucStatus, eFIGHT_MISS);
    EXPECT_EQ(formula->randMiss.GetRandom(), 0);  // no miss card drawn

    // Level 2: never a miss, lowest fluctuation, a crit roll treated as a
    // block.
    formula->SetNeedWaitLv(2);
    // Crit 2000 is a rate of 1, so every card crits and the level has something to turn into a
    // block.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Hit, 0}, {eFightingLV2_Crit, 2000}});
    // Card 10 would give 105 per cent, so the 95 below comes from the level and not from the deck.
    Skip(formula->randDamage, 10);
    const CAttTargetResult& r = Attack();
    EXPECT_EQ(r.ucStatus, eFIGHT_WARD);
    EXPECT_EQ(r.m_nFuDongMod, 95);
    EXPECT_EQ(r.stTagNum, 24);  // 49.4 / 2, no crit factor
}

TEST_F(FormulaTest, ACounterStrikeIgnoresTheMissAndDrawsOneCard) {
    // Level 1 forces a miss, so the 49 points below can only come from the strike going through
    // regardless.
    formula->SetNeedWaitLv(1);
    attacker->CharOtherData()->m_bStrike = true;
    const CAttTargetResult& r = Attack();
    EXPECT_TRUE(r.bIsStrike);
    EXPECT_EQ(r.ucStatus, eFIGHT_MISS);  // still reported as a miss
    EXPECT_EQ(r.stTagNum, 49);           // 52 x 0.95
    EXPECT_EQ(r.nTagHp, 51);
    EXPECT_EQ(target->CharOtherData()->m_eCurAttackType, eJueJiAct_Strick);
    EXPECT_EQ(formula->randDamage.GetRandom(), 1);
    EXPECT_EQ(formula->randGedang.GetRandom(), 0);
}

TEST_F(FormulaTest, AnAuraHitDealsItsValue) {
    attacker->LV2()->UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(30), DataWeight::DataFlag_auras,
                                      true);
    // The hit rate falls to its floor of 0.2, and card 50 is a miss at 20 per cent; without the
    // aura this attack would fail.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Hit, 0}});
    test::SetBase(*target->LV2(), {{eFightingLV2_Dodge, 100000}});
    Skip(formula->randMiss, 50);
    const CAttTargetResult& r = Attack();
    EXPECT_EQ(r.ucStatus, eFIGHT_NOFLAG);  // the miss is lifted
    // The aura value enters with its sign reversed and takes the place of the calculated damage,
    // which is why no damage card is drawn.
    EXPECT_EQ(r.stTagNum, -30);
    EXPECT_EQ(formula->randDamage.GetRandom(), 0);
}

TEST_F(FormulaTest, DamageModifiers) {
    // Several targets: x 0.8 and the skill's decrease.
    skill->m_fMutDamDec = 0.5f;
    EXPECT_EQ(Attack(true).stTagNum, 19);  // 49.4 x 0.8 x 0.5 = 19.76
    FreshDecks();

    // A tiny hit still deals 1, and drains from 1.
    skill->m_fMutDamDec = 0.0f;
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Attack, 1}, {eFightingLV2_AbsorbHp, 1000}});
    test::SetBase(*target->LV2(), {{eFightingLV2_Def, 100000}});
    const CAttTargetResult& tiny = Attack();
    EXPECT_EQ(tiny.stTagNum, 1);
    EXPECT_EQ(tiny.stSrcHPRestore, 1);
    FreshDecks();

    // School suppression and a damage special attribute of the attack skill.
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Attack, 100}, {eFightingLV2_AbsorbHp, 0}});
    test::SetBase(*target->LV2(), {{eFightingLV2_Def, 100}});
    Calculate::SchoolMap schools;
    // Sets school 1 over school 2. With the attacker's slot at 1 and the target's at 2 this brings
    // in m[4], the first factor of 1.5.
    schools.Add(1, 2);
    Calculate::GetInstance().InitGongFaKeZhi(schools);
    attacker->CharOtherData()->m_lstSkill[0].m_nGongFaType = 1;
    target->CharOtherData()->m_lstSkill[0].m_nGongFaType = 2;
    CCharSkillOther& slot = attacker->CharOtherData()->m_lstSkill[0];
    slot.m_eCurSpeAttrType = eSpeAttr_Dam;
    slot.m_nSpeAttrValue = 500;
    EXPECT_EQ(Attack().stTagNum, 111);  // 49.4 x 1.5 x 1.5 = 111.15
}

TEST_F(FormulaTest, TheThirtyThirdTargetIsDropped) {
    std::vector<CFormula::FormularDataPtr> many;
    // IDs 10 to 42 make 33 fighters, one more than there are slots; the last one kept is 41.
    for (uint64_t id = 10; id < 43; ++id) many.push_back(Fighter(id, 100, {{eFightingLV2_Def, 100}}));
    test::CapturedLog log;
    formula->OnceCalcByLocalVersion(&many, attacker, skill, &results, false, mods, true, tagSkill);
    EXPECT_EQ(formula->GetTargetNum(), 32);
    EXPECT_EQ(results.size(), 32u);
    EXPECT_EQ(results.back().stTargetWho, 41u);
    EXPECT_TRUE(log.Contains("警告，受攻击的数目过大,不能再增加了"));
    EXPECT_EQ(formula->GetTarget(32), nullptr);
    EXPECT_EQ(formula->GetTargetLastResult(32), nullptr);
    ASSERT_NE(formula->GetTargetLastResult(31), nullptr);
    EXPECT_GT(formula->GetTargetLastResult(31)->m_iPhysicalDamage, 0);

    // The next attack starts from reset results in every slot, also one a
    // caller wrote to.
    formula->GetTargetLastResult(20)->m_bMiss = true;
    // A single target uses only the first slot, so slots 20, 25 and 31 would keep old values if
    // the attack reset just what it needs.
    Attack();
    formula->GetSrcLastResult(25)->m_iHPRestore = 9;
    Attack();
    EXPECT_EQ(formula->GetTargetLastResult(31)->m_iPhysicalDamage, 0);
    EXPECT_FALSE(formula->GetTargetLastResult(20)->m_bMiss);
    EXPECT_EQ(formula->GetSrcLastResult(25)->m_iHPRestore, 0);
    // 6 is the reset value and means no immunity. 0 would be reported as eFIGHT_IMMUMITY_PHYSIC,
    // so a reset can't simply zero the field.
    EXPECT_EQ(formula->GetTargetLastResult(31)->m_shImmunity, 6);
}

TEST_F(FormulaTest, NothingIsComputedWithoutAttackerTargetsOrSkill) {
    test::CapturedLog log;
    const std::vector<CFormula::FormularDataPtr> targets{target};
    formula->OnceCalcByLocalVersion(&targets, nullptr, skill, &results, false, mods, false, tagSkill);
    EXPECT_TRUE(log.Contains("BalanceAttack"));
    EXPECT_TRUE(results.empty());
    // Without an attacker there is no result at all; without the attack skill there is still one
    // for the target, with damage 0.
    formula->OnceCalcByLocalVersion(&targets, attacker, nullptr, &results, false, mods, false, tagSkill);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTagNum, 0);

    // A coefficient row cut short is never read past its end.
    results.clear();
    // A row that is too short is refused with a log line, whereas an empty one is valid and
    // selects the table formulas.
    const std::vector<float> shortRow(10, 1.0f);
    formula->OnceCalcByLocalVersion(&targets, attacker, skill, &results, false, shortRow, false, tagSkill);
    EXPECT_TRUE(log.Contains("BalanceAttack: a coefficient row needs 26 values"));
}

TEST_F(FormulaTest, WithoutCoefficientsThePlainTablePathIsTaken) {
    formula->AddFormular(CFormula::kFormularDamage, "攻击S*0.5");
    formula->AddFormular(CFormula::kFormularCritical, "0.01");  // card 0 or 1 doubles
    const std::vector<CFormula::FormularDataPtr> targets{target};
    Skip(formula->randDamage, 2);
    // true marks a normal attack, which leaves out the auras and the damage value used in the
    // second call.
    formula->OnceCalcByLocalVersion(&targets, attacker, skill, &results, true, {}, false, tagSkill);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTagNum, 50);  // no miss card, no fluctuation
    EXPECT_EQ(formula->randMiss.GetRandom(), 0);

    // A skill (not a normal attack) also takes the aura layers and the
    // attacker's damage value.
    results.clear();
    formula->randDamage = CRandom(100);  // card 0: a crit
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Damage, 7}});
    // The aura's 1 per mille refers to this maximum: 0.1, counted as 1. So 50 x 2 - 1 + 7 = 106.
    test::SetBase(*target->LV2(), {{eFightingLV2_HPMax, 100}});
    attacker->LV2()->UpdateSingleData(eFightingLV2_HPPer, DataWeight::SingleUnion::FromInt(1),
                                      DataWeight::DataFlag_auras, true);
    formula->OnceCalcByLocalVersion(&targets, attacker, skill, &results, false, {}, false, tagSkill);
    ASSERT_EQ(results.size(), 1u);
    // 50 doubled, minus the 0.1 HP of 1 per mille raised to 1, plus 7.
    EXPECT_EQ(results[0].stTagNum, 106);
    EXPECT_EQ(results[0].ucStatus, eFIGHT_CRITICALHIT);
}

// ---- Results -----------------------------------------------------------------

TEST_F(FormulaTest, TargetResultsCarryHPAndOneOutcomeBit) {
    formula->SetAttacker(attacker);
    struct Case {
        int32_t damage;
        int64_t targetHp;
        int32_t expectedTargetHp;
    };
    for (const Case c : {Case{100, 100, 0}, Case{30, 100, 70}, Case{150, 100, 0}}) {
        // Set again for each case, because ApplySingleTargetResult writes the new HP into both
        // fighters.
        attacker->SetCharAttr(eCharAttr_HP, 500);
        target->SetCharAttr(eCharAttr_HP, c.targetHp);
        SResult src, tag;
        tag.m_iPhysicalDamage = c.damage;
        src.m_iHPRestore = 20;
        src.m_iPhysicalDamage = 10;
        results.clear();
        formula->ApplySingleTargetResult(&results, &src, &tag, target.get(), false);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].nTagHp, c.expectedTargetHp) << c.damage;
        EXPECT_EQ(results[0].nSrcHp, 510) << c.damage;  // 500 + 20 - 10, no cap
        EXPECT_EQ(target->GetCharAttr(eCharAttr_HP), c.expectedTargetHp);
        EXPECT_EQ(attacker->GetCharAttr(eCharAttr_HP), 510);
    }

    // Miss goes before crit, crit before block, and block before immunity. The status bit doesn't
    // compete: it is added to whichever outcome was chosen.
    struct Bits {
        bool miss, crit, ward;
        uint16_t immunity;
        bool statusSkill;
        int16_t expected;
    };
    const Bits bits[] = {
        {true, true, true, 0, false, eFIGHT_MISS},
        {false, true, true, 0, false, eFIGHT_CRITICALHIT},
        {false, false, true, 0, false, eFIGHT_WARD},
        {false, false, false, 0, false, eFIGHT_IMMUMITY_PHYSIC},
        {false, false, false, 1, false, eFIGHT_IMMUMITY_MAGIC},
        {false, false, false, 6, false, eFIGHT_NOFLAG},
        {false, false, false, 6, true, eFIGHT_STATUS},
        {true, false, false, 6, true, eFIGHT_MISS | eFIGHT_STATUS},
    };
    for (const Bits& b : bits) {
        SResult src, tag;
        tag.m_bMiss = b.miss;
        tag.m_bCriticalHit = b.crit;
        tag.m_bWard = b.ward;
        tag.m_shImmunity = b.immunity;
        skill->m_bStatus = b.statusSkill;
        formula->SetSkill(skill, tagSkill);
        results.clear();
        formula->ApplySingleTargetResult(&results, &src, &tag, target.get(), false);
        EXPECT_EQ(results.at(0).ucStatus, b.expected);
    }
}

TEST_F(FormulaTest, SpecialAttributesCarryIntoTheNextAttack) {
    CCharSkillOther& slot = attacker->CharOtherData()->m_lstSkill[0];
    slot.m_eCurSpeAttrType = eSpeAttr_CriteRate;
    slot.m_nSpeAttrValue = 3;
    test::SetBase(*attacker->LV2(), {{eFightingLV2_Crit, 2000}});
    EXPECT_EQ(Attack().ucStatus, eFIGHT_CRITICALHIT);
    // Called after the attack has crit: the slot's value 3 goes into the attacker's fields for the
    // next attack, while the target, with no such attribute, stays normal.
    formula->CalcSkillSpeAttr();
    EXPECT_EQ(attacker->CharOtherData()->m_ePreAttackType, ePreAttack_Crit);
    EXPECT_EQ(attacker->CharOtherData()->m_nPreAttackAddValue, 3);
    EXPECT_EQ(target->CharOtherData()->m_ePreAttackType, ePreAttack_Normal);

    // Goes into a result of its own, on the target's side only; the attacker's stays 0 and no
    // status is listed.
    formula->BalanceStatusDamage(40);
    EXPECT_EQ(formula->GetTargetStatusResult().m_iPhysicalDamage, 40);
    EXPECT_EQ(formula->GetSrcStatusResult().m_iPhysicalDamage, 0);
    EXPECT_TRUE(formula->GetTargetStatusList().empty());
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

TEST_F(FormulaTest, SettlementKindsAndTheRestoreCheck) {
    formula->SetAttacker(attacker);
    formula->SetSkill(skill, tagSkill);
    SResult r;
    // Both amounts are set, so that the physical settlement is seen to clear its own and leave the
    // magic one.
    r.m_iPhysicalDamage = 5;
    r.m_iMagicDamage = 6;
    skill->m_strBalanceType = "物理结算";
    formula->CallCustomBanalance(r);
    EXPECT_EQ(r.m_iPhysicalDamage, 0);
    EXPECT_EQ(r.m_iMagicDamage, 6);
    skill->m_strBalanceType = "魔法结算";
    formula->CallCustomBanalance(r);
    EXPECT_EQ(r.m_iMagicDamage, 0);
    formula->CallByBalanceTypeRelive(r);
    EXPECT_TRUE(r.m_bRelive);

    test::CapturedLog log;
    // A given row is accepted silently; an empty one is logged. The silence has to be checked
    // first, because the second call writes to the same log.
    formula->CallByBalanceTypeRestorehp(mods);
    EXPECT_TRUE(log.Lines().empty());
    formula->CallByBalanceTypeRestorehp({});
    EXPECT_TRUE(log.Contains("CFormular::CallByBalanceTypeRestorehp Error"));
}

}  // namespace
}  // namespace tolvane
