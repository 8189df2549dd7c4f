/*
 * Checks the data behind the learn window: which books can be learnt, which kind boxes are ticked,
 * and which books may serve as material for a custom skill. Most tests fill the bag, have
 * LearnSkillData rebuild a list and compare the ids it offers. The boxes depend on the tab of the
 * skills window and the material list on the slots kept in HeroData, so those are set before the
 * rebuild.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Kind = LearnSkillData::eKind;

TEST_F(SkillsTest, OuterSkillsNeedingAWeaponTheUnitIsNoExpertInAreNotListed) {
    // The fist asks for weapon kind 4, which hero row 12 does not master;
    // the order in the bag does not matter.
    Hold(kFist, 11);
    Hold(kBlade, 12);
    Hold(kMoveArt, 13);
    Data().UpdateCanLearnSkill();
    // Counting each id keeps the test independent of the order in which the candidates are listed.
    const std::vector<int64_t> ids = Candidates();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kFist), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kBlade), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kMoveArt), 1);
    ASSERT_NE(Data().SelLearnSkill(), nullptr);
    EXPECT_EQ(Data().GetSelSkillID(), ids.front()) << "the first candidate is selected";
}

TEST_F(SkillsTest, ACustomSkillBookIsListedWhateverItsWeapon) {
    HoldCustom(kCustom);
    Data().UpdateCanLearnSkill();
    EXPECT_EQ(Candidates(), (std::vector<int64_t>{kCustom}));
}

TEST_F(SkillsTest, WithoutTheHeroUnitTheOldListStaysWithNothingSelected) {
    Hold(kBlade, 12);
    Data().UpdateCanLearnSkill();
    ASSERT_EQ(Candidates(), (std::vector<int64_t>{kBlade}));
    GameHeroMgr::GetInstance().DeleteHero(kUnit, false);
    // Without the unit the rebuild leaves the list as it was but drops the selection, so a filled
    // list does not promise a selected skill.
    Data().UpdateCanLearnSkill();
    EXPECT_EQ(Candidates(), (std::vector<int64_t>{kBlade}));
    EXPECT_EQ(Data().SelLearnSkill(), nullptr);
}

TEST_F(SkillsTest, TheLastTickedBoxOfASetCannotBeCleared) {
    struct Case {
        const char* what;
        bool custom;
    };
    for (const Case c : {Case{"learn mode", false}, Case{"material mode", true}}) {
        MessageTipsLogic::Clear();
        // Both rounds work on the same singleton, so it is made anew to give the second round its
        // starting ticks back.
        LearnSkillData::ResetInstance();
        auto set = [&](Kind k, bool b) { return c.custom ? Data().SetSelectCustom(k, b) : Data().SetSelect(k, b); };
        auto ticked = [&](Kind k) { return c.custom ? Data().IsSelCustom(k) : Data().IsSel(k); };
        // Starts after eDao, which leaves that as the only ticked box for the refusal below.
        for (int32_t k = LearnSkillData::eQuan; k < LearnSkillData::eKindCount; ++k)
            ASSERT_TRUE(set(static_cast<Kind>(k), false)) << c.what;
        EXPECT_TRUE(Tips().empty()) << c.what << ": unticking one of several is silent";
        EXPECT_FALSE(set(LearnSkillData::eDao, false)) << c.what;
        EXPECT_TRUE(ticked(LearnSkillData::eDao)) << c.what;
        EXPECT_EQ(Tips(), (std::vector<std::string>{"pick a kind"})) << c.what;
        // With a second box ticked, eDao is no longer the last one and may be cleared.
        EXPECT_TRUE(set(LearnSkillData::eNei, true)) << c.what;
        EXPECT_TRUE(set(LearnSkillData::eDao, false)) << c.what << ": Nei is still ticked";
    }
}

TEST_F(SkillsTest, TheSkillsWindowsTabDecidesWhichKindsAreTicked) {
    MakeWindowTable();
    HeroSkillLogic* skills = Window<HeroSkillLogic>();
    ASSERT_NE(skills, nullptr);
    struct Case {
        eSkill_Type tab;
        std::vector<Kind> ticked;
    };
    // The kinds of the outer tab stand in enum order, because got is gathered by counting upwards
    // and vectors compare element by element.
    const std::vector<Case> cases = {
        {eSkill_TypeScope::eType_ShenFa, {LearnSkillData::eQing}},
        {eSkill_TypeScope::eType_XinFa, {LearnSkillData::eNei}},
        {eSkill_TypeScope::eType_WaiGong,
         {LearnSkillData::eDao, LearnSkillData::eQuan, LearnSkillData::eJian, LearnSkillData::eGun,
          LearnSkillData::eQiMen}},
    };
    for (const Case& c : cases) {
        skills->m_eShowType = c.tab;
        Data().ResetLearnSkillType();
        std::vector<Kind> got;
        for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k)
            if (Data().IsSel(static_cast<Kind>(k))) got.push_back(static_cast<Kind>(k));
        EXPECT_EQ(got, c.ticked) << c.tab;
    }
    // Without the hero unit every box is cleared; the window's next redraw
    // ticks Dao.
    GameHeroMgr::GetInstance().DeleteHero(kUnit, false);
    // The rule that one box must stay ticked belongs to SetSelect; this reset can clear them all,
    // and CheckSelectType brings the rule back.
    Data().ResetLearnSkillType();
    for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k) EXPECT_FALSE(Data().IsSel(static_cast<Kind>(k)));
    Data().CheckSelectType();
    EXPECT_TRUE(Data().IsSelDaoFa());
}

TEST_F(SkillsTest, MaterialsAreQualitySixBooksOfTheFirstSlotsChildType) {
    Hold(kBladeQ6, 21, 6);
    Hold(kSwordQ6, 22, 6);
    Hold(kBladeQ6b, 23, 6);
    Hold(kBlade, 24, 5);  // another quality
    Hold(kBladeQ6c, 25, 6);
    // Slot 1 is the one being filled. That makes no difference while the slots are empty, but
    // decides about book 25 further down.
    Data().m_nSelCustomMatIndex = 1;
    Data().UpdateCanSelSkillMat();
    EXPECT_EQ(Materials(), (std::vector<int64_t>{21, 22, 23, 25})) << "all slots empty: every quality-6 book";
    EXPECT_EQ(Data().GetSelCustomMatSkillID(), 21);

    // Slot 0 holds a knife book: only knife books in no other slot, or in the
    // slot being filled.
    HeroData& heroes = HeroData::GetInstance();
    heroes.SetCustomSkillByIndex(0, 21);
    heroes.SetCustomSkillByIndex(1, 25);
    // Book 21 is in slot 0, 22 is a sword book, 24 has quality 5, and 25 is in slot 1, the slot
    // being filled; that leaves 23 and 25.
    Data().UpdateCanSelSkillMat();
    EXPECT_EQ(Materials(), (std::vector<int64_t>{23, 25}));
}

TEST_F(SkillsTest, NoQualitySixBookClosesTheLearnWindowWithATip) {
    RegisterGameWindows();
    UiDriver driver;
    driver.StartUI();
    // The bag is not empty, so it is the quality of 5 that leaves the material list without an
    // entry.
    Hold(kBlade, 24, 5);
    LearnSkillLogic* learn = Window<LearnSkillLogic>();
    ASSERT_NE(learn, nullptr);
    // Opening in the material mode builds the list at once.
    learn->ShowSelCustomSkill(0);
    EXPECT_TRUE(Materials().empty());
    EXPECT_FALSE(learn->IsShow());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no material"}));
}

TEST_F(SkillsTest, TheMaterialSlotsPadToThreeAndAnswerTheLastFilledOne) {
    HeroData& heroes = HeroData::GetInstance();
    // Index 5 is out of range: the value 9 is dropped, yet the list still comes out padded to
    // three empty slots.
    heroes.SetCustomSkillByIndex(5, 9);
    EXPECT_EQ(heroes.m_lstCustomSkillMat, (std::vector<int64_t>{0, 0, 0}));
    heroes.SetCustomSkillByIndex(0, 31);
    heroes.SetCustomSkillByIndex(2, 33);
    // The slots hold 31, 0 and 33, and despite its name the getter answers the last filled one.
    EXPECT_EQ(heroes.GetFirstCustomSkillID(), 33);
    EXPECT_EQ(heroes.GetCustomSkillMatIndex(33), 2);
    // Slot 1 does hold 0, but 0 means empty and is not found as a material. An index past the end,
    // as in the next line, reads as empty too.
    EXPECT_EQ(heroes.GetCustomSkillMatIndex(0), -1);
    EXPECT_EQ(heroes.GetCustomSkillOnlyID(7), 0);
}

}  // namespace
}  // namespace tolvane::test
