/*
 * Checks how a CCharaFightStatus takes in statuses and lets them go: stacking, replacement,
 * refresh, expiry, removal and the deltas passed on to a CFightingLV2. Apply holds the long
 * argument list of ApplyStatus with defaults, so a test names only what it varies and calls On
 * with the set to change. The tests then move time with Update, whose second argument is the step,
 * and look for expiry with CheckStatusClear. Several tests build sets of their own beside the
 * fixture's s to keep stacks apart. The last one needs no set and reads a single status from raw
 * bytes.
 */
#include "fight/CCharaFightStatus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using DataWeight::SingleUnion;

// One application with the arguments the tests vary; the rest fixed.
struct Apply {
    int16_t id = 7;
    int16_t level = 1;
    float duration = 1.0f;
    int32_t maxCount = 3;
    int32_t addCount = 1;
    int32_t speValue = 0;
    int32_t speType = 0;
    int32_t hitLimit = 0;
    int32_t speIndex = 0;
    bool waiGong = false;
    const LV2Deltas* deltas = nullptr;

    // 1001, 55 and 12 are fixed here and come back as stMasterID, dwPlayerDBID and
    // nContinuesDamage, which the refresh test checks. Several neighbouring arguments are int32_t,
    // so two of them swapped would still compile.
    bool On(CCharaFightStatus& s) const {
        return s.ApplyStatus(id, level, 1001, false, 55, deltas, 12, duration, waiGong, maxCount, addCount, speValue,
                             speType, hitLimit, true, speIndex);
    }
};

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
    CCharaFightStatus s;
};

TEST_F(StatusTest, StacksStopAtTheLimitAndAtNinetyNine) {
    const Apply a{.maxCount = 3};
    EXPECT_TRUE(a.On(s));
    EXPECT_TRUE(a.On(s));
    s.Update(0.0f, 0.25f);
    EXPECT_TRUE(a.On(s));
    EXPECT_EQ(s.GetStateDataByID(7)->nCount, 3);
    s.Update(0.0f, 0.25f);
    EXPECT_FALSE(a.On(s));  // the fourth is refused and changes nothing
    EXPECT_EQ(s.GetStateDataByID(7)->nCount, 3);
    // An accepted application would have put the time back to 0; 0.25 is the step since the third
    // one, so the refusal left the timer running.
    EXPECT_EQ(s.GetStateDataByID(7)->fStartTime, 0.25f);

    CCharaFightStatus big;
    ASSERT_TRUE((Apply{.id = 9, .maxCount = 100, .addCount = 98}).On(big));
    ASSERT_TRUE((Apply{.id = 9, .maxCount = 100, .addCount = 5}).On(big));
    EXPECT_EQ(big.GetStateDataByID(9)->nCount, 99);

    // The count can pass the limit: 2 of 3 given 5 more is 7.
    CCharaFightStatus over;
    ASSERT_TRUE((Apply{.maxCount = 3, .addCount = 2}).On(over));
    ASSERT_TRUE((Apply{.maxCount = 3, .addCount = 5}).On(over));
    EXPECT_EQ(over.GetStateDataByID(7)->nCount, 7);

    EXPECT_FALSE((Apply{.id = 3, .maxCount = 0}).On(over));
}

TEST_F(StatusTest, ASameSpecialTypeStatusReplacesTheOldOne) {
    ASSERT_TRUE((Apply{.id = 9, .speType = 4}).On(s));
    ASSERT_TRUE((Apply{.id = 5, .speType = 2}).On(s));
    ASSERT_TRUE((Apply{.id = 7, .speType = 4}).On(s));
    EXPECT_EQ(s.GetStateDataByID(9), nullptr);
    EXPECT_EQ(s.GetStatusList(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(s.GetEanbleStatusNum(), 2);

    // The old one goes even when the new one is then refused.
    EXPECT_FALSE((Apply{.id = 11, .maxCount = 0, .speType = 2}).On(s));
    // A false return therefore doesn't mean an unchanged set: 5 is gone and 11 never came in.
    EXPECT_EQ(s.GetStateDataByID(5), nullptr);
    EXPECT_EQ(s.GetStateDataByID(11), nullptr);
    EXPECT_EQ(s.GetStatusList(), (std::vector<int32_t>{7}));
}

TEST_F(StatusTest, ARefreshRestartsTimersAndReplacesParameters) {
    ASSERT_TRUE((Apply{.duration = 1.0f, .speValue = 3}).On(s));
    s.Update(0.0f, 0.5f);
    ASSERT_TRUE((Apply{.duration = 4.0f, .speValue = 8}).On(s));
    const CCharacterBodyStatus* st = s.GetStateDataByID(7);
    EXPECT_EQ(st->fStartTime, 0.0f);
    EXPECT_EQ(st->fPreDamage, 0.0f);
    // Replaced, not added up: the old duration of 1 would make it 5, the old value of 3 would make
    // nSpeValue 11.
    EXPECT_EQ(st->fDurationTime, 4.0f);
    EXPECT_EQ(st->nSpeValue, 8);
    EXPECT_EQ(st->stMasterID, 1001u);
    EXPECT_EQ(st->dwPlayerDBID, 55u);
    EXPECT_EQ(st->nContinuesDamage, 12);
    EXPECT_EQ(s.GetStatusList().size(), 1u);

    EXPECT_TRUE(s.AddStatus(0, 7, 2, 9, true, 6.0f, 3));
    EXPECT_EQ(st->iLevel, 2);
    EXPECT_TRUE(st->bLastEffect);
    // Id 70 was never applied: AddStatus changes a status that is present and returns false for
    // one that isn't.
    EXPECT_FALSE(s.AddStatus(0, 70, 2, 9, true, 6.0f, 3));
}

TEST_F(StatusTest, StatusesExpireWhenTheirRunTimeReachesTheDuration) {
    struct Case {
        float step;
        bool expires;
    };
    // Two steps of 0.5 land exactly on the duration of 1.0, and equality is enough to expire; two
    // of 0.4 make 0.8 and the status stays.
    for (const Case c : {Case{0.5f, true}, Case{0.4f, false}}) {
        CCharaFightStatus st;
        ASSERT_TRUE((Apply{.id = 4, .duration = 1.0f}).On(st));
        st.Update(0.0f, c.step);
        st.Update(0.0f, c.step);
        std::vector<int32_t> ids = {99};
        EXPECT_EQ(st.CheckStatusClear(ids, 0.0f), c.expires) << c.step;
        if (c.expires) {
            EXPECT_EQ(ids, (std::vector<int32_t>{99, 4}));  // appended, not emptied
            EXPECT_TRUE(st.GetStatusList().empty());
            EXPECT_EQ(st.GetEanbleStatusNum(), 0);
        } else {
            EXPECT_EQ(ids, (std::vector<int32_t>{99}));
        }
    }
    std::vector<int32_t> ids;
    EXPECT_FALSE(s.CheckStatusClear(ids, 0.0f));  // none active
    ASSERT_TRUE((Apply{.duration = 0.0f}).On(s));
    EXPECT_TRUE(s.CheckStatusClear(ids, 0.0f));  // zero duration: the first check
}

TEST_F(StatusTest, HitLimitedStatusesResetAndLeaveAtTheNextCheck) {
    ASSERT_TRUE((Apply{.id = 3, .duration = 10.0f, .speType = 5, .hitLimit = 2}).On(s));
    // Hits are counted by speType, not by ID. The first makes 1 of 2, the five on type 6 meet no
    // status, and the next on type 5 reaches the limit and returns true.
    EXPECT_FALSE(s.AddStateCount(5, 1));
    EXPECT_FALSE(s.AddStateCount(6, 5));
    EXPECT_TRUE(s.AddStateCount(5, 1));
    const CCharacterBodyStatus* st = s.GetStateDataByID(3);
    ASSERT_NE(st, nullptr);
    // The record is already blank but still found under its key 3; it leaves the set at the next
    // check, which reports 3 although StatusID is -1.
    EXPECT_EQ(st->StatusID, -1);
    EXPECT_EQ(st->nEffectID, -1);
    EXPECT_EQ(st->nInt64StartTime, -1);
    EXPECT_TRUE(st->IsNull());
    std::vector<int32_t> ids;
    EXPECT_TRUE(s.CheckStatusClear(ids, 0.0f));
    EXPECT_EQ(ids, (std::vector<int32_t>{3}));
}

TEST_F(StatusTest, DeltasGoIntoTheStatusLayer) {
    LV2Deltas deltas;
    deltas.Add(eFightingLV2_Attack, SingleUnion::FromInt(40));
    ASSERT_TRUE((Apply{.deltas = &deltas}).On(s));
    CFightingLV2 lv2;
    lv2.UpdateSingleData(eFightingLV2_Def, SingleUnion::FromInt(9), DataWeight::DataFlag_status, true);
    lv2.UpdateSingleData(eFightingLV2_Attack, SingleUnion::FromInt(100), DataWeight::DataFlag_Base, true);

    // false keeps what the status layer already holds: the 9 survives, and the 40 joins it.
    EXPECT_TRUE(s.ApplyStatusAttr(&lv2, false));
    EXPECT_EQ(lv2.GetData(eFightingLV2_Def, DataWeight::DataFlag_status), 9);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 40);
    // true empties the layer before the deltas go in, so the 9 disappears and attack gets 40 again
    // rather than 80: 100 + 40 = 140.
    EXPECT_TRUE(s.ApplyStatusAttr(&lv2, true));
    EXPECT_EQ(lv2.GetData(eFightingLV2_Def, DataWeight::DataFlag_status), 0);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_Max), 140);
    EXPECT_FALSE(s.ApplyStatusAttr(nullptr, true));

    s.DelLV2Data(&deltas);
    EXPECT_EQ(s.GetDataLV2().Count(), 0);
}

TEST_F(StatusTest, RemovalByIdIsRefusedAboveThirtyTwoActive) {
    // speType follows id, because statuses of one special type replace each other and a single one
    // would be left.
    for (int16_t id = 1; id <= 33; ++id) ASSERT_TRUE((Apply{.id = id, .speType = id}).On(s));
    EXPECT_FALSE(s.ClearStatusFromID(5));
    EXPECT_EQ(s.GetEanbleStatusNum(), 33);
    // DelStatus works above the limit and brings the number to 32, where ClearStatusFromID is
    // accepted again: 33 - 1 - 1 = 31.
    EXPECT_TRUE(s.DelStatus(33));
    EXPECT_TRUE(s.ClearStatusFromID(5));
    EXPECT_EQ(s.GetEanbleStatusNum(), 31);
    EXPECT_EQ(s.GetStatusList().size(), 32u);  // ClearStatusFromID keeps the icon list
}

TEST_F(StatusTest, ClearingBuffsClearsFlags) {
    s.ApplySpecialStatusFlag(eSSF_Stun | eSSF_Freeze | eSSF_ElementDamage | eSSF_ShiMing);
    EXPECT_TRUE(s.IsInterrupt());
    s.ClearDBuffer(nullptr);
    EXPECT_EQ(s.SpecialStatusFlag(), static_cast<uint32_t>(eSSF_ShiMing));

    for (uint32_t flags : {uint32_t{eSSF_Stun}, uint32_t{eSSF_Freeze}, uint32_t{eSSF_Stun | eSSF_Freeze}}) {
        CCharaFightStatus f;
        f.ApplySpecialStatusFlag(flags);
        EXPECT_TRUE(f.IsInterrupt()) << flags;
    }

    ASSERT_TRUE((Apply{.id = 2, .speType = 1}).On(s));
    ASSERT_TRUE((Apply{.id = 3, .speType = 2}).On(s));
    const std::vector<int32_t> ids = {2};
    s.ClearBuffer(&ids, eSSF_ShiMing);
    EXPECT_EQ(s.SpecialStatusFlag(), 0u);
    EXPECT_EQ(s.GetStatusList(), (std::vector<int32_t>{3}));
    // True only if something was active, so the second call returns false. Status 3 stays in the
    // icon list all the same.
    EXPECT_TRUE(s.ClearAllStatus());
    EXPECT_FALSE(s.ClearAllStatus());
    EXPECT_EQ(s.GetStatusList(), (std::vector<int32_t>{3}));
}

TEST_F(StatusTest, StackedValuesSumOverTheType) {
    ASSERT_TRUE((Apply{.id = 1, .maxCount = 2, .addCount = 3, .speValue = 10, .speType = 8, .speIndex = 2}).On(s));
    EXPECT_EQ(s.GetStateAddDamByType(8), 30);
    EXPECT_EQ(s.GetStateAddProByIndex(8, 2), 30);
    EXPECT_EQ(s.GetStateAddProByIndex(8, 1), 0);
    // A limit of 0 takes the status out of the sum, though it is still found by its type.
    s.GetStateDataByID(1)->nMaxCount = 0;
    EXPECT_EQ(s.GetStateAddDamByType(8), 0);
    EXPECT_EQ(s.GetStateDataByType(8)->StatusID, 1);
    EXPECT_EQ(s.GetStateDataByType(9), nullptr);
}

TEST_F(StatusTest, WaiGongStatusesListInMapOrder) {
    ASSERT_TRUE((Apply{.id = 4, .speType = 1, .waiGong = true}).On(s));
    ASSERT_TRUE((Apply{.id = 2, .speType = 2}).On(s));
    ASSERT_TRUE((Apply{.id = 6, .speType = 3, .waiGong = true}).On(s));
    EXPECT_EQ(s.GetWaiGongStatusIDList(), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(s.GetWaiGongStatusList().size(), 2u);
}

TEST_F(StatusTest, TheNativeRecordIsSixtyEightBytes) {
    // One spare byte at each end: the record fills bytes 1 to 68, and the last int32, at 65,
    // closes it. Bytes not put stay 0.
    std::vector<uint8_t> bytes(70, 0);
    auto put = [&](size_t at, auto v) { std::memcpy(bytes.data() + at, &v, sizeof(v)); };
    put(1, int16_t{12});  // read from an odd address: unaligned
    put(3, int16_t{3});
    put(5, uint64_t{0x1122334455667788});
    put(13, int32_t{77});
    put(17, int32_t{2});  // bool as int32
    put(21, 1.5f);
    put(33, int32_t{0});
    put(37, uint32_t{9});
    put(41, int64_t{-5});
    put(49, int32_t{100});
    put(53, int32_t{4});
    put(57, int32_t{5});
    put(61, int32_t{6});
    put(65, int32_t{7});
    NativeCursor p(bytes.data() + 1, 68);
    CCharacterBodyStatus st;
    st.bIsWaiGong = true;
    ASSERT_TRUE(st.Init(p));
    EXPECT_EQ(p.Remaining(), 0u);
    EXPECT_EQ(st.StatusID, 12);
    EXPECT_EQ(st.iLevel, 3);
    EXPECT_EQ(st.stMasterID, 0x1122334455667788u);
    EXPECT_EQ(st.nEffectID, 77);
    EXPECT_TRUE(st.bLastEffect);
    EXPECT_EQ(st.fStartTime, 1.5f);
    EXPECT_EQ(st.dwPlayerDBID, 9u);
    EXPECT_EQ(st.nInt64StartTime, -5);
    EXPECT_EQ(st.nContinuesDamage, 100);
    EXPECT_EQ(st.nCount, 4);
    EXPECT_EQ(st.nSpeType, 7);
    EXPECT_TRUE(st.bIsWaiGong);  // not part of the record

    // One byte short. The first two bytes aren't both 0, so a StatusID of 0 shows that Init kept
    // nothing of that field after failing.
    NativeCursor shortCursor(bytes.data(), 67);
    CCharacterBodyStatus untouched;
    EXPECT_FALSE(untouched.Init(shortCursor));
    EXPECT_FALSE(shortCursor.ok);
    EXPECT_EQ(untouched.StatusID, 0);

    test::CapturedLog log;
    st.WriteBodyStatus();
    EXPECT_TRUE(log.Contains("未完成"));
}

}  // namespace
}  // namespace tolvane
