/*
 * Tests the records of farm fields, traps and hunting spots: how a field packs its event and
 * seconds left into one number, how each record adds and removes entries, and what a write and
 * read through a byte stream keeps. The packing depends on the server clock, so ClockSet gives the
 * tests a known time from which they build their deadlines. Process state is reset around each
 * test, since a clock left running would change how the next one packs.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "character/FarmRecords.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "player/CServerTime.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

class PlacedThingRecordTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // A server clock that has had its time from the server.
    static int64_t ClockSet() {
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        // EXPECT is used here because a fatal ASSERT returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(CServerTime::Instance().IsInitedTime());
        return CServerTime::Instance().GetNowTime();
    }
};

TEST_F(PlacedThingRecordTest, EventPacksTheSecondsLeftWhileTheClockIsSet) {
    const int64_t now = ClockSet();
    CGrowMapInfo field;
    field.SetData(4, 11, now + 120, 2, 3, 90, 1.5f, 2.5f, 7);
    // The packed value is seconds left * 10 + event: 120 * 10 + 3 = 1203. The last decimal digit
    // gives back the event and the rest the time, so an event id has to stay within 0 to 9.
    EXPECT_EQ(field.m_nEventID.GetData(), 1203);
    EXPECT_EQ(field.GetEventID(), 3);
    EXPECT_EQ(field.GetLeftTime(), 120);

    field.SetTime(now + 60);
    EXPECT_EQ(field.GetEventID(), 3) << "a new time packs the same event again";
    EXPECT_EQ(field.GetLeftTime(), 60);

    field.SetTime(now - 5);
    EXPECT_EQ(field.m_nEventID.GetData(), 3) << "a past field keeps the bare event";
    EXPECT_EQ(field.GetLeftTime(), 0);
}

TEST_F(PlacedThingRecordTest, EventIsBareBeforeTheClockHasATime) {
    CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
    const int64_t now = CServerTime::Instance().GetNowTime();
    // The time is read first so that the deadline lies 120 seconds ahead; with the clock closed
    // there is no time to measure from, and the event stays a bare 3.
    CServerTime::Instance().CloseTime();
    CGrowMapInfo field;
    field.SetData(4, 11, now + 120, 2, 3, 90, 0.0f, 0.0f, 7);
    EXPECT_EQ(field.m_nEventID.GetData(), 3);
    EXPECT_EQ(field.GetLeftTime(), 0);
}

TEST_F(PlacedThingRecordTest, ServerEventValueIsKeptAsPacked) {
    // The pass without a clock comes first, because the time set by ClockSet stays in force for
    // the rest of the test.
    for (const bool bClock : {false, true}) {
        SCOPED_TRACE(bClock);
        const int64_t now = bClock ? ClockSet() : 0;
        S_GrowMapInfo wire;
        wire.nGrowMapID = 9;
        wire.lTime = now + 1000;
        // Already packed: event 5 with 250 seconds left. The deadline is 1000 seconds away, so
        // packing it again would give 10005; reading 250 shows that the server's number is kept.
        wire.nEventID = 2505;
        CGrowMapInfo field;
        field.SetServerData(&wire);
        EXPECT_EQ(field.GetEventID(), 5);
        EXPECT_EQ(field.GetLeftTime(), 250);
        EXPECT_EQ(field.m_nGrowMapID, 9);
    }
}

TEST_F(PlacedThingRecordTest, FarmingRecordAddsRemovesAndReadsBackUnderItsKeys) {
    CGrowDataInfo farm;
    EXPECT_EQ(farm.GetLevel(), 1);
    farm.SetData(3, 40);
    farm.AddGrowMapInfo(21, 5, 2, 0, 1, 80, 1.0f, 2.0f, 6);
    farm.AddGrowMapInfo(22, 6, 3, 0, 2, 70, 3.0f, 4.0f, 6);
    // Adding id 21 again updates the field in place and returns it, so the grow id goes from 5 to
    // 8 and the count stays at 2.
    auto held = farm.AddGrowMapInfo(21, 8, 4, 0, 4, 60, 5.0f, 6.0f, 6);
    EXPECT_EQ(farm.m_dicGrowMapInfo.Count(), 2) << "a held field id changes that field";
    EXPECT_EQ(held, farm.GetGrowMapInfo(21));
    EXPECT_EQ(held->GetGrowID(), 8);
    EXPECT_EQ(held->GetState(), 4);
    EXPECT_EQ(farm.RemoveGrowMapInfo(99), 0);
    EXPECT_EQ(farm.m_dicGrowMapInfo.Count(), 2);

    MemoryStream memory;
    StreamWrapper out(&memory);
    farm.WriteData(out);
    // Two 8-byte values and a 4-byte count, then a 4-byte key and a 52-byte field for each entry:
    // 20 + 2 * 56 = 132 bytes.
    EXPECT_EQ(memory.ToArray().size(), 8u + 8u + 4u + 2u * (4u + 52u));

    auto bytes = memory.ToArray();
    StreamWrapper reader{std::span<uint8_t>(bytes)};
    CGrowDataInfo back;
    ASSERT_TRUE(back.ReadData(reader));
    EXPECT_EQ(back.GetLevel(), 3);
    EXPECT_EQ(back.GetExp(), 40);
    ASSERT_EQ(back.m_dicGrowMapInfo.Count(), 2);
    for (const int32_t key : {21, 22}) {
        SCOPED_TRACE(key);
        const auto field = back.GetGrowMapInfo(key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->m_nGrowMapID, key);
        EXPECT_EQ(field->GetGrowID(), farm.GetGrowMapInfo(key)->GetGrowID());
        EXPECT_EQ(field->GetPos().x, farm.GetGrowMapInfo(key)->GetPos().x);
    }
}

TEST_F(PlacedThingRecordTest, TrapsReadBackUnderFreshUniqueIds) {
    CTrapDataInfo traps;
    traps.AddTrapInfo(7001, 55, 100, 1.0f, 2.0f, 3);
    traps.AddTrapInfo(7002, 56, 200, 4.0f, 5.0f, 3);
    traps.AddHuntInfo(12, 300, 6.0f, 7.0f, true, false);

    MemoryStream memory;
    StreamWrapper out(&memory);
    traps.WriteData(out);
    // A 20-byte head and two traps of 20 bytes, then a 4-byte count and one 25-byte spot: 60 + 29
    // = 89 bytes.
    EXPECT_EQ(memory.ToArray().size(), 8u + 8u + 4u + 2u * 20u + 4u + 25u);

    auto bytes = memory.ToArray();
    StreamWrapper reader{std::span<uint8_t>(bytes)};
    CTrapDataInfo back;
    ASSERT_TRUE(back.ReadData(reader));
    ASSERT_EQ(back.m_dicTrapInfo.Count(), 2);
    int64_t ids[2] = {};
    int32_t n = 0;
    // The ids 7001 and 7002 do not come back from the stream, so the traps are found by iterating;
    // an id must not be carried across a save. The count of 2 asserted above keeps the index into
    // ids in range.
    for (const auto& [key, trap] : back.m_dicTrapInfo) {
        EXPECT_EQ(trap->GetTrapOnlyID(), key);
        EXPECT_GT(key, 160000);
        EXPECT_EQ(trap->m_nItemID, 0) << "the trap id is not stored";
        ids[n++] = key;
    }
    EXPECT_NE(ids[0], ids[1]);
    ASSERT_NE(back.GetHuntMapInfo(12), nullptr);
    EXPECT_TRUE(back.GetHuntMapInfo(12)->IsBeHunt());
}

TEST_F(PlacedThingRecordTest, HuntingSpotsKeepOrReplaceAsAsked) {
    CTrapDataInfo traps;
    auto spot = traps.AddHuntInfo(12, 300, 6.0f, 7.0f, false, false);
    auto again = traps.AddHuntInfo(12, 999, 1.0f, 1.0f, true, false);
    EXPECT_EQ(again, spot);
    EXPECT_EQ(again->GetTime(), 300) << "without bNeedSet the held spot stays";
    EXPECT_FALSE(again->IsBeHunt());

    // A default spot has trap id 0, so handing it over leaves the one spot stored above alone.
    auto none = std::make_shared<CHuntMapInfo>();
    traps.SetHuntMapInfo(none);
    EXPECT_EQ(traps.m_dicHuntMapInfo.Count(), 1) << "a spot of trap id 0 is not stored";
    EXPECT_EQ(traps.RemoveTrapInfo(404), 0);
}

TEST_F(PlacedThingRecordTest, CountPastTheDataEndsTheReadWithALogLine) {
    MemoryStream memory;
    StreamWrapper out(&memory);
    out.WriteLong(1);
    out.WriteLong(0);
    // Announces a million traps and ends there. The read has to fail against the bytes that remain
    // and leave no trap in the record.
    out.WriteInt(1'000'000);
    auto bytes = memory.ToArray();
    StreamWrapper reader{std::span<uint8_t>(bytes)};
    CapturedLog log;
    CTrapDataInfo back;
    EXPECT_FALSE(back.ReadData(reader));
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(back.m_dicTrapInfo.Count(), 0);
}

}  // namespace
}  // namespace tolvane::test
