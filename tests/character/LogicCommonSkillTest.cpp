/*
 * Pins the numbers and texts the common logic derives for skills: damage and power by level, trick
 * and attribute bonuses, effect and action descriptions, and hero speed. The numeric cases compare
 * with worked values or with the CFormula function behind the result. The text cases first load
 * strings and table rows, since the texts are put together from string ids, and an id without a
 * string leaves its text empty. Null skills, null bonus tables and unknown ids are covered beside
 * the normal cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "LogicCommonServicesFixture.h"
#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/DictionaryView.h"
#include "fight/CFormula.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"

namespace tolvane {
namespace {

using test::TableText;

class LogicCommonSkillTest : public test::LogicCommonServicesFixture {};

TEST_F(LogicCommonSkillTest, DamageFactorAndOtherPowerGrowByTensOfLevels) {
    struct Per {
        int32_t level;
        float want;
    };
    // The factor is start + (level / 10) x step in whole tens: level 9 gives 0.5, level 10 gives
    // 0.5 + 0.1 and level 20 gives 0.5 + 2 x 0.1.
    for (const Per& c : {Per{1, 0.5f}, Per{9, 0.5f}, Per{10, 0.6f}, Per{19, 0.6f}, Per{20, 0.7f}})
        EXPECT_FLOAT_EQ(LogicCommon::GetSkillDamPer(c.level, 0.5f, 0.1f), c.want) << c.level;

    // k = ceil(level / 10) - 1; base + k^2 x base.
    struct Power {
        int32_t level, want;
    };
    // Steps fall one level later than for the damage factor, at 11 and 21. Level 21 has k = 2, so
    // 100 + 2^2 x 100 = 500; the exponent is the third argument.
    for (const Power& c : {Power{1, 100}, Power{10, 100}, Power{11, 200}, Power{20, 200}, Power{21, 500}})
        EXPECT_EQ(LogicCommon::GetSkillOtherPower(c.level, 100, 2.0f), c.want) << c.level;
    // Same rule with k = 2 and exponent 1.5, but the result keeps its fraction, about 11.49.
    EXPECT_FLOAT_EQ(LogicCommon::GetSkillAddPointPower(21, 3, 1.5f), 3.0f + std::pow(2.0f, 1.5f) * 3.0f);
    // 15 equals 3 x (4 + 1), which fits a last argument that asks for the next level.
    EXPECT_EQ(LogicCommon::GetExtraValue(4, 3, 1), 15);
}

TEST_F(LogicCommonSkillTest, ExtraAttackTakesTheFactorOfTheLastLevelReached) {
    DictionaryView<int32_t, float> strengthen;
    strengthen.Add(10, 1.5f);
    strengthen.Add(20, 2.0f);
    struct Case {
        int32_t level, bNext;
        float factor;
    };
    // The factor belongs to the highest entry not above the level. Level 9 has none and keeps 1.0,
    // but with the next level asked for it counts as 10 and takes 1.5; 35 stays on the entry for
    // 20.
    for (const Case& c : {Case{9, 0, 1.0f}, Case{9, 1, 1.5f}, Case{10, 0, 1.5f}, Case{19, 0, 1.5f}, Case{20, 0, 2.0f},
                          Case{35, 0, 2.0f}}) {
        // The next-level flag shifts the level for the formula as well as for the factor. The
        // product is cut to a whole number only after the factor is applied.
        const float plain = CFormula::Formular_SkillAttack(40, c.level + c.bNext, 1.2f);
        EXPECT_EQ(LogicCommon::GetExtraAtt(c.level, 40, 1.2f, c.bNext, &strengthen),
                  static_cast<int32_t>(plain * c.factor))
            << c.level << "+" << c.bNext;
    }
    // Without a table the factor is 1 and the plain attack remains.
    EXPECT_EQ(LogicCommon::GetExtraAtt(20, 40, 1.2f, 0, nullptr),
              static_cast<int32_t>(CFormula::Formular_SkillAttack(40, 20, 1.2f)));

    // The new damage keeps the base at level 1 or without a modifier.
    EXPECT_EQ(LogicCommon::GetExtraDam_New(1, 250, 2.0f), 250);
    EXPECT_EQ(LogicCommon::GetExtraDam_New(6, 250, 0.0f), 250);
    EXPECT_EQ(LogicCommon::GetExtraDam_New(6, 250, 2.0f),
              static_cast<int32_t>(CFormula::Formular_SkillDamageNew(250, 6, 2.0f)));
    // Without the character modulus row the extra damage is the base.
    EXPECT_EQ(LogicCommon::GetExtraDam(6, 250, 2.0f, 1), 250);
}

TEST_F(LogicCommonSkillTest, TrickRatesAreInPerMilleAndFlatBonusesAddNothing) {
    DictionaryView<int32_t, int32_t> bonus;
    bonus.Add(34, 50);
    bonus.Add(-34, 20);
    bonus.Add(17, -5);
    // With the flag set, the entry under the negated key joins in: (50 + 20) / 1000 = 0.07.
    // Without it only the 50 counts, giving 0.05.
    EXPECT_FLOAT_EQ(LogicCommon::GetTrickPerValueByType(34, &bonus, true), 0.07f);
    EXPECT_FLOAT_EQ(LogicCommon::GetTrickPerValueByType(34, &bonus, false), 0.05f);
    // A negative sum is raised to 0, so a trick cannot lower the rate.
    EXPECT_FLOAT_EQ(LogicCommon::GetTrickPerValueByType(17, &bonus, true), 0.0f);
    EXPECT_FLOAT_EQ(LogicCommon::GetTrickPerValueByType(0, &bonus, true), 0.0f);
    EXPECT_FLOAT_EQ(LogicCommon::GetTrickPerValueByType(34, nullptr, true), 0.0f);
    // The same bonuses that give a rate above give 0 as a flat value.
    EXPECT_EQ(LogicCommon::GetTrickValueByType(34, &bonus, true), 0);
}

TEST_F(LogicCommonSkillTest, AttributeBonusAddsTheTrickAndSpecialBonusesOfThatAttribute) {
    CCharSkill skill;
    skill.SetSkillID(40);
    skill.SetSkillLv(5);
    DictionaryView<int32_t, int32_t> tricks;
    tricks.Add(3, 7);
    DictionaryView<int32_t, int32_t> special;
    special.Add(3, 2);
    // Belongs to attribute 4 and must stay out of the sum for attribute 3.
    special.Add(4, 9);
    // No level-up row for the star: no star value or scale.
    const int32_t plain = static_cast<int32_t>(CFormula::Formular_SkillProAdd(10, 6, 1.5f, 3, 0, 0.0f));
    // The skill is level 5 and the next level is asked for, so the plain part is computed at 6.
    // The extra 9 is 7 from the tricks and 2 from the special bonuses.
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, 3, 10, 1, &tricks, &special, 2, 1.5f, 1), plain + 9);
    EXPECT_EQ(LogicCommon::GetExtraAddPro(&skill, 3, 10, 1, nullptr, nullptr, 2, 1.5f, 1), plain);
    // Without a skill the result is 0, even though both bonus tables are given.
    EXPECT_EQ(LogicCommon::GetExtraAddPro(nullptr, 3, 10, 1, &tricks, &special, 2, 1.5f, 1), 0);
}

TEST_F(LogicCommonSkillTest, PercentAttributesAndTheirFlatCounterparts) {
    // Runs past both ends of the percent ranges, so the gaps at 18, 31 and 32 are checked as well
    // as the hits.
    for (int32_t attr = 0; attr <= 40; ++attr) {
        const bool want = attr == 17 || (attr >= 19 && attr <= 30) || attr == 33 || attr == 34;
        EXPECT_EQ(LogicCommon::IsAttrPer(attr), want) << attr;
    }
    // Attributes 19 to 26 have a flat counterpart. 27 is a percent attribute without one here and
    // comes back unchanged, just like the flat attribute 3.
    const std::pair<int32_t, int32_t> map[] = {{19, 5}, {20, 16}, {21, 4}, {22, 3},  {23, 6},
                                               {24, 7}, {25, 14}, {26, 1}, {27, 27}, {3, 3}};
    for (const auto& [in, out] : map) EXPECT_EQ(LogicCommon::GetProIndexByPerIndex(in), out) << in;
    // 1 and 8 keep their number, while the neighbours 0 and 9 become 0.
    for (const auto& [in, out] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{8, 8}, std::pair{9, 0}})
        EXPECT_EQ(LogicCommon::GetSpeAttrType(in), out) << in;
}

TEST_F(LogicCommonSkillTest, TrickTextsTruncateBeforeTakingTheTenth) {
    // Attribute names sit 14 above the attribute number: 3 reads string 17, 6 reads 20 and 22
    // reads 36. In the formats {0} is the value and {1} the name.
    LoadStrings({{17, "Att"}, {36, "AttackPer"}, {20, "Dodge"}, {1355, "{1} +{0}"}, {1356, "{1} +{0}%"}});
    using enum CTrickTable::eTrickCSV_Enum;
    // Level 3: base x 2^2.1 + base; 24 gives 126.89, shown as 12 percent.
    Registered<CTrickTable>(TableText(11)
                                .Row({{eTri_ID, "900"}, {eTri_RewardItem, "22*24"}})
                                .Row({{eTri_ID, "901"}, {eTri_RewardItem, "3*24"}, {eTri_ExtraAttr, "22*24"}})
                                .Row({{eTri_ID, "902"}, {eTri_ExtraAttr, "6*10"}}));
    // Fixes the value the texts below rest on. 126.89 is cut to 126, and a tenth of that is cut to
    // 12; rounding the tenth would show 13.
    ASSERT_EQ(static_cast<int32_t>(CFormula::Formular_TrickProAdd(24, 3)), 126);
    EXPECT_EQ(LogicCommon::GetTrickProInfo(900, 3, false), "AttackPer +12%");
    // The reward attribute comes first and the extra attribute after a comma. Both start from 24,
    // but only the percent one is divided by ten.
    EXPECT_EQ(LogicCommon::GetTrickProInfo(901, 3, false), "Att +126,AttackPer +12%");
    EXPECT_EQ(LogicCommon::GetTrickProInfo(902, 1, false), "Dodge +10");
    EXPECT_EQ(LogicCommon::GetTrickProInfo(999, 1, false), "");
}

TEST_F(LogicCommonSkillTest, SkillEffectTextsShowPowerAndOtherPowerLines) {
    LoadStrings({{17, "Att"},
                 {36, "AttackPer"},
                 {186, "GenGu"},
                 {911, "AllFoes"},
                 {1353, "{0} {1}%"},
                 {1354, "{0}|{1}|{2}|{3}|{4}"},
                 {1355, "{1} +{0}"},
                 {1356, "{1} +{0}%"}});
    using enum CSkillTable::eSkillCSV_Enum;
    // The table needs one column more than the highest column index it must hold.
    TableText rows(CSkillTable::eSki_ActionIndex + 1);
    // A null addPoint leaves the add-point cells out, so those rows get the short attribute line
    // instead of the five-part one.
    const auto row = [&](const char* id, const char* attr, const char* addPoint) {
        TableText::Cells cells{{eSki_ID, id},
                               {eSki_SkilObjectType, "DiFangQuanTi"},
                               {eSki_SkillPowerStartNum, "0.5"},
                               {eSki_SkillPowerUpNum, "0.25"},
                               {eSki_OtherPowerAttr, attr},
                               {eSki_OtherPower, "100"},
                               {eSki_OtherPowerScale, "2"}};
        if (addPoint) {
            cells[eSki_AddPointAttr] = "3";
            cells[eSki_AddPointValue] = addPoint;
            cells[eSki_AddPointScale] = "1";
            cells[eSki_AddPointLv2Attr] = "22";
        }
        rows.Row(cells);
    };
    // Rows 1 and 2 differ only in the attribute, percent against flat. Row 3 adds the point bonus,
    // 10 + 1^1 x 10 = 20 at level 11, shown as 20.0, and row 4 has attribute 0 and ends after the
    // power part.
    row("1", "22", nullptr);
    row("2", "3", nullptr);
    row("3", "3", "10");
    row("4", "0", nullptr);
    const CSkillTable& table = Registered<CSkillTable>(rows);
    struct Case {
        int32_t id;
        std::string want;
    };
    // Level 11: one ten, so power (0.25 + 0.5) x 100 and other power
    // 100 + 1^2 x 100; a percent attribute shows a tenth and a leading "%".
    for (const Case& c : {Case{1, "AllFoes 75%,%AttackPer +20%"}, Case{2, "AllFoes 75%,Att +200"},
                          Case{3, "AllFoes 75%,200|Att|GenGu|20.0|%AttackPer"}, Case{4, "AllFoes 75%"}})
        EXPECT_EQ(LogicCommon::GetSkillSpeProInfo(table.GetSkillPair(c.id), 11, true), c.want) << c.id;
    EXPECT_EQ(LogicCommon::GetSkillSpeProInfo(nullptr, 11, true), "");
}

TEST_F(LogicCommonSkillTest, ActionTextsOfOuterArtsAndPlayerMadeSkillTexts) {
    LoadStrings({{543, "three"},
                 {544, "four"},
                 {911, "AllFoes"},
                 {909, "{0}:{1}:{2}"},
                 {926, "{0} then {1}"},
                 {979, "opens {0}"},
                 {980, "closes {0}"}});
    using enum CSkillTable::eSkillCSV_Enum;
    // Numerals are found 540 above the action number, so 3 reads string 543 and 4 reads 544. Row 2
    // points to 9, whose string 549 is not loaded, and row 3 has a type that gets no action text.
    const CSkillTable& table = Registered<CSkillTable>(
        TableText(eSki_ActionIndex + 1)
            .Row({{eSki_ID, "1"},
                  {eSki_Type, "WaiGong"},
                  {eSki_Action, "3"},
                  {eSki_NextActID, "4"},
                  {eSki_SkilObjectType, "DiFangQuanTi"}})
            .Row({{eSki_ID, "2"}, {eSki_Type, "WaiGong"}, {eSki_Action, "3"}, {eSki_NextActID, "9"}})
            .Row({{eSki_ID, "3"}, {eSki_Type, "XinFa"}, {eSki_Action, "3"}, {eSki_NextActID, "4"}}));
    const CSkillPair* outer = table.GetSkillPair(1);
    EXPECT_EQ(LogicCommon::GetSkillActString(outer), "three then four");
    EXPECT_EQ(LogicCommon::GetSkillActStartString(outer), "opens three");
    EXPECT_EQ(LogicCommon::GetSkillActEndString(outer), "closes four");
    // A numeral without its text leaves the whole action text empty.
    EXPECT_EQ(LogicCommon::GetSkillActString(table.GetSkillPair(2)), "");
    // The cast gives both list entries the same pointer type, which the braced list needs to
    // deduce its element type.
    for (const CSkillPair* skill : {table.GetSkillPair(3), static_cast<const CSkillPair*>(nullptr)}) {
        EXPECT_EQ(LogicCommon::GetSkillActString(skill), "");
        EXPECT_EQ(LogicCommon::GetSkillActStartString(skill), "");
        EXPECT_EQ(LogicCommon::GetSkillActEndString(skill), "");
    }

    // A player-made skill borrows the scope of its icon skill; its line is
    // always the damage format.
    CCustomSkill custom;
    custom.nSkillIcon = 1;
    custom.fSkillPowerStartMod = 0.5f;
    custom.fSkillPowerUpMod = 0.25f;
    custom.nExtraDamage = 0;
    // Level 11 has one ten, so (0.5 + 0.25) x 100 = 75, followed by the extra damage of 0.
    EXPECT_EQ(LogicCommon::GetSkillSpeProInfo_Custom(&custom, 11, true), "AllFoes:75:0");
    // No skill row has id 99, so there is no scope to borrow and the whole text is empty.
    custom.nSkillIcon = 99;
    EXPECT_EQ(LogicCommon::GetSkillSpeProInfo_Custom(&custom, 11, true), "");
}

TEST_F(LogicCommonSkillTest, HeroSpeedSlowsWithTheSpeedValue) {
    // A speed value of 0 returns the base unchanged, and the 0.2 percent argument has no effect
    // either.
    EXPECT_FLOAT_EQ(LogicCommon::GetHeroSpeed(5.0f, 0, 0.2f), 5.0f);
    const float p = static_cast<float>(std::pow(100.0, 0.8));
    EXPECT_NEAR(p, 39.81f, 0.01f);
    // The divisor is 1 + p / (p + 3000). With p = 39.81 that is about 1.0131, so 5.0 drops to
    // about 4.94.
    EXPECT_FLOAT_EQ(LogicCommon::GetHeroSpeed(5.0f, 100, 0.0f), 5.0f / (p / (p + 3000.0f) + 1.0f));
    EXPECT_NEAR(LogicCommon::GetHeroSpeed(5.0f, 100, 0.0f), 5.0f / 1.0131f, 1e-4f);
    // A negative percent counts as none.
    EXPECT_FLOAT_EQ(LogicCommon::GetHeroSpeed(5.0f, 100, -1.0f), LogicCommon::GetHeroSpeed(5.0f, 100, 0.0f));
    // The percent is added to the divisor rather than multiplied in: 0.5 + 0.0131 + 1 = 1.5131,
    // which gives about 3.30.
    EXPECT_FLOAT_EQ(LogicCommon::GetHeroSpeed(5.0f, 100, 0.5f), 5.0f / (0.5f + p / (p + 3000.0f) + 1.0f));
}

}  // namespace
}  // namespace tolvane
