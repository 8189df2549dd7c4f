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
    EXPECT_FLOAT_EQ(CFormula::Formular_SkillDamage(10, 2, 2.0f, 1.0f), 22.0f);  // (1 x 2 + 20) / 1
    EXPECT_EQ(CFormula::Formular_SkillAttack(10, 1, 3.0f), 10.0f);
    EXPECT_EQ(CFormula::Formular_SkillAttack(0, 1, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(CFormula::Formular_SkillDamageNew(10, 2, 4.0f), 18.0f);  // 4 + 10 + 4
    EXPECT_EQ(CFormula::Formular_SkillDamageNew(10, 0, 4.0f), 0.0f);
    EXPECT_EQ(CFormula::Formular_TrickProAdd(5, 1), 5.0f);
    EXPECT_EQ(CFormula::Formular_TrickProAdd(0, 3), 1.0f);
    EXPECT_FLOAT_EQ(CFormula::Formular_TrickProAdd(2, 3), 2.0f * static_cast<float>(std::pow(2.0, 2.1)) + 2.0f);
}

}  // namespace
}  // namespace tolvane
