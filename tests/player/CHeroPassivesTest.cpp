/*
 * Checks how skills, tricks, geniuses and first-level attributes turn into the numbers of a hero's
 * second-level property store. The store keeps separate layers; the tests read the skill layer
 * through Skill and the aura layer directly. The usual path is AddSkill, SetSelSkill, then Update,
 * which works from the selected skills, while ApplyPassiveSkill adds all learned skills on top of
 * what the layer already holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "character/CCustomSkillInfo.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/HeroXML.h"
#include "tables/CGeniusProTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_skill;

// Skill 702 adds attack 50 a level (no growth factor: value x level); the
// custom skill drawn as 702 adds defence 10 a level from its own record.
constexpr int64_t kCustom = 77'000'000'010;

class CHeroPassivesTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        Load<CSkillTable>(SparseTableText(CSkillTable::eSki_Count)
                              .Row({{CSkillTable::eSki_ID, "702"},
                                    {CSkillTable::eSki_Type, "WaiGong"},
                                    {CSkillTable::eSki_AddPro, "3*50"},
                                    {CSkillTable::eSki_ChengZhangMod, "0"}})
                              .Row({{CSkillTable::eSki_ID, "703"}, {CSkillTable::eSki_Type, "XinFa"}}));
        // The icon id 702 ties the custom skill to the table skill, which later supplies its
        // level. Registering the record teaches it to no hero; a test must still call AddSkill.
        CCustomSkill custom;
        custom.lOnlyID = kCustom;
        custom.nSkillIcon = 702;
        custom.lstAddPro.push_back({eFightingLV2_Def, 10});
        GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    static int32_t Skill(CHero& hero, enumFightingLV2 eKind) {
        return hero.GetHeroInfo().m_cFightLV2.GetData(eKind, DataFlag_skill);
    }

    CHero hero;
};

// A selected custom skill takes its properties from its own record but its level from table skill
// 702. Its own level 3 plays no part: 10 x 0 = 0 before 702 is learned and 10 x 2 = 20 after, not
// 30.
TEST_F(CHeroPassivesTest, ASelectedCustomSkillAddsItsOwnPropertiesAtItsTableSkillsLevel) {
    hero.AddSkill(kCustom, 3, 200);
    hero.SetSelSkill(0, kCustom);
    hero.Update();
    EXPECT_EQ(Skill(hero, eFightingLV2_Def), 0) << "its table skill is not learned: level 0";

    hero.AddSkill(702, 2, 200);
    hero.Update();
    EXPECT_EQ(Skill(hero, eFightingLV2_Def), 20) << "the record's 10 a level at the table skill's level 2";
    EXPECT_EQ(Skill(hero, eFightingLV2_Attack), 0) << "not the table row's properties";
}

TEST_F(CHeroPassivesTest, AllLearnedSkillsAddAtTheirOwnLevelsAndTheRefreshKeepsOnlyTheSelected) {
    hero.AddSkill(702, 2, 200);
    hero.AddSkill(kCustom, 3, 200);
    hero.SetSelSkill(0, 0);
    hero.Update();
    ASSERT_EQ(Skill(hero, eFightingLV2_Attack), 0);

    // Unlike the selected path, this one uses the custom skill's own level: 10 x 3 = 30, beside 50
    // x 2 = 100 for 702. A second call doubles the attack, so a fresh total needs a cleared layer.
    hero.ApplyPassiveSkill();
    EXPECT_EQ(Skill(hero, eFightingLV2_Attack), 100) << "702 at level 2";
    EXPECT_EQ(Skill(hero, eFightingLV2_Def), 30) << "the custom skill at its own level 3";
    hero.ApplyPassiveSkill();
    EXPECT_EQ(Skill(hero, eFightingLV2_Attack), 200) << "it adds and clears nothing";

    // Writing the slot directly leaves the refresh as the only step that can change the numbers.
    // It drops the 200 left over and adds the selected 702 afresh, 50 x 2 = 100.
    hero.GetHeroInfo().m_vSelSkill[0] = 702;
    hero.RefreshSkillAffect();
    EXPECT_EQ(Skill(hero, eFightingLV2_Attack), 100);
    EXPECT_EQ(Skill(hero, eFightingLV2_Def), 0);
}

// Trick 950 (a hero bonus) gives move-speed percent 50 per mille and attack
// 20 at level 1; trick 951 is a skill bonus and never reaches the unit.
TEST_F(CHeroPassivesTest, TrickBonusesAndGeniusSpeedReachTheMainRoleOnlyFromTheMainHero) {
    using enum CTrickTable::eTrickCSV_Enum;
    // The speed sits on 950 and the attack on 952; 951 has no eTri_IsHeroAttr, so its 99 stays out
    // of the hero's defence.
    Load<CTrickTable>(SparseTableText(11)
                          .Row({{eTri_ID, "950"}, {eTri_RewardItem, "34*50"}, {eTri_IsHeroAttr, "true"}})
                          .Row({{eTri_ID, "952"}, {eTri_RewardItem, "3*20"}, {eTri_IsHeroAttr, "true"}})
                          .Row({{eTri_ID, "951"}, {eTri_RewardItem, "4*99"}}));
    Load<CGeniusProTable>(SparseTableText(28)
                              .Row({{0, "1"}, {CGeniusProTable::eGen_MoveSpeedPer, "0.1"}})
                              .Row({{0, "2"}, {CGeniusProTable::eGen_MoveSpeedPer, "-0.5"}}));
    for (const bool mainHero : {true, false}) {
        // The speed lives on the role and outlasts each unit; without this reset the second pass
        // would still read the 0.15 of the first.
        role->SetAddMoveSpeedPer(0.0f);
        CHero unit;
        unit.IsMainHero(mainHero);
        for (int32_t id : {1, 2}) unit.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(id, false));
        unit.AddSkill(702, 1, 200);
        CCharSkill* skill = unit.GetSkillByID(702);
        ASSERT_NE(skill, nullptr);
        skill->SetTrickData(0, 950, 1);
        skill->SetTrickData(1, 952, 1);
        skill->SetTrickData(2, 951, 1);
        unit.SetSelSkill(0, 702);
        unit.Update();
        EXPECT_EQ(Skill(unit, eFightingLV2_Attack), 50 + 20) << "the passive value and the trick's";
        EXPECT_EQ(Skill(unit, eFightingLV2_Def), 0) << "a skill bonus";
        EXPECT_EQ(Skill(unit, eFightingLV2_MoveSpeedPer), 50);
        // 50 per mille is 0.05, and genius 1's 0.1 makes it 0.15. Genius 2's -0.5 is left out;
        // counted in, it would give -0.35.
        EXPECT_NEAR(role->GetAddMoveSpeedPer(), mainHero ? 0.05f + 0.1f : 0.0f, 1e-6f)
            << "trick percent then the positive genius percent, main hero " << mainHero;
    }
}

TEST_F(CHeroPassivesTest, OneKindsConversionScalesByItsBaseAndTheValueOutsideTheAuras) {
    const std::string xml =
        R"(<root><fightlv1><attr lv1="3" lv2="3" value="0.5"/><attr lv1="4" lv2="14" value="2"/></fightlv1></root>)";
    HeroXML::Instance().LoadXML(&xml);
    hero.SetBaseAttribute(eFightingLV1_GenGu, 4);
    CFightingLV2& lv2 = hero.GetHeroInfo().m_cFightLV2;
    lv2.UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(10), DataWeight::DataFlag_Base, true);
    lv2.Updatefinal();

    hero.ApplyFightingLv1Value(eFightingLV1_GenGu);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DataFlag_auras), 20) << "0.5 x 4 x 10";
    // The final value is rebuilt with the 20 in place. Counted into the input, it would give 0.5 x
    // 4 x 30 = 60; the conversion leaves its own layer out and sets the result, so repeating it
    // changes nothing.
    lv2.Updatefinal();
    hero.ApplyFightingLv1Value(eFightingLV1_GenGu);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DataFlag_auras), 20) << "set from the value outside the auras";
    hero.ApplyFightingLv1Value(eFightingLV1_BiLi);
    EXPECT_EQ(lv2.GetData(static_cast<enumFightingLV2>(14), DataFlag_auras), 0) << "beyond the thirteen kinds";

    // 0.5 x 7 = 3.5 is cut to 3. BiLi has a factor of 2 but points at kind 14, outside the range,
    // so it gives 0 and not 14.
    EXPECT_EQ(hero.GetAddProLV2(eFightingLV1_GenGu, 7), 3);
    EXPECT_EQ(hero.GetAddProLV2(eFightingLV1_BiLi, 7), 0);
    EXPECT_EQ(hero.GetAddProLV2(eFightingLV1_WuXin, 7), 0) << "no conversion";
}

}  // namespace
}  // namespace tolvane::test
