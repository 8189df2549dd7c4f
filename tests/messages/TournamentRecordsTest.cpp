/*
 * These tests pin both forms of the tournament records: JSON decoding and writing, and the fixed
 * binary layout. Field values are mostly distinct so that a mixed-up key shows, and sparse bodies
 * show what a missing part becomes. The binary tests check sizes against offset tables, then poke
 * single bytes to see how they are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTables.h"
#include "messages/TournamentRecords.h"
#include "testsupport/catalogue/RecordTestSupport.h"

namespace tolvane {
namespace {

using test::Decoded;

TEST(TournamentRecords, DecodeFixtures) {
    const auto data = Decoded<STournDataServer>(
        R"({"1DE":{"1TD":{"1AD":"11","2DD":"22","3AE":"acc","4SD":"3","5SD":"4","6GE":"game","7CE":"剑客","8LL":"50"},)"
        R"("2WK":"7","3CG":"2","4WT":"30","5FT":"12","6PE":"9000","7AT":"1","8CP":"1","9JN":"1","10WE":"15",)"
        R"("11CE":"1700000000000"},"2HS":{"1HA":[{"1HD":"3"}]},)"
        R"("3LG":{"1HY":[{"1SE":"1700000000500","2DE":"对手","3RD":"2","4HE":"4","5GE":"-6","6WG":"3","7FG":"1"}]}})");
    const STournDataBase& base = data.sDataBase;
    EXPECT_EQ(base.sTHead.nAccountID, 11);
    EXPECT_EQ(base.sTHead.nDBID, 22);
    EXPECT_EQ(base.sTHead.szAccountName, "acc");
    EXPECT_EQ(base.sTHead.nServerID, 3);
    EXPECT_EQ(base.sTHead.nServerChildID, 4);
    EXPECT_EQ(base.sTHead.szGameName, "game");
    EXPECT_EQ(base.sTHead.szCharName, "剑客");
    EXPECT_EQ(base.sTHead.nLevel, 50);
    EXPECT_EQ(base.nWinStreak, 7);
    EXPECT_EQ(base.nCurWinning, 2);
    EXPECT_EQ(base.nWinCount, 30);
    EXPECT_EQ(base.nFailCount, 12);
    EXPECT_EQ(base.nSumPrestige, 9000);
    EXPECT_EQ(base.nAidCount, 1);
    EXPECT_EQ(base.byCamp, 1);
    EXPECT_TRUE(base.bJoin);
    EXPECT_EQ(base.nWaitSynPrestige, 15) << "10WE is its own field";
    EXPECT_EQ(base.n64ClearDataTime, 1700000000000) << "11CE is its own field";
    // The array has one hero, so the list has one entry; the default slots checked further down do
    // not pad it.
    ASSERT_EQ(data.sHeros.sHeroData.size(), 1u);
    EXPECT_EQ(data.sHeros.sHeroData[0]->nHeroID, 3);
    ASSERT_EQ(data.sLog.sTHistory.size(), 1u);
    const STournHistoryInfo& event = *data.sLog.sTHistory[0];
    EXPECT_EQ(event.lStartTime, 1700000000500);
    EXPECT_EQ(event.szDstCharaName, "对手");
    EXPECT_EQ(event.stRound, 2);
    EXPECT_EQ(event.nHisType, 4);
    // A negative text keeps its sign, so prestige lost in a match is recorded as such.
    EXPECT_EQ(event.stGetPrestige, -6);
    EXPECT_EQ(event.nWinWinning, 3);
    EXPECT_EQ(event.nFailWinning, 1);

    const auto bare = Decoded<STournDataServer>(R"({"3LG":{}})");
    EXPECT_EQ(bare.sLog.sTHistory.size(), 30u) << "a log without 1HY is thirty empty slots";
    // Here 2HS is missing altogether, not just its inner array, and the hero list still has five
    // slots.
    EXPECT_EQ(bare.sHeros.sHeroData.size(), 5u);
    EXPECT_EQ(bare.sDataBase.sTHead.szCharName, "");
    // 300 does not fit in one byte. It reads as 0, not as the 44 that cutting it to eight bits
    // would give.
    EXPECT_EQ(Decoded<STournDataBase>(R"({"8CP":"300"})").byCamp, 0) << "the 8-bit codec";
}

TEST(TournamentRecords, WritingAStandingWithoutAHeadWritesAnEmptyHead) {
    STournDataBase base;
    base.nWinStreak = 3;
    base.byCamp = 2;
    // Unset numbers are written as "0" and unset names as "", so no property is left out. The
    // false join flag is also "0".
    EXPECT_EQ(base.ToJson(), R"({"1TD":{"1AD":"0","2DD":"0","3AE":"","4SD":"0","5SD":"0","6GE":"","7CE":"","8LL":"0"},)"
                             R"("2WK":"3","3CG":"0","4WT":"0","5FT":"0","6PE":"0","7AT":"0","8CP":"2","9JN":"0",)"
                             R"("10WE":"0","11CE":"0"})");
    STournHistoryInfo info;
    info.szDstCharaName = "x";
    info.stRound = -1;
    EXPECT_EQ(info.ToJson(), R"({"1SE":"0","2DE":"x","3RD":"-1","4HE":"0","5GE":"0","6WG":"0","7FG":"0"})");
}

TEST(TournamentRecords, BinaryFormsMatchTheirOffsetTables) {
    test::CheckRecordLayout(test::TournHeadTable(), 127);
    test::CheckRecordLayout(test::TournBaseTable(), 157);
    test::CheckRecordLayout(test::TournHistoryInfoTable(), 51);
    // Thirty history entries of 51 bytes each: 30 * 51 = 1530.
    test::CheckRecordLayout(test::TournHistoryTable(), 1530);
    // Five hero slots of 657 bytes each: 5 * 657 = 3285.
    test::CheckRecordLayout(test::HeroSlotsTable(0, &STournHeros::sHeroData), 3285);
    test::CheckRecordLayout(test::TournTable(), 4980);
}

TEST(TournamentRecords, BinaryCampAndJoinBytes) {
    // With camp 2 both bytes hold the same value, yet camp stays 2 while join becomes true.
    for (uint8_t camp : {1, 2}) {
        // 157 is the size of the base record checked above; the camp sits at offset 141 and the
        // join flag right after it.
        std::vector<uint8_t> bytes(157, 0);
        bytes[141] = camp;
        bytes[142] = 2;  // any non-zero join byte is true
        STournDataBase base;
        NativeCursor c(bytes.data(), bytes.size());
        ASSERT_TRUE(base.Init(c));
        EXPECT_EQ(base.byCamp, camp);
        EXPECT_TRUE(base.bJoin);
    }
}

}  // namespace
}  // namespace tolvane
