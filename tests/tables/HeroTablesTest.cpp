/*
 * Loads the hero-side tables from short texts built in memory and checks three things: how cells
 * are parsed, what the lookups answer and which values ClearData resets. A test lists only the
 * cells it needs as pairs of column index and text, hands the bytes to Load, then reads the rows
 * back through the table. Rows that ask another table for data, such as qualities or display
 * strings, need that table loaded with LoadRegistered first. Scripted random draws and the
 * old-name switch are process-wide, so each test starts and ends with a reset. A load that returns
 * false is still inspected, because the rows read so far remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CQualityTable.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/SparseTableText.h"

namespace tolvane {
namespace {

using test::SparseTableText;
using H = CHeroTable;

// Several tests change state that outlives their local tables: the random source, the registered
// tables and the old-name flag. Resetting on both sides keeps a test independent of what ran
// before it and leaves nothing behind for the next one.
class HeroTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- comprehension and aptitude --------------------------------------------

TEST_F(HeroTablesTest, ComprehensionMinimaByQualityWhateverTheFileOrder) {
    SparseTableText text(5);
    // The row with 10 comes before the row with 5, both of quality 2. A minimum that simply took
    // the first row of the quality would answer 10 here instead of 5.
    text.Row({{0, "10"}, {3, "2"}, {4, "301*5"}}).Row({{0, "5"}, {3, "2"}, {4, "301"}}).Row({{0, "20"}, {3, "3"}});
    CHero_WuXingTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero_WuXing"));
    EXPECT_EQ(table.GetMinWuXingValueByQuality(2), 5);
    EXPECT_EQ(table.GetMinWuXingValueByQuality(3), 20);
    // No row has quality 4, and 0 stands for that. The maximum on the next line spans all
    // qualities: 10, 5 and 20 give 20.
    EXPECT_EQ(table.GetMinWuXingValueByQuality(4), 0);
    EXPECT_EQ(table.m_nMaxWuXingValue, 20);
    EXPECT_EQ(table.GetHero_WuXingPair(10)->m_nMaterialID, 301);
    EXPECT_EQ(table.GetHero_WuXingPair(10)->m_nMaterialCnt, 5);
    EXPECT_EQ(table.GetHero_WuXingPair(5)->m_nMaterialID, 0);  // one part: no pair
    EXPECT_EQ(table.GetHero_WuXingPair(5)->m_nMaterialCnt, 0);

    // Cleared, the table starts again from a fresh table's values.
    table.ClearData();
    // The cleared maximum is 1 while a missing minimum is 0, so the two start values differ and
    // must not be merged into one reset.
    EXPECT_EQ(table.m_nMaxWuXingValue, 1);
    EXPECT_EQ(table.GetMinWuXingValueByQuality(2), 0);
    EXPECT_EQ(table.GetHero_WuXingPair(10), nullptr);
}

TEST_F(HeroTablesTest, AMaterialPairThatIsNoNumberEndsTheComprehensionLoad) {
    SparseTableText text(5);
    text.Row({{0, "10"}, {3, "2"}}).Row({{0, "11"}, {3, "2"}, {4, "301*x"}}).Row({{0, "12"}, {3, "2"}});
    CHero_WuXingTable table;
    test::CapturedLog log;
    EXPECT_FALSE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero_WuXing"));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    // The row of 11 is already in the list when its cell 301*x fails, and reading stops there, so
    // 12 is never reached. After a false result a caller holds a partly filled table, not an empty
    // one.
    ASSERT_EQ(table.GetList().size(), 2u);  // the failing row stays
    EXPECT_NE(table.GetHero_WuXingPair(11), nullptr);
    EXPECT_EQ(table.GetHero_WuXingPair(12), nullptr);
}

TEST_F(HeroTablesTest, AptitudeRangesAreInclusiveAndTheEarlierRowWins) {
    // A text without rows is a valid load. It shows the start values: 0 for the largest value and
    // 1 for the largest count.
    CHero_ZiZhiTable empty;
    ASSERT_TRUE(empty.Load(SparseTableText(15).Bytes(), TextEncoding::UTF8, "csv/Hero_ZiZhi"));
    EXPECT_EQ(empty.m_nMaxZiZhiValue, 0);
    EXPECT_EQ(empty.m_nMaxZiZhiCount, 1);

    SparseTableText text(15);
    // Columns 2 and 3 are the two ends of the range and column 6 is the count. The third range,
    // 150 to 180, lies wholly inside the second, 100 to 199, to test which row wins.
    text.Row({{0, "1"}, {2, "0"}, {3, "99"}, {6, "2"}})
        .Row({{0, "2"}, {2, "100"}, {3, "199"}, {6, "2"}})
        .Row({{0, "3"}, {2, "150"}, {3, "180"}, {6, "3"}});
    CHero_ZiZhiTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero_ZiZhi"));
    const struct {
        int32_t value;
        int32_t id;  // 0: none
    } cases[] = {{99, 1}, {100, 2}, {160, 2}, {199, 2}, {200, 0}, {-1, 0}, {0, 1}};
    // 99 and 199 belong to the rows they close, and 100 opens the second. 160 fits both the second
    // and the third row and goes to the second. 200 and -1 lie outside all three ranges and give a
    // null pair.
    for (const auto& c : cases) {
        const CHero_ZiZhiPair* pair = table.GetHero_ZiZhiPairByValue(c.value);
        EXPECT_EQ(pair ? pair->m_nID : 0, c.id) << c.value;
    }
    // Rows 1 and 2 both have the count 2, and again the earlier one answers.
    EXPECT_EQ(table.GetHero_ZiZhiPairByCount(2)->m_nID, 1);
    EXPECT_EQ(table.GetHero_ZiZhiPairByCount(-1), nullptr);
    EXPECT_EQ(table.m_nMaxZiZhiValue, 199);
    EXPECT_EQ(table.m_nMaxZiZhiCount, 3);
    table.ClearData();
    EXPECT_EQ(table.m_nMaxZiZhiValue, 0);
    EXPECT_EQ(table.m_nMaxZiZhiCount, 1);
}

// ---- hero table ------------------------------------------------------------

TEST_F(HeroTablesTest, RandHeroWalksTheWeightsOfTheAskedPayment) {
    SparseTableText text(48);
    // The money weights are 5, 0, 5 with the sum 10, and the silver weights 0, 3, 0 with the sum
    // 3. A hero with weight 0 can't be drawn for that payment.
    text.Row({{H::eHer_ID, "1"}, {H::eHer_MoneyRate, "5"}, {H::eHer_SilverRate, "0"}})
        .Row({{H::eHer_ID, "2"}, {H::eHer_MoneyRate, "0"}, {H::eHer_SilverRate, "3"}})
        .Row({{H::eHer_ID, "3"}, {H::eHer_MoneyRate, "5"}, {H::eHer_SilverRate, "0"}});
    CHeroTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero"));
    EXPECT_EQ(table.m_nMoneySumRate, 10);
    EXPECT_EQ(table.m_nSliverSumRate, 3);
    auto script = std::make_shared<test::ScriptedRandom>();
    // One draw per call, in this order. With money, 4 is below 5 and gives hero 1; 5 is past hero
    // 1, finds no width at hero 2 and gives hero 3; 9 is the last value of hero 3. With silver, 0
    // and 2 both fall within hero 2's width of 3.
    script->ints = {4, 5, 9, 0, 2};
    platform::SetRandomSource(script);
    EXPECT_EQ(table.RandHero(true, false)->m_nID, 1);
    EXPECT_EQ(table.RandHero(true, false)->m_nID, 3);
    EXPECT_EQ(table.RandHero(false, false)->m_nID, 3);  // bMoney is not read
    EXPECT_EQ(table.RandHero(false, true)->m_nID, 2);   // the silver weights
    EXPECT_EQ(table.RandHero(true, true)->m_nID, 2);
    EXPECT_TRUE(script->ints.empty());

    CHeroTable none;
    // Without weight cells both sums stay 0, so there is nothing to draw from. Callers have to
    // expect null even from a table that loaded well and has rows.
    ASSERT_TRUE(none.Load(SparseTableText(48).Row({{0, "1"}}).Bytes(), TextEncoding::UTF8, "csv/Hero"));
    EXPECT_EQ(none.RandHero(true, false), nullptr);  // no draw at all
}

TEST_F(HeroTablesTest, CompoundCellsOfAHeroRow) {
    SparseTableText text(48);
    text.Row({{H::eHer_ID, "3"},
              {H::eHer_IconFile, "a*b"},
              {H::eHer_DefineSkill, "11|12"},
              {H::eHer_WuXinRate, "150*300"},
              {H::eHer_InitFightLv1, "10*20|15||30"},
              {H::eHer_HPMax, "800*1000"},
              {H::eHer_Attack, "90"},
              {H::eHer_Def, "1*2*3"},
              {H::eHer_SpeWeaponAddPro, "3*10|3*5|4*2"},
              {H::eHer_JingMai, "7"},
              {H::eHer_ExpertWeapon, "4|2"},
              {H::eHer_ExpertSkill, "21"},
              {H::eHer_Fetters, "101*1|102"}})
        .Row({{H::eHer_ID, "6"}, {H::eHer_IconFile, "a"}, {H::eHer_IsBattle, "true"}})
        .Row({{H::eHer_ID, "7"}, {H::eHer_IconFile, "a*b*c"}})
        .Row({{H::eHer_ID, "9"}});
    CHeroTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero"));
    // This refers to the table's own row, as the address comparison with GetHeroList below shows,
    // so it is not read again once ClearData has run.
    const CHeroPair& hero = *table.GetHeroPair(3);
    EXPECT_EQ(hero.m_strSmallIconName, "a");
    EXPECT_EQ(hero.m_strBigIconName, "b");
    EXPECT_EQ(hero.m_lstDefineSkill, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(hero.m_sWuXin, (SAttrProInfo{150, 300}));

    // Key 3 occurs twice in 3*10|3*5|4*2 and its bonuses are added: 10 + 5 = 15. The count is
    // therefore 2, not 3.
    ASSERT_EQ(hero.m_dicSpeWeaponPro.Count(), 2);
    EXPECT_EQ(hero.m_dicSpeWeaponPro.Get(3), 15);
    EXPECT_EQ(hero.m_dicSpeWeaponPro.Get(4), 2);

    // The key is the position of the piece plus 3. In 10*20|15||30 the first piece goes to key 3,
    // a single 15 fills both ends under key 4, the empty piece takes key 5 as 0 to 0, and 30 lands
    // on key 6. Dropping the empty piece would move 30 to the wrong key.
    ASSERT_EQ(hero.m_dicFightLv1.Count(), 4);
    EXPECT_EQ(hero.m_dicFightLv1.Get(3), (SAttrProInfo{10, 20}));
    EXPECT_EQ(hero.m_dicFightLv1.Get(4), (SAttrProInfo{15, 15}));
    EXPECT_EQ(hero.m_dicFightLv1.Get(5), (SAttrProInfo{0, 0}));
    EXPECT_EQ(hero.m_dicFightLv1.Get(6), (SAttrProInfo{30, 30}));

    // Every range column is there, an empty one as 0 ... 0.
    EXPECT_EQ(hero.m_dicAttrPro.Count(), 9);
    // Ends that differ, here 800 and 1000, are shown as question marks, while equal ends show the
    // number. Key 2 also gives question marks although IsSameAttr(2) is true, so the text can't be
    // used to tell whether the ends match.
    EXPECT_EQ(hero.GetAttrString(1), "???");
    EXPECT_EQ(hero.GetAttrString(3), "90");
    EXPECT_EQ(hero.GetAttrString(4), "0");  // three fields leave the range as made
    EXPECT_EQ(hero.GetAttrString(2), "???");
    EXPECT_TRUE(hero.IsSameAttr(2));
    EXPECT_FALSE(hero.IsSameAttr(1));

    // The piece 102 has no second number and is skipped without ending the load, so one entry
    // remains of 101*1|102.
    ASSERT_EQ(hero.m_lstFetters.size(), 1u);
    EXPECT_EQ(hero.m_lstFetters[0], (SAttrProInfo{101, 1}));
    EXPECT_EQ(hero.m_lstJingMai, (std::vector<int32_t>{7}));
    EXPECT_TRUE(hero.IsExpertWeaponType(2));
    EXPECT_FALSE(hero.IsExpertWeaponType(3));
    EXPECT_EQ(hero.GetExpertSkillByIndex(0), 21);
    // An index outside the list, negative or past the end, gives 0 rather than failing, so a
    // caller can read 0 as no skill.
    EXPECT_EQ(hero.GetExpertSkillByIndex(1), 0);
    EXPECT_EQ(hero.GetExpertSkillByIndex(-1), 0);
    EXPECT_EQ(hero.GetDefineSkillByIndex(1), 12);
    EXPECT_EQ(hero.GetDefineSkillByIndex(2), 0);
    EXPECT_EQ(hero.GetSpeSkillJiaCheng(1), 0.0f);

    // The icon cell counts only with exactly two parts. Both a and a*b*c leave the two names
    // empty, so neither name is ever set alone in these cases.
    for (int32_t id : {6, 7}) {
        EXPECT_TRUE(table.GetHeroPair(id)->m_strSmallIconName.empty()) << id;
        EXPECT_TRUE(table.GetHeroPair(id)->m_strBigIconName.empty()) << id;
    }
    // The first hero of id 6 or more that is not for battle only.
    EXPECT_EQ(table.m_nStateLvUpHeroID, 7);
    EXPECT_TRUE(table.IsStateHero(7));
    EXPECT_FALSE(table.IsStateHero(9));
    EXPECT_FALSE(table.IsStateHero(0));
    ASSERT_EQ(table.GetHeroList().size(), 4u);
    // The hero list points at the same row objects that GetHeroPair returns, in the order of the
    // text.
    EXPECT_EQ(table.GetHeroList()[0], &hero);
    EXPECT_EQ(table.GetHeroSpeSkillInfo(5, true, false), "");

    // Clearing takes the rows, the hero-unit list and the weight sums; the
    // state hero and the special-skill bonuses stay for the next load.
    table.m_dicSpeSkillHero.Add(21, {});
    const int32_t bonuses = table.m_dicSpeSkillHero.Count();
    table.ClearData();
    EXPECT_TRUE(table.GetHeroList().empty());
    EXPECT_EQ(table.m_nStateLvUpHeroID, 7);
    EXPECT_EQ(table.m_dicSpeSkillHero.Count(), bonuses);
    EXPECT_EQ(table.m_nMoneySumRate, 0);
    EXPECT_EQ(table.m_nSliverSumRate, 0);
    EXPECT_EQ(table.GetHeroPair(3), nullptr);
}

TEST_F(HeroTablesTest, ComprehensionTextsAndQualities) {
    SparseTableText wuxing(5);
    wuxing.Row({{0, "150"}, {3, "2"}}).Row({{0, "300"}, {3, "4"}});
    // GetQuality and GetMinQuality take no table argument, so the comprehension rows have to be in
    // the registered table before a hero is asked. A local table would not be found.
    ASSERT_NE(test::LoadRegistered<CHero_WuXingTable>(wuxing), nullptr);

    SparseTableText text(48);
    text.Row({{H::eHer_ID, "1"}, {H::eHer_WuXinRate, "150"}})
        .Row({{H::eHer_ID, "2"}, {H::eHer_WuXinRate, "200"}})
        .Row({{H::eHer_ID, "3"}, {H::eHer_WuXinRate, "150*300"}})
        .Row({{H::eHer_ID, "4"}});
    CHeroTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Hero"));
    const struct {
        int32_t id;
        const char* wuXing;
        float rand;
        const char* minWuXing;
        int32_t quality;
        int32_t minQuality;
    } cases[] = {
        {1, "1.5", 1.5f, "1.5", 2, 2},
        {2, "2", 2.0f, "2", 1, 1},  // no comprehension row of 200
        {3, "???", 1.5f, "1.5", 4, 2},
        {4, "0", 0.0f, "1.0", 1, 1},
    };
    for (const auto& c : cases) {
        const CHeroPair& hero = *table.GetHeroPair(c.id);
        EXPECT_EQ(hero.GetWuXing(), c.wuXing) << c.id;
        EXPECT_EQ(hero.RandWuXing(), c.rand) << c.id;
        EXPECT_EQ(hero.GetMinWuXing(), c.minWuXing) << c.id;
        EXPECT_EQ(hero.GetQuality(), c.quality) << c.id;
        EXPECT_EQ(hero.GetMinQuality(), c.minQuality) << c.id;
    }
}

TEST_F(HeroTablesTest, TheSecondNameShowsWhileOldNamesAreShown) {
    CHeroTable table;
    ASSERT_TRUE(
        table.Load(SparseTableText(48).Row({{0, "1"}, {1, "新"}, {2, "旧"}}).Bytes(), TextEncoding::UTF8, "csv/Hero"));
    EXPECT_EQ(table.GetHeroPair(1)->GetHeroName(), "新");
    // The flag is read when the name is asked for, not while loading: the same row answers with
    // the other name at once.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_EQ(table.GetHeroPair(1)->GetHeroName(), "旧");
}

TEST_F(HeroTablesTest, BadListsEndTheHeroLoad) {
    // An empty piece in the middle, a piece that is no number and an empty piece at the end are
    // all refused. The failing row 2 stays in the list and row 3 is never read.
    for (const char* cell : {"1||2", "1|x", "1|"}) {
        CHeroTable table;
        test::CapturedLog log;
        EXPECT_FALSE(table.Load(
            SparseTableText(48).Row({{0, "1"}}).Row({{0, "2"}, {H::eHer_DefineSkill, cell}}).Row({{0, "3"}}).Bytes(),
            TextEncoding::UTF8, "csv/Hero"))
            << cell;
        EXPECT_EQ(table.GetList().size(), 2u) << cell;
        EXPECT_EQ(table.GetHeroPair(3), nullptr) << cell;
    }
    // An empty part inside a two-part range ends it too; an empty piece of
    // the special-weapon list is only skipped.
    CHeroTable range;
    // Compare 1*2*3 in the test of compound cells: a wrong number of parts is passed over and the
    // range stays 0 to 0, but two parts of which one is no number end the load.
    EXPECT_FALSE(range.Load(SparseTableText(48).Row({{0, "1"}, {H::eHer_Attack, "10*"}}).Bytes(), TextEncoding::UTF8,
                            "csv/Hero"));
    CHeroTable skipped;
    ASSERT_TRUE(skipped.Load(SparseTableText(48).Row({{0, "1"}, {H::eHer_SpeWeaponAddPro, "3*1||4"}}).Bytes(),
                             TextEncoding::UTF8, "csv/Hero"));
    // Of 3*1||4 only the first piece counts: the second is empty and the third has no bonus.
    EXPECT_EQ(skipped.GetHeroPair(1)->m_dicSpeWeaponPro.Count(), 1);
}

TEST_F(HeroTablesTest, SpecialSkillLinesNameEachHeroWithItsBonus) {
    SparseTableText strings(4);
    // Row 746 is the heading and row 747 the pattern of a line, with the hero name at {0} and the
    // bonus at {1}. They must be registered before the lines are built.
    strings.Row({{0, "746"}, {2, "专属："}}).Row({{0, "747"}, {2, "{0}+{1}%"}});
    ASSERT_NE(test::LoadRegistered<CStringTable>(strings), nullptr);
    CHeroTable table;
    ASSERT_TRUE(table.Load(SparseTableText(48).Row({{0, "1"}, {1, "林远"}}).Row({{0, "2"}, {1, "苏晴"}}).Bytes(),
                           TextEncoding::UTF8, "csv/Hero"));
    DictionaryView<int32_t, int32_t> bonuses;
    // Hero 2 is added before hero 1, and the lines come out in that order, so they follow the
    // dictionary and not the ids or the table rows.
    bonuses.Add(2, 15);
    bonuses.Add(1, 10);
    EXPECT_EQ(table.GetHeroSpeSkillInfo_Custom(&bonuses, false), "专属：苏晴+15%\n             林远+10%");
    // The second argument decides only whether the last line also ends in a line feed.
    EXPECT_EQ(table.GetHeroSpeSkillInfo_Custom(&bonuses, true), "专属：苏晴+15%\n             林远+10%\n");
    bonuses.Add(9, 5);  // no such hero: left out, and the last line keeps its line feed
    EXPECT_EQ(table.GetHeroSpeSkillInfo_Custom(&bonuses, false), "专属：苏晴+15%\n             林远+10%\n");
    EXPECT_EQ(table.GetHeroSpeSkillInfo_Custom(nullptr, true), "");
}

// ---- level, star, state and quality ----------------------------------------

TEST_F(HeroTablesTest, StarLookupsByQualityAndStar) {
    SparseTableText text(9);
    text.Row({{0, "1"}, {1, "3"}, {2, "1"}, {5, "4"}})
        .Row({{0, "4"}, {1, "3"}, {2, "1"}, {5, "9"}})
        .Row({{0, "2"}, {1, "3"}, {2, "3"}, {5, "5"}})
        .Row({{0, "3"}, {1, "3"}, {2, "2"}, {5, "6"}});
    CExp_HeroStarTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Exp_HeroStar"));
    // Star 3 stands in an earlier row than star 2, and the answer is still 2. The method returns
    // the highest star only if the rows of a quality are listed in rising order.
    EXPECT_EQ(table.GetStarMax(3), 2);  // the last row of the quality
    EXPECT_EQ(table.GetStarMax(4), 0);
    EXPECT_EQ(table.GetExp_HeroStarPair(3, 1)->m_nIndex, 1);  // the first of two
    // Two rows match quality 3 and star 1, with the limits 4 and 9, and the first gives 4. When
    // the star or the quality has no row the limit is 7, whereas the pair lookup gives null.
    EXPECT_EQ(table.GetQualityLimit(3, 1), 4);
    EXPECT_EQ(table.GetQualityLimit(3, 7), 7);
    EXPECT_EQ(table.GetQualityLimit(8, 1), 7);
    EXPECT_EQ(table.GetExp_HeroStarPair(8, 1), nullptr);
}

TEST_F(HeroTablesTest, StateMaterialsAndMaxima) {
    SparseTableText text(12);
    // Columns 4 and 5 each hold one material. An empty one adds no entry, so the list of state 2
    // has a single element.
    text.Row({{0, "2"}, {4, "2*1"}, {6, "3"}}).Row({{0, "5"}, {4, "1*1"}, {5, "2*2"}});
    CHeroStateTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/HeroState"));
    EXPECT_EQ(table.GetHeroStatePair(2)->m_lstMaterial, (std::vector<CHeroStateMaterial>{{2, 1}}));
    EXPECT_EQ(table.GetHeroStatePair(5)->m_lstMaterial, (std::vector<CHeroStateMaterial>{{1, 1}, {2, 2}}));
    EXPECT_EQ(table.GetMaxStateLevel(), 5);
    table.ClearData();
    EXPECT_EQ(table.GetMaxStateLevel(), 1);

    CHeroStateTable low;
    // States 0 and -3 are both below the start value 1, so the maximum never drops under it.
    ASSERT_TRUE(low.Load(SparseTableText(12).Row({{0, "0"}}).Row({{0, "-3"}}).Bytes(), TextEncoding::UTF8, "s"));
    EXPECT_EQ(low.m_nMaxState, 1);
    CHeroStateTable bad;
    EXPECT_FALSE(bad.Load(SparseTableText(12).Row({{0, "1"}, {4, "2*x"}}).Bytes(), TextEncoding::UTF8, "s"));

    SparseTableText qualities(16);
    // Quality q gets the count 10 * q, so quality 3 must answer 30. A quality without a row
    // answers 0.
    for (int32_t q = 1; q <= 7; ++q) qualities.Row({{0, std::to_string(q)}, {8, std::to_string(10 * q)}});
    CQualityTable quality;
    ASSERT_TRUE(quality.Load(qualities.Bytes(), TextEncoding::UTF8, "csv/Quality"));
    EXPECT_EQ(quality.m_nMaxQuality, 7);
    EXPECT_EQ(quality.GetMaxCount(3), 30);
    EXPECT_EQ(quality.GetMaxCount(9), 0);
    quality.ClearData();
    EXPECT_EQ(quality.m_nMaxQuality, 1);

    CExp_HeroTable levels;
    // 5000000000 is above 2147483647, the largest 32-bit value, so this fails if the needed
    // experience is ever parsed or stored in 32 bits.
    ASSERT_TRUE(levels.Load(SparseTableText(5).Row({{0, "4"}, {1, "5000000000"}, {3, "20"}}).Bytes(),
                            TextEncoding::UTF8, "csv/Exp_Hero"));
    EXPECT_EQ(levels.GetExp_HeroPair(4)->m_lNeedExp, 5000000000LL);
    EXPECT_EQ(levels.GetExp_HeroPair(4)->m_nMaxSkillLv, 20);
}

}  // namespace
}  // namespace tolvane
