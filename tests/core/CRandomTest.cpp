/*
 * Pins down the order in which a deck of cards deals, by feeding its shuffle from a script of
 * chosen draws and comparing cards with a hand-worked result. The fixture installs the script as
 * the process-wide random source before each test and resets that state afterwards. A last test
 * outside the fixture uses a seeded source instead and checks whole passes.
 */
#include "core/CRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/Errors.h"
#include "platform/Random.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane {
namespace {

class CRandomTest : public ::testing::Test {
protected:
    // Shared with the installed source, so a test can refill the draws while a deck is already
    // using them.
    std::shared_ptr<test::ScriptedRandom> script = std::make_shared<test::ScriptedRandom>();
    void SetUp() override {
        test::ResetProcessState();
        platform::SetRandomSource(script);
    }
    void TearDown() override { test::ResetProcessState(); }
};

TEST_F(CRandomTest, ShuffleSwapsEachPositionWithAnyPositionOfTheDeck) {
    // index 0 <-> 2, index 1 <-> 0, index 2 <-> 1: [0 1 2] -> [2 1 0] -> [1 2 0] -> [1 0 2].
    // The second draw points back at an already visited position, which a
    // Fisher-Yates shuffle never does; the scripted source checks every draw
    // lies in [0, 3).
    script->ints = {2, 0, 1};
    // The constructor shuffles at once, so its three draws must be scripted before this line.
    CRandom deck(3);
    EXPECT_EQ(deck.Cards(), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_TRUE(script->ints.empty());

    EXPECT_EQ(deck.GetRandom(), 1);
    EXPECT_EQ(deck.GetRandom(), 0);
    EXPECT_EQ(deck.GetRandom(), 2);

    // Exhausted: the same cards are shuffled again before the next deal.
    script->ints = {0, 0, 0};  // [1 0 2] -> [1 0 2] -> [0 1 2] -> [2 1 0]
    EXPECT_EQ(deck.GetRandom(), 2);
    EXPECT_TRUE(script->ints.empty());
    EXPECT_EQ(deck.GetRandom(), 1);
    EXPECT_EQ(deck.GetRandom(), 0);
}

TEST_F(CRandomTest, DeckOfOneAlwaysDealsZeroAndResizes) {
    script->ints = {0};
    CRandom deck(1);
    for (int i = 0; i < 3; ++i) {
        // Assigned afresh each turn because the first deal uses the constructor's shuffle and
        // leaves its draw unused; later deals reshuffle and take one.
        script->ints = {0};
        EXPECT_EQ(deck.GetRandom(), 0);
    }
    script->ints = {1, 1};
    deck.Create(2);
    EXPECT_EQ(deck.Size(), 2);
    EXPECT_EQ(deck.Cards(), (std::vector<int32_t>{1, 0}));  // 0 <-> 1, then 1 <-> 1
}

TEST_F(CRandomTest, EmptyDeckHasNothingToDeal) {
    CRandom empty(0);
    EXPECT_THROW(empty.GetRandom(), InvalidOperationError);
    script->ints = {0, 0};
    CRandom deck(2);
    deck.Init(5);  // emptied, not refilled
    EXPECT_THROW(deck.GetRandom(), InvalidOperationError);
}

TEST(CRandom, EveryPassIsAPermutation) {
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(42));
    CRandom deck(10);
    for (int pass = 0; pass < 50; ++pass) {
        std::set<int32_t> seen;
        for (int i = 0; i < 10; ++i) seen.insert(deck.GetRandom());
        // Ten distinct values with lowest 0 and highest 9 can only be 0 to 9, each dealt once.
        ASSERT_EQ(seen.size(), 10u);
        ASSERT_EQ(*seen.begin(), 0);
        ASSERT_EQ(*seen.rbegin(), 9);
    }
    platform::SetRandomSource(nullptr);
}

}  // namespace
}  // namespace tolvane
