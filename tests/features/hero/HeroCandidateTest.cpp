/*
 * Fills the roster with units that differ in quality, level, state level and protection, then
 * checks which of them the shared hero data offers as candidates and in what order. Later tests
 * cover the other selections kept in the same data: custom skill slots, fates and pills. The lists
 * are rebuilt on request, so a test changes units, ticks or bag first, calls the matching check or
 * update, and then reads the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "features/activities/TournData.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "tables/CExp_HeroStarTable.h"
#include "testsupport/SparseTableText.h"

namespace tolvane::test {
namespace {

// Units of quality 2 and 3; the star table lets a quality-2 unit at star 0
// eat quality 2 and up and a quality-4 unit at star 0 only quality 4 and up.
class HeroCandidateTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // Limits are looked up by quality and star together. There is no row for quality 3, which
        // a later test uses to reach the case without a limit row.
        LoadText(eTable_Exp_HeroStar, TableText(9)
                                          .Row({{CExp_HeroStarTable::eExp_Index, "1"},
                                                {CExp_HeroStarTable::eExp_Quality, "2"},
                                                {CExp_HeroStarTable::eExp_Star, "0"},
                                                {CExp_HeroStarTable::eExp_QualityLimit, "2"}})
                                          .Row({{CExp_HeroStarTable::eExp_Index, "2"},
                                                {CExp_HeroStarTable::eExp_Quality, "4"},
                                                {CExp_HeroStarTable::eExp_Star, "0"},
                                                {CExp_HeroStarTable::eExp_QualityLimit, "4"}}));
        // String 300 is the text of the tip expected when the selection is full. Tips are cleared
        // so that a test sees just its own.
        WorldQueries::LoadStrings({{300, "At most 300"}});
        MessageTipsLogic::Clear();
    }
    // All candidates share hero id 1 and the normal state, so they differ just in what a test
    // passes in. The unit is returned so a test can add a lock or mark it as the main unit.
    static std::shared_ptr<CHero> CandUnit(int64_t lOnlyID, int32_t nQuality, int32_t nLevel = 10, int32_t nState = 0) {
        auto hero = Unit(lOnlyID, eHS_Normal, nLevel);
        hero->ID(1);
        hero->SetQuality(nQuality);
        hero->SetStateLevel(nState);
        return hero;
    }
    // The item id names the kind of item, the only-id the single piece. Slots refer to pieces, so
    // two items of one kind need different only-ids.
    static std::shared_ptr<CCharItem> CandItem(int32_t nItemID, int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(1);
        item->nOnlyInt(lOnlyID);
        return item;
    }
    // Keeps the order of the list, so comparing the result checks sorting as well as membership.
    static std::vector<int64_t> Shown() {
        std::vector<int64_t> ids;
        for (const auto& hero : Data().m_lstAllHeroList) ids.push_back(hero->OnlyID());
        return ids;
    }
    // Puts the unit under key 1 of the stake table; a second call would replace the first stake.
    void OnStake(int64_t lOnlyID) {
        auto stake = std::make_shared<CWSInfo>();
        stake->n64HeroOnlyID = lOnlyID;
        role->GetCharInfo().m_heroinfo->m_vWsInfo[1] = stake;
    }
    // Builds a joined tournament entry with the unit in the first of five slots. The other slots
    // keep their defaults.
    static void InTournament(int64_t lOnlyID) {
        STournDataServer mine;
        mine.sDataBase.bJoin = true;
        ArenaHeroSlots slots(5);
        SArenaHeroInfo hero;
        hero.nOnlyID = lOnlyID;
        hero.nPosition = 1;
        slots[0] = hero;
        mine.sHeros.sHeroData = slots;
        TournData::GetInstance().SetMyTournData(&mine);
    }
};

TEST_F(HeroCandidateTest, TickedQualitiesChooseTheirUnitsAndAnEmptyTickShowsEveryCandidate) {
    // Quality and level are set against each other: unit 12 has the higher quality but a lower
    // level than 11. The expected order 12, 11, 10 thus shows that quality is compared before
    // level.
    CandUnit(10, 2, 5);
    CandUnit(11, 2, 9);
    CandUnit(12, 3, 7);
    Data().CheckUpgradeList();
    EXPECT_EQ(Shown(), (std::vector<int64_t>{12, 11, 10})) << "nothing ticked: every candidate, sorted";
    EXPECT_TRUE(Data().m_lstSelectList.empty());

    // Writes an explicit false for quality 1, so an entry that exists but is not ticked must count
    // as no tick.
    Data().SetSelQuality(1, false);
    Data().SetSelQuality(3, true);
    Data().ClearHeroUpgrade();
    Data().CheckUpgradeList();
    EXPECT_EQ(Data().m_lstSelectList, (std::vector<int64_t>{12}));
    EXPECT_EQ(Shown(), (std::vector<int64_t>{12}));

    Data().SetSelQuality(3, false);
    Data().SetSelQuality(4, true);
    // Non-zero values are planted so that the reset by ClearHeroUpgrade can be seen, while the
    // ticks have to survive it.
    Data().m_nWaitAddValue = 30;
    Data().m_nCurSelItemID = 5;
    Data().ClearHeroUpgrade();
    EXPECT_EQ(Data().m_nWaitAddValue, 0);
    EXPECT_EQ(Data().m_nCurSelItemID, 0);
    EXPECT_EQ(Data().m_dicSelQuality.at(4), true) << "the ticks stay";
    Data().CheckUpgradeList();
    EXPECT_TRUE(Shown().empty()) << "quality 4 is ticked and no candidate has it";
    EXPECT_TRUE(Tips().empty());
}

TEST_F(HeroCandidateTest, ThreeHundredOfManyAreChosenWithOneTipAndShownSorted) {
    // Makes 350 units, 50 over the limit. Levels cycle through 1 to 7 with the id, starting at 7
    // for 1000, so the sorted order differs from roster order.
    for (int64_t id = 1000; id < 1350; ++id) CandUnit(id, 2, static_cast<int32_t>(id % 7) + 1);
    Data().SetSelQuality(2, true);
    Data().CheckUpgradeList();
    // Fatal, since front and back are undefined on an empty vector. The last chosen id is 1000 +
    // 299 = 1299.
    ASSERT_EQ(Data().m_lstSelectList.size(), 300u);
    EXPECT_EQ(Data().m_lstSelectList.front(), 1000) << "walked in roster order";
    EXPECT_EQ(Data().m_lstSelectList.back(), 1299);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"At most 300"}));
    ASSERT_EQ(Data().m_lstAllHeroList.size(), 300u);
    for (size_t i = 1; i < Data().m_lstAllHeroList.size(); ++i) {
        const CHero& a = *Data().m_lstAllHeroList[i - 1];
        const CHero& b = *Data().m_lstAllHeroList[i];
        // Higher level comes first, and at equal level the lower only-id does. Quality plays no
        // part because all units share it.
        EXPECT_TRUE(a.GetLevel() > b.GetLevel() || (a.GetLevel() == b.GetLevel() && a.OnlyID() < b.OnlyID()))
            << a.OnlyID() << " before " << b.OnlyID();
        // Ids from 1300 on came after the limit was reached. One in the list would mean that
        // sorting ran before the cut.
        EXPECT_LT(a.OnlyID(), 1300);
    }
}

TEST_F(HeroCandidateTest, ProtectedUnitsAreNeverStarUpCandidates) {
    // Each unit but 7 has one reason to be left out: 1 is the raised unit, 2 the main one, 3
    // locked, 4 on a stake, 5 in the tournament, 6 too low in quality and 8 fighting. With quality
    // 2 at star 0 the raised unit's limit is 2, so 7 passes.
    auto raised = CandUnit(1, 2);
    CandUnit(2, 2)->IsMainHero(true);
    CandUnit(3, 2)->IsLock(true);
    CandUnit(4, 2);
    CandUnit(5, 2);
    CandUnit(6, 1);  // below the raised unit's quality limit
    CandUnit(7, 3);
    Unit(8, eHS_Fight, 10)->SetQuality(2);
    OnStake(4);
    InTournament(5);
    Data().SelOnlyID(1);
    ASSERT_EQ(Data().SelOnlyID(), 1);
    Data().CheckUpgradeList();
    EXPECT_EQ(Shown(), (std::vector<int64_t>{7}));

    // Without a star row for the raised unit only quality 7 would do.
    raised->SetQuality(3);
    // Unit 7 is unchanged and still unprotected; it drops out solely because the raised unit now
    // has no row in the star table.
    Data().CheckUpgradeList();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(HeroCandidateTest, StateCandidatesMatchQualityAndLevelAndLeaveOutChosenAndProtectedUnits) {
    CandUnit(1, 3, 10, 2);  // the unit being raised
    CandUnit(2, 3, 10, 2)->IsMainHero(true);
    CandUnit(3, 3, 10, 2)->IsLock(true);
    CandUnit(4, 3, 10, 2);  // chosen for another slot
    CandUnit(5, 3, 10, 2);  // on a wooden stake
    CandUnit(6, 3, 12, 2);
    CandUnit(7, 3, 15, 2);
    CandUnit(8, 2, 10, 2);  // other quality
    CandUnit(9, 3, 10, 1);  // other state level
    OnStake(5);
    // Zeros stand for empty slots, so just unit 4 is excluded by this list.
    const std::vector<int64_t> chosen{0, 4, 0};
    // Arguments are the raised unit, the quality and the state level to match. Units 6 and 7
    // remain, with level 15 ahead of level 12.
    Data().CheckStateList(1, 3, 2, &chosen);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{7, 6}));
    // With no list of chosen units nothing is excluded on that ground, so unit 4 comes back, last
    // because of its level 10.
    Data().CheckStateList(1, 3, 2, nullptr);
    EXPECT_EQ(Shown(), (std::vector<int64_t>{7, 6, 4}));
    Data().CheckStateList(1, 5, 2, &chosen);
    EXPECT_TRUE(Shown().empty()) << "the list is replaced even when nothing matches";
}

TEST_F(HeroCandidateTest, CustomSkillSlotsPadToThreeAndAnswerByPosition) {
    Data().ResetCustomSkill();
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), 0);
    // Writing to index 2 of an empty list first fills it to three slots with zeros, giving 0, 0,
    // 70.
    Data().SetCustomSkillByIndex(2, 70);
    EXPECT_EQ(Data().m_lstCustomSkillMat, (std::vector<int64_t>{0, 0, 70}));
    Data().ResetCustomSkill();
    // Index 5 lies beyond the three slots: the padding still happens, but the value is dropped and
    // the list does not grow.
    Data().SetCustomSkillByIndex(5, 70);
    EXPECT_EQ(Data().m_lstCustomSkillMat, (std::vector<int64_t>{0, 0, 0}));

    Data().SetCustomSkillByIndex(0, 71);
    Data().SetCustomSkillByIndex(2, 72);
    EXPECT_EQ(Data().GetFirstCustomSkillID(), 72) << "the last filled slot";
    // Slots now hold 71, 0, 72, so the first empty one is index 1. Once that is filled the answer
    // is -1.
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), 1);
    Data().SetCustomSkillByIndex(1, 71);
    EXPECT_EQ(Data().GetEmptyCustomMatIndex(), -1);
    EXPECT_EQ(Data().GetSelCustomMatCnt(71), 2);
    EXPECT_EQ(Data().GetSelCustomMatCnt(0), 0);
    EXPECT_EQ(Data().GetCustomMatCount(), 3);
}

TEST_F(HeroCandidateTest, CustomSkillCountsTheBagItemsOfAnItemId) {
    CPack* bag = role->GetBag();
    ASSERT_NE(bag, nullptr);
    for (const auto& [lOnlyID, nItemID] : std::vector<std::pair<int64_t, int32_t>>{{81, 500}, {82, 500}, {83, 600}}) {
        bag->InitBag(CandItem(nItemID, lOnlyID));
    }
    // Slots store only-ids of bag pieces. Counting by item id has to look each one up in the bag,
    // where 81 and 82 are both item 500.
    Data().SetCustomSkillByIndex(0, 81);
    Data().SetCustomSkillByIndex(1, 83);
    Data().SetCustomSkillByIndex(2, 82);
    EXPECT_EQ(Data().GetCustomSkillCount(500), 2);
    EXPECT_EQ(Data().GetCustomSkillCount(600), 1);
    // Replaces 82 with an id the bag does not hold. It counts for no item, so item 500 falls from
    // 2 to 1.
    Data().SetCustomSkillByIndex(2, 99);  // not in the bag
    EXPECT_EQ(Data().GetCustomSkillCount(500), 1);
}

TEST_F(HeroCandidateTest, FateChoicesToggleAndAnAdoptedListIsTheSelectionItself) {
    Data().SetSelFateMat(5);
    Data().SetSelFateMat(5);
    EXPECT_FALSE(Data().IsFateSelMat(5)) << "twice leaves it unchosen";
    // Zero means no fate and is ignored, so it does not enter the selection.
    Data().SetSelFateMat(0);
    EXPECT_TRUE(Data().GetSelFateMat()->empty());
    Data().SetSelFateMat(6);

    // The list is held by shared pointer because the selection takes over the very same vector,
    // not a copy. Choice 6 made above disappears with the old list.
    auto all = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{7, 8});
    Data().SetSelFateMatRange(all, true);
    EXPECT_FALSE(Data().IsFateSelMat(6));
    all->push_back(9);
    EXPECT_TRUE(Data().IsFateSelMat(9)) << "the caller's later change is the selection's";
    // The list handed in is already the selection. Emptying the current selection before adopting
    // it would wipe the caller's list too, so all three entries must survive.
    Data().SetSelFateMatRange(all, true);
    EXPECT_EQ(*Data().GetSelFateMat(), (std::vector<int64_t>{7, 8, 9})) << "adopting it again keeps it";
    Data().ClearSelFateMat();
    // Clearing goes through to the shared vector, so the caller's list is emptied as well.
    EXPECT_TRUE(all->empty());
    EXPECT_FALSE(Data().IsFateSelMat(0));
}

TEST_F(HeroCandidateTest, AFateIsInUseWhenTheSelectedUnitWearsIt) {
    auto hero = CandUnit(1, 2);
    // The kind id and the only-id differ on purpose: the lookup has to match 44, the single fate,
    // and not 3.
    S_Fate fate;
    fate.nFateID = 3;
    fate.nOnlyID = 44;
    hero->SetFate(5, &fate, false);
    EXPECT_FALSE(Data().IsUseFate(44)) << "no unit selected";
    Data().SelOnlyID(1);
    EXPECT_TRUE(Data().IsUseFate(44));
    EXPECT_FALSE(Data().IsUseFate(45));
    EXPECT_FALSE(Data().IsUseFate(0));
}

TEST_F(HeroCandidateTest, PillsAreListedByTheKindTheyRaiseInBagOrder) {
    EXPECT_EQ(Data().GetDanYaoProItem(3), nullptr) << "never built";
    // The middle number of the last column is the kind: 3 for item 900 and 4 for item 901. A fatal
    // failure inside LoadText returns just from that call, so the wrapper is needed to end the
    // test itself.
    ASSERT_NO_FATAL_FAILURE(LoadText(eTable_Item, TableText(49)
                                                      .Row({{0, "900"}, {4, "DanYao"}, {7, "AddPro"}, {32, "1*3*5"}})
                                                      .Row({{0, "901"}, {4, "DanYao"}, {7, "AddPro"}, {32, "1*4*5"}})));
    // The table knows both pills but the bag is still empty, so knowing a pill does not count as
    // having one.
    EXPECT_FALSE(Data().IsHaveDanYaoItem());
    CPack* bag = role->GetBag();
    for (const auto& [lOnlyID, nItemID] : std::vector<std::pair<int64_t, int32_t>>{{91, 900}, {92, 901}, {93, 900}}) {
        bag->InitBag(CandItem(nItemID, lOnlyID));
    }
    EXPECT_TRUE(Data().IsHaveDanYaoItem());
    const HeroData::DanYaoMap& pills = Data().UpdateDanYaoProList();
    ASSERT_EQ(pills.Count(), 2);
    // Items 91 and 93 are both of kind 3. The size is fatal because index 1 is read next, and that
    // must be 93, the later one in the bag.
    ASSERT_EQ(pills.Get(3).size(), 2u);
    EXPECT_EQ(pills.Get(3)[1]->nOnlyInt(), 93);
    ASSERT_TRUE(Data().GetDanYaoProItem(3));
    // A single pill is asked for, and the first of its kind in bag order is returned: 91 rather
    // than 93.
    EXPECT_EQ(Data().GetDanYaoProItem(3)->nOnlyInt(), 91);
    EXPECT_EQ(Data().GetDanYaoProItem(4)->nOnlyInt(), 92);
    // Both rows end in 5, yet kind 5 has no pill, which shows that the last number is not taken
    // for the kind.
    EXPECT_EQ(Data().GetDanYaoProItem(5), nullptr);
}

}  // namespace
}  // namespace tolvane::test
