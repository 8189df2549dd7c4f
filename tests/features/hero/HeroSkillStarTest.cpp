/*
 * Tests how skill books fill the four slots used to raise a skill's star. Select picks a skill and
 * loads the rule for its quality and star, which gives each slot the book quality it requires.
 * Only then can books from the bag be added, because each one goes to a free slot that asks for
 * its quality. The tests read the slots back as ids, with 0 for an empty one, along with the lists
 * and counts derived from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "character/CCustomSkillInfo.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CItemTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillTable.h"

namespace tolvane::test {
namespace {

// Base of the item ids: the book with only-id 11 is item 3911, the one with 14 is item 3914.
constexpr int32_t kBook = 3900;

// Skill 101 (quality 3) at star 0; the star rule of quality 3 asks for two
// quality-5 books and one of quality 6, that of quality 4 for one of 5.
class HeroSkillStarTest : public HeroDetailTest {
protected:
    void SetUp() override {
        HeroDetailTest::SetUp();
        Registered<CSkillTable>(TableText(CSkillTable::eSki_Count)
                                    .Row({{CSkillTable::eSki_ID, "101"},
                                          {CSkillTable::eSki_Type, "WaiGong"},
                                          {CSkillTable::eSki_Quality, "3"}})
                                    .Row({{CSkillTable::eSki_ID, "102"},
                                          {CSkillTable::eSki_Type, "WaiGong"},
                                          {CSkillTable::eSki_Quality, "4"}}));
        // NeedMat lists quality*count parts split by "|", spread over the slots from the left:
        // "5*2|6*1" becomes {5, 5, 6, 0} and "5*1" becomes {5, 0, 0, 0}.
        Registered<CSkillLvUpTable>(TableText(21)
                                        .Row({{CSkillLvUpTable::eSki_ID, "1"},
                                              {CSkillLvUpTable::eSki_Quality, "3"},
                                              {CSkillLvUpTable::eSki_StarLevel, "0"},
                                              {CSkillLvUpTable::eSki_NeedMat, "5*2|6*1"}})
                                        .Row({{CSkillLvUpTable::eSki_ID, "2"},
                                              {CSkillLvUpTable::eSki_Quality, "4"},
                                              {CSkillLvUpTable::eSki_StarLevel, "0"},
                                              {CSkillLvUpTable::eSki_NeedMat, "5*1"}}));
        using enum CItemTable::eItemCSV_Enum;
        // One book item per only-id, so that no two books stack.
        TableText items(49);
        // Only these four books have an item row, so tests should call Book with 11 to 14.
        for (const int32_t n : {11, 12, 13, 14})
            items.Row({{eIte_ID, std::to_string(kBook + n)}, {eIte_Type, "Skill"}});
        Registered<CItemTable>(items);
        auto hero = AddUnit(2, kMei, eHS_Normal, 15);
        hero->AddSkill(101, 1, 100);
        hero->AddSkill(102, 1, 100);
        Data().SelOnlyID(2);
    }
    // Puts one book into the bag. PushItem returns 0 on success. A failed ASSERT here leaves only
    // this helper, not the test that called it, though the test is still marked as failed.
    void Book(int64_t lOnlyID, int32_t nQuality) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(kBook + static_cast<int32_t>(lOnlyID));
        item->SetItemCount(1);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        ASSERT_EQ(role->GetBag()->PushItem(item), 0);
    }
    // The id must be set first, since InitLvSkillPair takes no argument and works on the current
    // selection.
    void Select(int64_t lSkillID) {
        Data().m_nCurSelSkillID = lSkillID;
        Data().InitLvSkillPair();
    }
    // Reads all four slots in order, so that one comparison covers both the ids and their places.
    static std::vector<int64_t> Slots() {
        return {Data().GetLvUpSkill(0), Data().GetLvUpSkill(1), Data().GetLvUpSkill(2), Data().GetLvUpSkill(3)};
    }
};

TEST_F(HeroSkillStarTest, BooksFillTheSlotsRequiringTheirQuality) {
    Select(101);
    ASSERT_NE(Data().m_pSkillLvUpPair, nullptr);
    EXPECT_EQ(Data().m_lstLvUpSkillQuality, (std::array<int32_t, 4>{5, 5, 6, 0}));
    for (const int64_t id : {11, 12, 13}) Book(id, 5);
    Book(14, 6);
    // Book 11 takes slot 0 and 12 takes slot 1, the two that ask for quality 5. Book 13 finds
    // neither free and is dropped, while 14 goes to slot 2 for quality 6.
    for (const int64_t id : {11, 12, 13, 14}) Data().AddLvUpSkill(id);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 12, 14, 0})) << "the third quality-5 book is left out";
    // The list skips empty slots, whereas Slots() keeps them as 0.
    EXPECT_EQ(Data().GetLvUpSkillList(), (std::vector<int64_t>{11, 12, 14}));
    // Index 4 is one past the last slot: reading gives 0 and removing changes nothing.
    EXPECT_EQ(Data().GetLvUpSkill(4), 0);
    Data().RemoveLvUpSkill(4);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 12, 14, 0}));
    // Removing leaves a gap. Book 14 stays in slot 2, because slot 1 asks for another quality.
    Data().RemoveLvUpSkill(1);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 0, 14, 0}));
}

// Adding does not look for an id already chosen, so the single book 11 lands in slots 0 and 1.
// GetLvUpSkillStar then groups by id: one entry, 11, with a count of 2.
TEST_F(HeroSkillStarTest, OneBookAddedTwiceTakesTwoSlots) {
    Select(101);
    Book(11, 5);
    Data().AddLvUpSkill(11);
    Data().AddLvUpSkill(11);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 11, 0, 0}));
    const auto counts = Data().GetLvUpSkillStar();
    ASSERT_EQ(counts.Count(), 1);
    ASSERT_NE(counts.Find(11), nullptr);
    EXPECT_EQ(*counts.Find(11), 2);
}

TEST_F(HeroSkillStarTest, UnusedSlotsRequireNothingAndNoItemMatchesThem) {
    Select(102);
    EXPECT_EQ(Data().m_lstLvUpSkillQuality, (std::array<int32_t, 4>{5, 0, 0, 0}));
    // Quality 0 marks an unused slot. Three slots hold it here, yet a search for quality 0 must
    // find none of them, or an item of quality 0 could be put there.
    EXPECT_FALSE(Data().IsHaveQuality(0));
    EXPECT_EQ(Data().GetNullIndexByQuality(0), -1);
    Book(11, 5);
    Book(12, 5);
    Data().AddLvUpSkill(11);
    // The rule has a single quality-5 slot and book 11 holds it, so 12 is left out.
    Data().AddLvUpSkill(12);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 0, 0, 0}));
    Data().AddLvUpSkill(99);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{11, 0, 0, 0})) << "not in the bag";
}

TEST_F(HeroSkillStarTest, TheChosenQualitiesLeaveOutABookThatLeftTheBag) {
    Select(101);
    Book(11, 5);
    Book(14, 6);
    Data().AddLvUpSkill(11);
    Data().AddLvUpSkill(14);
    EXPECT_EQ(Data().GetSelLvUpSkillQualityList(), (std::vector<int32_t>{5, 6}));
    // The qualities are looked up in the bag on each call. Once book 11 is gone its quality can't
    // be found, so {5, 6} shrinks to {6} without the slot being cleared first.
    role->GetBag()->PopItemByOnlyID(11);
    EXPECT_EQ(Data().GetSelLvUpSkillQualityList(), (std::vector<int32_t>{6}));
}

TEST_F(HeroSkillStarTest, ACustomSkillTakesTheRuleOfItsQualityNotOfItsId) {
    // Skill 77 has no row in the skill table; its quality 4 comes from the custom skill manager.
    // Taking the rule by quality gives {5, 0, 0, 0}, while the rule naming skill 77 would give {6,
    // 6, 6, 0}, so the result tells which one was used.
    CCustomSkill custom;
    custom.lOnlyID = 77;
    custom.nQuality = 4;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    // A rule of the skill's own id that the custom skill must not take.
    Registered<CSkillLvUpTable>(TableText(21)
                                    .Row({{CSkillLvUpTable::eSki_ID, "2"},
                                          {CSkillLvUpTable::eSki_Quality, "4"},
                                          {CSkillLvUpTable::eSki_StarLevel, "0"},
                                          {CSkillLvUpTable::eSki_NeedMat, "5*1"}})
                                    .Row({{CSkillLvUpTable::eSki_ID, "3"},
                                          {CSkillLvUpTable::eSki_Quality, "4"},
                                          {CSkillLvUpTable::eSki_StarLevel, "0"},
                                          {CSkillLvUpTable::eSki_SkillID, "77"},
                                          {CSkillLvUpTable::eSki_NeedMat, "6*3"}}));
    // The unit has to know the skill, and Select has to come after the new rules are registered,
    // since it is what reads them.
    Data().Hero()->AddSkill(77, 1, 100);
    Select(77);
    ASSERT_NE(Data().m_pSkillLvUpPair, nullptr);
    EXPECT_EQ(Data().m_lstLvUpSkillQuality, (std::array<int32_t, 4>{5, 0, 0, 0}));
}

}  // namespace
}  // namespace tolvane::test
