/*
 * Exercises the tables for skill manuals, special attributes, reward boxes, breakthroughs,
 * statuses, passives, specific heroes and sounds. A test typically builds rows from column and
 * cell pairs with TableText, loads them into a fresh table, queries the parsed rows and, for
 * several tables, compares the text that SavedText writes. CapturedLog collects the messages
 * logged while it is in scope, so where it is declared decides which steps a log check covers.
 * Three outcomes for bad cells are kept apart: dropped silently, logged while the load goes on, or
 * logged with the load failing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "platform/ProcessState.h"
#include "tables/CSkillSecretTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSkillTenConBoxTable.h"
#include "tables/CSkillTuPoTable.h"
#include "tables/CSoundTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CSpecificHeroTable.h"
#include "tables/CStatusTable.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::SavedText;
using test::SparseTableText;
using test::TableText;
using Secret = CSkillSecretTable;

class SecretStatusSoundTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        // The strings are loaded after the reset, so each test begins with them set up in the
        // fresh state.
        CFightingLV2::LoadString();
    }
    void TearDown() override { platform::ResetProcessState(); }

    // The attribute captions the bonus texts show, in the registry.
    static void LoadCaptions() {
        SparseTableText strings(4);
        strings.Row({{0, "15"}, {1, "HPMax"}, {2, "气血上限"}}).Row({{0, "17"}, {1, "Att"}, {2, "攻击"}});
        // A failing ASSERT returns from this helper only. The calling test would carry on without
        // captions and fail at its text comparisons.
        ASSERT_NE(test::LoadRegistered<CStringTable>(strings), nullptr);
    }

    // Entries are copied in iteration order, so comparing the result checks the order of the
    // attributes as well as their values.
    static std::vector<std::pair<int32_t, int32_t>> Entries(const CSkillSecretPair::ProMap& pro) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& entry : pro) out.emplace_back(entry.Key, entry.Value);
        return out;
    }

    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
};

// ---- secret manuals --------------------------------------------------------

TEST_F(SecretStatusSoundTablesTest, BonusTextsShowTheNextLevelsGainInColour) {
    LoadCaptions();
    Secret table;
    ASSERT_TRUE(TableText(49)
                    .Row({{Secret::eSki_ID, "1"}, {Secret::eSki_HP, "100|200|300"}, {Secret::eSki_Attack, "10|20|30"}})
                    .LoadInto(table));
    // At level 2 the life bonus is 200 and the next level gives 300, hence the coloured +100. The
    // second argument asks for these gains. The third puts the bonuses on one line, parted by
    // three spaces in place of line breaks.
    const CSkillSecretPair& manual = *table.GetSkillSecretPair(1);
    EXPECT_EQ(manual.m_nMaxProValue, 3);
    EXPECT_EQ(manual.GetSecretProDesc(2, true, false), "气血上限 +200[0FFF28](+100)[-]\n攻击 +20[0FFF28](+10)[-]");
    EXPECT_EQ(manual.GetSecretProDesc(2, false, true), "气血上限 +200   攻击 +20");
    // Nothing learned yet: the first level's bonuses, without gains.
    EXPECT_EQ(manual.GetSecretProDesc(0, true, true), "气血上限 +100   攻击 +10");
    // The last level has no next one to gain.
    EXPECT_EQ(manual.GetSecretProDesc(3, true, false), "气血上限 +300\n攻击 +30");
    // Levels run from 0 to m_nMaxProValue, here 3. Outside that range the text is empty.
    EXPECT_EQ(manual.GetSecretProDesc(4, true, false), "");
    EXPECT_EQ(manual.GetSecretProDesc(-1, true, false), "");
    EXPECT_EQ(manual.GetSecretExtraProDesc(1, true, false), "");
}

TEST_F(SecretStatusSoundTablesTest, TheFirstListFixesTheLevelCountAndLaterOnesAreChecked) {
    struct Case {
        const char* name;
        const char* desc;
        const char* hp;
        const char* attack;
        int32_t levels;
        int32_t level;
        Pairs pro;
        std::vector<std::string> errors;
    };
    // The first filled list sets the level count: three descriptions give 3, an attack list alone
    // gives 2. An attack list of another length is logged and contributes nothing, yet the load
    // succeeds. A zero is not stored as a level, so with 0|100|200 level 1 reads 100.
    const Case cases[] = {
        {"descriptions and life", "a|b|c", "100|200|300", "", 3, 3, {{eFightingLV2_HPMax, 300}}, {}},
        {"past the last level", "a|b|c", "100|200|300", "", 3, 4, {}, {}},
        {"attack alone", "", "", "10|20", 2, 2, {{eFightingLV2_Attack, 20}}, {}},
        {"zero left out, life never reported", "a|b|c", "0|100|200", "", 3, 1, {{eFightingLV2_HPMax, 100}}, {}},
        {"short attack list", "a|b|c", "", "10|20", 3, 3, {}, {"SkillSecret.csv ID:1  Attack:10|20 Error!!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a clean state, a new table and a new log, so the errors compared below
        // belong to that case alone.
        platform::ResetProcessState();
        Secret table;
        test::CapturedLog log;
        ASSERT_TRUE(TableText(49)
                        .Row({{Secret::eSki_ID, "1"},
                              {Secret::eSki_Desc, c.desc},
                              {Secret::eSki_HP, c.hp},
                              {Secret::eSki_Attack, c.attack}})
                        .LoadInto(table));
        const CSkillSecretPair& manual = *table.GetSkillSecretPair(1);
        EXPECT_EQ(manual.m_nMaxProValue, c.levels);
        EXPECT_EQ(Entries(manual.GetSecretPro(c.level)), c.pro);
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
    }
}

TEST_F(SecretStatusSoundTablesTest, LevelQueriesAndTheCheckedSideLists) {
    Secret table;
    test::CapturedLog log;
    // The two descriptions set the level count to 2, against which the other main lists are
    // measured. The extra lists have a count of their own, set to 3 by the ExtraHit cell.
    ASSERT_TRUE(TableText(49)
                    .Row({{Secret::eSki_ID, "7"},
                          {Secret::eSki_Desc, "一|二"},
                          {Secret::eSki_Def, "5|9"},
                          {Secret::eSki_ExtraHit, "3|4|5"},
                          {Secret::eSki_ExtraCrit, "1"},
                          {Secret::eSki_Effect, "101|102"},
                          {Secret::eSki_NeedCount, "2|4"},
                          {Secret::eSki_AddWeiLi, "25|50"},
                          {Secret::eSki_DecSpeed, "10"},
                          {Secret::eSki_MaxSpeed, "150"},
                          {Secret::eSki_AddFightPro, "3*5|10|15"},
                          {Secret::eSki_CancleProCount, "1|2"},
                          {Secret::eSki_ClearStateID, "101|102|103"}})
                    .LoadInto(table));
    const CSkillSecretPair& manual = *table.GetSkillSecretPair(7);
    EXPECT_EQ(manual.m_nMaxSpeProValue, 3);  // the first extra list
    // One crit value falls short of the 3 extra levels, one DecSpeed value falls short of the 2
    // main levels, and the three AddFightPro values exceed them. The single MaxSpeed value and the
    // three state ids raise no error.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"SkillSecret.csv ID:7  Crit:1 Error!!!!",
                                        "SkillSecret.csv ID:7  DecSpeed:10 Error!!!!",
                                        "SkillSecret.csv ID:7  AddFightPro:3*5|10|15 Error!!!!"}));
    // Crit is missing here because its list had the wrong length, so the hit bonus is the only
    // entry.
    EXPECT_EQ(Entries(manual.GetSecretExtraPro(3)), (Pairs{{eFightingLV2_Hit, 5}}));
    // Level 0, nothing learned yet, shows the text of level 1. Past the last level the text is
    // empty.
    EXPECT_EQ(manual.GetSecretDesc(0), "一");
    EXPECT_EQ(manual.GetSecretDesc(2), "二");
    EXPECT_EQ(manual.GetSecretDesc(3), "");
    EXPECT_EQ(manual.GetNeedCount(0), 2);  // counted from 0
    EXPECT_EQ(manual.GetNeedCount(1), 4);
    EXPECT_EQ(manual.GetNeedCount(2), 0);
    EXPECT_EQ(manual.GetNeedCount(-1), 0);
    EXPECT_FALSE(manual.IsMaxLevel(1));
    EXPECT_TRUE(manual.IsMaxLevel(2));
    // The cell holds percent and the getter returns a fraction, so 25 becomes 0.25. Levels here
    // count from 1, and both 0 and 3 give 0.
    EXPECT_FLOAT_EQ(manual.GetSecretAddWeiLi(1), 0.25f);
    EXPECT_EQ(manual.GetSecretAddWeiLi(0), 0.0f);
    EXPECT_EQ(manual.GetSecretAddWeiLi(3), 0.0f);
    EXPECT_FLOAT_EQ(manual.GetMinSpeed(), 1.5f);
    // In 3*5|10|15 the number before the star is the property index and the rest are the values
    // per level. The list was logged for its length but is still kept, so level 3 reads 15.
    EXPECT_EQ(manual.m_nAddFightProIndex, 3);
    EXPECT_EQ(manual.GetSecretAddFightPro(3), 15);
    EXPECT_EQ(manual.GetSecretEffectID(2), 102);
    EXPECT_EQ(manual.GetSecretEffectID(3), 0);
    EXPECT_EQ(manual.GetClearStateID(3), 103);  // never checked
}

TEST_F(SecretStatusSoundTablesTest, ManualKindsResolveAndAreWrittenBack) {
    Secret table;
    ASSERT_TRUE(TableText(49)
                    .Row({{Secret::eSki_ID, "1"},
                          {Secret::eSki_SkillType, "WaiGong|外功"},
                          {Secret::eSki_ChildType, "QuanFa"},
                          {Secret::eSki_ActiveType, "KillMonseter"},
                          {Secret::eSki_ActDoubleType, "State"},
                          {Secret::eSki_ClearType, "GeDang"},
                          {Secret::eSki_IsRepeat, "true"}})
                    .Row({{Secret::eSki_ID, "2"}, {Secret::eSki_SkillType, "NeiGong"}})
                    .Row({{Secret::eSki_ID, "3"}, {Secret::eSki_SkillType, "WaiGong"}})
                    .LoadInto(table));
    // The kind is taken from the text before the bar, so WaiGong|外功 and plain WaiGong land in the
    // same list, in table order.
    const auto outer = table.GetSecretListByType(eSkillSecret_SkillType::eSkillType_WaiGong);
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0]->m_nID, 1);
    EXPECT_EQ(outer[1]->m_nID, 3);
    EXPECT_TRUE(table.GetSecretListByType(eSkillSecret_SkillType::eSkillType_QingGong).empty());

    const CSkillSecretPair& manual = *table.GetSkillSecretPair(1);
    EXPECT_EQ(Secret::GetChildType(manual.m_strChildType), eSkillSecret_ChildType::eChildType_QuanFa);
    EXPECT_EQ(Secret::GetActiveType(manual.m_strActiveType), eActiveType_KillMonseter);
    EXPECT_EQ(Secret::GetClearType(manual.m_strClearType), eClearType_GeDang);
    // The placeholder text makes writes visible. The successful lookup replaces it with HeroHP,
    // and the two failing ones after it must leave both strings as they are.
    std::string name = "kept", key = "kept";
    EXPECT_TRUE(Secret::GetActiveTypeString(eActiveType_HeroHP, name, key));
    EXPECT_EQ(name, "HeroHP");
    EXPECT_FALSE(Secret::GetActDoubleTypeString(eActDoubleType_State, name, key));  // no key names it
    EXPECT_FALSE(Secret::GetClearTypeString(eClearType_Max, name, key));
    EXPECT_EQ(name, "HeroHP");

    // The log is opened after the load and read before the save, so the one error it holds comes
    // from this GetActDoubleType call.
    test::CapturedLog log;
    EXPECT_EQ(Secret::GetActDoubleType(manual.m_strActDoubleType), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=State"});

    const std::string saved = SavedText(table);
    // Cutting the text from row 1 up to row 2 keeps the searches below from matching cells of the
    // other manuals.
    const std::string row = saved.substr(saved.find("\n1,"), saved.find("\n2,") - saved.find("\n1,"));
    // Kinds are written as the name twice, so the Chinese caption after the bar is not preserved.
    EXPECT_NE(row.find(",WaiGong|WaiGong,"), std::string::npos) << row;
    EXPECT_NE(row.find(",QuanFa|QuanFa,"), std::string::npos);
    EXPECT_NE(row.find(",KillMonseter|KillMonseter,"), std::string::npos);
    EXPECT_NE(row.find(",0,,0,"), std::string::npos);  // State left empty between the counts
    EXPECT_NE(row.find(",GeDang|GeDang,,False,True"), std::string::npos);
}

TEST_F(SecretStatusSoundTablesTest, SkillChildTypesMapToManualChildTypes) {
    // Skill kinds without a manual counterpart, and 0 itself, map to 0.
    const std::pair<int32_t, int32_t> cases[] = {
        {eSkill_ChildType::eChildType_BoJi, eSkillSecret_ChildType::eChildType_QuanFa},
        {eSkill_ChildType::eChildType_DaoFa, eSkillSecret_ChildType::eChildType_DaoFa},
        {eSkill_ChildType::eChildType_GunBang, eSkillSecret_ChildType::eChildType_GunFa},
        {eSkill_ChildType::eChildType_JianFa, eSkillSecret_ChildType::eChildType_JianFa},
        {eSkill_ChildType::eChildType_ShenFa, 0},
        {0, 0},
    };
    for (const auto& [skill, manual] : cases) EXPECT_EQ(Secret::GetSecretChildType(skill), manual) << skill;
}

// Text that is not a number fails the whole load, unlike a list of the wrong length, which is
// logged while loading continues.
TEST_F(SecretStatusSoundTablesTest, ALevelValueThatIsNoNumberEndsTheLoad) {
    Secret table;
    test::CapturedLog log;
    EXPECT_FALSE(TableText(49).Row({{Secret::eSki_ID, "1"}, {Secret::eSki_HP, "100|x"}}).LoadInto(table));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// ---- special attributes, boxes, breakthroughs ------------------------------

TEST_F(SecretStatusSoundTablesTest, SpecialAttributeEntriesPerBigLevel) {
    using T = CSkillSpeAttrTable;
    T table;
    // An entry is a rate and a value joined by a star. A lone number is a value with the rate
    // 1000, so 45 gives 1000 and 45.
    ASSERT_TRUE(TableText(5)
                    .Row({{T::eSki_ID, "1"}, {T::eSki_Type, "Dam|伤害"}, {T::eSki_SpeAttr, "500*30|45|700*60"}})
                    .Row({{T::eSki_ID, "2"}, {T::eSki_Type, "AttrLv1"}, {T::eSki_SpeAttr, "1*2*3|800*9"}})
                    .Row({{T::eSki_ID, "3"}})
                    .LoadInto(table));
    struct Case {
        int32_t id;
        int32_t bigLv;
        bool found;
        int32_t rate;
        int32_t value;
    };
    // Big levels count from 1. Skipped entries take up no level: in 1*2*3|800*9 the second piece
    // becomes level 1. A level out of range, an empty cell and an unknown id all give null.
    const Case cases[] = {
        {1, 1, true, 500, 30}, {1, 2, true, 1000, 45}, {1, 3, true, 700, 60},
        {1, 4, false, 0, 0},   {1, 0, false, 0, 0},    {2, 1, true, 800, 9},  // three fields are skipped
        {3, 1, false, 0, 0},   {9, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        const CSkillSpePro* pro = table.GetSkillSpePro(c.id, c.bigLv);
        // Presence is asserted first, so the checks below the continue dereference only entries
        // that exist.
        ASSERT_EQ(pro != nullptr, c.found) << c.id << " " << c.bigLv;
        if (!pro) continue;
        EXPECT_EQ(pro->m_nProRate, c.rate);
        EXPECT_EQ(pro->m_nProValue, c.value);
    }
    EXPECT_EQ(table.GetSkillSpeAttrPair(1)->m_eSpeAttrType, eSkillSpeAttr_Type::eType_Dam);
    EXPECT_EQ(table.GetSkillSpeAttrPair(2)->m_eSpeAttrType, eSkillSpeAttr_Type::eType_AttrLv1);
    std::string name, key;
    EXPECT_TRUE(T::GetTypeString(eSkillSpeAttr_Type::eType_WardDam, name, key));
    EXPECT_EQ(key, "WardDam");
    EXPECT_FALSE(T::GetTypeString(eSkillSpeAttr_Type::eType_Max, name, key));
    // The attribute cell goes back as it was read: the lone 45 does not gain its implied rate of
    // 1000.
    EXPECT_NE(SavedText(table).find("\n1,Dam|Dam,500*30|45|700*60,0,"), std::string::npos);
}

TEST_F(SecretStatusSoundTablesTest, BoxesGoRoundByTheRunningCount) {
    using T = CSkillTenConBoxTable;
    // Five boxes, each with its own id as the amount of item 3001, so the reward shows which box
    // was drawn.
    TableText text(5);
    for (int32_t id = 1; id <= 5; ++id)
        text.Row({{T::eSki_ID, std::to_string(id)}, {T::eSki_Reward, "3001*" + std::to_string(id) + "|x|7*1*1"}});
    T table;
    ASSERT_TRUE(text.LoadInto(table));
    // The box id is the remainder of the count by 5, plus 1: 7 leaves 2 and draws box 3. INT32_MAX
    // also leaves 2, so the 1 has to be added after the remainder or the sum would overflow. A
    // negative count draws nothing, shown here as 0.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {4, 5}, {5, 1}, {7, 3}, {10, 1}, {INT32_MAX, 3}, {-1, 0}};
    for (const auto& [count, box] : cases) {
        const CSkillTenConBoxPair* pair = table.GetBoxPairByCount(count);
        EXPECT_EQ(pair ? pair->m_nID : 0, box) << count;
    }
    const auto& reward = table.GetSkillTenConBoxPair(3)->m_dicReward;
    ASSERT_EQ(reward.Count(), 1);  // the pieces that are not two numbers are left out
    EXPECT_EQ(*reward.Find(3001), 3);

    // Emptying takes the rows and the box count with them: the rows loaded
    // again count the boxes from none, so the draws go round the same five
    // boxes (a kept count would double and skip boxes 1 to 5 every other
    // round).
    table.ClearData();
    EXPECT_EQ(table.m_nMaxBoxCount, 0);
    // With a box count of 0 the lookup has to answer null before it takes a remainder.
    EXPECT_EQ(table.GetBoxPairByCount(5), nullptr);
    // The loaded mark is taken back by hand before the same rows are loaded a second time.
    table.SetLoad(false);
    ASSERT_TRUE(text.LoadInto(table));
    EXPECT_EQ(table.m_nMaxBoxCount, 5);
    EXPECT_EQ(table.GetBoxPairByCount(4)->m_nID, 5);
    // 9 leaves 4, which is box 5 again. With a doubled count of 10 it would ask for box 10, which
    // does not exist.
    EXPECT_EQ(table.GetBoxPairByCount(9)->m_nID, 5);
}

TEST_F(SecretStatusSoundTablesTest, BreakthroughCellsGiveMaterialsAndRequirements) {
    using T = CSkillTuPoTable;
    T table;
    ASSERT_TRUE(TableText(8)
                    .Row({{T::eSki_ID, "1"}, {T::eSki_Quality1, "3001*2"}, {T::eSki_Quality3, "2*1|4*3|5"}})
                    .LoadInto(table));
    const CSkillTuPoPair& row = *table.GetSkillTuPoPair(1);
    // Both start at -1 so that the values written by the call can be told from untouched ones.
    int32_t item = -1, count = -1;
    row.GetNeedMaterialByQuality(1, item, count);
    EXPECT_EQ(item, 3001);
    EXPECT_EQ(count, 2);
    // The same cell can be read in two ways: as one item with its amount, or as a list of
    // qualities with counts. Read as a list, 3001 lands in m_nQuality and m_nItemID stays 0.
    const auto one = row.GetNeedQuality(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].m_nQuality, 3001);
    EXPECT_EQ(one[0].m_nCount, 2);
    EXPECT_EQ(one[0].m_nItemID, 0);

    // A cell with several pieces names no single material, so item and count are set to 0. The
    // list reading keeps 2*1 and 4*3 and drops the lone 5.
    row.GetNeedMaterialByQuality(3, item, count);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(count, 0);
    const auto two = row.GetNeedQuality(3);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].m_nQuality, 4);
    EXPECT_EQ(two[1].m_nCount, 3);
    EXPECT_TRUE(row.GetNeedQuality(2).empty());

    // For the qualities 0 and 8 the outputs keep the caller's values. This differs from quality 3
    // above, where they are overwritten with 0, so callers must initialise them.
    item = 7;
    count = 8;
    row.GetNeedMaterialByQuality(8, item, count);
    row.GetNeedMaterialByQuality(0, item, count);
    EXPECT_EQ(item, 7);
    EXPECT_EQ(count, 8);
}

// ---- statuses --------------------------------------------------------------

TEST_F(SecretStatusSoundTablesTest, LevelTwoCellsByEnglishOrChineseNames) {
    struct Case {
        const char* cell;
        std::vector<std::pair<int32_t, int32_t>> entries;
        std::vector<std::string> errors;
    };
    // A piece needs exactly one #. Attack100 and Def#5#0 are dropped without a message, while a
    // well-formed piece with an unknown name such as Luck#3 is logged and skipped. In both cases
    // the remaining pieces are still read.
    const Case cases[] = {
        {"Attack#100|Def#50", {{eFightingLV2_Attack, 100}, {eFightingLV2_Def, 50}}, {}},
        {"攻击#100|防御#50", {{eFightingLV2_Attack, 100}, {eFightingLV2_Def, 50}}, {}},
        {"Attack100|Def#5#0|HPMax#-7", {{eFightingLV2_HPMax, -7}}, {}},
        {"", {}, {}},
        {"Luck#3|Def#1", {{eFightingLV2_Def, 1}}, {"错误的数据类型，请检查字符串! info =Luck#3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The cell is parsed on a bare status, so these cases depend on no table or row.
        CStatusPair status;
        test::CapturedLog log;
        status.ParseLV2(c.cell);
        std::vector<std::pair<int32_t, int32_t>> entries;
        for (const auto& entry : status.GetLV2()) {
            entries.emplace_back(entry.Key, entry.Value._iVal());
            EXPECT_EQ(entry.Value, DataWeight::SingleUnion::FromInt(entry.Value._iVal()));  // upper bytes zero
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
    }
}

TEST_F(SecretStatusSoundTablesTest, LevelTwoValuesTakeTheAttributesValueType) {
    // ParseLV2 looks up the value type in this static map, so setting it here picks the conversion
    // for each attribute in the cell.
    CFightingLV2::m_dicType.Set(eFightingLV2_Speed, CsvEx::Typefloat);
    CFightingLV2::m_dicType.Set(eFightingLV2_Hit, CsvEx::TypeBool);
    CFightingLV2::m_dicType.Set(eFightingLV2_Crit, CsvEx::TypeInt64);
    CFightingLV2::m_dicType.Set(eFightingLV2_Dodge, CsvEx::TypeString);
    CStatusPair status;
    test::CapturedLog log;
    status.ParseLV2("Speed#1.5|Hit#257|Crit#5000000000|Dodge#4");
    const auto& lv2 = status.GetLV2();
    ASSERT_EQ(lv2.Count(), 4);
    float speed = 1.5f;
    int32_t bits = 0;
    // Copying the bytes gives the bit pattern of the float, not its converted value: 1.5 becomes
    // 1069547520 and not 1.
    std::memcpy(&bits, &speed, sizeof bits);
    // The cast through uint32_t widens the bits with zeros, which matches a slot whose upper half
    // is empty.
    EXPECT_EQ(lv2.Find(eFightingLV2_Speed)->_lVal, static_cast<int64_t>(static_cast<uint32_t>(bits)));
    EXPECT_EQ(lv2.Find(eFightingLV2_Hit)->_lVal, 1);  // the low byte only
    // 5000000000 is above the int32_t limit of 2147483647, so this passes only if all 64 bits are
    // kept.
    EXPECT_EQ(lv2.Find(eFightingLV2_Crit)->_lVal, 5000000000);
    // The entry exists even though its type is logged as an error, unlike an unknown attribute
    // name, which leaves no entry.
    EXPECT_EQ(lv2.Find(eFightingLV2_Dodge)->_lVal, 0);  // no number type: kept as 0
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的数据类型，请检查字符串! info =Dodge#4"});
}

TEST_F(SecretStatusSoundTablesTest, StatusRowsResolveTheirKindsAndAreWrittenBack) {
    using T = CStatusTable;
    T table;
    ASSERT_TRUE(TableText(23)
                    .Row({{T::eSta_ID, "101"},
                          {T::eSta_StatusType, "CiShi2|测试"},
                          {T::eSta_IfStatusAdvantageous, "True"},
                          {T::eSta_LV2Attr, "防御#50"},
                          {T::eSta_SpecialType, "BingDong|无法行动"},
                          {T::eSta_Desc, "冻结"}})
                    .Row({{T::eSta_ID, "102"}, {T::eSta_SpecialType, "Frozen"}})
                    .LoadInto(table));
    const CStatusPair& status = *table.GetStatusPair(101);
    // The row keeps the kind as text, and the static lookup turns the part before the bar into its
    // enum value.
    EXPECT_EQ(T::GetStatusType(status.m_strStatusType), eStatusType_CiShi2);
    EXPECT_EQ(T::GetSpecialType(status.m_strSpecialType), eSpecialType_BingDong);
    EXPECT_EQ(status.GetLV2().Find(eFightingLV2_Def)->_iVal(), 50);
    EXPECT_EQ(table.GetStatusPair(103), nullptr);
    std::string name, key;
    EXPECT_TRUE(T::GetSpecialTypeString(eSpecialType_MyStateAttack, name, key));
    EXPECT_EQ(name, "MyStateAttack");
    EXPECT_EQ(key, "MyStateAttack");
    EXPECT_FALSE(T::GetSpecialTypeString(eSpecialType_Max, name, key));
    EXPECT_FALSE(T::GetStatusTypeString(eStatusType_Max, name, key));

    // The log begins after the load, so its single entry for Frozen arises while saving.
    test::CapturedLog log;
    const std::string saved = SavedText(table);
    EXPECT_NE(
        saved.find("\n101,,0,0,True,0,0,CiShi2|CiShi2,0,False,,,防御#50,BingDong|BingDong,0,0,0,,False,0,0,0,冻结\n"),
        std::string::npos)
        << saved;
    // A kind that does not resolve is written as an empty cell, so saving this table loses the
    // word Frozen.
    EXPECT_NE(saved.find("\n102,,0,0,False,0,0,,0,False,,,,,0,0,0,,False,0,0,0,"), std::string::npos);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=Frozen"});
}

TEST_F(SecretStatusSoundTablesTest, ABadLevelTwoCellEndsTheLoad) {
    // The first cell has a value that is not wholly a number. The second names one attribute
    // twice, since Attack and 攻击 are the same key. Either one fails the load with a single error.
    for (const char* cell : {"Attack#1x", "Attack#1|攻击#2"}) {
        SCOPED_TRACE(cell);
        CStatusTable table;
        test::CapturedLog log;
        EXPECT_FALSE(
            TableText(23).Row({{CStatusTable::eSta_ID, "1"}, {CStatusTable::eSta_LV2Attr, cell}}).LoadInto(table));
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    }
}

// ---- special passives and properties ---------------------------------------

TEST_F(SecretStatusSoundTablesTest, PropertyDescriptionsFillRateAndValue) {
    struct Case {
        const char* desc;
        int32_t rate;
        int32_t value;
        const char* text;
    };
    // With both {0} and {1}, the first takes the rate and the second a tenth of the value: 15
    // becomes 1.5, and 20 becomes 2 without a decimal. With {0} alone, it takes the value
    // undivided. Text with no placeholder or with three of them is returned unchanged.
    const Case cases[] = {
        {"{0}%几率增伤{1}%", 30, 15, "30%几率增伤1.5%"},
        {"{0}%几率增伤{1}%", 30, 20, "30%几率增伤2%"},
        {"附加{0}点伤害", 30, 15, "附加15点伤害"},
        {"坚韧", 30, 15, "坚韧"},
        {"{0}{1}{2}", 1, 2, "{0}{1}{2}"},
    };
    for (const Case& c : cases) {
        CSpecialProPair pro;
        pro.m_strDesc = c.desc;
        pro.m_nRate = c.rate;
        pro.m_nValue = c.value;
        EXPECT_EQ(pro.GetDesc(), c.text) << c.desc;
    }
}

TEST_F(SecretStatusSoundTablesTest, PropertyLineBreaksLoadAndAreWrittenBackEscaped) {
    using T = CSpecialProTable;
    T table;
    // In this literal \\n is a backslash followed by the letter n, as it stands in the file.
    // Loading turns the pair into a real line break.
    ASSERT_TRUE(
        TableText(12)
            .Row({{T::eSpe_ID, "1"}, {T::eSpe_Desc, "{0}%几率\\n降防{1}"}, {T::eSpe_Rate, "30"}, {T::eSpe_Value, "15"}})
            .LoadInto(table));
    EXPECT_EQ(table.GetSpecialProPair(1)->GetDesc(), "30%几率\n降防1.5");
    const std::string saved = SavedText(table);
    // The break has to be written as the two characters again, since a real one would end the row
    // in the middle of the cell.
    EXPECT_NE(saved.find("\n1,,{0}%几率\\n降防{1},0,0,False,False,0,,,30,15"), std::string::npos) << saved;

    // The written file reads back as the same table.
    T again;
    const std::vector<uint8_t> bytes(saved.begin(), saved.end());
    ASSERT_TRUE(again.Load(bytes, TextEncoding::UTF8, "csv/SpecialPro"));
    ASSERT_EQ(again.GetList().size(), 1u);
    EXPECT_EQ(again.GetSpecialProPair(1)->m_strDesc, "{0}%几率\n降防{1}");
}

TEST_F(SecretStatusSoundTablesTest, PassiveKindsResolveAndAreWrittenBack) {
    using T = CSpecialPassiveTable;
    T table;
    ASSERT_TRUE(TableText(12)
                    .Row({{T::eSpe_ID, "1"},
                          {T::eSpe_PassiveConditionType, "BaiFenBiJiLv|几率"},
                          {T::eSpe_PassiveConditionValue, "30"},
                          {T::eSpe_PassiveEffectType, "LianJi|连击"},
                          {T::eSpe_PassiveEffectValue, "0.5"}})
                    .LoadInto(table));
    const CSpecialPassivePair& passive = *table.GetSpecialPassivePair(1);
    // As with the other kinds, the text before the bar decides, and the caption after it is
    // ignored.
    EXPECT_EQ(T::GetPassiveConditionType(passive.m_strPassiveConditionType), ePassiveConditionType_BaiFenBiJiLv);
    EXPECT_EQ(T::GetPassiveEffectType(passive.m_strPassiveEffectType), ePassiveEffectType_LianJi);
    std::string name, key;
    EXPECT_TRUE(T::GetPassiveConditionTypeString(1, name, key));
    EXPECT_EQ(name, "BaiFenBiJiLv");
    EXPECT_EQ(key, "BaiFenBiJiLv");
    // Condition 2 and effect 7 have no name, so the reverse lookup returns false for them.
    EXPECT_FALSE(T::GetPassiveConditionTypeString(2, name, key));
    EXPECT_TRUE(T::GetPassiveEffectTypeString(6, name, key));
    EXPECT_EQ(name, "AddHP");
    EXPECT_FALSE(T::GetPassiveEffectTypeString(7, name, key));
    EXPECT_NE(SavedText(table).find("\n1,,,,,BaiFenBiJiLv|BaiFenBiJiLv,30,LianJi|LianJi,False,0.5,0,0"),
              std::string::npos);
}

// ---- specific heroes and sounds --------------------------------------------

TEST_F(SecretStatusSoundTablesTest, OffersAreFoundByIdAndNamedHeroesByHero) {
    using T = CSpecificHeroTable;
    T table;
    test::CapturedLog log;
    // Rows 1 and 4 share hero 5, and rows 2 and 3 carry hero ids that are not positive. Together
    // they test what goes into the second index, which is keyed by hero.
    ASSERT_TRUE(TableText(4)
                    .Row({{T::eSpe_ID, "1"}, {T::eSpe_HeroID, "5"}, {T::eSpe_StarLv, "2"}, {T::eSpe_Level, "10"}})
                    .Row({{T::eSpe_ID, "2"}, {T::eSpe_HeroID, "-1"}})
                    .Row({{T::eSpe_ID, "3"}, {T::eSpe_HeroID, "0"}})
                    .Row({{T::eSpe_ID, "4"}, {T::eSpe_HeroID, "5"}})
                    .LoadInto(table));
    EXPECT_EQ(table.GetSpecificHeroPair(1)->m_nLevel, 10);
    EXPECT_EQ(table.GetSpecificHeroPair(2)->m_nHeroID, -1);
    EXPECT_NE(table.GetSpecificHeroPair(3), nullptr);
    EXPECT_EQ(table.GetSpecificHeroPair(999), nullptr);
    // Ids of 0 and below stay out of the hero index, though their rows can still be found by their
    // own id. The repeated hero 5 causes the single warning.
    ASSERT_EQ(table.m_dicHero.Count(), 1);
    EXPECT_EQ((*table.m_dicHero.Find(5))->m_nID, 1);  // the first offer of the hero stands
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);

    // Clearing has to empty the list, the id index and the hero index together, or the hero index
    // would keep entries for rows that are gone.
    table.ClearData();
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(table.GetDic().Count(), 0);
    EXPECT_EQ(table.m_dicHero.Count(), 0);
}

TEST_F(SecretStatusSoundTablesTest, SoundKindsAndPurposes) {
    using T = CSoundTable;
    T table;
    ASSERT_TRUE(
        TableText(4)
            .Row({{T::eSou_id, "7"},
                  {T::eSou_Type, "UI|界面"},
                  {T::eSou_ResourceID, "9007"},
                  {T::eSou_DescType, "DianJiAnNiu"}})
            .Row({{T::eSou_id, "41"}, {T::eSou_Type, "Music"}, {T::eSou_ResourceID, "9041"}, {T::eSou_DescType, "Dig"}})
            .LoadInto(table));
    const CSoundPair& click = *table.GetSoundPair(7);
    EXPECT_EQ(T::GetType(click.m_strType), eSound_Type::eType_UI);
    EXPECT_EQ(T::GetDescType(click.m_strDescType), eDescType_DianJiAnNiu);
    EXPECT_EQ(table.GetSoundPair(8), nullptr);

    // Opened after the load, this log holds just the errors of the two lookups below, in the order
    // they are made.
    test::CapturedLog log;
    const CSoundPair& dig = *table.GetSoundPair(41);
    EXPECT_EQ(T::GetType(dig.m_strType), 0);
    EXPECT_EQ(T::GetDescType(dig.m_strDescType), 0);  // a member no key names
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"错误的枚举类型！str=Music", "错误的枚举类型！str=Dig"}));
    // Row 41 keeps its id and resource, but both unresolved kinds are written as empty cells.
    EXPECT_NE(SavedText(table).find("\n7,UI|UI,9007,DianJiAnNiu|DianJiAnNiu\n41,,9041,"), std::string::npos);

    std::string name, key;
    EXPECT_TRUE(T::GetDescTypeString(eDescType_Create, name, key));
    EXPECT_EQ(name, "Create");
    EXPECT_EQ(key, "Create");
    EXPECT_TRUE(T::GetDescTypeString(eDescType_HeroVoice15, name, key));
    EXPECT_EQ(key, "HeroVoice15");
    // Dig fails in this direction too: the enum has the value, but the key table has no entry for
    // it.
    EXPECT_FALSE(T::GetDescTypeString(eDescType_Dig, name, key));
    EXPECT_FALSE(T::GetDescTypeString(eDescType_Max, name, key));
    EXPECT_TRUE(T::GetTypeString(eSound_Type::eType_BeiJing, name, key));
    EXPECT_FALSE(T::GetTypeString(eSound_Type::eType_Max, name, key));
    // A fixed count, so adding or removing a purpose key means changing this number as well.
    EXPECT_EQ(T::DescTypeKeys().Dictionary().Count(), 40);
}

}  // namespace
}  // namespace tolvane
