/*
 * Checks the list and stack pools, which hand out shared containers and take them back for reuse.
 * A container goes through claim, use and release, and comes back empty at a later claim. The
 * pools are static, one for each element type, so leftovers would change the counts of the next
 * test. Releasing twice is an error for lists but only a log line for stacks.
 */
#include "core/ListPool.h"

#include <gtest/gtest.h>

#include <string>

#include "core/StackPool.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

struct ListPoolTest : ::testing::Test {
    // The state is reset on both sides of a test, so it neither meets pooled lists from earlier
    // tests nor leaves its own behind.
    void SetUp() override { test::ResetProcessState(); }
    void TearDown() override { test::ResetProcessState(); }
};

TEST_F(ListPoolTest, ReusesTheLastReleasedListEmptied) {
    EXPECT_EQ(ListPool<int>::GetSize(), 0);
    auto a = ListPool<int>::Claim(), b = ListPool<int>::Claim(), c = ListPool<int>::Claim();
    c->assign({1, 2, 3});
    // Release order is a, b, c, and the last one in is the first one out, so the next claims
    // return c and then b.
    for (const auto& list : {a, b, c}) ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::GetSize(), 3);
    EXPECT_EQ(ListPool<std::string>::GetSize(), 0);  // one pool per element type

    auto again = ListPool<int>::Claim();
    EXPECT_EQ(again, c);
    EXPECT_TRUE(again->empty());
    // Emptying keeps the memory: c held three elements and still has room for them.
    EXPECT_GE(again->capacity(), 3u);

    // The test still holds b while it lies in the pool. Its room for 4 is raised by the claim that
    // asks for 8.
    b->reserve(4);
    auto roomy = ListPool<int>::Claim(8);
    EXPECT_EQ(roomy, b);
    EXPECT_GE(roomy->capacity(), 8u);

    ListPool<int>::Clear();
    auto fresh = ListPool<int>::Claim(8);
    // The variable a still keeps the old list alive, so a new list cannot reuse its address and
    // the comparison is reliable.
    EXPECT_NE(fresh, a);
    EXPECT_GE(fresh->capacity(), 8u);
    EXPECT_THROW(ListPool<int>::Claim(-1), ArgumentOutOfRangeError);
}

TEST_F(ListPoolTest, ReleasingTheSameListTwiceThrows) {
    auto list = ListPool<int>::Claim();
    list->push_back(1);
    ListPool<int>::Release(list);
    try {
        ListPool<int>::Release(list);
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The List is released even though it is in the pool");
    }
    // The refused release must not enter the list a second time, or two later claims would share
    // it.
    EXPECT_EQ(ListPool<int>::GetSize(), 1);
    // Another list with the same (empty) contents is a different list.
    ListPool<int>::Release(std::make_shared<std::vector<int>>());
    EXPECT_EQ(ListPool<int>::GetSize(), 2);
    EXPECT_THROW(ListPool<int>::Release(nullptr), ArgumentError);
}

TEST_F(ListPoolTest, WarmupFillsUpToTheCount) {
    ListPool<int>::Warmup(5, 16);
    EXPECT_EQ(ListPool<int>::GetSize(), 5);
    // The count is a target, not an increase: with 5 lists present, asking for 2 adds and removes
    // nothing.
    ListPool<int>::Warmup(2, 16);
    EXPECT_EQ(ListPool<int>::GetSize(), 5);
    ListPool<int>::Warmup(0, 0);
    EXPECT_THROW(ListPool<int>::Warmup(-1, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(ListPool<int>::Warmup(1, -1), ArgumentOutOfRangeError);
    EXPECT_EQ(ListPool<int>::GetSize(), 5);
    EXPECT_GE(ListPool<int>::Claim()->capacity(), 16u);
}

TEST_F(ListPoolTest, StackPoolLogsADoubleRelease) {
    auto stack = StackPool<int>::Claim();
    stack->push(4);
    StackPool<int>::Release(stack);
    // Capture starts after the first, valid release, so the text can only come from the second.
    test::CapturedLog log;
    StackPool<int>::Release(stack);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"The Stack is released even though it is inside the pool"});
    EXPECT_EQ(StackPool<int>::GetSize(), 1);
    auto again = StackPool<int>::Claim();
    EXPECT_EQ(again, stack);
    EXPECT_TRUE(again->empty());

    // The claim above emptied the pool, so three new stacks are made.
    StackPool<int>::Warmup(3);
    EXPECT_EQ(StackPool<int>::GetSize(), 3);
    EXPECT_THROW(StackPool<int>::Warmup(-1), ArgumentOutOfRangeError);
    StackPool<int>::Clear();
    EXPECT_EQ(StackPool<int>::GetSize(), 0);
}

}  // namespace
}  // namespace tolvane
