/*
 * Checks two NPC records: a shop's item counts per item id, and one visit's type, time and list of
 * grades. Each test fills a record by its setters, from a server struct, from another record or
 * from a byte stream, and compares what it then holds. Visit fixes the type and time so that the
 * grades are what varies, and Bytes turns such a visit into its stored form, which the read tests
 * feed back whole or damaged. Process state is reset on both sides of each test, so nothing left
 * by one reaches the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "character/NpcShopRecords.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::test {
namespace {

class NpcShopRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static CNpcVisitData Visit(std::vector<int32_t> qualities) {
        CNpcVisitData visit;
        visit.m_nVisitType = 2;
        visit.m_nVisitTime = 1700000000123;
        visit.m_lstVisitQuality = std::move(qualities);
        return visit;
    }
    // The stream is declared before the wrapper that writes into it, so it is destroyed last; the
    // caller gets a vector of its own.
    static std::vector<uint8_t> Bytes(const CNpcVisitData& visit) {
        MemoryStream memory;
        StreamWrapper out(&memory);
        visit.WriteData(out);
        return memory.ToArray();
    }
    // Flattens the view to a vector so that one comparison covers both the entries and their
    // order.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const DictionaryView<int32_t, int32_t>& map) {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (const auto& [key, value] : map) pairs.emplace_back(key, value);
        return pairs;
    }
};

// ---- NPC shop record ----

TEST_F(NpcShopRecordsTest, AddItemGrowsAndSetItemCountReplaces) {
    CNpcShopDataInfo shop;
    EXPECT_EQ(shop.GetNpcID(), 0);
    EXPECT_EQ(shop.GetItemCount(1001), 0) << "never added";
    shop.AddItem(1001, 2);
    shop.AddItem(1001, 2);
    EXPECT_EQ(shop.GetItemCount(1001), 4);
    shop.SetItemCount(1001, 1);
    EXPECT_EQ(shop.GetItemCount(1001), 1);
    // Setting also creates: id 1002 was not held before, so the list now has two entries, 1001 and
    // 1002.
    shop.SetItemCount(1002, 6);
    EXPECT_EQ(shop.GetItemCount(1002), 6);
    EXPECT_EQ(shop.GetItemList().Count(), 2);
    shop.Clear();
    EXPECT_EQ(shop.GetItemList().Count(), 0);
}

TEST_F(NpcShopRecordsTest, ServerDataAddsToTheCountsHeld) {
    S_NpcShopDataInfo wire;
    wire.nNpcID = 501;
    wire.dicItemData.Set(1001, 3);
    wire.dicItemData.Set(1003, 9);
    CNpcShopDataInfo shop;
    // Id 1002 is held before the load and missing from the server data, so its 5 shows that the
    // load does not clear the map first.
    shop.SetItemCount(1002, 5);
    shop.SetServerData(&wire);
    EXPECT_EQ(shop.GetNpcID(), 501);
    EXPECT_EQ(shop.GetItemCount(1001), 3);
    EXPECT_EQ(shop.GetItemCount(1002), 5) << "not emptied first";
    EXPECT_EQ(shop.GetItemCount(1003), 9);
    // A null pointer changes nothing: the id from the load before it stays 501.
    shop.SetServerData(nullptr);
    EXPECT_EQ(shop.GetNpcID(), 501);
}

TEST_F(NpcShopRecordsTest, ACopySharesItsNpcIdWithTheSourceButNotItsCounts) {
    CNpcShopDataInfo source;
    source.SetNpcID(501);
    source.SetItemCount(1001, 3);
    CNpcShopDataInfo copy;
    copy.InitData(&source);
    EXPECT_EQ(copy.GetNpcID(), 501);
    EXPECT_EQ(copy.GetItemCount(1001), 3);

    // InitData takes over the id holder itself, not just its value, so writing 777 through the
    // copy is seen in the source. The counts live in separate maps: the copy goes from 3 to 7
    // while the source keeps 3.
    copy.SetNpcID(777);
    EXPECT_EQ(source.GetNpcID(), 777) << "the NPC id holder is shared";
    copy.AddItem(1001, 4);
    EXPECT_EQ(source.GetItemCount(1001), 3) << "the counts are the copy's own";
}

// ---- NPC visit record ----

TEST_F(NpcShopRecordsTest, QualityQueriesCountOnlyGradesAboveZero) {
    const CNpcVisitData visit = Visit({3, 0, -1, 3, 5});
    // 3 + 3 + 5 = 11; a sum that took in the -1 would be 10. The same three grades give the count,
    // and grouped they are grade 3 twice and grade 5 once.
    EXPECT_EQ(visit.GetTotalQuality(), 11);
    EXPECT_EQ(visit.GetQualityCount(), 3);
    EXPECT_EQ(Pairs(visit.GetNeedQuality()), (std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {5, 1}}));
    EXPECT_TRUE(visit.IsHaveQuality(5));
    EXPECT_FALSE(visit.IsHaveQuality(6));
    EXPECT_TRUE(visit.IsHaveQuality(-4)) << "a grade above 0 reaches any lower wish";
    // Both 0 and -1 are higher than -4, yet neither meets the wish, because a grade has to be
    // above 0 to count at all.
    EXPECT_FALSE(Visit({0, -1}).IsHaveQuality(-4));
    // Reads by index return the raw grade, so index 2 gives -1. Index 5 is one past the five
    // grades and, like -1, gives 0 instead of reading outside the list.
    for (const auto& [index, expected] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {2, -1}, {4, 5}, {5, 0}, {-1, 0}})
        EXPECT_EQ(visit.GetQualityByIndex(index), expected) << index;

    const CNpcVisitData empty;
    EXPECT_EQ(empty.GetTotalQuality(), 0);
    EXPECT_EQ(empty.GetQualityCount(), 0);
    EXPECT_EQ(empty.GetNeedQuality().Count(), 0);
}

TEST_F(NpcShopRecordsTest, VisitBinaryFormIsTypeTimeCountAndGrades) {
    const std::vector<uint8_t> bytes = Bytes(Visit({3, -1}));
    // Fields are little-endian with no padding: 4 bytes of type, 8 of time, 4 of count and 4 for
    // each grade, here 4 + 8 + 4 + 2 * 4 = 24. The grade -1 is stored as four 0xff bytes.
    const std::vector<uint8_t> expected = {2,    0,    0,    0,                              // type
                                           0x7b, 0x68, 0xe5, 0xcf, 0x8b, 0x01, 0x00, 0x00,   // time 1700000000123
                                           2,    0,    0,    0,                              // count
                                           3,    0,    0,    0,    0xff, 0xff, 0xff, 0xff};  // grades
    EXPECT_EQ(bytes, expected);
}

TEST_F(NpcShopRecordsTest, AVisitReadBackReplacesTheGradesHeld) {
    std::vector<uint8_t> bytes = Bytes(Visit({4, 0, 2}));
    // The target starts with more grades than the three to be read, so an append or a leftover
    // entry would show in the final comparison.
    CNpcVisitData back = Visit({1, 1, 1, 1, 1, 1});
    back.m_nVisitType = 9;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    ASSERT_TRUE(back.ReadData(in));
    EXPECT_EQ(back.m_nVisitType, 2);
    EXPECT_EQ(back.m_nVisitTime, 1700000000123);
    EXPECT_EQ(back.m_lstVisitQuality, (std::vector<int32_t>{4, 0, 2}));
}

TEST_F(NpcShopRecordsTest, ABadVisitReadLogsAndKeepsTheRecord) {
    const std::vector<uint8_t> good = Bytes(Visit({4, 0, 2}));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The cuts follow the stored layout: 9 bytes end one byte into the time, and dropping the last
    // 2 leaves the third grade half there.
    std::vector<uint8_t> cutInTime(good.begin(), good.begin() + 9);
    std::vector<uint8_t> cutInGrades(good.begin(), good.end() - 2);
    // Twelve bytes are the type and the time; the count put after them is 0x7fffffff, with no
    // grades behind it.
    std::vector<uint8_t> hugeCount(good.begin(), good.begin() + 12);
    for (uint8_t b : {0xff, 0xff, 0xff, 0x7f}) hugeCount.push_back(b);
    // Here the count reads as -2, which a check against the upper limit alone would let through.
    std::vector<uint8_t> negativeCount(good.begin(), good.begin() + 12);
    for (uint8_t b : {0xfe, 0xff, 0xff, 0xff}) negativeCount.push_back(b);
    // The case is taken by value because a span of non-const bytes cannot be made from a const
    // vector.
    for (Case c : std::vector<Case>{{"cut in the time", cutInTime},
                                    {"cut in the grades", cutInGrades},
                                    {"a count past the data", hugeCount},
                                    {"a negative count", negativeCount}}) {
        CapturedLog log;
        CNpcVisitData held = Visit({7});
        StreamWrapper in{std::span<uint8_t>(c.bytes)};
        EXPECT_FALSE(held.ReadData(in)) << c.what;
        EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty()) << c.what;
        // The held grade 7 has to survive even when the cut comes after two complete grades, so a
        // partly read list must not reach the record.
        EXPECT_EQ(held.m_lstVisitQuality, (std::vector<int32_t>{7})) << c.what;
        EXPECT_EQ(held.m_nVisitTime, 1700000000123) << c.what;
    }
}

TEST_F(NpcShopRecordsTest, VisitServerDataAndCopyReplaceTheGrades) {
    S_NpcVisitData wire;
    wire.nVisitType = 1;
    wire.nVisitTime = 55;
    wire.lstVisitQuality = {2, 2};
    CNpcVisitData visit = Visit({9, 9, 9});
    visit.SetServerData(&wire);
    EXPECT_EQ(visit.m_nVisitType, 1);
    EXPECT_EQ(visit.m_nVisitTime, 55);
    EXPECT_EQ(visit.m_lstVisitQuality, (std::vector<int32_t>{2, 2}));
    visit.SetServerData(nullptr);
    EXPECT_EQ(visit.m_nVisitTime, 55);

    CNpcVisitData copy = Visit({1});
    copy.InitData(&visit);
    EXPECT_EQ(copy.m_lstVisitQuality, (std::vector<int32_t>{2, 2}));
    // The time is a plain value, unlike the shop record's NPC id, so changing it in the copy
    // leaves the source at 55.
    copy.SetVisitTime(99);
    EXPECT_EQ(visit.m_nVisitTime, 55);
    copy.Clear();
    EXPECT_EQ(copy.m_nVisitType, 0);
    EXPECT_TRUE(copy.m_lstVisitQuality.empty());
}

}  // namespace
}  // namespace tolvane::test
