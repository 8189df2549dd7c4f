/*
 * Covers the small records a fight keeps: enmity lists, damage keys, freeze times, secret-status
 * bonuses and the action phase with its timers. Time reaches them in three ways: UpdateEnmity adds
 * up frame deltas, FreezeTimeRecord is passed the current time, and the status classes read the
 * shared platform clock that SetNow sets. Configuration and process state are global, so the
 * fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "core/GlobleConfig.h"
#include "fight/CEnmity.h"
#include "fight/CSecretStatusData.h"
#include "fight/CSeeDamgeCompare.h"
#include "fight/CStatusControl.h"
#include "fight/FreezeTimeRecord.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

class FightRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
    }
    void TearDown() override {
        GlobleConfig::ResetToDefaults();
        platform::ResetProcessState();
    }
    static void SetNow(float seconds) { platform::Time::GetInstance().realtimeSinceStartup = seconds; }
};

TEST_F(FightRecordsTest, EnmityDecaysOncePerPeriod) {
    CEnmity enmity;
    enmity.AddEnmity(5, 0);
    // 0.4 and 0.8 s are too early; at 1.2 s one point goes and the accumulator returns to 0,
    // dropping the 0.2 s left over. Nine more steps take -1 to -10, where the entry still exists,
    // and the next one removes it.
    EXPECT_FALSE(enmity.UpdateEnmity(0.0f, 0.4f));
    EXPECT_FALSE(enmity.UpdateEnmity(0.0f, 0.4f));
    EXPECT_TRUE(enmity.UpdateEnmity(0.0f, 0.4f));
    EXPECT_EQ(enmity.GetEnmity(5)->nEnmity, -1);
    EXPECT_EQ(enmity.m_dwLastDecEnmityTime, 0.0f);

    // Enmity 0 leaves at the eleventh step.
    for (int step = 2; step <= 10; ++step) ASSERT_TRUE(enmity.UpdateEnmity(0.0f, 1.0f));
    EXPECT_TRUE(enmity.HasEnmity(5));
    ASSERT_TRUE(enmity.UpdateEnmity(0.0f, 1.0f));
    EXPECT_FALSE(enmity.HasEnmity(5));
}

TEST_F(FightRecordsTest, EnmityFillsRaisesAndPicksTheLatestOfEqualHighest) {
    CEnmity enmity;
    // A new id enters with 0 whatever value is passed. For a known id the fill can raise but not
    // lower: 7 replaces 0, and 5 leaves the 7.
    enmity.FastFillEnmity(8, 50);
    EXPECT_EQ(enmity.GetEnmity(8)->nEnmity, 0);
    enmity.FastFillEnmity(8, 7);
    enmity.FastFillEnmity(8, 5);
    EXPECT_EQ(enmity.GetEnmity(8)->nEnmity, 7);

    enmity.AddEnmity(1, 9);
    enmity.AddEnmity(2, 3);
    enmity.AddEnmity(3, 9);
    EXPECT_EQ(enmity.GetMaxEnmityChar(), 3u);
    EXPECT_EQ(enmity.Entries().front().nID, 2u);  // stays sorted
    EXPECT_EQ(CEnmity::CompareFunc(tagEnmity(1, 4), tagEnmity(2, 9)), -5);

    // Removal matches by id alone, so the 123 plays no part.
    EXPECT_TRUE(enmity.RemoveEnmity(tagEnmity(8, 123)));
    EXPECT_FALSE(enmity.RemoveEnmity(8));
    CEnmity none;
    EXPECT_EQ(none.GetMaxEnmityChar(), 0u);

    CBiologyEnmity creature;
    creature.AddEnmity(1, 1);
    creature.m_damagelst.emplace_back(1, 1);
    creature.Clear();
    EXPECT_TRUE(creature.Entries().empty());
    EXPECT_TRUE(creature.m_damagelst.empty());
}

TEST_F(FightRecordsTest, DamageKeysAreExactButOrderByWholeSeconds) {
    const CSeeDamgeCompare a(3.2f, 7);
    const CSeeDamgeCompare b(3.9f, 7);
    EXPECT_NE(a, b);
    // Compare subtracts whole seconds, 3 - 3 = 0 and 5 - 3 = 2, so it calls a and b equal while ==
    // and the hash map keep them apart. Ordering by Compare would merge entries that hashing
    // separates.
    EXPECT_EQ(CSeeDamgeCompareCompare{}.Compare(a, b), 0);
    EXPECT_EQ(CSeeDamgeCompareCompare{}.Compare(CSeeDamgeCompare(5.5f, 1), a), 2);
    std::unordered_map<CSeeDamgeCompare, int> seen;
    seen[a] = 1;
    seen[b] = 2;
    seen[CSeeDamgeCompare(3.2f, 7)] = 3;
    EXPECT_EQ(seen.size(), 2u);

    CPartDamge x;
    CPartDamge y;
    // fRadiusSearchDelta is left out of equality, and so it has to be left out of the hash: equal
    // keys must hash alike. Clear does not touch it either.
    y.fRadiusSearchDelta = 9.0f;
    EXPECT_EQ(x, y);
    EXPECT_EQ(std::hash<CPartDamge>{}(x), std::hash<CPartDamge>{}(y));
    y.shCampFlag = 1;
    EXPECT_FALSE(x == y);
    y.fRadius = 4.0f;
    y.Clear();
    EXPECT_EQ(y.shCastType, 65535);
    EXPECT_EQ(y.fRadius, 0.0f);
    EXPECT_EQ(y.fRadiusSearchDelta, 9.0f);
}

TEST_F(FightRecordsTest, AFreezeEndsAfterItsTimeAndReportsSyncOnce) {
    FreezeTimeRecord freeze;
    freeze.SetFreezeTime(2.0f);
    EXPECT_FALSE(freeze.StartFreezeTime(10.0f));
    // At 12.0 exactly 2.0 s have passed, and it takes more than that to end the freeze. The check
    // at 12.5 ends it, after which NeedSyncPosToPos answers true a single time.
    EXPECT_TRUE(freeze.IsInFreezeTime(12.0f));  // not greater
    EXPECT_FALSE(freeze.NeedSyncPosToPos(12.0f));
    EXPECT_FALSE(freeze.IsInFreezeTime(12.5f));
    EXPECT_FALSE(freeze.m_bSetFreezeTime);
    EXPECT_TRUE(freeze.NeedSyncPosToPos(12.5f));
    EXPECT_FALSE(freeze.NeedSyncPosToPos(12.5f));
    EXPECT_FALSE(freeze.StartFreezeTime(20.0f));
    // True tells the caller that an earlier freeze was still open when this one replaced it and
    // took over the start time.
    EXPECT_TRUE(freeze.StartFreezeTime(21.0f));  // the first end was not reported
    EXPECT_EQ(freeze.StartTime(), 21.0f);
}

TEST_F(FightRecordsTest, SecretBonusesAddUpAndCopyDeep) {
    CSecretStatusData data;
    data.Clear(true);
    data.AddProByType(1, 6, 3);
    data.AddProByType(1, 6, 4);
    EXPECT_EQ(data.GetAddProByType(1, 6), 7);
    EXPECT_EQ(data.GetAddProByType(2, 6), 0);
    data.AddDamPer(1, 0.25f);
    data.AddBeDamPer(3, 0.5f);
    EXPECT_EQ(data.GetAddDamPerByType(1), 0.25f);
    EXPECT_EQ(data.GetAddBeDamPerByType(3), 0.5f);

    data.AddFinishSecretStatus(40);
    data.AddFinishSecretStatus(40);
    EXPECT_EQ(data.m_lstFinishStateID.size(), 1u);
    data.m_nAddSkillXiuWei = 12;

    CSecretStatusData copy;
    ASSERT_TRUE(copy.InitFightData(&data));
    copy.AddProByType(1, 6, 100);
    EXPECT_EQ(data.GetAddProByType(1, 6), 7);
    EXPECT_EQ(copy.GetAddProByType(1, 6), 107);
    EXPECT_EQ(copy.m_nAddSkillXiuWei, 12);
    EXPECT_FALSE(copy.IsCanAddSecretStatu(40));

    test::CapturedLog log;
    // InitFightData adds child entries and cannot be repeated on the same object: the second call
    // fails and logs one line.
    EXPECT_FALSE(copy.InitFightData(&data));  // child type 1 already held
    EXPECT_EQ(log.Lines().size(), 1u);

    // Clear(false) wipes the bonuses but remembers the finished status 40, so that one still
    // cannot be added again.
    data.Clear(false);
    EXPECT_FALSE(data.IsCanAddSecretStatu(40));
    EXPECT_EQ(data.GetAddProByType(1, 6), 0);
    EXPECT_TRUE(data.IsCanAddSecretStatu(41));
}

TEST_F(FightRecordsTest, AnActionPhaseEndsOnTheRealClock) {
    platform::Time::GetInstance().timeScale = 0.0f;  // a paused game does not matter
    CStatusControl control;
    SetNow(0.0f);
    control.EnterActionStatus(2.0f);
    SetNow(1.5f);
    control.Process();
    EXPECT_TRUE(control.IsActionTime());
    // The extension moves the start and not the duration: 50 percent of 2.0 s. In the second case
    // 100 percent would move the start from 10 to 12, so it is held at the current time and the
    // end stays at 12.
    control.ExtendActionStatusTime(50);  // start 0 -> 1: end at 3.0
    SetNow(2.9f);
    control.Process();
    EXPECT_TRUE(control.IsActionTime());
    SetNow(3.0f);
    control.Process();
    EXPECT_TRUE(control.IsNormal());

    CStatusControl now;
    SetNow(10.0f);
    now.EnterActionStatus(2.0f);
    now.ExtendActionStatusTime(100);  // start cannot pass now
    EXPECT_EQ(now.m_fsExtendTimers[CStatusControl::efs_ActionTime].m_dwStartTime, 10.0f);
    SetNow(12.0f);
    now.Process();
    EXPECT_TRUE(now.IsNormal());

    test::CapturedLog log;
    now.m_fsExtend = CStatusControl::efs_StatusMax;
    now.Process();
    EXPECT_TRUE(log.Contains("Assert!!!"));
}

TEST_F(FightRecordsTest, TimersReportTheirEndOnce) {
    CStatusTimer never;
    EXPECT_TRUE(never.IsTimerDone());
    EXPECT_EQ(never.TimeLeft(), 0.0f);

    SetNow(1.0f);
    CStatusTimer timer;
    timer.Start(1.0f);
    EXPECT_FALSE(timer.IsTimerDone());
    SetNow(2.5f);
    // The time left runs below zero until Run notices the end and sets it to 0. IsTimerDone goes
    // on answering true when asked again.
    EXPECT_EQ(timer.TimeLeft(), -0.5f);
    timer.Run();
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_TRUE(timer.IsTimerDone());
    EXPECT_FALSE(timer.m_bAlreadyUse);
    EXPECT_TRUE(timer.IsTimerDone());
}

}  // namespace
}  // namespace tolvane
