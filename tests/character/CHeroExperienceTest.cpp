/*
 * Pins the byte form of a hero's experience events and of the queue that holds them, along with
 * how both are filled, copied and read. The tests build server-side records with WireEvent, load
 * them through SetServerData, turn them into bytes with Written and feed those bytes back through
 * Read1. Writing a record again and comparing bytes stands in for a field-by-field comparison. The
 * last test damages a valid form to show that a failed read leaves no event behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "character/CHeroExperience.h"
#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

class CHeroExperienceTest : public ::testing::Test {
protected:
    // Reset on both sides of a test, so process state left by an earlier test cannot colour this
    // one and nothing set here reaches the next.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    template <class T>
    static std::vector<uint8_t> Written(const T& record) {
        // The wrapper writes into this local buffer, and ToArray hands the bytes out before either
        // goes away. A template serves the event and the queue alike, as both offer Write1.
        MemoryStream memory;
        StreamWrapper out(&memory);
        record.Write1(out);
        return memory.ToArray();
    }

    static S_HeroExperience WireEvent(int32_t nIndex, int32_t nEventID, int32_t nRewards) {
        S_HeroExperience wire;
        wire.nEventID = nEventID;
        wire.lStartTime = 1767225600;
        wire.eHeroEventType = eHeroEvent_EnumType::eEnumType_ShaGuai;
        wire.nMonsterID = 77;
        wire.nDecHP = 15;
        // Reward i is item 1000 + i with count 2 + i, so the second of two rewards is item 1001,
        // count 3. Differing values make a swapped or repeated reward visible.
        for (int32_t i = 0; i < nRewards; ++i) {
            S_ExperienceReward& reward = wire.lstRewardItem.emplace_back();
            reward.m_nItemID = 1000 + i;
            reward.m_nItemCount = 2 + i;
            reward.m_nQuality = 3;
        }
        // 12.5 has an exact binary form, 0x41480000, so its four bytes can be spelled out without
        // rounding.
        wire.fNeedTime = 12.5f;
        wire.bWinBattle = true;
        wire.nIndex = nIndex;
        return wire;
    }
};

TEST_F(CHeroExperienceTest, TheEventFormIsFixedThirtySevenBytesPlusTwelveAReward) {
    CHeroExperience empty;
    const S_HeroExperience wire = WireEvent(5, 9, 0);
    empty.SetServerData(&wire);
    const std::vector<uint8_t> bytes = Written(empty);
    // 4 + 8 + 4 + 4 + 4 + 4 + 4 + 1 + 4 = 37, with no padding after the one-byte flag.
    ASSERT_EQ(bytes.size(), 37u);
    const std::vector<uint8_t> golden = {
        9,    0,    0,    0,                 // event id
        0x00, 0xb9, 0x55, 0x69, 0, 0, 0, 0,  // start time 1767225600
        3,    0,    0,    0,                 // event type: a fight
        77,   0,    0,    0,                 // monster
        15,   0,    0,    0,                 // HP lost
        0,    0,    0,    0,                 // no rewards
        0x00, 0x00, 0x48, 0x41,              // 12.5f
        1,                                   // won
        5,    0,    0,    0,                 // index
    };
    EXPECT_EQ(bytes, golden);

    CHeroExperience two;
    const S_HeroExperience wire2 = WireEvent(5, 9, 2);
    two.SetServerData(&wire2);
    const std::vector<uint8_t> bytes2 = Written(two);
    // A reward is three 32-bit fields, so two of them add 24 bytes, 61 in total. Rewards begin at
    // byte 28, after 24 bytes of fixed fields and the four-byte count.
    ASSERT_EQ(bytes2.size(), 37u + 2 * 12u);
    // The first reward follows the count: item 1000, count 2, quality 3.
    EXPECT_EQ(std::vector<uint8_t>(bytes2.begin() + 28, bytes2.begin() + 40),
              (std::vector<uint8_t>{0xe8, 3, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));

    // The reader views a mutable span, so the const bytes are copied first, and the copy has to
    // outlive the reads from it.
    std::vector<uint8_t> copy = bytes2;
    StreamWrapper in{std::span<uint8_t>(copy)};
    CHeroExperience back;
    back.lstRewardItem.emplace_back();  // emptied before the rewards are read
    ASSERT_TRUE(back.Read1(in));
    EXPECT_EQ(Written(back), bytes2);
    ASSERT_EQ(back.lstRewardItem.size(), 2u);
    EXPECT_EQ(back.lstRewardItem[1].m_nItemID, 1001);
    EXPECT_EQ(back.m_eHeroEventType, eHeroEvent_EnumType::eEnumType_ShaGuai);
}

TEST_F(CHeroExperienceTest, AQueueReadBackFilesEveryEventUnderItsOwnIndex) {
    CHeroFrontExpEvent queue;
    S_HeroFrontExpEvent wire;
    wire.lHeroOnlyID = 0x0102030405060708;
    wire.bOver = true;
    // Filed out of index order: 7 first, then 2.
    wire.lstFrontEvent = {WireEvent(7, 70, 1), WireEvent(2, 20, 0)};
    queue.SetServerData(&wire);
    const std::vector<uint8_t> bytes = Written(queue);
    // Hero id 8, flag 1, event count 4, then the event with one reward (49) and the one without
    // (37): 99 bytes. The index is not written as a separate key; it travels inside the event.
    EXPECT_EQ(bytes.size(), 8u + 1u + 4u + (37u + 12u) + 37u);
    EXPECT_EQ(bytes[8], 1) << "the over flag";

    std::vector<uint8_t> copy = bytes;
    StreamWrapper in{std::span<uint8_t>(copy)};
    CHeroFrontExpEvent back;
    ASSERT_TRUE(back.Read1(in));
    EXPECT_EQ(back.m_lHeroOnlyID, 0x0102030405060708);
    EXPECT_TRUE(back.m_bOver);
    ASSERT_EQ(back.m_dicFrontEvent.Count(), 2);
    ASSERT_NE(back.m_dicFrontEvent.Find(7), nullptr);
    ASSERT_NE(back.m_dicFrontEvent.Find(2), nullptr);
    EXPECT_EQ(back.m_dicFrontEvent.Find(7)->m_nEventID, 70);
    EXPECT_EQ(back.m_dicFrontEvent.Find(7)->lstRewardItem.size(), 1u);
    EXPECT_EQ(back.m_dicFrontEvent.Find(2)->m_nEventID, 20);
    // Byte equality needs the container to keep 7 ahead of 2. Sorting by index would fail here
    // although the lookups above would still pass.
    EXPECT_EQ(Written(back), bytes) << "written again in the order read";

    // Any non-zero over byte reads as true.
    copy = bytes;
    copy[8] = 0x80;
    StreamWrapper in2{std::span<uint8_t>(copy)};
    CHeroFrontExpEvent odd;
    ASSERT_TRUE(odd.Read1(in2));
    EXPECT_TRUE(odd.m_bOver);
}

TEST_F(CHeroExperienceTest, AddExpEventKeepsAnIndexAlreadyPresentAndIgnoresAMissingEvent) {
    CHeroFrontExpEvent queue;
    const S_HeroExperience first = WireEvent(3, 30, 0);
    queue.AddExpEvent(&first);
    ASSERT_EQ(queue.m_dicFrontEvent.Count(), 1);

    // The same index 3 with another event id and two rewards, so an overwrite or a merge would
    // show: the id has to stay 30 and the reward list empty.
    const S_HeroExperience same = WireEvent(3, 31, 2);
    queue.AddExpEvent(&same);
    queue.AddExpEvent(nullptr);
    ASSERT_EQ(queue.m_dicFrontEvent.Count(), 1);
    EXPECT_EQ(queue.m_dicFrontEvent.Find(3)->m_nEventID, 30);
    EXPECT_TRUE(queue.m_dicFrontEvent.Find(3)->lstRewardItem.empty());

    const S_HeroExperience other = WireEvent(4, 40, 1);
    queue.AddExpEvent(&other);
    EXPECT_EQ(queue.m_dicFrontEvent.Count(), 2);
    EXPECT_EQ(queue.m_dicFrontEvent.Find(4)->lstRewardItem.at(0).m_nItemID, 1000);
}

TEST_F(CHeroExperienceTest, CopiesAreDeepAndAMissingSourceChangesNothing) {
    S_HeroFrontExpEvent wire;
    wire.lHeroOnlyID = 42;
    wire.lstFrontEvent = {WireEvent(1, 10, 2)};
    CHeroFrontExpEvent source;
    source.SetServerData(&wire);

    CHeroFrontExpEvent copy;
    copy.InitData(&source);
    EXPECT_EQ(Written(copy), Written(source));
    // Changed after the copy was made: with a shared reward list the copy would show 5 in place of
    // 1000.
    source.m_dicFrontEvent.Find(1)->lstRewardItem[0].m_nItemID = 5;
    EXPECT_EQ(copy.m_dicFrontEvent.Find(1)->lstRewardItem[0].m_nItemID, 1000);

    // Null is tried on the queue and on an event inside it. Comparing whole byte forms catches a
    // change to any written field.
    const std::vector<uint8_t> before = Written(copy);
    copy.InitData(nullptr);
    copy.SetServerData(nullptr);
    copy.m_dicFrontEvent.Find(1)->InitData(nullptr);
    copy.m_dicFrontEvent.Find(1)->SetServerData(nullptr);
    EXPECT_EQ(Written(copy), before);
}

TEST_F(CHeroExperienceTest, CountsBeyondTheBytesLeftAndCutFormsFailWithALog) {
    CapturedLog log;
    CHeroFrontExpEvent queue;
    S_HeroFrontExpEvent wire;
    wire.lstFrontEvent = {WireEvent(1, 10, 1)};
    queue.SetServerData(&wire);
    const std::vector<uint8_t> bytes = Written(queue);

    struct Case {
        const char* what;
        size_t offset;  // where a count of 1e9 is planted; SIZE_MAX: cut the form
        size_t cutTo;
    };
    // The queue's count sits at byte 9, after the id and the flag. The first event begins at 13
    // and its reward count 24 bytes later, at 37. The cut keeps 59 of 62 bytes, so the data ends
    // within the event's closing index.
    for (const Case c : {Case{"event count", 9, 0}, Case{"reward count", 13 + 24, 0},
                         Case{"cut inside an event", SIZE_MAX, bytes.size() - 3}}) {
        std::vector<uint8_t> bad = bytes;
        if (c.offset != SIZE_MAX) {
            // 1000000000 is 0x3b9aca00, stored lowest byte first.
            bad[c.offset] = 0x00;
            bad[c.offset + 1] = 0xca;
            bad[c.offset + 2] = 0x9a;
            bad[c.offset + 3] = 0x3b;
        } else {
            bad.resize(c.cutTo);
        }
        StreamWrapper in{std::span<uint8_t>(bad)};
        CHeroFrontExpEvent back;
        EXPECT_FALSE(back.Read1(in)) << c.what;
        // An event that fails part way is not filed, so even a cut in its last field leaves the
        // queue empty.
        EXPECT_EQ(back.m_dicFrontEvent.Count(), 0) << c.what;
    }
    // The log collects over all three cases, so a single match satisfies each check and does not
    // tell which of the two counts was refused.
    EXPECT_TRUE(log.Contains("CHeroFrontExpEvent.Read1: a count of 1000000000"));
    EXPECT_TRUE(log.Contains("CHeroFrontExpEvent.Read1: the data ends inside"));
}

}  // namespace
}  // namespace tolvane::test
