#include <gtest/gtest.h>

#include <cmath>

#include "fight/CFormula.h"

namespace tolvane {
namespace {

TEST(GrowthFormulas, SkillAttributeBonus) {
    struct Case {
        int32_t base, level;
        float mod;
        int32_t attribute, starValue;
        float starScale, expected;
    };
    const Case cases[] = {
        {10, 1, 5.0f, eFightingLV2_HPMax, 0, 0.0f, 120.0f},  // 12 x (0 x 5 + 10)
        {10, 1, 5.0f, eFightingLV2_Attack, 0, 0.0f, 10.0f},
        {10, 1, 5.0f, eFightingLV2_Def, 0, 0.0f, 10.0f},
        {10, 1, 5.0f, eFightingLV2_Dodge, 0, 0.0f, 2.5f},
        {10, 1, 5.0f, eFightingLV2_Def, 3, 0.5f, 18.0f},   // 1.5 x 10 + 3
        {1, 1, 5.0f, eFightingLV2_Dodge, 0, 0.0f, 1.0f},   // 0.25 raised to 1
        {10, 1, 5.0f, eFightingLV2_Def, 0, -2.0f, 10.0f},  // no star scale below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFormula::Formular_SkillProAdd(c.base, c.level, c.mod, c.attribute, c.starValue, c.starScale),
                  c.expected)
            << c.base << " " << c.attribute;

    // The exponent is the single-precision 1.62 widened: at level 40 the
    // result follows pow(39, 1.6200000047683716), not pow(39, 1.62).
    const float widened = static_cast<float>(std::pow(39.0, static_cast<double>(1.62f)));
    const float decimal = static_cast<float>(std::pow(39.0, 1.62));
    ASSERT_NE(widened, decimal);
    EXPECT_EQ(CFormula::Formular_SkillProAdd(0, 40, 1.0f, eFightingLV2_Attack, 0, 0.0f), widened);
}

TEST(GrowthFormulas, ExperienceDamageAttackAndTrick) {
    EXPECT_EQ(CFormula::Formular_SkillLelelUpNeedExp(2, 3, 10.0f), 1120.0f);  // 3 x 10 x 4 + 1000
    EXPECT_EQ(CFormula::Formular_SkillDamage(0, 5, 2.0f, 1.0f), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamage(10, 0, 2.0f, 1.0f), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamage(10, 1, 2.0f, 2.0f), 5.0f);
    EXPECT_EQ(CFormula::Formular_SkillAttack(10, 1, 3.0f), 10.0f);
    EXPECT_EQ(CFormula::Formular_SkillAttack(0, 1, 3.0f), 0.0f);
    EXPECT_EQ(CFormula::Formular_SkillDamageNew(10, 0, 4.0f), 0.0f);
    EXPECT_EQ(CFormula::Formular_TrickProAdd(5, 1), 5.0f);
    EXPECT_EQ(CFormula::Formular_TrickProAdd(0, 3), 1.0f);
}

TEST(GrowthFormulas, PowersAreDoublePowersOfTheDecimalExponentNarrowedToFloat) {
    // Levels where the power matters, pinned to the last bit: the first
    // three are one unit in the last place away from what an exponent
    // rounded to float (1.7f, 2.1f) would give (shown after "not").
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    const Case cases[] = {
        // (pow(5, 1.7) x 2 + 60) / 1 = 90.8516922
        {"damage 10, 6", CFormula::Formular_SkillDamage(10, 6, 2.0f, 1.0f), 0x1.6b6822p+6f},  // not 0x1.6b6824p+6
        // pow(3, 1.7) x 3 + 40 = 59.4190216
        {"attack 10, 4", CFormula::Formular_SkillAttack(10, 4, 3.0f), 0x1.db5a28p+5f},  // not 0x1.db5a2ap+5
        // 2 x pow(4, 2.1) + 2 = 38.7583466
        {"trick 2, 5", CFormula::Formular_TrickProAdd(2, 5), 0x1.361118p+5f},  // not 0x1.361116p+5
        // 4 x 4 + 10 + pow(4, 1.75) x 4 = 71.254837 (1.75 is exact in float)
        {"new damage 10, 5", CFormula::Formular_SkillDamageNew(10, 5, 4.0f), 0x1.1d04f4p+6f},
        // 3 x 10 x pow(7, 2) + pow(10, 3) = 2470
        {"experience 7", CFormula::Formular_SkillLelelUpNeedExp(7, 3, 10.0f), 2470.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

}  // namespace
}  // namespace tolvane
