/*
 * Checks the training stake and treasure house records, and the hero block that holds the stakes.
 * Server messages are built by hand and passed to SetServerData, then the tests look at the filled
 * record, at a copy made with InitData and at the state after Clear. Two rules recur: a null
 * message leaves the record as it was, and copies own their reward entries. The idle time test
 * instead works from a configured limit and a server clock set beforehand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "character/CTreasureHouseData.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "messages/MiscRecords.h"
#include "messages/SnapshotRecords.h"
#include "platform/ProcessState.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"

namespace tolvane::test {
namespace {

// Process state is reset on both sides of a test, because the idle time test writes to the
// CommonXML and CServerTime singletons, which outlive a single test.
class StakeTreasureRecordTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    static void ExpectEmpty(const CReward* reward) {
        // A fatal assertion in a helper leaves only the helper. That is enough to keep the reads
        // below off a null pointer, but the calling test goes on with its next slot.
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->GetItemID(), 0);
        EXPECT_EQ(reward->GetItemCnt(), 0);
        EXPECT_EQ(reward->GetQuality(), 0);
    }
};

TEST_F(StakeTreasureRecordTest, AFilledStakeHoldsEveryBagSlotEmptyOnesIncluded) {
    CWSInfo stake;
    EXPECT_FALSE(stake.HasBag()) << "a new stake has no bag yet";
    EXPECT_EQ(stake.nLevel, 1);

    S_WSInfo wire;
    wire.nLevel = 3;
    wire.n64HeroOnlyID = 900;
    wire.nGetExp = 55;
    wire.nCalcTrickCount = 2;
    wire.bWaitTeach = true;
    // Slots 0 to 2 get items 100 to 102 with counts 1 to 3. The later slots of the message keep
    // their defaults, which is what the second loop below relies on.
    for (int32_t i = 0; i < 3; ++i) wire.vWsBag[static_cast<std::size_t>(i)] = SReward{100 + i, i + 1, 0};
    stake.SetServerData(&wire);

    ASSERT_EQ(stake.vWsBag.size(), CWSInfo::kBagSize);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(stake.vWsBag[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(stake.vWsBag[static_cast<std::size_t>(i)]->GetItemID(), 100 + i);
        EXPECT_EQ(stake.vWsBag[static_cast<std::size_t>(i)]->GetItemCnt(), i + 1);
    }
    for (std::size_t i = 3; i < CWSInfo::kBagSize; ++i) {
        SCOPED_TRACE(i);
        ExpectEmpty(stake.vWsBag[i].get());
    }
    EXPECT_EQ(stake.nLevel, 3);
    EXPECT_EQ(stake.n64HeroOnlyID, 900);
    EXPECT_EQ(stake.nCalcTrickCount, 2);
    EXPECT_TRUE(stake.bWaitTeach);

    // A copy holds entries of its own.
    CWSInfo copy;
    copy.InitData(&stake);
    ASSERT_EQ(copy.vWsBag.size(), CWSInfo::kBagSize);
    EXPECT_NE(copy.vWsBag[0], stake.vWsBag[0]);
    EXPECT_EQ(copy.vWsBag[2]->GetItemID(), 102);
    // Changing the source after the copy shows that the entries are separate objects: the copy
    // still answers 102.
    stake.vWsBag[2]->SetItemID(7);
    EXPECT_EQ(copy.vWsBag[2]->GetItemID(), 102);

    stake.SetServerData(nullptr);
    EXPECT_EQ(stake.n64HeroOnlyID, 900) << "a missing record changes nothing";
}

TEST_F(StakeTreasureRecordTest, ClearEndsTheTrainingButKeepsTheStakesOwnValues) {
    S_WSInfo wire;
    wire.nLevel = 4;
    wire.n64HeroOnlyID = 12;
    wire.nStartTime = 1000;
    wire.nTeachTime = 2000;
    wire.nGetExp = 300;
    wire.nCalcExpCount = 5;
    wire.nLastCalcTime = 4000;
    // A filled slot far from the start shows that Clear empties the entries themselves and does
    // not merely keep the bag's size.
    wire.vWsBag[49] = SReward{8, 9, 0};
    CWSInfo stake;
    stake.SetServerData(&wire);
    stake.vWsBag[10].reset();  // a slot without an entry is made again

    stake.Clear();
    // The level, the count and the last calculation time survive; the hero, the two training
    // times, the gained experience and the bag contents go back to zero.
    EXPECT_EQ(stake.nLevel, 4);
    EXPECT_EQ(stake.nCalcExpCount, 5);
    EXPECT_EQ(stake.nLastCalcTime, 4000);
    EXPECT_EQ(stake.n64HeroOnlyID, 0);
    EXPECT_EQ(stake.nStartTime, 0);
    EXPECT_EQ(stake.nTeachTime, 0);
    EXPECT_EQ(stake.nGetExp, 0);
    ASSERT_EQ(stake.vWsBag.size(), CWSInfo::kBagSize);
    for (std::size_t i = 0; i < CWSInfo::kBagSize; ++i) {
        SCOPED_TRACE(i);
        ExpectEmpty(stake.vWsBag[i].get());
    }

    CWSInfo fresh;
    fresh.Clear();
    EXPECT_EQ(fresh.vWsBag.size(), CWSInfo::kBagSize) << "clearing makes the bag";
}

TEST_F(StakeTreasureRecordTest, TheIdleTimeLeftCountsFromTheStartNeverBelowZero) {
    // The limit is in hours while the answer is in seconds, so 8 stands for 28800 seconds.
    CommonXML::Instance().m_sWStakeCfg.nIdleTime = 8;
    CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
    // Start times are set relative to the clock's own reading, so the results do not hang on how
    // the text above is turned into seconds.
    const int64_t now = CServerTime::Instance().GetNowTime();
    struct Case {
        int64_t lStartedAgo;
        int32_t nLeft;
    };
    // A start 3 hours ago leaves 28800 - 10800 = 18000. After 9 hours the difference is -3600 and
    // is held at 0; at exactly 8 hours it is already 0.
    for (const Case& c : {Case{3 * 3600, 18000}, Case{9 * 3600, 0}, Case{8 * 3600, 0}, Case{0, 8 * 3600}}) {
        SCOPED_TRACE(c.lStartedAgo);
        CWSInfo stake;
        stake.nStartTime = now - c.lStartedAgo;
        EXPECT_EQ(stake.GetIdleLeftTime(), c.nLeft);
    }
}

TEST_F(StakeTreasureRecordTest, TheTreasureHouseKeepsA64BitScoreAndFreshRewards) {
    S_TreasureHouseData wire;
    wire.bDoneFreeDig = true;
    wire.nSpeItemCnt = 4;
    // Five above 2^31 is 2147483653, too large for a signed 32-bit field, so a narrowed score
    // would come back different.
    wire.nScore = (int64_t{1} << 31) + 5;
    wire.nBoxScore = 70;
    wire.vBoxCount[0] = 2;
    wire.vBoxCount[7] = 9;
    wire.vTHouseBag[0] = SReward{31, 2, 0};
    wire.vTHouseBag[1] = SReward{32, 6, 0};

    CTreasureHouseData data;
    data.SetServerData(&wire);
    EXPECT_EQ(data.GetScore(), (int64_t{1} << 31) + 5);
    EXPECT_TRUE(data.bDoneFreeDig);
    EXPECT_EQ(data.GetSpeItemCnt(), 4);
    EXPECT_EQ(data.GetBoxScore(), 70);
    ASSERT_EQ(data.vBoxCount.size(), S_TreasureHouseData::kBoxKinds);
    EXPECT_EQ(data.vBoxCount[7], 9);
    ASSERT_EQ(data.vTHouseBag.size(), S_TreasureHouseData::kBagSize);
    EXPECT_EQ(data.vTHouseBag[1]->GetItemCnt(), 6);

    CTreasureHouseData copy;
    copy.InitData(&data);
    EXPECT_EQ(copy.GetScore(), data.GetScore());
    ASSERT_EQ(copy.vTHouseBag.size(), data.vTHouseBag.size());
    EXPECT_NE(copy.vTHouseBag[0], data.vTHouseBag[0]) << "copied, not shared";
    EXPECT_EQ(copy.vTHouseBag[0]->GetItemID(), 31);

    data.SetServerData(nullptr);
    EXPECT_EQ(data.GetBoxScore(), 70) << "a missing record changes nothing";
    // Unlike the stake's Clear, which leaves a full bag of empty entries, this one drops both
    // lists to size 0, so no slot may be indexed afterwards.
    data.Clear();
    EXPECT_FALSE(data.bDoneFreeDig);
    EXPECT_EQ(data.GetScore(), 0);
    EXPECT_EQ(data.GetSpeItemCnt(), 0);
    EXPECT_TRUE(data.vBoxCount.empty());
    EXPECT_TRUE(data.vTHouseBag.empty());
}

TEST_F(StakeTreasureRecordTest, TheHeroBlockKnowsWhichHeroTrainsAtAStake) {
    HeroDataInfo block("hero", 11, nullptr);
    // Clear has to come first: it leaves the stakes in place with hero id 0, and the snapshot is
    // then read over them.
    block.Clear();
    for (const auto& stake : block.m_vWsInfo) {
        ASSERT_NE(stake, nullptr);
        EXPECT_EQ(stake->n64HeroOnlyID, 0);
    }
    // A plain comparison of ids would match the untrained stakes, so 0 has to be refused.
    EXPECT_FALSE(block.IsWsHero(0)) << "an empty slot holds id 0, which is no hero";

    SHeroDataInfo snapshot;
    snapshot.m_vWsInfo[1].nLevel = 2;
    snapshot.m_vWsInfo[1].n64HeroOnlyID = 77;
    block.SetServerData(&snapshot);
    EXPECT_TRUE(block.IsWsHero(77));
    EXPECT_FALSE(block.IsWsHero(78));
    EXPECT_EQ(block.m_vWsInfo[1]->nLevel, 2);
    ASSERT_NE(block.m_vWsInfo[3], nullptr);
    EXPECT_EQ(block.m_vWsInfo[3]->nLevel, 1) << "a slot the snapshot leaves out stays as cleared";
    EXPECT_EQ(block.m_vWsInfo[3]->vWsBag.size(), CWSInfo::kBagSize);
}

}  // namespace
}  // namespace tolvane::test
