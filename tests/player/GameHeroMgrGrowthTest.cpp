/*
 * Checks how roster units grow: how they are built from table rows, how they gain levels and
 * stars, what a fight pays out, and how skill costs, powers and texts are worked out. A test loads
 * the table rows it needs, places units with the inherited helpers, calls the roster and reads the
 * result back from the unit, the main role or the tip list. Tables, the random source and the
 * fight's rival counts are shared by the whole process, so they are set up before the calls that
 * read them. Many assertions build on the state the previous call left behind, so their order
 * cannot be changed freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "attributes/CCharAttr.h"
#include "character/LogicCommon.h"
#include "creatures/CMonster.h"
#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameQuestMgr.h"
#include "fight/CFormularData.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/QuestRequests.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/Random.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/RosterKit.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane::test {
namespace {

// The body is empty because the setup and the unqualified helpers used below, such as Unit,
// LoadText and Roster, are inherited from the two bases.
class GameHeroMgrGrowthTest : public MainRoleFixture, public RosterKit {};

// ---- building hero units from the table -----------------------------------------

TEST_F(GameHeroMgrGrowthTest, RangesRollWithinBothBoundsAndGiveZeroWhenNotRolling) {
    // Equal ends make a plain value, which is returned whether or not rolling is on. Only a real
    // range such as 3 to 8 depends on the flag.
    const SAttrProInfo fixed{5, 5};
    const SAttrProInfo range{3, 8};
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&fixed, true), 5);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&fixed, false), 5);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, false), 0);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(nullptr, true), 0);

    // The draw asks [3, 9): the scripted source refuses any value outside.
    auto random = std::make_shared<ScriptedRandom>();
    // Scripting both extremes proves that the upper bound is inclusive: if the draw asked for [3,
    // 8), the 8 would be refused.
    random->ints = {3, 8};
    platform::SetRandomSource(random);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, true), 3);
    EXPECT_EQ(GameHeroMgr::RandAttrValue(&range, true), 8);
    // The script holds just two values, so the source has to be reset before the loop below draws
    // hundreds more.
    platform::SetRandomSource(nullptr);

    std::set<int32_t> seen;
    // With six equally likely values, the chance that 400 draws miss a given one is (5/6)^400,
    // about 2e-32, so comparing the exact set does not make the test flaky.
    for (int32_t i = 0; i < 400; ++i) seen.insert(GameHeroMgr::RandAttrValue(&range, true));
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5, 6, 7, 8}));
}

TEST_F(GameHeroMgrGrowthTest, RandHeroBuildsAWineHouseUnitFromTheRow) {
    // The DefineSkill column lists what the unit learns, 1201 and 1305, and the two after it name
    // skills for its card. 1402 is not among the learned ones, and 10*20 is the one range with
    // different ends; both cases are checked below.
    LoadText(eTable_Hero, TableText(48).Row({{CHeroTable::eHer_ID, "12"},
                                             {CHeroTable::eHer_MoneyRate, "0"},
                                             {CHeroTable::eHer_Level, "4"},
                                             {CHeroTable::eHer_DefineSkill, "1201|1305"},
                                             {CHeroTable::eHer_DefineWaiGong, "1201"},
                                             {CHeroTable::eHer_DefineXinFa, "1402"},
                                             {CHeroTable::eHer_InitGenius, "33"},
                                             {CHeroTable::eHer_WuXinRate, "10*20"},
                                             {CHeroTable::eHer_InitFightLv1, "5*5|6*6|7*7|8*8|9*9"},
                                             {CHeroTable::eHer_InitWeaponID, "2001"}}));
    // The starting weapon is made from its item row.
    LoadText(eTable_Item, TableText(49).Row({{0, "2001"}}));
    CHero hero;
    EXPECT_FALSE(Roster().RandHero(nullptr, true, false, 12));
    // An id of -1 asks for a draw by weight instead of a named row. The call fails but still
    // leaves the unit in state eHS_WineHouse at level 1, so a caller has to look at the result and
    // not at the unit.
    EXPECT_FALSE(Roster().RandHero(&hero, true, false, -1)) << "all weights 0: no row drawn";
    EXPECT_EQ(hero.State(), eHS_WineHouse);
    EXPECT_EQ(hero.GetLevel(), 1) << "left initialised";

    ASSERT_TRUE(Roster().RandHero(&hero, true, false, 12));
    EXPECT_GT(hero.OnlyID(), 0);
    EXPECT_EQ(hero.ID(), 12);
    EXPECT_EQ(hero.GetLevel(), 4);
    EXPECT_EQ(hero.State(), eHS_WineHouse);
    const auto& skills = hero.GetHeroInfo().m_lstSkillID;
    // This is an ASSERT because skills[1] is indexed further down; a shorter list must end the
    // test here.
    ASSERT_EQ(skills.size(), 2u);
    for (const auto& skill : skills) {
        EXPECT_EQ(skill->GetSkillLv(), 1);
        EXPECT_EQ(skill->GetSkillMaxLv(), 200);
        EXPECT_EQ(skill->GetSkillStar(), 0);
    }
    EXPECT_EQ(skills[1]->GetSkillID(), 1305);
    EXPECT_EQ(hero.GetSelSkill(0), 1201);
    EXPECT_EQ(hero.GetSelSkill(eSel_XinFa), 0) << "a defined skill the unit has not learned stays off its card";
    EXPECT_TRUE(hero.GetHeroInfo().GetGeniusIDList().empty()) << "a fresh record has no genius slot";
    EXPECT_EQ(hero.GetBaseAttribute(eFightingLV1_GenGu), 5);
    EXPECT_EQ(hero.GetBaseAttribute(eFightingLV1_JiMing), 9);
    // This attribute comes from 10*20, so just its bounds can be checked, while 5*5 and 9*9 above
    // give exact values.
    const int32_t wuXin = hero.GetBaseAttribute(eFightingLV1_WuXin);
    EXPECT_GE(wuXin, 10);
    EXPECT_LE(wuXin, 20);
    ASSERT_NE(hero.GetEquip(2), nullptr);
    EXPECT_EQ(hero.GetEquip(2)->GetItemID(), 2001);
    EXPECT_EQ(Roster().GetHeroCount(), 0) << "never part of the roster";

    // CreateHeroPair reads the same row without rolling. The results match RandAttrValue with
    // rolling off: 10*20 gives 0 and 5*5 gives 5. The unit also gets no OnlyID.
    CHero pair;
    ASSERT_TRUE(Roster().CreateHeroPair(&pair, 12));
    EXPECT_EQ(pair.OnlyID(), 0);
    EXPECT_EQ(pair.GetBaseAttribute(eFightingLV1_WuXin), 0) << "a range rolls nothing here";
    EXPECT_EQ(pair.GetBaseAttribute(eFightingLV1_GenGu), 5) << "a single value stays";
}

TEST_F(GameHeroMgrGrowthTest, SpecificHeroesTakeTheirRowsLevelAndStar) {
    LoadText(eTable_Hero, TableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Level, "4"}}));
    // As the checks show, the columns are the specific id, the hero id, the star and the level.
    // The -1 in the second row asks for a weighted draw instead of a fixed hero.
    LoadText(
        eTable_SpecificHero,
        TableText(4).Row({{0, "999"}, {1, "12"}, {2, "3"}, {3, "20"}}).Row({{0, "5"}, {1, "-1"}, {2, "1"}, {3, "2"}}));
    const auto hero = Roster().GetSpecificHero(999);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ID(), 12);
    EXPECT_EQ(hero->GetStarLevel(), 3);
    EXPECT_EQ(hero->GetLevel(), 20);

    // Hero row 12 sets no rate, so the draw finds nothing. The unit is still returned and still
    // takes level 2 from the specific row, so a non-null result does not prove that a hero was
    // drawn.
    const auto drawn = Roster().GetSpecificHero(5);
    ASSERT_NE(drawn, nullptr) << "a failed draw still gives the unit";
    EXPECT_EQ(drawn->GetLevel(), 2);

    CapturedLog log;
    EXPECT_EQ(Roster().GetSpecificHero(6), nullptr);
    EXPECT_TRUE(log.Contains("SetShopSpecificHero: nSpecificID error"));

    // Monster heroes are kept in two parallel lists, the units and their ids. Index 0 of one must
    // describe index 0 of the other, and GetMonsterHero has to find the same unit by that id.
    Roster().LoadHeroIDByEditor();
    ASSERT_EQ(Roster().MonsterHeroInfo().size(), 1u);
    EXPECT_EQ(Roster().MonsterHeroOnlyID()[0], static_cast<uint64_t>(Roster().MonsterHeroInfo()[0]->OnlyID()));
    EXPECT_EQ(Roster().GetMonsterHero(Roster().MonsterHeroInfo()[0]->OnlyID()), Roster().MonsterHeroInfo()[0]);
}

// ---- experience ------------------------------------------------------------------

TEST_F(GameHeroMgrGrowthTest, ExperienceClimbsLevelsUpToTheMainHero) {
    LoadLevels();
    // The main hero's level is the ceiling for the other units. At 5 it lies above every level
    // reached in this test.
    Unit(1, eHS_Normal, 5)->IsMainHero(true);
    const auto hero = Unit(2, eHS_Fight);
    // The bars are 100 for level 1 and 150 for level 2, so 260 - 100 - 150 leaves 10 at level 3.
    // One call may cross several levels.
    EXPECT_TRUE(Roster().AddExp(2, 260, false));
    EXPECT_EQ(hero->GetLevel(), 3);
    EXPECT_EQ(hero->GetExp(), 10);

    const auto slow = Unit(3, eHS_Fight);
    // 99 is one short of the first bar. The experience is stored although the result is false, so
    // false means that no level was gained, not that the amount was refused.
    EXPECT_FALSE(Roster().AddExp(3, 99, false));
    EXPECT_EQ(slow->GetLevel(), 1);
    EXPECT_EQ(slow->GetExp(), 99);
    EXPECT_FALSE(Roster().AddExp(3, 0, false));
    EXPECT_FALSE(Roster().AddExp(77, 50, false)) << "no such unit";
}

TEST_F(GameHeroMgrGrowthTest, AUnitStopsAtTheMainHerosLevelWithAFullBar) {
    LoadLevels();
    const auto main = Unit(1, eHS_Fight, 2);
    main->IsMainHero(true);
    const auto hero = Unit(2, eHS_Fight);
    // 400 would pay for level 3, but the main hero stands at 2. The first level takes 100, and the
    // remaining 300 is cut to the 150 that fills the next bar; the rest is lost.
    EXPECT_TRUE(Roster().AddExp(2, 400, false));
    EXPECT_EQ(hero->GetLevel(), 2);
    EXPECT_EQ(hero->GetExp(), 150) << "the bar to level 3 is full";
    // With the bar already full nothing changes, so repeated calls cannot save up experience
    // beyond one bar.
    EXPECT_FALSE(Roster().AddExp(2, 400, false));
    EXPECT_EQ(hero->GetExp(), 150);

    // The 150 bar that held unit 2 is passed here, and 160 - 150 leaves 10.
    EXPECT_TRUE(Roster().AddExp(1, 160, false)) << "the main hero is not held back by itself";
    EXPECT_EQ(main->GetLevel(), 3);
    EXPECT_EQ(main->GetExp(), 10);
}

TEST_F(GameHeroMgrGrowthTest, TheQualityCapAndTheTablesEndStopTheClimb) {
    // With this argument a unit of the starting quality is capped at level 3. The main hero stands
    // at 9, so its ceiling plays no part in either half of the test.
    LoadLevels(3);
    // String 178 is the pattern of the cap tip and string 2 supplies the quality's name. The check
    // looks just for "max white", which leaves the text in front of it open.
    LoadText(eTable_String, TableText(4).Row({{0, "178"}, {2, "{0}max {1}"}}).Row({{0, "2"}, {2, "white"}}));
    Unit(1, eHS_Normal, 9)->IsMainHero(true);
    const auto capped = Unit(2, eHS_Fight, 3);
    // The quality cap behaves differently from the main hero's ceiling: there the bar fills up,
    // here the whole 500 is refused and the bar stays at 0.
    EXPECT_FALSE(Roster().AddExp(2, 500, true));
    EXPECT_EQ(capped->GetLevel(), 3);
    EXPECT_EQ(capped->GetExp(), 0) << "nothing gained";
    ASSERT_FALSE(MessageTipsLogic::Tips().empty());
    EXPECT_NE(MessageTipsLogic::LastTips().find("max white"), std::string::npos);

    // Quality 2 stops at 10, but no row is beyond level 4: reaching it drops
    // what is left.
    const auto hero = Unit(3, eHS_Fight, 3);
    hero->SetQuality(2);
    // The result is true because one level was gained, even though the remainder is thrown away at
    // the end of the table.
    EXPECT_TRUE(Roster().AddExp(3, 1000, false));
    EXPECT_EQ(hero->GetLevel(), 4);
    EXPECT_EQ(hero->GetExp(), 0);
    EXPECT_EQ(Roster().LvUpWaitTips().size(), 0u) << "no hero row, no tip";
}

TEST_F(GameHeroMgrGrowthTest, StarExperienceFillsStarsUpToTheQualitysMaximum) {
    // Column 1 is the quality, column 2 the star and column 3 what that star costs: 50, 80 and
    // 100.
    LoadText(eTable_Exp_HeroStar, TableText(9)
                                      .Row({{0, "1"}, {1, "1"}, {2, "1"}, {3, "50"}})
                                      .Row({{0, "2"}, {1, "1"}, {2, "2"}, {3, "80"}})
                                      .Row({{0, "3"}, {1, "1"}, {2, "3"}, {3, "100"}}));
    const auto hero = Unit(1, eHS_Fight);
    // The result means something else than in AddExp: here true says that the experience was
    // taken, whether or not a star was reached.
    EXPECT_TRUE(Roster().AddStarExp(1, 30)) << "taken, though no star is reached";
    EXPECT_EQ(hero->GetStarLevel(), 0);
    EXPECT_EQ(hero->GetStarExp(), 30);
    // 30 + 120 = 150 pays 50 for the first star and 80 for the second, which leaves 20.
    EXPECT_TRUE(Roster().AddStarExp(1, 120));
    EXPECT_EQ(hero->GetStarLevel(), 2);
    EXPECT_EQ(hero->GetStarExp(), 20);
    // 20 + 500 covers the 100 for star 3. The other 420 is dropped because no star follows.
    EXPECT_TRUE(Roster().AddStarExp(1, 500)) << "the last star drops what is left";
    EXPECT_EQ(hero->GetStarLevel(), 3);
    EXPECT_EQ(hero->GetStarExp(), 0);
    EXPECT_FALSE(Roster().AddStarExp(1, 10)) << "at the maximum";
    EXPECT_EQ(hero->GetStarExp(), 0);
    EXPECT_FALSE(Roster().AddStarExp(1, 0));
}

TEST_F(GameHeroMgrGrowthTest, TheStarMaximumIsTheQualitysLastRowInFileOrder) {
    // Quality 1 lists its stars 1, 3, 2: the maximum is 2, not 3.
    LoadText(eTable_Exp_HeroStar, TableText(9)
                                      .Row({{0, "1"}, {1, "1"}, {2, "1"}, {3, "50"}})
                                      .Row({{0, "2"}, {1, "1"}, {2, "3"}, {3, "100"}})
                                      .Row({{0, "3"}, {1, "1"}, {2, "2"}, {3, "80"}}));
    const auto hero = Unit(1, eHS_Fight);
    // 1000 pays 50 and 80 for stars 1 and 2 and then stops, dropping 870. The order of the rows
    // decides the maximum, so sorting this table by star would change the outcome.
    EXPECT_TRUE(Roster().AddStarExp(1, 1000));
    EXPECT_EQ(hero->GetStarLevel(), 2);
    EXPECT_EQ(hero->GetStarExp(), 0);
    EXPECT_FALSE(Roster().AddStarExp(1, 10)) << "star 2 is the maximum";
    EXPECT_EQ(hero->GetStarLevel(), 2);
}

// ---- fight rewards ---------------------------------------------------------------

// Monster 7 is worth 100 experience, 9 practice and 40 money; monster 8 none.
class FightRewardTest : public GameHeroMgrGrowthTest {
protected:
    void SetUp() override {
        // The parent's SetUp goes first, since the tables and the unit are added to the world it
        // prepares.
        GameHeroMgrGrowthTest::SetUp();
        LoadLevels();
        LoadText(eTable_Monster, TableText(40)
                                     .Row({{CMonsterTable::eMon_ID, "7"},
                                           {CMonsterTable::eMon_Exp, "100"},
                                           {CMonsterTable::eMon_LiLianValue, "9"},
                                           {CMonsterTable::eMon_Money, "40"}})
                                     .Row({{CMonsterTable::eMon_ID, "8"}}));
        // The main hero idles, so it takes no share of the rewards, and at level 9 it leaves the
        // fighting units room to climb.
        Unit(1, eHS_Normal, 9)->IsMainHero(true);
    }
    // Replaces the fight's rival counts, monster id to number, from which the reward calculations
    // work. The map belongs to a singleton, so it is cleared first to keep one scenario's rivals
    // out of the next; an empty list means no rivals at all.
    static void Rivals(std::initializer_list<std::pair<int32_t, int32_t>> rivals) {
        auto& map = GameLogicManager::GetInstance().m_dicFightMonsterCount;
        map.Clear();
        for (const auto& [id, count] : rivals) map.Set(id, count);
    }
};

TEST_F(FightRewardTest, ExperienceIsSharedByLevelAmongTheFightingUnits) {
    const auto low = Unit(2, eHS_Fight, 1);
    const auto high = Unit(3, eHS_Fight, 3);
    Rivals({{7, 2}, {99, 5}});  // 200; an unknown rival counts 0
    DictionaryView<int64_t, CDoneBattleHeroLevelUp> results;
    EXPECT_EQ(Roster().CalculateExp(results), 200);
    // 1 x 200 / 4 = 50 and 3 x 200 / 4 = 150.
    ASSERT_EQ(results.Count(), 2);
    // The calculation does two things at once: it reports the share under the unit's OnlyID and
    // adds it to the unit. Both sides are checked, so that report and unit cannot drift apart.
    EXPECT_EQ(results.Get(2).m_nAddExpValue, 50);
    EXPECT_FALSE(results.Get(2).m_bLevelUpSucc);
    EXPECT_EQ(results.Get(3).m_nAddExpValue, 150);
    EXPECT_EQ(low->GetExp(), 50);
    EXPECT_EQ(high->GetExp(), 150) << "levels need the row beyond level 4";

    Rivals({{8, 3}});
    // The 50 from the first fight is still filed under unit 2 and has to go before the next result
    // is read.
    results.Clear();
    // The rivals sum up to 0 and the total is raised to 1. A plain share of 1 x 1 / 4 would then
    // be cut to 0, yet unit 2 still gets 1, so the minimum holds for its share as well.
    EXPECT_EQ(Roster().CalculateExp(results), 1) << "rivals worth nothing still give the share of 1";
    EXPECT_EQ(results.Get(2).m_nAddExpValue, 1);
}

TEST_F(FightRewardTest, PracticeAndMoneyGoToTheMainRole) {
    // This unit is here to give the roster a line-up list; the next test shows that no money is
    // paid without one.
    Unit(2, eHS_Fight, 1);
    Rivals({{7, 3}});
    // The rivals are worth 3 x 9 = 27 practice and 3 x 40 = 120 money. Both methods return the
    // amount and also pay it to the role on the spot, so they must not be called as mere queries.
    // The balances are read first to check the gain alone.
    const int64_t practice = role->GetLiLianExp();
    EXPECT_EQ(Roster().CalculatePlayerExp(), 27);
    EXPECT_EQ(role->GetLiLianExp(), practice + 27);
    const int32_t money = role->GetMoney();
    EXPECT_EQ(Roster().CalculatePlayerMoney(), 120);
    EXPECT_EQ(role->GetMoney(), money + 120);

    // With no rivals, practice keeps a minimum of 1, as experience does, while money has none.
    Rivals({});
    EXPECT_EQ(Roster().CalculatePlayerExp(), 1) << "at least one practice point";
    EXPECT_EQ(Roster().CalculatePlayerMoney(), 0);
}

TEST_F(FightRewardTest, WithoutALineUpListNobodyGainsAndNoMoneyComes) {
    // The one unit present is the idle main hero, so there is no list for eHS_Fight. Three rivals
    // worth 100 each then yield 0, without even the usual minimum of 1.
    Rivals({{7, 3}});
    DictionaryView<int64_t, CDoneBattleHeroLevelUp> results;
    const int32_t money = role->GetMoney();
    EXPECT_EQ(Roster().CalculateExp(results), 0);
    EXPECT_EQ(results.Count(), 0);
    EXPECT_EQ(Roster().CalculatePlayerMoney(), 0);
    EXPECT_EQ(role->GetMoney(), money);
}

TEST_F(FightRewardTest, AUnitThatDidNotLevelUpKeepsItsFightersHpPlusItsRestore) {
    // Files a battle fighter under the same OnlyID as a roster unit. That shared id is the link
    // through which the fighter's remaining HP gets back to the unit.
    const auto fighterOf = [](int64_t onlyID, int32_t hp) {
        auto fighter = std::make_shared<CMonster>(tEntity_Class_Monster, static_cast<uint64_t>(onlyID), true);
        fighter->m_formulardata = std::make_shared<CFormularData>();
        fighter->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        fighter->SetMaxHp(100);
        fighter->SetHp(hp);
        GameMonsterMgr::GetInstance().MonsterMgr().Set(static_cast<uint64_t>(onlyID), fighter);
    };
    // Makes a line-up unit with a maximum of 100 HP and a restore of 15 after battle. It starts
    // full, so a result of 75 can come only from the fighter's HP and not from the unit's own.
    const auto unit = [](int64_t onlyID) {
        auto hero = Unit(onlyID, eHS_Fight, 1);
        CFightingLV2& lv2 = hero->GetHeroInfo().m_cFightLV2;
        lv2.UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(100), DataWeight::DataFlag_Base,
                             true);
        lv2.UpdateSingleData(eFightingLV2_RestoreHPAfterBattle, DataWeight::SingleUnion::FromInt(15),
                             DataWeight::DataFlag_Base, true);
        hero->SetHP(100);
        return hero;
    };
    const auto hurt = unit(2);
    const auto nearlyFull = unit(3);
    const auto unseen = unit(4);
    // 60 + 15 = 75 for the first unit; 95 + 15 = 110 is cut to 100 for the second. Unit 4 gets no
    // fighter on purpose.
    fighterOf(2, 60);
    fighterOf(3, 95);
    // The minimum share of 1 is still paid, but it is far below the 100 that level 1 needs.
    Rivals({{8, 1}});  // worth nothing: nobody levels up
    DictionaryView<int64_t, CDoneBattleHeroLevelUp> results;
    Roster().CalculateExp(results);
    // The HP rule below is about units that gained no level, so the test has to stop if this one
    // did.
    ASSERT_FALSE(results.Get(2).m_bLevelUpSucc);
    EXPECT_EQ(hurt->HP(), 75);
    EXPECT_EQ(nearlyFull->HP(), 100) << "no more than the maximum";
    EXPECT_EQ(unseen->HP(), 100) << "no fighter, no change";
}

// ---- skill queries ---------------------------------------------------------------

TEST_F(GameHeroMgrGrowthTest, BigAndLittleLevels) {
    struct Case {
        int32_t level, big, little;
    };
    // Levels run in blocks of ten and the little level counts from 1 to 10, so a multiple of ten
    // ends its block instead of opening the next. Level 25 gives 24 / 10 + 1 = 3 and 25 - 20 = 5,
    // while 20 stays in block 2 as its tenth step. Level 0 is the exception, with a little level
    // of 0 in block 1.
    for (const Case c : {Case{0, 1, 0}, Case{7, 1, 7}, Case{10, 1, 10}, Case{11, 2, 1}, Case{20, 2, 10}, Case{25, 3, 5},
                         Case{30, 3, 10}, Case{100, 10, 10}}) {
        EXPECT_EQ(GameHeroMgr::GetBigLv(c.level), c.big) << c.level;
        EXPECT_EQ(GameHeroMgr::GetLittleLv(c.level), c.little) << c.level;
    }
}

TEST_F(GameHeroMgrGrowthTest, BreakthroughTimeAndLevelCosts) {
    LoadLevels();
    LoadText(eTable_Skill, TableText(CSkillTable::eSki_Count)
                               .Row({{CSkillTable::eSki_ID, "1201"},
                                     {CSkillTable::eSki_Quality, "2"},
                                     {CSkillTable::eSki_NeedExp, "500"},
                                     {CSkillTable::eSki_NanDuMod, "2.5"}}));

    CHero hero;
    // B = 2: (4^1.6 + 1.5 x (2^1.2 + 1)) x 60 = 848.14
    EXPECT_EQ(Roster().GetTuPoTime(&hero, 15, 1201), 848);
    // -1 marks a null unit or a skill without a row, so a caller has to test for it before using
    // the result as a time.
    EXPECT_EQ(Roster().GetTuPoTime(nullptr, 15, 1201), -1);
    EXPECT_EQ(Roster().GetTuPoTime(&hero, 15, 999), -1);

    // At level 1 there are no steps behind the unit, so both power terms are 0 and the skill's own
    // 500 is all that remains.
    EXPECT_EQ(Roster().GetLevelUpNeedExpEx(&hero, 1, 1201, false, 0, 0), 500);
    // 9^1.2 x 2.5 + 500 + 9^2.74 x 2.5, in double with the exponents' single values.
    const double steps = 9.0;
    // The long exponents are what 1.2 and 2.74 become when a float is widened to double. Plain
    // double constants would give a slightly different sum, which could be cut to another integer.
    const auto want = static_cast<int32_t>(std::pow(steps, 1.2000000476837158) * 2.5 + 500 +
                                           std::pow(steps, 2.740000009536743) * 2.5);
    EXPECT_EQ(Roster().GetLevelUpNeedExpEx(&hero, 10, 1201, false, 0, 0), want);
    EXPECT_EQ(Roster().GetLevelUpNeedExpEx(nullptr, 10, 1201, false, 0, 0), -1);
}

TEST_F(GameHeroMgrGrowthTest, ASkillsPowerIsItsStrengthenedExtraAttackPlusTheTricksBonus) {
    LoadText(eTable_Skill, TableText(CSkillTable::eSki_Count)
                               .Row({{CSkillTable::eSki_ID, "1201"},
                                     {CSkillTable::eSki_ExtraAtt, "10"},
                                     {CSkillTable::eSki_WeiLiMod, "1.5"}}));
    const CSkillPair* row = CSkillTable::Instance()->GetSkillPair(1201);
    ASSERT_NE(row, nullptr);
    // The expected power is computed with the same function and the same strengthening data from
    // the row. The test therefore pins down how the value is put together, not the formula inside
    // GetExtraAtt.
    const int32_t nPower = LogicCommon::GetExtraAtt(15, 10, 1.5f, 0, &row->m_dicStrengthenMe);
    // If the power were 0, the checks below could not tell a real result from the 0 returned for
    // an unknown skill.
    EXPECT_GT(nPower, 0);
    EXPECT_EQ(Roster().GetHeroSkillValue(1201, 15, nullptr, 0), nPower);
    DictionaryView<int32_t, int32_t> tricks;
    tricks.Set(3, 100);
    EXPECT_EQ(Roster().GetHeroSkillValue(1201, 15, &tricks, 2), nPower) << "only key -1 counts";
    tricks.Set(-1, 7);
    EXPECT_EQ(Roster().GetHeroSkillValue(1201, 15, &tricks, 0), nPower + 7);
    EXPECT_EQ(Roster().GetHeroSkillValue(999, 15, &tricks, 0), 0) << "no skill, no bonus";
}

TEST_F(GameHeroMgrGrowthTest, AGeniusIsActiveWhenAllItsHeroesFight) {
    LoadText(eTable_GeniusPro, TableText(28).Row({{0, "1"}}).Row({{0, "2"}}));
    CGeniusProTable* table = CGeniusProTable::Instance();
    ASSERT_NE(table, nullptr);
    // The hero list is written straight into the loaded row, which the table hands out as const.
    // Row 1 keeps its empty list for the first check below.
    const_cast<CGeniusProPair*>(table->GetGeniusProPair(2))->m_lstFetters = {10, 11};
    const auto a = Unit(1, eHS_Fight);
    // The list names hero ids, not OnlyIDs, so the units must carry 10 and 11 to match it.
    a->ID(10);
    const auto b = Unit(2, eHS_Normal);
    b->ID(11);
    EXPECT_FALSE(Roster().IsActive(a.get(), 1)) << "an empty hero list is never active";
    EXPECT_FALSE(Roster().IsActive(a.get(), 2)) << "hero 11 idles";
    // The setter is used because it also moves the unit between the roster's state lists, which a
    // direct write to the field would not do.
    b->State(eHS_Fight);
    EXPECT_TRUE(Roster().IsActive(a.get(), 2));
    EXPECT_FALSE(Roster().IsActive(a.get(), 3)) << "no row";
    a->State(eHS_Normal);
    EXPECT_FALSE(Roster().IsActive(a.get(), 2)) << "the asking unit must fight itself";
}

TEST_F(GameHeroMgrGrowthTest, FetterBonusesApplyWhileTheGeniusHeroesFightAndTheWalkStopsAtTheFirstThatDoNot) {
    LoadText(eTable_GeniusPro, TableText(28).Row({{0, "1"}}).Row({{0, "2"}}));
    CGeniusProTable* table = CGeniusProTable::Instance();
    ASSERT_NE(table, nullptr);
    auto* idle = const_cast<CGeniusProPair*>(table->GetGeniusProPair(1));
    auto* both = const_cast<CGeniusProPair*>(table->GetGeniusProPair(2));
    // No unit here has hero id 12, so this genius can never be complete, while the other needs
    // exactly the heroes a and b.
    idle->m_lstFetters = {12};
    both->m_lstFetters = {10, 11};
    both->m_dicFightLv1.Set(eFightingLV1_GenGu, 7);
    both->m_dicFightLv2.Set(eFightingLV2_Attack, 40);
    const auto a = Unit(1, eHS_Fight);
    a->ID(10);
    const auto b = Unit(2, eHS_Fight);
    b->ID(11);
    HeroInfo& record = a->GetHeroInfo();
    // Clears the earlier bonuses before applying, so a reading shows what this one call added;
    // otherwise an old 7 and 40 would hide a walk that stops early. The bonuses arrive under
    // different flags: auras for the first set of attributes, skill for the second.
    const auto applied = [&] {
        record.m_cFightLV1.Clear_auras_extra();
        record.m_cFightLV2.Clear_skill_extra();
        Roster().ApplyFetters(a.get());
        return std::pair{record.m_cFightLV1.GetData(eFightingLV1_GenGu, DataWeight::DataFlag_auras),
                         record.m_cFightLV2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill)};
    };

    // Genius 9 has no row and stands in front of genius 2, which proves that the walk goes on past
    // an unknown id.
    record.m_lstGeniusID = {std::make_shared<CGeniusInfo>(9, false), std::make_shared<CGeniusInfo>(2, false)};
    EXPECT_EQ(applied(), (std::pair{7, 40})) << "a genius without a row is skipped";
    b->State(eHS_Normal);
    EXPECT_EQ(applied(), (std::pair{0, 0}));
    b->State(eHS_Fight);
    // Genius 1 does have a row, but its hero does not fight, and that ends the walk. Genius 2
    // gives nothing although both its heroes fight, so the order of the unit's genius list
    // matters.
    record.m_lstGeniusID.insert(record.m_lstGeniusID.begin(), std::make_shared<CGeniusInfo>(1, false));
    EXPECT_EQ(applied(), (std::pair{0, 0})) << "hero 12 does not fight: the walk ends there";
}

TEST_F(GameHeroMgrGrowthTest, PropertyTextsKeepTheirFormsAndBreaks) {
    // Attribute 22 takes its name from string 36 and attribute 29 from string 43, 14 higher in
    // both cases. Strings 201 and 238 are the attack label and the title.
    LoadText(eTable_String, TableText(4)
                                .Row({{0, "36"}, {2, "Crit"}})
                                .Row({{0, "43"}, {2, "Absorb"}})
                                .Row({{0, "201"}, {2, "Attack"}})
                                .Row({{0, "238"}, {2, "Adds:"}}));
    const std::vector<CSkillProInfo> pros = {{22, 10}, {29, 4}};
    // Keeps the remaining arguments fixed, so the calls below differ just in layout, the range of
    // entries, the attack value and the colours.
    const auto text = [&](bool title, bool oneLine, int32_t maxPro, int32_t start, int32_t att, bool colour) {
        return Roster().GetSkillAddProInfoText(title, oneLine, maxPro, start, att, 0, 0, 1.0f, 0, 0, pros, colour);
    };
    // Growth x ((1 - 1)^1.62 + base x 1) x 0.25, cut toward zero: 10 -> 2, 4 -> 1.
    EXPECT_EQ(text(false, false, 0, 0, 0, false), "Crit +2%\nAbsorb +1");
    // The start is an index into the list, so 1 skips the first entry.
    EXPECT_EQ(text(false, false, 0, 1, 0, false), "Absorb +1");
    // A maximum of 1 ends the text after one entry, whereas 0 sets no limit. The break stays
    // because it depends on the entry's place in the whole list, not on whether another one is
    // printed.
    EXPECT_EQ(text(false, false, 1, 0, 0, false), "Crit +2%\n") << "the break follows all but the list's last entry";
    // The title takes a line of its own. The first entry follows without an indent, and the second
    // is pushed in by spaces.
    EXPECT_EQ(text(true, false, 0, 0, 0, false), "Adds:\nCrit +2%\n         Absorb +1");
    // On one line, two spaces follow every entry, the last one included, and name and value get
    // separate colour tags.
    EXPECT_EQ(text(false, true, 0, 0, 0, true), "[567474]Crit[-][38382E] +2%[-]  [567474]Absorb[-][38382E] +1[-]  ");
    // The attack line ends with a break even when no entry comes after it.
    EXPECT_EQ(Roster().GetSkillAddProInfoText(false, false, 0, 0, 5, 0, 0, 1.0f, 0, 0, {}, false), "Attack +5\n");
}

TEST_F(GameHeroMgrGrowthTest, ABagItemsTextComesFromItsSkillOrItsCustomSkill) {
    // The type in column 4 decides where the text comes from: JiNeng leads to the skill row with
    // the item's id, ZCWuXue to the custom skill filed under the bag item's OnlyID.
    LoadText(eTable_Item, TableText(49).Row({{0, "1201"}, {4, "JiNeng"}}).Row({{0, "5000"}, {4, "ZCWuXue"}}));
    LoadText(eTable_Skill, TableText(CSkillTable::eSki_Count)
                               .Row({{CSkillTable::eSki_ID, "1201"},
                                     {CSkillTable::eSki_AddPro, "22*10"},
                                     {CSkillTable::eSki_ChengZhangMod, "1"}}));
    LoadText(eTable_String, TableText(4).Row({{0, "36"}, {2, "Crit"}}).Row({{0, "201"}, {2, "Attack"}}));
    CCustomSkill custom;
    custom.lOnlyID = 88;
    custom.nExtraAtt = 7;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    // The key 88 equals custom.lOnlyID, which ties this bag item to its custom skill.
    role->GetBag()->m_dicPackItem.Set(88, Item(5000, 1, 1, 88));
    role->GetBag()->m_dicPackItem.Set(89, Item(1201, 1, 1, 89));

    // The first argument may be a bag item's OnlyID, like 89, or an item id, like 1201. Both reach
    // skill row 1201, where 10 x 0.25 = 2.5 is cut to 2.
    EXPECT_EQ(Roster().GetSkillAddProInfo(89, false, 0, 0, false, false), "Crit +2%");
    EXPECT_EQ(Roster().GetSkillAddProInfo(1201, false, 0, 0, false, false), "Crit +2%") << "read as an item id";
    EXPECT_EQ(Roster().GetSkillAddProInfo(88, false, 0, 0, false, false), "Attack +7\n");
    EXPECT_EQ(Roster().GetSkillAddProInfo(5000, false, 0, 0, false, false), "") << "no bag item, no skill row";
    EXPECT_EQ(Roster().GetSkillAddProInfo(777, false, 0, 0, false, false), "");
}

TEST_F(GameHeroMgrGrowthTest, StrengthenAndCounterListsPrintFactorsAsPercentages) {
    LoadText(eTable_Skill, TableText(CSkillTable::eSki_Count)
                               .Row({{CSkillTable::eSki_ID, "1201"}, {CSkillTable::eSki_Name, "Palm"}})
                               .Row({{CSkillTable::eSki_ID, "1305"}, {CSkillTable::eSki_Name, "Sabre"}})
                               .Row({{CSkillTable::eSki_ID, "1306"}, {CSkillTable::eSki_Name, "Spear"}}));
    LoadText(eTable_String, TableText(4).Row({{0, "999"}, {2, "up: {0}"}}).Row({{0, "237"}, {2, "down: {0}"}}));
    auto* row = const_cast<CSkillPair*>(CSkillTable::Instance()->GetSkillPair(1201));
    DictionaryView<int32_t, float> first;
    // Two factors under one skill show that the first one is taken, rather than the largest or the
    // sum.
    first.Set(2, 0.15f);
    first.Set(3, 0.5f);
    row->m_dicStrengthenSkill.Set(1305, first);
    row->m_dicStrengthenSkill.Set(1306, DictionaryView<int32_t, float>{});  // no factor: left out
    row->m_dicKeZhiSkill.Set(1305, 0.125f);
    row->m_dicKeZhiSkill.Set(1306, 0.2f);

    const auto list = Roster().GetStrengthenSkillList(1201);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->Count(), 1);
    EXPECT_FLOAT_EQ(list->Get(1305), 0.15f) << "the first factor of the entry";
    // A skill that strengthens nothing gives an empty optional and not an empty list, so has_value
    // must be tested before use.
    EXPECT_FALSE(Roster().GetStrengthenSkillList(1305).has_value());

    // The last two flags choose the lists, strengthening and countering: both here, one in each of
    // the next two calls. A factor is printed times 100, with a plus for strengthening and a minus
    // for countering, so 0.125 becomes -12.5% and 0.2 becomes -20% without a decimal.
    EXPECT_EQ(Roster().GetSkillKeZhiInfo(true, 1201, false, false, false, true, true),
              "Sabre +15%\nSabre -12.5%  Spear -20%");
    EXPECT_EQ(Roster().GetSkillKeZhiInfo(false, 1201, false, true, true, false, true),
              "down: Sabre -12.5%\n             Spear -20%");
    EXPECT_EQ(Roster().GetSkillKeZhiInfo(false, 1201, true, false, true, true, false), "up: Sabre +15%");
}

TEST_F(GameHeroMgrGrowthTest, TheSpecialWeaponBonusNeedsTheSkillRowsWeaponWorn) {
    LoadText(eTable_Skill, TableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, "1201"}}));
    auto* row = const_cast<CSkillPair*>(CSkillTable::Instance()->GetSkillPair(1201));
    row->m_nEquipID = 2001;
    row->m_nAddDam = 30;
    row->m_bAddDamPer = true;
    const auto hero = Unit(1, eHS_Fight);
    bool percent = false;
    // Starting at -1 shows that a refused call leaves the damage as it was. A caller therefore has
    // to give it a sensible value beforehand.
    int32_t damage = -1;
    // The two conditions are met one at a time, first the switch without the weapon, then the
    // weapon without the switch, so neither is enough alone.
    role->SetIsOpenSpeWeapon(true);
    Roster().UpdateSpeWeaponAddDam(1, 1201, percent, damage);
    EXPECT_EQ(damage, -1) << "no weapon worn";
    // Slot 2 is the weapon's place, and item 2001 is the one the skill row names in m_nEquipID.
    hero->SetEquip(2, Item(2001, 1, 1, 9));
    role->SetIsOpenSpeWeapon(false);
    Roster().UpdateSpeWeaponAddDam(1, 1201, percent, damage);
    EXPECT_EQ(damage, -1) << "the switch is off";
    role->SetIsOpenSpeWeapon(true);
    Roster().UpdateSpeWeaponAddDam(1, 1201, percent, damage);
    EXPECT_TRUE(percent);
    EXPECT_EQ(damage, 30);
}

TEST_F(GameHeroMgrGrowthTest, QuestExperienceGoesToEveryFightingUnit) {
    LoadLevels();
    Unit(1, eHS_Normal, 5)->IsMainHero(true);
    Roster().AddExp_Quest(50);  // no line-up list yet: nothing
    const auto a = Unit(2, eHS_Fight);
    const auto b = Unit(3, eHS_Fight);
    // Quest experience is not divided as a fight's is: both units get the full 120, which pays 100
    // for level 2 and leaves 20.
    Roster().AddExp_Quest(120);
    EXPECT_EQ(a->GetLevel(), 2);
    EXPECT_EQ(a->GetExp(), 20);
    EXPECT_EQ(b->GetLevel(), 2);
    EXPECT_EQ(Roster().FindHero(1, false)->GetExp(), 0) << "the idle main hero gets nothing";
}

}  // namespace
}  // namespace tolvane::test
