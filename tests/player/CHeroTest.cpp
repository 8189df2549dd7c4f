/*
 * Checks how a unit builds its fighting values from level, quality, stars, attributes, equipment
 * and its other sources, and how HP, attribute points and copying behave around that. Values sit
 * in layers of the level-1 and level-2 data: ApplyBaseData works on the base layer, Update
 * recomputes the others, and GetAttribute gives the effective value. Tables and the game state are
 * shared by the whole process, so the fixture resets them before and after each test and a test
 * loads just the rows it needs. A missing row leaves a value as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "character/HeroRecords.h"
#include "core/CsvManager.h"
#include "core/GameState.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "settings/HeroXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CFateTables.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"
#include "testsupport/game/OwnedItem.h"

namespace tolvane::test {
namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_Base;
using DataWeight::DataFlag_item;
using DataWeight::DataFlag_other;

class CHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        AllTableDefines::RegisteAllTables();
    }
    void TearDown() override { ResetProcessState(); }

    // Star rows: (quality 2, star 1) raises attack by half and leaves
    // defence; (quality 2, star 3) raises HP max by a tenth.
    static void LoadStars() {
        auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(CExp_HeroStarTable::kTableId);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(TableText(9)
                        .Row({{0, "1"}, {1, "2"}, {2, "1"}, {6, "0.5"}, {7, "0"}, {8, "0"}})
                        .Row({{0, "2"}, {1, "2"}, {2, "3"}, {6, "0"}, {7, "0"}, {8, "0.1"}})
                        .LoadInto(*table));
    }

    // Wraps the body in a root element, so that a test writes just the section it is about.
    static void LoadHeroXml(const std::string& body) {
        const std::string text = "<root>" + body + "</root>";
        HeroXML::Instance().LoadXML(&text);
    }

    // Reads the base layer alone, so growth can be checked apart from what other sources add.
    static int32_t Base(CHero& hero, enumFightingLV2 eType) {
        return hero.GetHeroInfo().m_cFightLV2.GetData(eType, DataFlag_Base);
    }
    // Writes the base layer directly, giving a test a known start without going through levels or
    // tables.
    static void SetBase(CHero& hero, enumFightingLV2 eType, int32_t n) {
        hero.GetHeroInfo().m_cFightLV2.UpdateSingleData(eType, DataWeight::SingleUnion::FromInt(n), DataFlag_Base,
                                                        true);
    }
};

TEST_F(CHeroTest, NewUnitIsAWineHouseHeroOfLevelAndQualityOne) {
    CHero hero;
    EXPECT_EQ(hero.State(), eHS_WineHouse);
    EXPECT_EQ(hero.GetLevel(), 1);
    EXPECT_EQ(hero.GetQuality(), 1);
    EXPECT_EQ(hero.GetEquip(0), nullptr);
    hero.m_lOnlyID = 77;
    EXPECT_EQ(hero.OnlyID(), 77) << "the replay fields are the record's";
}

TEST_F(CHeroTest, LevelGrowthByQuality) {
    struct Case {
        int32_t level;
        int32_t attack;
        int32_t def;
        int32_t hpMax;
    };
    // Level 1 adds nothing. At quality 2 the ten levels up to 11 add 20 attack, 20 defence and 240
    // HP, which is 2, 2 and 24 a level.
    for (const Case& c : {Case{1, 0, 0, 0}, Case{11, 20, 20, 240}}) {
        CHero hero;
        hero.SetQuality(2);
        hero.SetLevel(c.level);
        hero.ApplyBaseData(0);
        EXPECT_EQ(Base(hero, eFightingLV2_Attack), c.attack) << c.level;
        EXPECT_EQ(Base(hero, eFightingLV2_Def), c.def) << c.level;
        EXPECT_EQ(Base(hero, eFightingLV2_HPMax), c.hpMax) << c.level;
    }
}

TEST_F(CHeroTest, StarFactorGrowsTheBaseAndZeroOrNoRowLeavesIt) {
    LoadStars();
    CHero hero;
    hero.SetQuality(2);
    hero.SetStarLevel(1);
    // The unit is still level 1, so level growth adds nothing and the star factor is the one thing
    // that can change 101. An odd number makes the cut visible: 151.5 becomes 151.
    SetBase(hero, eFightingLV2_Attack, 101);
    SetBase(hero, eFightingLV2_Def, 101);
    hero.ApplyBaseData(0);
    EXPECT_EQ(Base(hero, eFightingLV2_Attack), 151) << "trunc(1.5 x 101)";
    EXPECT_EQ(Base(hero, eFightingLV2_Def), 101) << "factor 0";

    CHero noRow;
    noRow.SetQuality(2);
    // The rows cover stars 1 and 3 of quality 2, so star 2 finds none.
    noRow.SetStarLevel(2);
    SetBase(noRow, eFightingLV2_Attack, 101);
    noRow.ApplyBaseData(0);
    EXPECT_EQ(Base(noRow, eFightingLV2_Attack), 101) << "no star row";
}

TEST_F(CHeroTest, OfTwoAdditionsForOneKindTheHigherIndexCounts) {
    // Both lines feed attack, one from GenGu and one from BiLi. They give 10 x 1 = 10 and 7 x 2 =
    // 14; the second replaces the first, so the result is 14 and not 24.
    LoadHeroXml(R"(<fightlv1><attr lv1="3" lv2="3" value="1"/><attr lv1="4" lv2="3" value="2"/></fightlv1>)");
    CHero hero;
    hero.SetBaseAttribute(eFightingLV1_GenGu, 10);
    hero.SetBaseAttribute(eFightingLV1_BiLi, 7);
    hero.Update();
    EXPECT_EQ(hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_Attack, DataFlag_auras), 14);
    EXPECT_EQ(hero.GetAttribute(eFightingLV2_Attack), 14);
}

TEST_F(CHeroTest, HpIsRefilledInTheNormalWorldAndOnlyClampedInAFight) {
    struct Case {
        eGameState state;
        int32_t hpBefore;
        int32_t hpAfter;
    };
    const Case cases[] = {
        {eGameState::eGame, 100, 500},
        {eGameState::eFight, 100, 100},
        {eGameState::eFight, 900, 500},
    };
    for (const Case& c : cases) {
        // The state must be switched before Update, which looks at it to choose between refilling
        // HP and limiting it to the maximum.
        GameMain::GetInstance().SwitchGameState(c.state);
        CHero hero;
        hero.State(eHS_Normal);
        // The maximum is 500 in all three cases: 100 is refilled to 500 in the normal world and
        // kept in a fight, and 900 is cut to 500.
        SetBase(hero, eFightingLV2_HPMax, 500);
        hero.HP(c.hpBefore);
        hero.Update();
        EXPECT_EQ(hero.HP(), c.hpAfter) << static_cast<int>(c.state) << " " << c.hpBefore;
        EXPECT_EQ(hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_HP, DataWeight::DataFlag_Max), c.hpAfter);
    }
}

TEST_F(CHeroTest, DeadUnitKeepsZeroHpOutsideTheWorldUnlessReset) {
    // In the fight state Update does not refill, so the dead unit stays at 0. CheckHP(true) fills
    // it to the maximum even there.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    CHero hero;
    SetBase(hero, eFightingLV2_HPMax, 300);
    hero.SetDie();
    EXPECT_EQ(hero.State(), eHS_Dead);
    hero.Update();
    EXPECT_EQ(hero.HP(), 0);
    hero.CheckHP(true);
    EXPECT_EQ(hero.HP(), 300);
}

TEST_F(CHeroTest, AddPointKeywords) {
    CHero hero;
    hero.SetAddPoint(5, 1, false);
    EXPECT_EQ(hero.GetAddPoint(), 5);
    EXPECT_EQ(hero.GetAddPointSum(), 5);
    // Captures from here on, so the two messages belong to the two faulty calls below.
    CapturedLog log;
    // A negative value is refused and the 5 points stay.
    hero.SetAddPoint(-1, 0, false);
    EXPECT_TRUE(log.Contains("Error:SetAddPoint < 0"));
    EXPECT_EQ(hero.GetAddPoint(), 5);
    // Taking 9 from 5 is logged too, but this call still changes the points: they end at 0, not at
    // -4.
    hero.SetAddPoint(9, 2, false);
    EXPECT_TRUE(log.Contains("Error:SetAddPoint GetAddPoint < nValue"));
    EXPECT_EQ(hero.GetAddPoint(), 0);
    // The points come back from the sum, which still remembers the 5 that were given.
    hero.ResetPoint();
    EXPECT_EQ(hero.GetAddPoint(), 5);
}

TEST_F(CHeroTest, CopyIsAFreshUnitWithTheSameRecord) {
    CHero hero;
    hero.OnlyID(31);
    hero.SetLevel(11);
    hero.SetQuality(2);
    // This list is the exception: the copy starts without it, while id and level carry over.
    hero.GetHeroInfo().m_lstFetterID = {4};
    auto copy = hero.ToCopy();
    EXPECT_EQ(copy->OnlyID(), 31);
    EXPECT_EQ(copy->GetLevel(), 11);
    EXPECT_TRUE(copy->GetHeroInfo().m_lstFetterID.empty());
    // The test never calls ApplyBaseData itself, so the 20 attack of level 11 at quality 2 shows
    // that ToCopy did.
    EXPECT_EQ(Base(*copy, eFightingLV2_Attack), 20) << "the copy's bases are applied";
}

TEST_F(CHeroTest, EffectiveValueTruncatesAndOutOfRangeGivesTheSmallestInt) {
    CHero hero;
    hero.SetAttribute(eFightingLV2_Speed, 1234);
    EXPECT_EQ(hero.GetAttribute(eFightingLV2_Speed), 1234);
    hero.SetAttribute(eFightingLV2_Attack, 2000000000);
    // The percentage lifts 2000000000 past 2147483647, the largest 32-bit int. The answer is then
    // the smallest int, so a caller sees a large negative number.
    hero.SetAttribute(eFightingLV2_AttackPer, 2000);
    EXPECT_EQ(hero.GetAttribute(eFightingLV2_Attack), std::numeric_limits<int32_t>::min());
}

// Each source of a unit's values lands in its own layer when the unit
// recomputes, and a second recompute gives the same values: every layer is
// emptied before it is filled again.
TEST_F(CHeroTest, EachSourceFillsItsOwnLayerAndARecomputeDoesNotAddItTwice) {
    LoadIntoRegistered<CHero_JingMaiTable>(TableText(13).Row({{CHero_JingMaiTable::eHer_ID, "1"},
                                                              {CHero_JingMaiTable::eHer_XueWeiPos, "11"},
                                                              {CHero_JingMaiTable::eHer_FightLv1, "3*5"}}));
    LoadIntoRegistered<CHero_XueWeiTable>(TableText(9).Row({{CHero_XueWeiTable::eHer_ID, "11"},
                                                            {CHero_XueWeiTable::eHer_JIngMainID, "1"},
                                                            {CHero_XueWeiTable::eHer_ActiveEffect, "3*7"}}));
    LoadRegistered<CGeniusProTable>(
        SparseTableText(CGeniusProTable::eGen_Rate + 1)
            .Row({{CGeniusProTable::eGen_ID, "5"}, {CGeniusProTable::eGen_FightLv2, "3*11"}}));
    LoadRegistered<CHeroStateTable>(
        SparseTableText(CHeroStateTable::eHer_AddPilingExpPer + 1)
            .Row({{CHeroStateTable::eHer_ID, "2"}, {CHeroStateTable::eHer_AddAttackPer, "13"}}));
    // The fate gives 10 attack and its level row scales it by 1.5, which makes the 15 expected
    // below.
    LoadIntoRegistered<CFateTable>(TableText(5).Row({{CFateTable::eFat_ID, "8"}, {CFateTable::eFat_Attr, "3*10"}}));
    LoadIntoRegistered<CFateLevelTable>(
        TableText(3).Row({{CFateLevelTable::eFat_Level, "1"}, {CFateLevelTable::eFat_Scale, "1.5"}}));
    struct Case {
        const char* source;
        std::function<void(CHero&)> give;
        bool bLevelOne;  // the source feeds the level-1 values
        int32_t layer;
        int32_t value;
    };
    const Case cases[] = {
        {"meridian",
         [](CHero& hero) {
             // A covered meridian gives its own level-1 value, 5 GenGu, so this case is read from
             // the level-1 data.
             auto jm = std::make_shared<CCharJingMai>();
             jm->m_nJingMaiID = 1;
             jm->m_bCover = true;
             hero.GetHeroInfo().m_lstJingMai.push_back(jm);
         },
         true, DataFlag_other, 5},
        {"acupoint",
         [](CHero& hero) {
             // Here the meridian is not marked as covered but stands at acupoint 11, whose effect
             // adds 7 to the level-2 attack.
             auto jm = std::make_shared<CCharJingMai>();
             jm->m_nJingMaiID = 1;
             jm->m_nXueWeiID = 11;
             hero.GetHeroInfo().m_lstJingMai.push_back(jm);
         },
         false, DataFlag_other, 7},
        {"equipment",
         [](CHero& hero) {
             // The 9 attack is a base property of the item itself, so this case loads no table row
             // for it.
             auto sword = OwnedItem(2001, 1, 1, 60);
             auto pro = std::make_unique<CItemProperty>();
             pro->SetPro(eFightingLV2_Attack, 9, 0);
             sword->AddBasePro(std::move(pro));
             hero.SetEquip(eWeaponItemPart, sword);
         },
         false, DataFlag_item, 9},
        {"genius",
         [](CHero& hero) { hero.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(5, false)); },
         false, DataFlag_auras, 11},
        {"state level", [](CHero& hero) { hero.SetStateLevel(2); }, false, DataFlag_auras, 13},
        {"fate",
         [](CHero& hero) {
             auto fate = std::make_shared<CFate>();
             fate->SetOnlyID(70);
             fate->SetFateID(8);
             fate->SetLevel(1);
             hero.GetHeroInfo().m_vecFate[0] = fate;
         },
         false, DataFlag_other, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new unit for each case keeps one source's values out of the next one's layer.
        CHero hero;
        hero.OnlyID(1);
        c.give(hero);
        // The second pass catches a layer that is filled without being emptied: the meridian's 5
        // would then read 10.
        for (int32_t pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            hero.Update();
            const int32_t held = c.bLevelOne ? hero.GetHeroInfo().m_cFightLV1.GetData(eFightingLV1_GenGu, c.layer)
                                             : hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_Attack, c.layer);
            EXPECT_EQ(held, c.value);
        }
    }
}

}  // namespace
}  // namespace tolvane::test
