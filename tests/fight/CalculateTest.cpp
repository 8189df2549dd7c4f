/*
 * Pins down how Calculate turns formula text into a float, along with its suppression tables and
 * the hit formulas of NormalAttackBuffer. The evaluator works on the text: brackets are resolved
 * from the inside out, and each result is written with seven digits and read again, so the
 * expected values carry that rounding. TryRun tells whether the text was accepted, while Run just
 * gives 0 for refused text. The tables live in one shared instance, so the fixture resets the
 * process state around each test.
 */
#include "fight/Calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

class CalculateTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CalculateTest, ArithmeticFollowsRankBracketsAndTheSevenDigitText) {
    struct Case {
        const char* text;
        float expected;
    };
    // 1/3 is kept as 0.3333333, so 1/3*3 gives 0.9999999 and not 1. 100000*100+1 is 10000001, one
    // digit too many for the text, and loses its last 1.
    const Case cases[] = {
        {"1/2+3", 3.5f},
        {"2*(3+4)", 14.0f},
        {"2-3*2", -4.0f},
        {"(2-5)*2", -6.0f},  // the bracket leaves the token [-3]
        {"1/3*3", 0.9999999f},
        {"-5", -5.0f},
        {"12", 12.0f},
        {"10-2-3", 5.0f},  // left to right
        {"8/2/2", 2.0f},
        {"2*((1+2)*(3-1))", 12.0f},  // nested brackets from the inside out
        {"(1-3)*(2-5)", 6.0f},
        {"+4", 4.0f},  // an empty operand of + counts as 0
        {"0.1+0.2", 0.3f},
        {"100000*100+1", 1.0e7f},       // 10000001 is written "1E+07"
        {"(100000*100)+1", 1.0e7f},     // "1E+07" spliced back and read again
        {"(0-100000*100)*2", -2.0e7f},  // "[-1E+07]"
        {"(1/100000)*0.1", 1.0e-6f},    // "1E-05", then "1E-06"
        {"1.5E+2*2", 300.0f},
        {" 2 * 3 ", 6.0f},
    };
    // Exact: every result is read back from its 7-digit text.
    for (const Case& c : cases) EXPECT_EQ(Calculate::GetInstance().Run(c.text), c.expected) << c.text;
}

TEST_F(CalculateTest, AnythingButArithmeticFailsTheFormulaWithALogLine) {
    // Besides terms that no number has replaced, this lists forms a general number parser might
    // let through: hex, NaN, Infinity, a decimal comma. 2*-3 fails because a bare minus is an
    // operator, which leaves * without a right operand.
    const std::vector<std::string> refused = {
        "abc",       "攻击S*0.5", "2*x",   "system(1)", "1;2", "2**3", "2*",  "*2",       "(2+3",
        "2+3)",      "2*-3",      "1,5*2", "E5",        "1E",  "0x10", "NaN", "Infinity",
        "移动0.5*2",  // a longer term broken by a shorter one replaced inside it
    };
    // Starting from 99 shows that a refusal overwrites the output with 0. Valid formulas can give
    // 0 too, so a caller that must tell them apart needs TryRun. A new log for each text ties the
    // line to that text.
    for (const std::string& text : refused) {
        test::CapturedLog log;
        float value = 99.0f;
        EXPECT_FALSE(Calculate::TryRun(text, value)) << text;
        EXPECT_EQ(value, 0.0f) << text;
        EXPECT_EQ(Calculate::GetInstance().Run(text), 0.0f) << text;
        EXPECT_TRUE(log.Contains("Calculate.Run: the formula is not plain arithmetic: " + text)) << text;
    }
    test::CapturedLog log;
    float value = 1.0f;
    // Empty text is no error: it is accepted as 0 and logs nothing.
    EXPECT_TRUE(Calculate::TryRun("", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(log.Lines().empty());
}

// Odd but readable shapes a downloaded formula may take: a bracket's result
// is spliced into the text as written, so it joins a number beside it, and
// only a sign right after "[" belongs to a number.
TEST_F(CalculateTest, HostileShapesKeepTheirResults) {
    struct Case {
        const char* text;
        bool accepted;
        float expected;
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Splicing turns (1+2)3 into 33 and (2-5)(1) into [-3]1, read as -31. An empty operand of + or
    // - counts as 0, so 1--1 is 1-0-1 = 0, not 2. 2*(0-1) works because the computed result
    // returns as [-1], while 2*(-1) is refused like 2*-1. 16777217 becomes 16777216 as a float and
    // 16777220 in seven digits.
    const Case cases[] = {
        {"(1)(2)", true, 12},
        {"2(3)", true, 23},
        {"(1.)(5)", true, 1.5},
        {"((((1))))", true, 1},
        {"(-1)", true, -1},
        {"2*(-1)", false, 0},
        {"2*(0-1)", true, -2},
        {"(0-1)*(0-2)", true, 2},
        {"1-(0-1)", true, 2},
        {"(1)-(2)", true, -1},
        {"(1+2)3", true, 33},
        {"(2)E+1", false, 0},
        {"((2-5))*2", true, -6},
        {"[-3]*2", true, -6},
        {"[[-3]]", true, -3},
        {"()", true, 0},
        {"(())+1", true, 1},
        {"1+()", true, 1},
        {"1E+07+1-1", true, 9999999},
        {"(2-5)(1)", true, -31},
        {"3-(2-5)", true, 6},
        {"1--1", true, 0},
        {"1+-1", true, 0},
        {"-(1)", true, -1},
        {"+(2)", true, 2},
        {"(+2)", true, 2},
        {"(2+)", false, 0},
        {"1/(1-1)", true, kInf},
        {"(1/3)*3", true, 0.999999881},
        {"2*(3*(4*(5*(6*(7*(8*(9)))))))", true, 362880},
        {"((1+2)*(3+4))/(5-6)", true, -21},
        {"1.2.3", false, 0},
        {"(1.2)(.3)", false, 0},
        {" ( 2 ) * 3", true, 6},
        {"(0-0)", true, 0},
        {"0-0", true, 0},
        {"-0*1", true, 0},
        {"(1E+07)(1)", false, 0},
        {"9999999+1", true, 10000000},
        {"16777217*1", true, 16777220},
        {"(0.1+0.2)*(0.1+0.2)", true, 0.0900000036},
        {".5+.5", true, 1},
        {"5.+1", true, 6},
        {"[-1]-[-1]", true, 0},
        {"1-[-1]", true, 2},
        {"(1)-1", true, 0},
    };
    for (const Case& c : cases) {
        test::CapturedLog log;
        float value = 99.0f;
        EXPECT_EQ(Calculate::TryRun(c.text, value), c.accepted) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

// A long formula is read in one pass: a nesting as deep as the text is long
// and a chain of a thousand operators give the same result as their short forms.
TEST_F(CalculateTest, LongFormulasEvaluateAsTheirShortForms) {
    std::string chain = "1";
    for (int i = 0; i < 1000; ++i) chain += "+1";
    EXPECT_EQ(Calculate::GetInstance().Run(chain), 1001.0f);
    // The brackets enclose 2*3, so the result is 6 - 1 = 5. The case further down has one closing
    // bracket too few and must fail, not be closed silently.
    const std::string nested = std::string(5000, '(') + "2*3" + std::string(5000, ')') + "-1";
    EXPECT_EQ(Calculate::GetInstance().Run(nested), 5.0f);
    test::CapturedLog log;
    float value = 1.0f;
    EXPECT_FALSE(Calculate::TryRun(std::string(5000, '(') + "1" + std::string(4999, ')'), value));
}

TEST_F(CalculateTest, DivisionByZeroCarriesOnAsInfinityAndByNaNGivesOne) {
    EXPECT_EQ(Calculate::GetInstance().Run("1/0"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Calculate::GetInstance().Run("0-1/0"), -std::numeric_limits<float>::infinity());
    // 0/0 is NaN and stays NaN when divided by 0, but as the divisor it makes the result 1. isnan
    // is needed because NaN does not compare equal to itself.
    EXPECT_TRUE(std::isnan(Calculate::GetInstance().Run("0/0/0")));
    EXPECT_EQ(Calculate::GetInstance().Run("1/(0/0)"), 1.0f);  // NaN as the divisor
}

TEST_F(CalculateTest, SuppressionTables) {
    Calculate& calc = Calculate::GetInstance();
    EXPECT_TRUE(calc.IsGongFaYaZhi(3, -1));  // empty map: only school -1
    EXPECT_FALSE(calc.IsGongFaYaZhi(3, 0));
    Calculate::SchoolMap schools;
    schools.Add(1, 2);
    calc.InitGongFaKeZhi(schools);
    // Suppression has a direction: 1 over 2 does not make 2 over 1. The answer for -1 stays true
    // once a table is loaded.
    EXPECT_TRUE(calc.IsGongFaYaZhi(1, 2));
    EXPECT_FALSE(calc.IsGongFaYaZhi(2, 1));
    EXPECT_TRUE(calc.IsGongFaYaZhi(2, -1));
    EXPECT_TRUE(calc.IsShiLiYaZhi(5, -1));
    calc.InitShiLiKeZhi(schools);
    EXPECT_TRUE(calc.IsShiLiYaZhi(1, 2));

    Calculate::SkillValues first;
    first.Add(200, 0.25f);
    Calculate::SkillValues second;
    second.Add(200, 0.75f);
    calc.InitSkillKeZhi(100, first);
    calc.InitSkillKeZhi(100, second);  // the first stays
    EXPECT_EQ(calc.GetSkillYaZhiValue(100, 200), 0.25f);
    EXPECT_EQ(calc.GetSkillYaZhiValue(100, 300), 0.0f);
    EXPECT_EQ(calc.GetSkillYaZhiValue(7, 200), 0.0f);
}

TEST_F(CalculateTest, NormalAttackBufferFormulas) {
    const std::vector<float> mods(26, 1.0f);
    test::CapturedLog log;
    // An empty modifier list gives 0 and an error line; BalanceMiss logs it under the name
    // AttackHitRate.
    EXPECT_EQ(NormalAttackBuffer::BalanceMiss(10, 20, true, mods), 350);
    EXPECT_EQ(NormalAttackBuffer::BalanceMiss(10, 20, true, {}), 0);
    EXPECT_TRUE(log.Contains("NormalAttackBuffer::AttackHitRate Error"));
    EXPECT_EQ(NormalAttackBuffer::BalanceDamage_Physic(1, 2, {}), 0);
    EXPECT_TRUE(log.Contains("NormalAttackBuffer::BalanceDamage_Physic Error"));
    EXPECT_EQ(NormalAttackBuffer::BalanceDamage_Magic(1, 2, {}), 0);
    EXPECT_TRUE(log.Contains("NormalAttackBuffer::BalanceDamage_Magic Error"));
    bool crit = false;
    // A hit that is not critical returns 0 here, not the base damage of 100. -7 keeps its negative
    // remainder and counts as critical, giving 100 * 1.5 = 150.
    EXPECT_EQ(NormalAttackBuffer::BalanceCriticalDamage(100, 5, 0, 0, 0, 0, 1.5f, 0, crit, mods), 0);
    EXPECT_FALSE(crit);
    EXPECT_EQ(NormalAttackBuffer::BalanceCriticalDamage(100, -10000, 0, 0, 0, 0, 1.5f, 0, crit, mods), 0);
    EXPECT_FALSE(crit);  // remainder 0
    EXPECT_EQ(NormalAttackBuffer::BalanceCriticalDamage(100, -7, 0, 0, 0, 0, 1.5f, 0, crit, mods), 150);
    EXPECT_TRUE(crit);
}

}  // namespace
}  // namespace tolvane
