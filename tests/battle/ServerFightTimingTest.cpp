/*
 * Checks how ServerFightMgrEx forecasts the next three attackers from interval timers kept per
 * creature and skill slot. Tests fill the records with AddFightMonsterTime, then compare the ids
 * from GetNextAttackList. Some also install a replay step whose slow values lengthen the
 * intervals. The manager is a singleton, so the fixture resets the process state before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SimFighters.h"
#include "battle/ServerFightMgrEx.h"
#include "platform/ProcessState.h"

namespace tolvane {
namespace {

class ServerFightTimingTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }

    // A compared replay standing at one step carrying the given slow values.
    void ReplayAt(std::array<int32_t, 5> hero, std::array<int32_t, 5> monster) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->nFightTime = 1000;
        step->nAttackPos = 1;
        step->sHeroCDTime = hero;
        step->sMonsterCDTime = monster;
        test::ReplayFromServer({step});
        Mgr().m_nFightIndex = 0;  // the step is being shown
    }
};

constexpr uint64_t kA = 501;
constexpr uint64_t kB = 502;

TEST_F(ServerFightTimingTest, ForecastTakesTheSmallestTimerAndLeavesTheRecords) {
    Mgr().AddFightMonsterTime(kA, 1, 0, 1000);
    Mgr().AddFightMonsterTime(kB, 11, 0, 1500);
    // A is due at 1000, then 2000; B at 1500. The three smallest times in order are therefore A,
    // B, A.
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kA, kB, kA}));
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kA, kB, kA})) << "the records did not move";

    Mgr().AddBattleTime(kA, 0);  // A's attack was shown: its timer is now 2000
    // B at 1500 leads, then A at 2000. Both then stand at 3000, and the tie goes to A's earlier
    // record.
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kB, kA, kA}));
}

TEST_F(ServerFightTimingTest, TiesGoToTheEarlierRecordAndTheLowerSlot) {
    Mgr().AddFightMonsterTime(kB, 11, 1, 1000);
    Mgr().AddFightMonsterTime(kA, 1, 2, 1000);
    Mgr().AddFightMonsterTime(kB, 11, 0, 1000);
    Mgr().SortList();  // own side first
    const auto next = Mgr().GetNextAttackList();
    EXPECT_EQ(next, (std::vector<uint64_t>{kA, kB, kB}));
}

TEST_F(ServerFightTimingTest, DeadFightersNeverAppear) {
    Mgr().AddFightMonsterTime(kA, 1, 0, 1000);
    Mgr().AddFightMonsterTime(kB, 11, 0, 1500);
    Mgr().SetFightTimeDie(kA);
    // A creature may fill the whole forecast alone: B's times are 1500, 3000 and 4500.
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kB, kB, kB}));
    Mgr().SetFightTimeDie(kB);
    EXPECT_TRUE(Mgr().GetNextAttackList().empty());
    Mgr().ClearFightTime();
    EXPECT_TRUE(Mgr().GetNextAttackList().empty());
}

TEST_F(ServerFightTimingTest, OneCreaturesSlotsFillOneRecord) {
    for (int32_t slot = 0; slot < 3; ++slot) Mgr().AddFightMonsterTime(kA, 2, slot, 800 + 100 * slot);
    // An interval of 50 would be the shortest of all, but a slot outside 0 to 2 is dropped without
    // touching the record.
    Mgr().AddFightMonsterTime(kA, 2, 3, 50);  // no such slot
    ASSERT_EQ(Mgr().m_lstFightTime.size(), 1u);
    const auto& record = *Mgr().m_lstFightTime[0];
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(record.m_vSkillTime[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(record.m_vSkillTime[static_cast<std::size_t>(slot)]->nCDTime, 800 + 100 * slot);
    }
}

TEST_F(ServerFightTimingTest, SlowStretchesTheIntervalUntilAStepWithoutIt) {
    Mgr().AddFightMonsterTime(kA, 1, 0, 1000);
    Mgr().AddFightMonsterTime(kB, 13, 0, 1200);
    // Slow values are parts per thousand, indexed by place within a side: position 1 reads hero[0]
    // and position 13 reads monster[2]. So 1000 becomes 1000 + 500 = 1500.
    ReplayAt({500, 0, 0, 0, 0}, {0, 0, 250, 0, 0});
    Mgr().UpdateMonsterFightTime();
    EXPECT_EQ(Mgr().m_lstFightTime[0]->m_vSkillTime[0]->nCDTime, 1500);
    EXPECT_EQ(Mgr().m_lstFightTime[1]->m_vSkillTime[0]->nCDTime, 1500) << "1200 + 25 %";
    EXPECT_EQ(Mgr().m_lstFightTime[0]->m_vSkillTime[0]->nInitCDTime, 1000);

    // Empty braces give all zeros. The interval is worked out from nInitCDTime again, so slows do
    // not pile up from step to step.
    ReplayAt({}, {});
    Mgr().UpdateMonsterFightTime();
    EXPECT_EQ(Mgr().m_lstFightTime[0]->m_vSkillTime[0]->nCDTime, 1000);
    EXPECT_EQ(Mgr().m_lstFightTime[1]->m_vSkillTime[0]->nCDTime, 1200);
}

TEST_F(ServerFightTimingTest, TheForecastUsesTheSlowedInterval) {
    Mgr().AddFightMonsterTime(kA, 1, 0, 1000);
    Mgr().AddFightMonsterTime(kB, 11, 0, 2500);
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kA, kA, kB}));
    // No UpdateMonsterFightTime call follows here: the forecast itself applies the slow, and the
    // new interval stays in the record.
    ReplayAt({1000, 0, 0, 0, 0}, {});  // A's interval doubles
    EXPECT_EQ(Mgr().GetNextAttackList(), (std::vector<uint64_t>{kA, kB, kA}));
    EXPECT_EQ(Mgr().m_lstFightTime[0]->m_vSkillTime[0]->nCDTime, 2000);
}

TEST_F(ServerFightTimingTest, RecordCopyAndClear) {
    CFightMonsterFightTime record(kA, 4);
    record.AddSkillTime(1, 700);
    CFightMonsterFightTime copy;
    copy.ToCopy(record);
    copy.AddCDTime(1);
    EXPECT_EQ(copy.m_vSkillTime[1]->nTempFightTime, 1400);
    EXPECT_EQ(record.m_vSkillTime[1]->nTempFightTime, 700) << "the copy is deep";
    EXPECT_FALSE(copy.m_vSkillTime[0]) << "no entry for a slot the source lacks";
    copy.Clear();
    EXPECT_EQ(copy.m_lOnlyID, 0u);
    // Clear puts an entry back into slot 0, which the copy had left empty, so slots can be read
    // after it.
    ASSERT_TRUE(copy.m_vSkillTime[0]);
    EXPECT_EQ(copy.m_vSkillTime[1]->nCDTime, 0);
}

}  // namespace
}  // namespace tolvane
