/*
 * Checks the fight data kept for one character: skill slots with their bonuses, the bundle that
 * owns the attribute, level-2 and status parts, and the auras that work on a level-2 set. The
 * tests set fields directly and read back through accessors, pinning the answers for an absent
 * slot, map or part as well as ordinary values. Some reads change state, so the order of calls
 * within a test matters.
 */
#include "fight/CFormularData.h"

#include <gtest/gtest.h>

#include "fight/CFightAuras.h"
#include "fight/CSkillData.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using DataWeight::SingleUnion;

// Process-wide state is reset on both sides of a test, so a case neither inherits it from an
// earlier one nor passes it on.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(BundleTest, ABeAttackedBonusStacksOneStepPerCallUpToItsCap) {
    CCharOtherData other;
    CCharSkillOther& slot = other.m_lstSkill[0];
    slot.m_eCurSpeAttrType = eSpeAttr_BeAttackedDam;
    slot.m_nSpeAttrRate = 5;
    slot.m_nSpeAttrValue = 3;
    // The read itself advances the slot's bonus by the rate of 5 and stops at rate times value, 5
    // * 3 = 15, so the fourth call stays at 15. An extra call, say for logging, would change the
    // next result.
    for (int32_t expected : {5, 10, 15, 15}) EXPECT_EQ(other.FormularBeAttackDamPer(), expected);
    other.ClearFightData();
    // Back to 5 and not 0: ClearFightData drops the accumulated 15 but keeps the attribute type,
    // rate and value, so stacking starts again.
    EXPECT_EQ(other.FormularBeAttackDamPer(), 5);

    // The read above left 5 in the accumulator, so it is zeroed by hand. With a value of 0 the cap
    // is 5 * 0 = 0.
    slot.m_nBeAttackedAddDamPer = 0;
    slot.m_nSpeAttrValue = 0;
    EXPECT_EQ(other.FormularBeAttackDamPer(), 0);
    EXPECT_EQ(slot.m_nBeAttackedAddDamPer, 0);

    slot.m_eCurSpeAttrType = eSpeAttr_Dam;
    EXPECT_EQ(other.FormularBeAttackDamPer(), 0);
}

TEST_F(BundleTest, CurrentSlotReadsAnswerNothingWithoutASlot) {
    CCharOtherData other;
    EXPECT_EQ(other.GetSkillActCount(), 0);
    EXPECT_EQ(other.GetCurAttackSkillID(), 0);
    other.m_lstSkill[1].m_nSkillID = 300;
    other.m_lstSkill[1].m_nSkillLv = 2;
    other.m_lstSkill[1].m_lv2.UpdateSingleData(eFightingLV2_Hit, SingleUnion::FromInt(8), 0, true);
    other.m_lstSkill[0].m_nSkillID = 100;  // level 0: not learnt
    other.m_eAttackSkillType = eSel_WaiGong2;
    EXPECT_EQ(other.GetSkillActCount(), 1);
    EXPECT_EQ(other.GetPreAttackSkill(), &other.m_lstSkill[1]);
    EXPECT_EQ(other.GetSkillFightAttr(1, eFightingLV2_Hit), 8.0f);
    EXPECT_EQ(other.GetSkillFightAttr(3, eFightingLV2_Hit), 0.0f);

    other.m_eAttackSkillType = eSel_WaiGong;
    EXPECT_EQ(other.GetPreAttackSkill(), nullptr);

    other.m_eAttackSkillType = eSel_XinFa;
    EXPECT_EQ(other.GetCurAttackSkill(), nullptr);
    EXPECT_EQ(other.GetCurAttackSkillID(), 0);
    EXPECT_EQ(other.GetCurAttackSkillLv(), 0);
    EXPECT_FALSE(other.IsCustomSkill());
    EXPECT_EQ(other.GetCurSkillLvUpStarDamPer(), 0.0f);
    // Slot 1 still has its id and level, yet the answer falls from 1 to 0 when just the attack
    // type changes, so this reads the current slot and is no tally of learnt skills.
    EXPECT_EQ(other.GetSkillActCount(), 0);
    // Without a current slot a usable set still comes back, so callers can write without a null
    // check, but the 3 written here is gone at the next call.
    CFightingLV2& empty = other.GetCurSkillFightLV2();
    empty.UpdateSingleData(eFightingLV2_Hit, SingleUnion::FromInt(3), 0, true);
    EXPECT_EQ(other.GetCurSkillFightLV2().GetData(eFightingLV2_Hit, 0), 0);  // fresh each time
}

TEST_F(BundleTest, TheUniqueSkillRateNeedsAMatchingActionKind) {
    CCharOtherData other;
    other.m_nJueJiRate = 30;
    struct Case {
        eJueJiActType current, trigger;
        int32_t rate;
    };
    // Equal kinds are not enough: None and max are sentinels, so rows two and three give 0 though
    // both sides match. The last row pairs two real kinds that differ.
    const Case cases[] = {{eJueJiAct_Crit, eJueJiAct_Crit, 30},
                          {eJueJiAct_None, eJueJiAct_None, 0},
                          {eJueJiAct_max, eJueJiAct_max, 0},
                          {eJueJiAct_Crit, eJueJiAct_Dodge, 0}};
    for (const Case& c : cases) {
        other.m_eCurAttackType = c.current;
        other.m_eJueJiType = c.trigger;
        EXPECT_EQ(other.GetJueJiRate(), c.rate) << c.current;
    }
    other.SetPreSkillInfo(ePreAttack_Crit, 12, 999);
    EXPECT_EQ(other.m_ePreAttackType, ePreAttack_Crit);
    EXPECT_EQ(other.m_nPreAttackAddValue, 12);
}

TEST_F(BundleTest, BonusMapsAnswerZeroWhenAbsent) {
    CCharOtherData other;
    EXPECT_EQ(other.GetBuffAttr(eFightingLV2_Attack), 0);
    other.m_dicBuffAttr.emplace();
    other.m_dicBuffAttr->Add(eFightingLV2_Attack, 250);
    // Stored values are read as thousandths: 250 / 1000 = 0.25.
    EXPECT_EQ(other.GetBuffAttrPer(eFightingLV2_Attack), 0.25f);
    EXPECT_EQ(other.GetJiBanAttr(eFightingLV2_Attack), 0);
}

TEST_F(BundleTest, AReplayCopyIsIndependentOfItsSource) {
    CFormularData live;
    live.CharAttr(std::make_unique<CCharAttr>());
    live.SetCharAttr(eCharAttr_HP, 500);
    live.LV2(std::make_unique<CFightingLV2>("", -1, nullptr));
    live.LV2()->UpdateSingleData(eFightingLV2_Attack, SingleUnion::FromInt(70), 0, true);
    live.CharOtherData(std::make_unique<CCharOtherData>());
    live.CharOtherData()->m_lstSkill[2].m_nSkillID = 42;
    live.CharOtherData()->m_lstSkill[2].m_lv2.UpdateSingleData(eFightingLV2_Crit, SingleUnion::FromInt(5), 0, true);
    live.CharOtherData()->m_nJueJiRate = 9;
    live.CharOtherData()->m_dicBuffAttr.emplace();
    live.CharOtherData()->m_dicBuffAttr->Add(eFightingLV2_Def, 3);

    CFormularData copy;
    copy.InitFightData(live);
    ASSERT_NE(copy.LV2(), nullptr);
    EXPECT_EQ(copy.LV2()->GetData(eFightingLV2_Attack, 0), 70);
    // Writing 1 to the copy while the source keeps 70 shows that the set was duplicated, not
    // shared by pointer.
    copy.LV2()->UpdateSingleData(eFightingLV2_Attack, SingleUnion::FromInt(1), 0, true);
    EXPECT_EQ(live.LV2()->GetData(eFightingLV2_Attack, 0), 70);

    CCharOtherData& other = *copy.CharOtherData();
    EXPECT_EQ(other.m_lstSkill[2].m_nSkillID, 42);
    EXPECT_EQ(other.m_nJueJiRate, 9);
    EXPECT_EQ(other.GetBuffAttr(eFightingLV2_Def), 3);
    ASSERT_TRUE(other.m_dicSkillYaZhi.has_value());
    other.m_lstSkill[2].m_lv2.UpdateSingleData(eFightingLV2_Crit, SingleUnion::FromInt(1), 0, true);
    EXPECT_EQ(live.CharOtherData()->m_lstSkill[2].m_lv2.GetData(eFightingLV2_Crit, 0), 5);

    // Not copied: attribute record, level-1 set, statuses.
    EXPECT_EQ(copy.GetCharAttr(eCharAttr_HP), 0);
    ASSERT_NE(copy.Status(), nullptr);
    EXPECT_EQ(copy.Status()->GetEanbleStatusNum(), 0);
    ASSERT_NE(copy.LV1(), nullptr);
}

TEST_F(BundleTest, MissingPartsAnswerDefaults) {
    test::CapturedLog log;
    CFormularData bundle;
    EXPECT_EQ(bundle.GetCharAttr(eCharAttr_Money), 0);
    bundle.SetCharAttr(eCharAttr_Money, 4);
    EXPECT_TRUE(log.Contains("SetCharAttr Fialed! CharAttr Is NULL"));
    EXPECT_EQ(bundle.GetStatusCount(3), 0);

    bundle.Status(std::make_unique<CCharaFightStatus>());
    bundle.Status()->ApplyStatus(3, 1, 0, false, 0, nullptr, 0, 1.0f, false, 5, 2, 0, 0, 0, true, 0);
    // One application yields 2, so the count is not the number of ApplyStatus calls.
    EXPECT_EQ(bundle.GetStatusCount(3), 2);

    CFormularData noLV2;
    CFormularData copy;
    copy.InitFightData(noLV2);  // logged, no crash
    EXPECT_TRUE(log.Contains("the source has no level-2 set"));
    EXPECT_NE(copy.LV2(), nullptr);
}

TEST_F(BundleTest, SkillRecordsStartWithTheirDefaults) {
    CSkillData skill;
    EXPECT_EQ(skill.m_fRate, 1.0f);
    EXPECT_EQ(skill.m_fSkillDamPer, 1.0f);
    EXPECT_EQ(skill.m_nCount, 1);
    EXPECT_EQ(skill.LV2(), nullptr);
    CCharSkillOther slot;
    slot.m_bHaveSkillWeapon = true;
    slot.m_nSkillLv = 4;
    // Init resets the level but leaves the weapon flag, so a reused slot carries the old flag on.
    slot.Init();
    EXPECT_TRUE(slot.m_bHaveSkillWeapon);
    EXPECT_EQ(slot.m_nSkillLv, 0);
}

TEST_F(BundleTest, AurasClearTheAurasLayerAndWriteNothing) {
    CFightAuras auras;
    EXPECT_FALSE(auras.ApplyAuras(1, 1));
    EXPECT_EQ(auras.m_Auras.Count(), 0);
    EXPECT_FALSE(auras.DelAuras(1, 1));

    auras.ChangeFightLV2(eFightingLV2_Attack, SingleUnion::FromInt(10));
    auras.ChangeFightLV2(eFightingLV2_Attack, SingleUnion::FromInt(15));
    auras.ChangeFightLV2(eFightingLV2_Max, SingleUnion::FromInt(15));
    auras.ChangeFightLV2(eFightingLV2_None, SingleUnion::FromInt(1));
    // Changes to the same kind add up, 10 + 15 = 25. Four calls leave two entries: Attack has one,
    // and of Max and None just one is accepted.
    EXPECT_EQ(auras.m_ChangeFightLV2.Find(eFightingLV2_Attack)->_lVal, 25);
    EXPECT_EQ(auras.m_ChangeFightLV2.Count(), 2);

    CFormularData bundle;
    bundle.LV2(std::make_unique<CFightingLV2>());
    CFightingLV2& lv2 = *bundle.LV2();
    for (int32_t kind = 1; kind <= 35; ++kind) {
        lv2.UpdateSingleData(static_cast<enumFightingLV2>(kind), SingleUnion::FromInt(kind), DataWeight::DataFlag_auras,
                             true);
        // A second layer with a constant 2 makes an over-wide clear visible. Kind 7, for instance,
        // holds 7 from auras and 2 from items; afterwards the auras part is 0 and the final value
        // 2.
        lv2.UpdateSingleData(static_cast<enumFightingLV2>(kind), SingleUnion::FromInt(2), DataWeight::DataFlag_item,
                             true);
    }
    auras.ApplyAurasAttr(&bundle);
    for (int32_t kind = 1; kind <= 35; ++kind) {
        EXPECT_EQ(lv2.Store(static_cast<enumFightingLV2>(kind)).auras_extra, 0);
        EXPECT_EQ(lv2.Store(static_cast<enumFightingLV2>(kind)).final, 2);
    }
    auras.ApplyAurasAttr(nullptr);
    EXPECT_TRUE(auras.ClearAuras(0));
    EXPECT_EQ(auras.m_ChangeFightLV2.Count(), 0);

    CFightAuras::CAuras3 shape;
    shape.CircleRadius(2.5f);
    shape.ID(4);
    shape.Clear();
    // The radius survives Clear while the id goes to 0, so code that reuses a shape must set the
    // radius again.
    EXPECT_EQ(shape.CircleRadius(), 2.5f);
    EXPECT_EQ(shape.ID(), 0);
}

}  // namespace
}  // namespace tolvane
