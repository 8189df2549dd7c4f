/*
 * Checks the hero values that come from fetters, pills, geniuses and fates. Each test loads the
 * few table rows it needs, fills the hero's info lists by hand and calls one calculation, then
 * reads a single layer or a returned map. Fetter conditions look at the roster of fighting heroes,
 * so a test that needs one adds it through Fighting. Tables and roster are process-wide, which is
 * why the fixture resets the state before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/CsvManager.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CQualityTable.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"

namespace tolvane::test {

// Declared outside the unnamed namespace on purpose: inside it, the declaration would name a
// different function with internal linkage.
const CItemPair* TestItemPair(int32_t nItemID);

namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_item;

// Works without a main role, unlike tests built on the game fixture; a reset process and
// registered tables are enough here.
class CHeroExtraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // Registration follows the reset because the loaders below fill tables that are already
        // registered.
        AllTableDefines::RegisteAllTables();
    }
    void TearDown() override { ResetProcessState(); }

    template <class T>
    static void Load(const TableText& text) {
        test::LoadIntoRegistered<T>(text);
    }

    // A fighting unit of that hero id in the roster.
    static void Fighting(int32_t heroID, int64_t onlyID) {
        // The record takes the unique id first and the hero id second, the reverse of this
        // helper's own parameters.
        test::AddServerHero(test::HeroRecord(onlyID, heroID, eHS_Fight));
    }

    // Loads the item table through its base interface by table id, so no cast to a concrete type
    // is needed.
    static void LoadItems(const TableText& text) {
        auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }

    // Reads one layer rather than the total, so a test sees exactly what the auras or the item
    // layer received.
    static int32_t Lv2(CHero& hero, enumFightingLV2 eType, int32_t layer) {
        return hero.GetHeroInfo().m_cFightLV2.GetData(eType, layer);
    }
};

// Fetters are applied in list order, and the first one whose heroes are not all fighting ends the
// run with false. What was written before that point stays.
TEST_F(CHeroExtraTest, AFailingFetterStopsTheWholeOperation) {
    // Fetter 1 needs heroes 10 and 11 (only 10 fights), fetter 2 needs 10
    // alone, fetter 3 has no heroes.
    Load<CFettersProTable>(TableText(11)
                               .Row({{0, "1"}, {4, "3*50"}, {8, "10|11"}})
                               .Row({{0, "2"}, {4, "3*7"}, {5, "22*5"}, {8, "10"}})
                               .Row({{0, "3"}, {4, "3*9"}}));
    Fighting(10, 501);

    struct Case {
        std::vector<int32_t> fetters;
        bool written;
        int32_t attack;
    };
    // The last case shows that nothing is rolled back: fetter 2 writes 7, fetter 1 then fails, and
    // the result is false with 7 still in the layer.
    const Case cases[] = {
        {{2}, true, 7},        {{1, 2}, false, 0},  // the first fails: neither applies
        {{3, 2}, false, 0},                         // an empty hero list never holds
        {{99, 2}, true, 7},                         // a fetter without a row is skipped
        {{2, 1, 2}, false, 7},
    };
    for (const Case& c : cases) {
        // A fresh hero per case keeps an earlier case's attack value out of the layer.
        CHero hero;
        hero.GetHeroInfo().m_lstFetterID = c.fetters;
        EXPECT_EQ(hero.ApplyFetterLv2(), c.written) << c.fetters.size();
        EXPECT_EQ(Lv2(hero, eFightingLV2_Attack, DataFlag_auras), c.attack) << c.fetters.front();
    }
}

// Pill effects are written as level, kind and gain, so "1*3*10" adds 10 to level-1 kind 3 per pill
// taken. The counts come from the hero's own lists.
TEST_F(CHeroExtraTest, PillLayers) {
    // Pills 4001 and 4002 both raise level-1 kind 3; pill 4003 raises HP max.
    LoadItems(TableText(49)
                  .Row({{0, "4001"}, {4, "DanYao"}, {32, "1*3*10"}})
                  .Row({{0, "4002"}, {4, "DanYao"}, {32, "1*3*4"}})
                  .Row({{0, "4003"}, {4, "DanYao"}, {32, "2*1*25"}}));
    CHero hero;
    // Makes one list entry, with the pill's item id as key and the number taken as value.
    auto pill = [](int32_t id, int32_t count) {
        SAttrData k;
        SAttrData v;
        k.SetData(id);
        v.SetData(count);
        return std::make_pair(k, v);
    };
    hero.GetHeroInfo().m_dicDanYaoProLv1 = {pill(4001, 2), pill(4002, 3)};
    hero.GetHeroInfo().m_dicDanYaoProLv2 = {pill(4003, 2)};
    hero.ApplyDanYaoProLv1();
    // Pill 4001 gives 2 x 10 = 20, then 4002 gives 3 x 4 = 12 and overwrites it, so the layer
    // holds 12 and not 32.
    EXPECT_EQ(hero.GetHeroInfo().m_cFightLV1.GetData(eFightingLV1_GenGu, DataFlag_item), 12)
        << "the last pill kind's count x gain, not the sum";
    // The use count, in contrast, is added up over the pills of that kind: 2 + 3.
    EXPECT_EQ(hero.GetDanYaoUseCountByType(3), 5);
    EXPECT_TRUE(hero.ApplyDanYaoProLv2());
    EXPECT_EQ(Lv2(hero, eFightingLV2_HPMax, DataFlag_item), 50);
    // A gain in maximum HP, here 2 x 25, is written to current HP as well.
    EXPECT_EQ(Lv2(hero, eFightingLV2_HP, DataFlag_item), 50);
}

// The quality row sets how many of a pill may be counted. With the third argument false the count
// is added to, with true it is replaced.
TEST_F(CHeroExtraTest, PillCountsStayUnderTheQualityLimit) {
    Load<CQualityTable>(TableText(10).Row({{0, "1"}, {8, "0"}}).Row({{0, "2"}, {8, "5"}}));
    LoadItems(TableText(49).Row({{0, "4001"}, {4, "DanYao"}, {32, "1*3*10"}}).Row({{0, "9"}, {4, "Prop"}}));
    const CItemPair* pill = TestItemPair(4001);
    const CItemPair* notPill = TestItemPair(9);
    ASSERT_NE(pill, nullptr);
    ASSERT_NE(notPill, nullptr);
    CHero hero;
    hero.SetQuality(1);
    hero.AddDanYaoCount(pill, 3, false);
    EXPECT_EQ(hero.GetDanYaoUseCount(pill), 0) << "a limit of 0 stores 0";
    hero.SetQuality(2);
    hero.AddDanYaoCount(pill, 4, false);
    hero.AddDanYaoCount(pill, 4, false);
    // 4 + 4 would be 8, and the limit of quality 2 cuts it to 5.
    EXPECT_EQ(hero.GetDanYaoUseCount(pill), 5);
    hero.AddDanYaoCount(pill, 2, true);
    EXPECT_EQ(hero.GetDanYaoUseCount(pill), 2);
    hero.AddDanYaoCount(notPill, 2, true);
    // An item of another type than a pill is ignored, even when the count is to be replaced.
    EXPECT_EQ(hero.GetDanYaoUseCount(notPill), 0);
}

// Experience rates are summed per type and given in thousandths: 150 + 250 makes 0.4 for type 4,
// and the entry for type 5 stays out.
TEST_F(CHeroExtraTest, GeniusSums) {
    // 1 and 2: skill experience 150 and 250 under type 4; 3: a negative view
    // range; 4: a view range of 6.
    Load<CGeniusProTable>(TableText(28)
                              .Row({{0, "1"}, {13, "4*150"}})
                              .Row({{0, "2"}, {13, "4*250|5*9"}})
                              .Row({{0, "3"}, {16, "-8"}})
                              .Row({{0, "4"}, {16, "6"}}));
    CHero hero;
    // Id 0 and id 77 have no row. Neither disturbs the sums, but the count treats them
    // differently: 77 is counted and 0 is not, which gives 5 out of six entries.
    for (int32_t id : {1, 2, 3, 4, 0, 77})
        hero.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(id, false));
    EXPECT_FLOAT_EQ(hero.GetGeniusSkilExpPer(4), 0.4f);
    EXPECT_EQ(hero.GetGeniusViewRange(), 6) << "a negative view range adds nothing";
    EXPECT_EQ(hero.GetGeniusCount(), 5);
}

// Genius 2 needs hero 11 and ends the walk, so status 303 is missing although the condition of
// genius 3 holds. The status already collected from genius 1 is kept.
TEST_F(CHeroExtraTest, GeniusStatusStopsAtTheFirstFailingFetter) {
    Load<CGeniusProTable>(TableText(28)
                              .Row({{0, "1"}, {9, "301"}, {26, "10"}})
                              .Row({{0, "2"}, {9, "302"}, {26, "10|11"}})
                              .Row({{0, "3"}, {9, "303"}, {26, "10"}}));
    Fighting(10, 501);
    CHero hero;
    for (int32_t id : {1, 2, 3}) hero.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(id, false));
    EXPECT_EQ(hero.GetGeniusStatus(), (std::vector<int32_t>{301}));
}

// A missing map and an empty one mean different things here: no value when a fetter fails, an
// empty map when there is nothing to sum.
TEST_F(CHeroExtraTest, SexAndRaceRatesSumPerKeyAndAFailingFetterGivesNone) {
    // 1 and 2 bind hero 10 (fighting); 3 binds hero 11 (not fighting).
    Load<CGeniusProTable>(TableText(28)
                              .Row({{0, "1"}, {10, "1*100|2*50"}, {15, "7*300"}, {26, "10"}})
                              .Row({{0, "2"}, {10, "1*25"}, {26, "10"}})
                              .Row({{0, "3"}, {10, "2*999"}, {26, "11"}}));
    Fighting(10, 501);
    CHero hero;
    for (int32_t id : {1, 2}) hero.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(id, false));
    const auto sex = hero.GetGeniusSexDamPer();
    ASSERT_TRUE(sex.has_value());
    EXPECT_EQ(sex->Count(), 2);
    // Key 1 occurs in two rows: 100 + 25 = 125 thousandths.
    EXPECT_FLOAT_EQ(*sex->Find(1), 0.125f);
    EXPECT_FLOAT_EQ(*sex->Find(2), 0.05f);
    const auto race = hero.GetGeniusRaceDamPer();
    ASSERT_TRUE(race.has_value());
    EXPECT_FLOAT_EQ(*race->Find(7), 0.3f);

    hero.GetHeroInfo().m_lstGeniusID.push_back(std::make_shared<CGeniusInfo>(3, false));
    EXPECT_FALSE(hero.GetGeniusSexDamPer().has_value()) << "hero 11 is not fighting";
    // Genius 3 has no race rate at all, yet its failed fetter also takes away the race map that
    // existed before.
    EXPECT_FALSE(hero.GetGeniusRaceDamPer().has_value());
    EXPECT_EQ(CHero().GetGeniusSexDamPer()->Count(), 0) << "no geniuses: an empty map";
}

// Slots run from 0 to 5, so index 6 is refused on writing and gives null on reading.
TEST_F(CHeroExtraTest, FateQueries) {
    CHero hero;
    S_Fate fate;
    fate.nOnlyID = 88;
    fate.nFateID = 5;
    fate.nLevel = 2;
    EXPECT_TRUE(hero.SetFate(3, &fate, false));
    EXPECT_FALSE(hero.SetFate(6, &fate, false));
    EXPECT_FALSE(hero.SetFate(0, nullptr, false));
    EXPECT_EQ(hero.GetFateIndexByOnlyID(88), 3);
    // Five slots are still empty at this point, and asking for id 0 must not match one of them.
    EXPECT_EQ(hero.GetFateIndexByOnlyID(0), -1);
    EXPECT_EQ(hero.GetActFateList().size(), 1u);
    EXPECT_EQ(hero.GetFateByIndex(6), nullptr);
    EXPECT_EQ(hero.GetFateByType(0), nullptr);
}

}  // namespace
}  // namespace tolvane::test
