/*
 * Checks the orders in which LogicCommon ranks items, table rows, tricks, heroes, skills and
 * fates, and the roster lists that rank heroes for their weapons. Where a static Com... function
 * exists it is asked about single pairs, a negative result putting the left side first; whole
 * lists then go to the Sort... methods, which change them in place. Ranks come from the objects,
 * from table rows and from singletons such as HeroData and GameHeroMgr, so tables and singletons
 * have to be filled before a sort is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "LogicCommonServicesFixture.h"
#include "character/CCharSkill.h"
#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "features/hero/HeroData.h"
#include "features/skills/CCanLearnSkill.h"
#include "messages/enumPartId.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/game/ServerHero.h"

namespace tolvane {
namespace {

using test::TableText;
using ItemPtr = std::shared_ptr<CCharItem>;

class LogicCommonSortTest : public test::LogicCommonServicesFixture {
protected:
    LogicCommon& Logic() { return LogicCommon::Instance(); }

    static std::vector<int32_t> Ids(const std::vector<ItemPtr>& lst) {
        std::vector<int32_t> ids;
        for (const ItemPtr& item : lst) ids.push_back(item->GetItemID());
        return ids;
    }
    // Keeps the direction of a comparison and drops its size, so the expectations hold whether a
    // function returns -1 or a difference such as -10.
    static int32_t Sign(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

    // Builds a hero outside the roster. The `main` flag does not register it with GameHeroMgr; a
    // test that needs a main hero does this itself.
    static std::shared_ptr<CHero> Hero(int64_t onlyID, int32_t quality, int32_t star, int32_t level,
                                       bool main = false) {
        auto hero = std::make_shared<CHero>();
        hero->OnlyID(onlyID);
        hero->SetQuality(quality);
        hero->SetStarLevel(star);
        hero->SetLevel(level);
        hero->IsMainHero(main);
        return hero;
    }

    static std::shared_ptr<CCharSkill> Skill(int32_t id, int32_t level) {
        auto skill = std::make_shared<CCharSkill>();
        skill->SetSkillID(id);
        skill->SetSkillLv(static_cast<uint16_t>(level));
        return skill;
    }
};

// Pairs probe one rule at a time, or set a higher rule against a lower one to show which wins. A
// low sword at intensify 2 goes before the high sword, though at equal intensify id 301 would go
// before 300.
TEST_F(LogicCommonSortTest, ItemComparisonsFollowKindQualityLevelIdAndCount) {
    struct Case {
        ItemPtr l, r;
        int32_t want;
        const char* what;
    };
    const auto sword = [](int32_t id, int32_t intensify) {
        auto item = Item(id, 1, 3);
        item->SetQiangHuaLevel(intensify);
        return item;
    };
    // The suit and long sword pair appears both ways round, since a comparison can be right one
    // way and wrong the other. A result of 0 may also mean that an item has no row to rank by.
    const Case cases[] = {
        {sword(test::kLowSword, 0), sword(test::kLongSword, 0), 1, "equipment level 20 before 10"},
        {sword(test::kHighSword, 0), sword(test::kLowSword, 0), -1, "equal levels: id 301 before 300"},
        {sword(test::kLowSword, 2), sword(test::kHighSword, 0), -1, "intensify before id"},
        {Item(test::kLowSword, 1, 4), sword(test::kLongSword, 0), -1, "quality before level"},
        {sword(test::kSuitSword, 0), sword(test::kLongSword, 0), -1, "a suit's row before a higher non-suit"},
        {sword(test::kLongSword, 0), sword(test::kSuitSword, 0), 1, "a suit's row before a higher non-suit (right)"},
        {Item(test::kPotion, 1, 3), sword(test::kLowSword, 0), 1, "equipment before the rest"},
        {Item(test::kPotion, 1, 3), Item(test::kPotion2, 1, 3), -1, "plain items: id 101 before 102"},
        {Item(test::kPotion, 10, 3), Item(test::kPotion, 50, 3), 1, "equal ids: 50 before 10"},
        {Item(test::kPotion, 10, 3), Item(test::kPotion, 10, 3), 0, "equal"},
        {Item(test::kToken, 1, 7), Item(test::kPotion2, 1, 1), 1, "exchangeable after plain"},
        {Item(test::kPlainOre, 1, 1), Item(test::kToken, 1, 7), -1, "exchangeable after plain (right)"},
        {Item(test::kCustomArt, 1, 1), Item(test::kSkillBook, 1, 5), -1, "player-made art before a book"},
        {Item(test::kSkillBook, 1, 1), Item(test::kPlainOre, 1, 5), -1, "a book before other items"},
        {Item(test::kPlainOre, 1, 1), Item(test::kCustomArt, 1, 5), 1, "the third ranks by quality"},
        {Item(9999, 1, 1), Item(test::kPlainOre, 1, 5), 0, "no row: equal"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sign(LogicCommon::ComItem(*c.l, *c.r)), c.want) << c.what;

    // The sort hands back a new list in that order.
    std::vector<ItemPtr> bag{Item(test::kToken, 1, 7),  Item(test::kPotion, 10, 3), Item(test::kPotion2, 1, 3),
                             sword(test::kLowSword, 0), Item(test::kPotion, 50, 3), sword(test::kLongSword, 0),
                             sword(test::kHighSword, 0)};
    const std::vector<ItemPtr> before = bag;
    Logic().SortItem(bag);
    // The level 20 sword 302 leads, 301 and 300 share level 10 and fall back to the higher id, and
    // token 103 ends the list although its quality 7 is the highest.
    EXPECT_EQ(Ids(bag), (std::vector<int32_t>{302, 301, 300, 101, 101, 102, 103}));
    EXPECT_EQ(bag[3]->GetItemCount(), 50);
    EXPECT_EQ(bag[4]->GetItemCount(), 10);
}

// ComItemPair ranks table rows rather than items the player holds, and its order is not that of
// ComItem: against a plain ore, an art of higher first quality gains nothing from being
// player-made.
TEST_F(LogicCommonSortTest, RowGemSettingAndTrickOrders) {
    const CItemTable& items = *CItemTable::Instance();
    const auto row = [&](int32_t id) { return items.GetItemPair(id); };
    struct Case {
        int32_t l, r, want;
        const char* what;
    };
    for (const Case& c : {Case{test::kLowSword, test::kPotion, -1, "equipment first"},
                          Case{test::kLongSword, test::kLowSword, -1, "equipment level descending"},
                          Case{test::kHighSword, test::kLowSword, -1, "then id descending"},
                          Case{test::kToken, test::kPotion, 1, "exchangeable after"},
                          Case{test::kPotion, test::kPlainOre, -1, "first quality descending"},
                          Case{test::kPotion, test::kPotion2, -1, "then id ascending"},
                          Case{test::kSkillBook, test::kPlainOre, -1, "a book before the rest"},
                          Case{test::kCustomArt, test::kPlainOre, 1, "a player-made art ranks as a plain row"}})
        EXPECT_EQ(Sign(LogicCommon::ComItemPair(*row(c.l), *row(c.r))), c.want) << c.what;
    std::vector<const CItemPair*> rows{row(test::kPlainOre), row(test::kPotion2), row(test::kLowSword),
                                       row(test::kPotion)};
    Logic().SortItemPair(rows);
    // Vector equality compares pointers here, so GetItemPair has to return the same address each
    // time an id is looked up.
    EXPECT_EQ(rows, (std::vector<const CItemPair*>{row(test::kLowSword), row(test::kPotion), row(test::kPotion2),
                                                   row(test::kPlainOre)}));
    // SortGem ranks these two rows the other way round from SortItemPair, so one sort cannot stand
    // in for the other.
    std::vector<const CItemPair*> gems{row(test::kPlainOre), row(test::kPotion)};
    Logic().SortGem(gems);
    EXPECT_EQ(gems, (std::vector<const CItemPair*>{row(test::kPlainOre), row(test::kPotion)}));

    for (const Case& c : {Case{test::kLowSword, test::kPotion, -1, "equipment first"},
                          Case{test::kLongSword, test::kLowSword, -1, "equipment level descending"},
                          Case{test::kLowSword, test::kHighSword, -1, "then quality (4 against 3)"},
                          Case{test::kPotion, test::kPlainOre, 0, "neither is equipment"}}) {
        // A low sword on the left gets quality 4 and the rest get 3, so the third pair, equal in
        // equipment level, is decided by quality.
        const auto l = Item(c.l, 1, c.l == test::kLowSword ? 4 : 3);
        const auto r = Item(c.r, 1, 3);
        EXPECT_EQ(Sign(LogicCommon::ComXiangQianItem(*l, *r)), c.want) << c.what;
    }

    using enum CTrickTable::eTrickCSV_Enum;
    Registered<CTrickTable>(TableText(11)
                                .Row({{eTri_ID, "900"}, {eTri_Quality, "3"}})
                                .Row({{eTri_ID, "901"}, {eTri_Quality, "3"}})
                                .Row({{eTri_ID, "902"}, {eTri_Quality, "4"}}));
    // Trick 999 has no row and compares equal to 900, so a list holding it has no single right
    // order. Here the test asks only that the size stays the same.
    std::vector<int32_t> tricks{900, 902, 999, 901};
    Logic().SortTrickItem(tricks);
    EXPECT_EQ(tricks.size(), 4u);
    EXPECT_EQ(LogicCommon::ComTrickItem(902, 901), -1);
    EXPECT_EQ(LogicCommon::ComTrickItem(901, 900), -1);
    EXPECT_EQ(LogicCommon::ComTrickItem(900, 999), 0);
    std::vector<int32_t> known{900, 902, 901};
    Logic().SortTrickItem(known);
    EXPECT_EQ(known, (std::vector<int32_t>{902, 901, 900}));
}

// An art at quality 1, a book and an ore at quality 5 form such a loop. std::sort has undefined
// behaviour with a comparison like this, so SortItem has to finish without relying on a consistent
// order, and the test asks for the same elements back, not for an order.
TEST_F(LogicCommonSortTest, InconsistentItemOrdersStillFinishAndKeepEveryElement) {
    // Art before book, book before ore, ore against art by quality: a cycle
    // when the ore outranks the art.
    std::vector<ItemPtr> bag;
    // Arts rise from quality 1 to 4 while ores fall from 5 to 2, so the 16 items hold pairs that
    // close the loop and pairs that do not.
    for (int32_t i = 0; i < 4; ++i) {
        bag.push_back(Item(test::kCustomArt, 1, 1 + i));
        bag.push_back(Item(test::kSkillBook, 1, 2 + i));
        bag.push_back(Item(test::kPlainOre, 1, 5 - i));
        bag.push_back(Item(test::kPotion, 1 + i, 3));
    }
    std::mt19937 shuffle(20261228);
    for (int32_t round = 0; round < 300; ++round) {
        std::vector<ItemPtr> lst = bag;
        std::shuffle(lst.begin(), lst.end(), shuffle);
        Logic().SortItem(lst);
        ASSERT_EQ(lst.size(), bag.size()) << round;
        // Ordering both copies by pointer value takes SortItem's order out of the comparison, so a
        // lost, doubled or replaced item shows up even when the size matches.
        std::vector<ItemPtr> sortedIn = bag, sortedOut = lst;
        std::sort(sortedIn.begin(), sortedIn.end());
        std::sort(sortedOut.begin(), sortedOut.end());
        ASSERT_EQ(sortedIn, sortedOut) << round;
    }
}

TEST_F(LogicCommonSortTest, ShortListsStayTheSameObjects) {
    std::vector<ItemPtr> one{Item(test::kPlainOre, 1, 1)};
    const ItemPtr kept = one[0];
    Logic().SortItem(one);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], kept);
    std::vector<std::shared_ptr<CHero>> none;
    Logic().SortHero(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(LogicCommonSortTest, HeroesByQualityStarLevelThenOnlyIdWithTheMainHeroFirst) {
    const auto ids = [](const std::vector<std::shared_ptr<CHero>>& lst) {
        std::vector<int64_t> out;
        for (const auto& hero : lst) out.push_back(hero->OnlyID());
        return out;
    };
    // Each rule has to act: hero 7 wins on quality 6, hero 6 on star 3 despite level 1, hero 5 on
    // level 31, and heroes 4 and 9 tie on all three, which leaves the smaller OnlyID in front.
    std::vector<std::shared_ptr<CHero>> heroes{Hero(9, 5, 2, 30), Hero(4, 5, 2, 30), Hero(5, 5, 2, 31),
                                               Hero(6, 5, 3, 1), Hero(7, 6, 1, 1)};
    Logic().SortHero(heroes);
    EXPECT_EQ(ids(heroes), (std::vector<int64_t>{7, 6, 5, 4, 9}));

    const auto main = Hero(1, 1, 1, 1, true);
    // The main hero has the lowest quality and still goes first. Its flag and the manager's record
    // are both set before the sort, so the result does not depend on which is consulted.
    GameHeroMgr::GetInstance().SetMainHero(main);
    heroes.push_back(main);
    Logic().SortHero(heroes);
    EXPECT_EQ(ids(heroes), (std::vector<int64_t>{1, 7, 6, 5, 4, 9}));
    EXPECT_EQ(heroes[0], main);
}

TEST_F(LogicCommonSortTest, SelectedSkillsLeadInSelectionOrderThenTheRestDescending) {
    using enum CSkillTable::eSkillCSV_Enum;
    TableText skills(CSkillTable::eSki_ActionIndex + 1);
    for (const auto& [id, quality] :
         {std::pair{7, 1}, std::pair{12, 1}, std::pair{20, 3}, std::pair{21, 3}, std::pair{22, 2}})
        skills.Row({{eSki_ID, std::to_string(id)}, {eSki_Quality, std::to_string(quality)}});
    Registered<CSkillTable>(skills);
    const auto ids = [](const std::vector<std::shared_ptr<CCharSkill>>& lst) {
        std::vector<int64_t> out;
        for (const auto& skill : lst) out.push_back(skill->GetSkillID());
        return out;
    };
    // Skill 22 has the highest level, 9, yet ends last because quality is compared first; 12 and 7
    // escape that place by being selected.
    std::vector<std::shared_ptr<CCharSkill>> lst{Skill(22, 9), Skill(7, 1), Skill(20, 5), Skill(12, 1), Skill(21, 5)};
    const std::vector<int64_t> selected{12, 7};
    Logic().SortSkill(lst, &selected);
    // 21 and 20: quality 3, level 5, id descending; then 22 at quality 2.
    EXPECT_EQ(ids(lst), (std::vector<int64_t>{12, 7, 21, 20, 22}));

    // SortDeleteSkill takes no selection and ranks from the weakest up: 7 and 12 at quality 1, 22
    // at quality 2, then 20 and 21, with equal entries by ascending id.
    Logic().SortDeleteSkill(lst);
    EXPECT_EQ(ids(lst), (std::vector<int64_t>{7, 12, 22, 20, 21}));
}

// SortLearnSkill does more than reorder: for kinds 0 and 4 it removes the learnable entries, so a
// list of six comes back with two.
TEST_F(LogicCommonSortTest, LearnableSkillsGroupedByTheSelectedSkillType) {
    // An entry reads id, learnable, kind, quality. Kinds 1 and 4 both count as outer arts, which
    // keeps ids 5 and 3 together.
    const std::vector<CCanLearnSkill> all{{1, true, 2, 5},  {2, true, 3, 6}, {3, true, 1, 1},
                                          {4, false, 3, 1}, {5, true, 4, 2}, {6, false, 5, 6}};
    struct Case {
        int32_t type;
        std::vector<int64_t> want;
    };
    // Outer arts 5 and 3 (by quality), movement 1, inner 2, not learnable 6, 4.
    // Any other kind (none, the ultimate) lists only what cannot be learned.
    for (const Case& c : {Case{1, {5, 3, 1, 2, 6, 4}}, Case{2, {1, 5, 3, 2, 6, 4}}, Case{3, {2, 5, 3, 1, 6, 4}},
                          Case{0, {6, 4}}, Case{4, {6, 4}}}) {
        // The selected kind reaches the sort through the HeroData singleton and not as an
        // argument, so it has to be set before each call.
        HeroData::GetInstance().m_eCurSelSkillType = c.type;
        std::vector<CCanLearnSkill> lst = all;
        Logic().SortLearnSkill(lst);
        std::vector<int64_t> got;
        for (const CCanLearnSkill& skill : lst) got.push_back(skill.nSkillID);
        EXPECT_EQ(got, c.want) << c.type;
    }
    // A list of one is no list to sort: it stays, whatever kind is selected.
    HeroData::GetInstance().m_eCurSelSkillType = 0;
    std::vector<CCanLearnSkill> one{{1, true, 2, 5}};
    Logic().SortLearnSkill(one);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].nSkillID, 1);
}

TEST_F(LogicCommonSortTest, FatesByFirstQualityThenIdAscending) {
    // A fate is ranked by the item row found under its FateID, which is why an item id such as
    // kRareHerb can serve as a fate.
    const auto fate = [](int32_t id) {
        auto f = std::make_shared<CFate>();
        f->SetFateID(id);
        return f;
    };
    std::vector<std::shared_ptr<CFate>> fates{fate(test::kFate2), fate(test::kFate), fate(test::kRareHerb)};
    Logic().SortFate(fates);
    ASSERT_EQ(fates.size(), 3u);
    EXPECT_EQ(fates[0]->GetFateID(), test::kRareHerb);  // first quality 7
    EXPECT_EQ(fates[1]->GetFateID(), test::kFate);
    EXPECT_EQ(fates[2]->GetFateID(), test::kFate2);
}

TEST_F(LogicCommonSortTest, FatesWithoutAnItemRowGoLastInTheirOwnOrder) {
    const auto fate = [](int32_t id, int64_t onlyID) {
        auto f = std::make_shared<CFate>();
        f->SetFateID(id);
        f->SetOnlyID(onlyID);
        return f;
    };
    // 9001 and 9002 have no item row; a rowless fate between two rowed ones
    // used to stop the rowed ones from passing each other.
    std::vector<std::shared_ptr<CFate>> fates{fate(test::kFate2, 1), fate(9002, 2), fate(test::kRareHerb, 3),
                                              fate(9001, 4), fate(test::kFate, 5)};
    Logic().SortFate(fates);
    std::vector<int64_t> got;
    for (const auto& f : fates) got.push_back(f->GetOnlyID());
    // Rowed fates come out as 3, 5, 1 and the rowless ones follow as 2, 4: they keep their input
    // order, 9002 before 9001.
    EXPECT_EQ(got, (std::vector<int64_t>{3, 5, 1, 2, 4}));
}

TEST_F(LogicCommonSortTest, WeaponHeroesFightingFirstInTheCommonOrderAboveTheOpenLevel) {
    Registered<CHeroTable>(TableText(CHeroTable::eHer_SpeWeaponID + 1)
                               .Row({{CHeroTable::eHer_ID, "20"}, {CHeroTable::eHer_SpeWeaponID, "2002"}})
                               .Row({{CHeroTable::eHer_ID, "21"}, {CHeroTable::eHer_SpeWeaponID, "2001"}}));
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // Adds the hero to the roster as a server record. The order of these calls is the order the
    // unsorted roster lists show.
    const auto unit = [&](int64_t onlyID, eHeroState state, int32_t quality, int32_t level, int32_t heroID) {
        auto record = test::HeroRecord(onlyID, heroID, state);
        record.nQuality = static_cast<uint16_t>(quality);
        record.nStarLevel = 1;
        record.ustLevel = static_cast<uint16_t>(level);
        return test::AddServerHero(record);
    };
    const auto a = unit(1, eHS_Fight, 3, 70, 20);
    const auto b = unit(2, eHS_Fight, 5, 80, 21);
    const auto c = unit(3, eHS_Normal, 4, 65, 20);
    unit(4, eHS_Normal, 6, 10, 20);  // below the open level (60)
    const auto ids = [](const GameHeroMgr::HeroList& lst) {
        std::vector<int64_t> out;
        for (const auto& hero : lst) out.push_back(hero->OnlyID());
        return out;
    };
    // State is compared before quality: hero 1 fights at quality 3 and stands ahead of hero 3 at
    // quality 4. With false the same heroes pass but keep roster order.
    EXPECT_EQ(ids(roster.GetHaveWeaponHerolist(true)), (std::vector<int64_t>{2, 1, 3}));
    EXPECT_EQ(ids(roster.GetHaveWeaponHerolist(false)), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(ids(roster.GetHeroListByState(eHS_Fight)), (std::vector<int64_t>{1, 2}));

    // Worn: a's special sword counts; b's row names a weapon that is not
    // special; c wears nothing. The bag's special sword follows.
    auto special = Item(test::kSpecialSword, 1, 1);
    a->SetEquip(eWeaponItemPart, special);
    b->SetEquip(eWeaponItemPart, Item(test::kForgedSword, 1, 1));
    auto inBag = Item(test::kSpecialSword, 1, 2);
    inBag->nOnlyInt(55);
    role->GetBag()->m_dicPackItem.Set(55, inBag);
    auto plain = Item(test::kForgedSword, 1, 2);
    plain->nOnlyInt(56);
    role->GetBag()->m_dicPackItem.Set(56, plain);
    // Pointers are compared, so the list must hold the very objects worn or carried. The flag adds
    // the bag's special sword after the worn one.
    EXPECT_EQ(roster.GetSpeWeaponList(false), (std::vector<CCharItem*>{special.get()}));
    EXPECT_EQ(roster.GetSpeWeaponList(true), (std::vector<CCharItem*>{special.get(), inBag.get()}));
}

}  // namespace
}  // namespace tolvane
