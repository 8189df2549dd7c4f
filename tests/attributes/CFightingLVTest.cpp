/*
 * Pins down how the two fighting value sets, CFightingLV1 and CFightingLV2, store, combine and
 * report their attributes. Each attribute has six layers and a separately stored final;
 * UpdateSingleData changes a layer, GetData reads one layer or the sum, and the final stays stale
 * until something recomputes it. The tests write a few layers and compare the getters with the
 * stored final. The name tables of CFightingLV2 are static, filled by LoadString and dropped by
 * ResetProcessState, so the fixture resets around each test to keep them from leaking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "attributes/FightingPower.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_Base;
using DataWeight::DataFlag_item;
using DataWeight::DataFlag_Max;
using DataWeight::DataFlag_skill;
using DataWeight::DataFlag_status;
using DataWeight::SingleUnion;

// Wraps a plain int, because UpdateSingleData takes its value as a SingleUnion.
SingleUnion I(int32_t v) { return SingleUnion::FromInt(v); }

class FightingLVTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(FightingLVTest, LevelOneReadsSumWithoutStoringTheFinal) {
    CFightingLV1 lv1("fightlv1", 14, nullptr);
    // The last argument chooses between replacing the layer (true) and adding to it (false). On an
    // empty layer both give the same result.
    lv1.UpdateSingleData(eFightingLV1_GenGu, I(40), DataFlag_Base, true);
    lv1.UpdateSingleData(eFightingLV1_GenGu, I(5), DataFlag_item, false);
    lv1.UpdateSingleData(eFightingLV1_GenGu, I(-2), DataFlag_auras, false);
    // DataFlag_Max is not a layer. It asks for the sum of all six, worked out on the spot: 40 + 5
    // - 2 = 43. The stored final isn't touched by this read.
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_Max), 43);
    EXPECT_EQ(lv1.Store(eFightingLV1_GenGu).final, 0);  // stale until Updatefinal
    lv1.Updatefinal();
    EXPECT_EQ(lv1.Store(eFightingLV1_GenGu).final, 43);
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_item), 5);
    // The end markers of the enum hold no data and answer 0, whichever layer is asked for.
    EXPECT_EQ(lv1.GetData(eFightingLV1_None, DataFlag_Max), 0);
    EXPECT_EQ(lv1.GetData(eFightingLV1_Max, DataFlag_Base), 0);

    // Clear empties the layers but leaves the old final of 43 in place, so code that reads the
    // stored final after a Clear must call Updatefinal first.
    lv1.Clear();
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_Max), 0);
    EXPECT_EQ(lv1.Store(eFightingLV1_GenGu).final, 43);  // clears never touch final
}

TEST_F(FightingLVTest, AZiZhiLayerWriteWipesItsBase) {
    CFightingLV1 lv1("fightlv1", 14, nullptr);
    // The short call puts 40 into the base of both attributes, so the two can be compared after
    // the same item write.
    for (auto kind : {eFightingLV1_ZiZhi, eFightingLV1_GenGu}) lv1.UpdateSingleData(kind, I(40));
    // For ZiZhi this doesn't add an item layer: the base of 40 is lost, the 5 becomes the new base
    // and the item layer stays 0. GenGu gets the same call and keeps 40 and 5 apart.
    lv1.UpdateSingleData(eFightingLV1_ZiZhi, I(5), DataFlag_item, false);
    lv1.UpdateSingleData(eFightingLV1_GenGu, I(5), DataFlag_item, false);
    EXPECT_EQ(lv1.GetData(eFightingLV1_ZiZhi, DataFlag_Base), 5);
    EXPECT_EQ(lv1.GetData(eFightingLV1_ZiZhi, DataFlag_item), 0);
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_Base), 40);
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_item), 5);

    // A layer outside 0..5 resets the attribute to base = value.
    lv1.UpdateSingleData(eFightingLV1_GenGu, I(9), 6, false);
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_Base), 9);
    // A sum of 9 rather than 14 shows that the earlier item layer of 5 was dropped too, not only
    // the base.
    EXPECT_EQ(lv1.GetData(eFightingLV1_GenGu, DataFlag_Max), 9);
}

TEST_F(FightingLVTest, LevelOneScalingTruncatesBeforeSumming) {
    CFightingLV1 lv1("fightlv1", 14, nullptr);
    // The values are picked so that the order of rounding shows. Halved one by one, 3 gives 1 and
    // each 1 gives 0, so the final is 1; halving the sum of 8 would give 4.
    const int32_t layers[] = {3, 1, 1, 1, 1, 1};
    for (int32_t layer = 0; layer < 6; ++layer) lv1.UpdateSingleData(eFightingLV1_BiLi, I(layers[layer]), layer, true);
    const CFightingLV1 half = lv1 * 0.5f;
    EXPECT_EQ(half.GetData(eFightingLV1_BiLi, DataFlag_Base), 1);
    EXPECT_EQ(half.GetData(eFightingLV1_BiLi, DataFlag_item), 0);
    EXPECT_EQ(half.Store(eFightingLV1_BiLi).final, 1);
    // The product does not take over the block type and name of its source: it has -1 and an empty
    // name instead of 14 and fightlv1.
    EXPECT_EQ(half.m_eBlockType, -1);
    EXPECT_EQ(half.m_strBlockType, "");

    const CFightingLV1 sum = lv1 + lv1;
    // Adding computes the final from the summed layers, 8 + 8 = 16, even though Updatefinal never
    // ran on lv1.
    EXPECT_EQ(sum.Store(eFightingLV1_BiLi).final, 16);
    EXPECT_EQ(lv1.GetData(eFightingLV1_BiLi, DataFlag_Base), 3);  // operands unchanged
}

TEST_F(FightingLVTest, LevelSetsStoreNoValuesInTheirBlock) {
    MemoryStream stream;
    StreamWrapper sw(&stream);
    CFightingLV2 lv2("fightlv2", 15, nullptr);
    lv2.UpdateSingleData(eFightingLV2_HP, I(100), DataFlag_Base, true);
    // The header has to be written before the data, and read in the same order below, because both
    // use the one running stream position.
    ASSERT_TRUE(lv2.WriteBlockHeader(sw));
    ASSERT_TRUE(lv2.WriteBlockData(sw));
    // "fightlv2" as a string, then version 1.
    EXPECT_EQ(stream.Length(), 4 + 8 + 4);
    sw.Seek(0);
    CFightingLV2 read("fightlv2", 15, nullptr);
    // The name and type given here are only placeholders; this block exists to take in the header,
    // so that the position moves on to the version.
    DataBlock header("", -1, nullptr);
    ASSERT_TRUE(DataBlock::ReadBlockHeader(sw, header));
    ASSERT_TRUE(read.ReadBlockData(sw));
    // The 100 written above does not come back. A set read from a block starts at 0 and has to be
    // filled again by its owner.
    EXPECT_EQ(read.GetData(eFightingLV2_HP, DataFlag_Max), 0);
}

TEST_F(FightingLVTest, EffectiveValuesFollowTheirKind) {
    CFightingLV2 lv2;
    auto set = [&](enumFightingLV2 kind, int32_t value) { lv2.UpdateSingleData(kind, I(value), DataFlag_Base, true); };
    set(eFightingLV2_Attack, 600);
    lv2.UpdateSingleData(eFightingLV2_Attack, I(400), DataFlag_skill, true);
    set(eFightingLV2_AttackPer, 250);
    // The paired AttackPer counts in thousandths and is added to one: the layers give 600 + 400 =
    // 1000, and 1000 * (1 + 250 / 1000) = 1250.
    EXPECT_EQ(lv2.GetFloatDataEx(eFightingLV2_Attack), 1250.0f);
    // The getter has a side effect: it stores the fresh layer sum, before the percentage, as the
    // final.
    EXPECT_EQ(lv2.Store(eFightingLV2_Attack).final, 1000);  // recomputed and stored
    set(eFightingLV2_AttackPer, -1000);
    // At -1000 the factor 1 - 1 is zero, so the whole attack is cancelled.
    EXPECT_EQ(lv2.GetFloatDataEx(eFightingLV2_Attack), 0.0f);

    set(eFightingLV2_DodgePer, 150);
    // A percentage kind asked for directly is divided by 1000. GetFloatData skips that step and
    // returns the raw 150.
    EXPECT_EQ(lv2.GetFloatDataEx(eFightingLV2_DodgePer), 150.0f / 1000.0f);
    EXPECT_EQ(lv2.GetFloatData(eFightingLV2_DodgePer), 150.0f);

    struct Case {
        enumFightingLV2 kind;
        float expected;
    };
    set(eFightingLV2_HPMax, 2000);
    set(eFightingLV2_HPMaxPer, 100);
    set(eFightingLV2_Def, 10);
    set(eFightingLV2_DefPer, 500);
    // All of these get the same 300, so the expected result alone shows how a kind is treated: 300
    // means raw, 0.3 means divided by 1000.
    for (auto kind : {eFightingLV2_StrickBack, eFightingLV2_DoubleHit, eFightingLV2_AbsorbHp,
                      eFightingLV2_DamReflectPer, eFightingLV2_MoveSpeed, eFightingLV2_DamagePer})
        set(kind, 300);
    // HPMax and Def use their paired percentages: 2000 * 1.1 = 2200 and 10 * 1.5 = 15. DoubleHit
    // and StrickBack stay raw, while AbsorbHp is scaled although its name has no Per.
    const Case cases[] = {
        {eFightingLV2_HPMax, 2200.0f},      {eFightingLV2_Def, 15.0f},        {eFightingLV2_StrickBack, 300.0f},
        {eFightingLV2_DoubleHit, 300.0f},   {eFightingLV2_MoveSpeed, 300.0f}, {eFightingLV2_AbsorbHp, 300.0f / 1000.0f},
        {eFightingLV2_DamReflectPer, 0.3f}, {eFightingLV2_DamagePer, 0.3f},
    };
    // The comparison is exact. Writing 0.3f or 300.0f / 1000.0f makes no difference, as both round
    // to the same float.
    for (const Case& c : cases) EXPECT_EQ(lv2.GetFloatDataEx(c.kind), c.expected) << c.kind;
}

TEST_F(FightingLVTest, UnknownKindsAnswerWithoutRaising) {
    test::CapturedLog log;
    CFightingLV2 lv2;
    EXPECT_EQ(lv2.GetData(eFightingLV2_None, DataFlag_Base), 0);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Max, DataFlag_Max), 0);
    // GetData answers 0 for an unknown kind without logging. The float getters below differ: they
    // return -1 and log one error for each call.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(lv2.GetFloatData(eFightingLV2_None), -1.0f);
    EXPECT_EQ(lv2.GetFloatDataEx(eFightingLV2_Max), -1.0f);
    // No enum name exists for 99, so the message must carry the number itself.
    EXPECT_EQ(lv2.GetFloatData(static_cast<enumFightingLV2>(99)), -1.0f);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"严重错误!找不到当前类型 attrType=eFightingLV2_None",
                                                     "严重错误!找不到当前类型 attrType=eFightingLV2_Max",
                                                     "严重错误!找不到当前类型 attrType=99"}));
    lv2.UpdateSingleData(eFightingLV2_Max, I(5), DataFlag_Base, true);  // no change, no crash
}

TEST_F(FightingLVTest, ToughnessAlwaysAnswersItsFinal) {
    CFightingLV2 lv2;
    // Both kinds get identical writes, so the checks below isolate the special handling of
    // Toughness.
    for (auto kind : {eFightingLV2_Toughness, eFightingLV2_Speed}) {
        lv2.UpdateSingleData(kind, I(10), DataFlag_Base, true);
        lv2.UpdateSingleData(kind, I(3), DataFlag_status, true);
    }
    // Base was asked for, yet Toughness answers the full sum of 10 + 3 and has it stored as its
    // final. Speed answers its base of 10 and its final stays 0.
    EXPECT_EQ(lv2.GetData(eFightingLV2_Toughness, DataFlag_Base), 13);
    EXPECT_EQ(lv2.Store(eFightingLV2_Toughness).final, 13);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Speed, DataFlag_Base), 10);
    EXPECT_EQ(lv2.Store(eFightingLV2_Speed).final, 0);
}

TEST_F(FightingLVTest, LayerWritesAddOrReset) {
    CFightingLV2 lv2;
    lv2.UpdateSingleData(eFightingLV2_HP, I(30), DataFlag_item, false);
    // With false, the second write adds up to 60. With true, as below, each write replaces the
    // layer, so repeating it leaves 30.
    lv2.UpdateSingleData(eFightingLV2_HP, I(30), DataFlag_item, false);
    EXPECT_EQ(lv2.GetData(eFightingLV2_HP, DataFlag_item), 60);
    lv2.UpdateSingleData(eFightingLV2_HP, I(30), DataFlag_item, true);
    lv2.UpdateSingleData(eFightingLV2_HP, I(30), DataFlag_item, true);
    EXPECT_EQ(lv2.GetData(eFightingLV2_HP, DataFlag_item), 30);

    // Stores 30 as the final, so that the last check can show it outliving Clear.
    lv2.Updatefinal();
    lv2.Clear(6);  // not a layer: nothing
    EXPECT_EQ(lv2.GetData(eFightingLV2_HP, DataFlag_item), 30);
    lv2.Clear();
    EXPECT_EQ(lv2.GetData(eFightingLV2_HP, DataFlag_Max), 0);
    EXPECT_EQ(lv2.Store(eFightingLV2_HP).final, 30);
}

TEST_F(FightingLVTest, ASetTimesOneIsAnIndependentCopy) {
    CFightingLV2 lv2;
    lv2.UpdateSingleData(eFightingLV2_Crit, I(70), DataFlag_Base, true);
    // Writing to the copy must leave 70 in lv2, so the product may not share its storage with the
    // set it came from.
    CFightingLV2 copy = lv2 * 1.0f;
    copy.UpdateSingleData(eFightingLV2_Crit, I(1), DataFlag_Base, true);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Crit, DataFlag_Base), 70);
    EXPECT_EQ(copy.GetData(eFightingLV2_Crit, DataFlag_Base), 1);
}

TEST_F(FightingLVTest, NamesFindKindsInEnglishAndChinese) {
    CFightingLV2::LoadString();
    CFightingLV2::LoadString();  // a second call adds nothing
    EXPECT_EQ(CFightingLV2::m_dicName.Count(), 35);
    EXPECT_EQ(CFightingLV2::GetType("HPMax"), eFightingLV2_HPMax);
    EXPECT_EQ(CFightingLV2::GetType("生命上限"), eFightingLV2_HPMax);
    EXPECT_EQ(CFightingLV2::GetType("伤害反弹%"), eFightingLV2_DamReflectPer);
    EXPECT_EQ(CFightingLV2::GetType(""), eFightingLV2_None);
    EXPECT_EQ(CFightingLV2::GetType("nothing"), eFightingLV2_None);

    // The starting kind and type differ from the later answers, so an output that was left alone
    // can be told from one that was written.
    enumFightingLV2 kind = eFightingLV2_Hit;
    CsvEx::eTypes type = CsvEx::TypeBool;
    // An empty name leaves both outputs as they were. A name that isn't found behaves differently:
    // it sets the type to TypeUnknown, as the last call shows.
    CFightingLV2::GetType("", kind, type);
    EXPECT_EQ(kind, eFightingLV2_Hit);
    EXPECT_EQ(type, CsvEx::TypeBool);
    CFightingLV2::GetType("韧性", kind, type);
    EXPECT_EQ(kind, eFightingLV2_Toughness);
    EXPECT_EQ(type, CsvEx::TypeInt);
    CFightingLV2::GetType("nothing", kind, type);
    EXPECT_EQ(type, CsvEx::TypeUnknown);

    // The Chinese map enumerates in kind order.
    std::vector<int32_t> kinds;
    for (const auto& entry : CFightingLV2::m_dicNameCN) kinds.push_back(entry.Value);
    ASSERT_EQ(kinds.size(), 35u);
    // Entry i must hold kind i + 1, since 0 is not a named kind; the 35 entries therefore run from
    // 1 to 35 without gaps.
    for (int32_t i = 0; i < 35; ++i) EXPECT_EQ(kinds[static_cast<size_t>(i)], i + 1);

    platform::ResetProcessState();
    // After the reset both lookups fail again, so LoadString has to run before names or data types
    // can be resolved.
    EXPECT_EQ(CFightingLV2::GetType("HPMax"), eFightingLV2_None);
    EXPECT_EQ(CFightingLV2::GetDataType(eFightingLV2_HPMax), CsvEx::TypeUnknown);
}

TEST_F(FightingLVTest, FightingPowerAnswersZero) {
    FightingPower& power = FightingPower::GetInstance();
    EXPECT_TRUE(power.IsAutoUpdate());
    // Nothing is written to this set, so the zeros below are shown for empty values only.
    CFightingLV2 lv2;
    EXPECT_EQ(power.ProcessFightingPower(1, lv2), 0u);
    EXPECT_EQ(power.ProcessFightingPowerByAll(1, lv2), 0u);
    EXPECT_EQ(power.ProcessFightingPowerByEquip(1, lv2), 0u);
}

}  // namespace
}  // namespace tolvane
