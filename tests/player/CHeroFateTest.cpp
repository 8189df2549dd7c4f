/*
 * Checks how fates move between a hero's slots and the main role's fate bag. AddFate takes the
 * fate out of the bag and returns the slot's former one, while UnFate sends a fate back; both
 * answer false for a bad slot or an empty input.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character/BagRecords.h"
#include "player/CHero.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

using CHeroFateTest = MainRoleFixture;

// Builds a level 1 fate that belongs to no bag yet. The unique id is what bag and hero search by;
// the fate id is its kind.
std::shared_ptr<CFate> Fate(int64_t onlyID, int32_t fateID) {
    auto fate = std::make_shared<CFate>();
    fate->m_nOnlyInt = onlyID;
    fate->SetFateID(fateID);
    fate->SetLevel(1);
    return fate;
}

TEST_F(CHeroFateTest, AddFateOnAnOccupiedSlotReturnsTheOldFateToTheBagFirst) {
    CFatePack& bag = *role->GetFateBag();
    ASSERT_EQ(bag.AddFate(Fate(11, 5)), 0);
    ASSERT_EQ(bag.AddFate(Fate(12, 6)), 0);
    CHero hero;
    ASSERT_TRUE(hero.AddFate(2, bag.GetFateByOnlyID(11).get(), false));
    EXPECT_FALSE(bag.m_dicPackItem.ContainsKey(11)) << "taken out of the bag";
    EXPECT_EQ(hero.GetFateIndexByOnlyID(11), 2);

    ASSERT_TRUE(hero.AddFate(2, bag.GetFateByOnlyID(12).get(), false));
    EXPECT_EQ(hero.GetFateIndexByOnlyID(12), 2);
    ASSERT_NE(bag.GetFateByOnlyID(11), nullptr) << "the old fate is back in the bag";
    // The kind is checked as well as the unique id, so the returned fate must carry its data.
    EXPECT_EQ(bag.GetFateByOnlyID(11)->GetFateID(), 5);
    EXPECT_FALSE(bag.m_dicPackItem.ContainsKey(12));
    // A fate that comes back is flagged as newly added, like a fresh one.
    EXPECT_TRUE(role->IsNewAddItem(11));

    EXPECT_FALSE(hero.AddFate(6, bag.GetFateByOnlyID(11).get(), false));
    EXPECT_FALSE(hero.AddFate(0, nullptr, false));
}

TEST_F(CHeroFateTest, UnFateOnAnEmptySlotIsFalseAndChangesNothing) {
    CHero hero;
    EXPECT_FALSE(hero.UnFate(1, false));
    EXPECT_FALSE(hero.UnFate(-1, false));
    EXPECT_EQ(role->GetFateBag()->m_dicPackItem.Count(), 0);

    // The fate passed in lives just to the end of this statement, so the hero has to hold its own
    // data for the UnFate below.
    ASSERT_TRUE(hero.AddFate(1, Fate(21, 3).get(), false));
    EXPECT_TRUE(hero.UnFate(1, false));
    // An emptied slot still gives a record, one that reports IsNull, so a null pointer check alone
    // does not detect it.
    EXPECT_TRUE(hero.GetFateByIndex(1)->IsNull());
    EXPECT_NE(role->GetFateBag()->GetFateByOnlyID(21), nullptr);
}

}  // namespace
}  // namespace tolvane::test
