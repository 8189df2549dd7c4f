/*
 * Pins how a two-camp formation stores its members, judges the end of a fight and picks targets. A
 * member's position yields an integer key, x * 3 + y, and a camp's list is sorted by it; index
 * lookups and the fallback to the first member depend on that order. Camp and position are set
 * before a member is added, since they decide whether and where it is stored. An id of 0 means
 * that no member or target was found.
 */
#include "fight/CPhalanx.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using MemberPtr = CPhalanx::MemberPtr;

// A member at the position number k (x = k / 3, y = k % 3).
MemberPtr At(uint64_t id, eCampFlag camp, int32_t k) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->OnlyID(id);
    m->Flag(camp);
    m->PhalanxPoint(platform::Vector2{static_cast<float>(k / 3), static_cast<float>(k % 3)});
    return m;
}

std::vector<int32_t> Keys(const CPhalanx::MemberList& list) {
    std::vector<int32_t> keys;
    for (const MemberPtr& m : list) keys.push_back(m->Key());
    return keys;
}

class PhalanxTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
    CPhalanx phalanx;
};

TEST_F(PhalanxTest, MembersAreKeptInAscendingKey) {
    for (int32_t k : {5, 1, 4}) phalanx.AddMember(At(100 + k, eCamp_Red, k));
    EXPECT_EQ(Keys(phalanx.GetMembers(101)), (std::vector<int32_t>{1, 4, 5}));
    EXPECT_EQ(phalanx.GetOnlyID_Red(), 101u);
    EXPECT_EQ(phalanx.GetRedIndex(105), 2);
    EXPECT_EQ(phalanx.GetRedIndex(7), -1);
    EXPECT_EQ(phalanx.GetRedMemberByIndex(3), nullptr);
    EXPECT_EQ(phalanx.GetOnlyID_Bule(), 0u);
}

TEST_F(PhalanxTest, TheKeyIsTruncatedFromSinglePrecision) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->PhalanxPoint(platform::Vector2{1.9f, 0.2f});
    // The sum is truncated, not each coordinate; cutting 1.9 and 0.2 first would give 1 * 3 + 0 =
    // 3.
    EXPECT_EQ(m->Key(), 5);  // (int)(5.7 + 0.2)
    m->PhalanxPoint(platform::Vector2{0.0f, 2.999f});
    EXPECT_EQ(m->Key(), 2);
}

TEST_F(PhalanxTest, CellsMustLieInTheGridAndHoldOneMemberPerCamp) {
    test::CapturedLog log;
    const MemberPtr red = At(1, eCamp_Red, 5);  // (1, 2)
    phalanx.AddMember(red);
    EXPECT_EQ(phalanx.GetRedCount(), 1);
    phalanx.AddMember(At(2, eCamp_Red, 5));  // same cell: dropped silently
    EXPECT_EQ(phalanx.GetRedCount(), 1);
    EXPECT_TRUE(log.Lines().empty());
    phalanx.AddMember(At(3, eCamp_Bule, 5));  // other camp: kept
    EXPECT_EQ(phalanx.GetBuleCount(), 1);
    EXPECT_EQ(phalanx.GetMember(platform::Vector2{1.0f, 2.0f})->OnlyID(), 1u);

    phalanx.Reset();
    // The same member fitted cell (1, 2) before; after Reset that cell is refused, so Reset alone
    // does not ready the phalanx for refilling.
    phalanx.AddMember(red);
    EXPECT_EQ(phalanx.GetRedCount(), 0);
    EXPECT_TRUE(log.Contains("错误的阵容位置 x=1,y=2"));
    phalanx.AddMember(At(4, eCamp_None, 0));
    EXPECT_TRUE(log.Contains("错误的阵营数据 CampFlag=eCamp_None"));
    EXPECT_EQ(phalanx.GetRedCount(), 0);
}

TEST_F(PhalanxTest, TheVerdictFavoursRedWhenBlueIsEmpty) {
    // An empty blue camp decides the result whatever red holds, so a phalanx without members
    // counts as a win.
    EXPECT_EQ(phalanx.End(), eWinOrLos_Win);  // both empty
    EXPECT_TRUE(phalanx.IsOver());
    phalanx.AddMember(At(1, eCamp_Bule, 0));
    EXPECT_EQ(phalanx.End(), eWinOrLos_Los);
    EXPECT_FALSE(phalanx.IsHaveEnmity(1));
    phalanx.AddMember(At(2, eCamp_Red, 0));
    EXPECT_EQ(phalanx.End(), eWinOrLos_None);
    EXPECT_TRUE(phalanx.IsHaveEnmity(1));
    EXPECT_TRUE(phalanx.IsOnlyOneMember(true));
    EXPECT_FALSE(phalanx.IsHaveEnmity(99));
    EXPECT_TRUE(phalanx.DelMember(uint64_t{1}));
    EXPECT_FALSE(phalanx.DelMember(uint64_t{1}));
    EXPECT_EQ(phalanx.End(), eWinOrLos_Win);
    // Id 1 was deleted above, so both ids are unknown here. Callers cannot tell an unknown id from
    // a blue one by the list they get.
    EXPECT_EQ(&phalanx.GetMembers(99), &phalanx.GetMembers(1));  // unknown id: the blue list
    EXPECT_NE(&phalanx.GetMembers(2), &phalanx.GetMembers(99));
}

TEST_F(PhalanxTest, MatchPicksByLaneAndFrontRow) {
    struct Case {
        std::vector<int32_t> blue;
        int32_t attacker;
        int32_t expectedKey;
    };
    // Lane is key % 3 and row is key / 3. In the first case attacker 1 looks down lane 1 and finds
    // key 4 in row 1, but the first blue member, key 0, stands in row 0, so key 0 is chosen.
    const Case cases[] = {
        {{0, 3, 4}, 1, 0},  // the lane's blue member stands in another row than the first
        {{0, 1}, 4, 1},     // same lane, first member's row
        {{3, 5}, 2, 5},     // front row 1: key 5 in lane 2
        {{3, 4}, 2, 3},     // nobody in lane 2: the first member
    };
    for (const Case& c : cases) {
        CPhalanx p;
        for (int32_t k : c.blue) p.AddMember(At(100 + k, eCamp_Bule, k));
        const MemberPtr attacker = At(1, eCamp_Red, c.attacker);
        p.AddMember(attacker);
        EXPECT_EQ(p.Match(attacker.get(), false), 100u + c.expectedKey) << c.attacker;
    }
}

TEST_F(PhalanxTest, MatchWithinTheOwnCamp) {
    const MemberPtr alone = At(1, eCamp_Red, 4);
    phalanx.AddMember(At(2, eCamp_Red, 0));
    phalanx.AddMember(alone);
    phalanx.AddMember(At(3, eCamp_Red, 2));
    EXPECT_EQ(phalanx.Match(alone.get(), true), 2u);  // only one in its lane: the first member
    const MemberPtr lane = At(5, eCamp_Red, 7);
    phalanx.AddMember(lane);
    // Within the own camp the row does not matter: key 4 is taken from row 1 although the first
    // member stands in row 0.
    EXPECT_EQ(phalanx.Match(lane.get(), true), 1u);  // the comrade in lane 1
    EXPECT_EQ(phalanx.Match_New(lane.get(), true), 2u);

    test::CapturedLog log;
    const MemberPtr stray = At(9, eCamp_Max, 0);
    EXPECT_EQ(phalanx.Match(stray.get(), true), 0u);
    EXPECT_TRUE(log.Contains("错误的阵营数据!"));
    EXPECT_EQ(phalanx.Match(nullptr, true), 0u);
    EXPECT_EQ(phalanx.Match(lane.get(), false), 0u);  // no blue camp
}

TEST_F(PhalanxTest, TheFirstFreeCellNumber) {
    CPhalanx p(2, 3);
    EXPECT_EQ(p.GetNoneTitle(true), 1);  // empty camp
    auto at = [](uint64_t id, float x, float y) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->OnlyID(id);
        m->Flag(eCamp_Red);
        m->PhalanxPoint(platform::Vector2{x, y});
        return m;
    };
    p.AddMember(at(1, 0, 0));  // cell 0
    p.AddMember(at(2, 1, 0));  // cell 1 (x + y * 3)
    // The answer is one-based: cells 0 and 1 are taken and cell 2 is free, so 3 is returned. This
    // numbering runs along x first, unlike the key, where (1, 0) is 3.
    EXPECT_EQ(p.GetNoneTitle(true), 3);
    EXPECT_EQ(p.GetNoneTitle(false), 1);
}

}  // namespace
}  // namespace tolvane
