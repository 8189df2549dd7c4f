/*
 * Builds small skill, skill information and level-up tables in memory, loads them and compares
 * what they answer with values worked out by hand. A test names just the cells it needs in a
 * SparseTableText, loads its bytes into a local table and then reads parsed members, lookups and
 * log lines. Several calls reach past the local table to process-wide things, such as the random
 * source, a registered string table and the switch for the shown name, so the fixture resets the
 * process state around each test. Where a table can be written back, the saved text is searched
 * for the row expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "core/ByteStream.h"
#include "core/CommonDefine.h"
#include "platform/Animator.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/SparseTableText.h"

namespace tolvane {

// A feedback record in test failures.
void PrintTo(const HitPointFeedback& record, std::ostream* os) { *os << record.m_strClipName; }

namespace {

using test::SparseTableText;
using S = CSkillTable;
using I = CSkillInfoTable;
using U = CSkillLvUpTable;

// The reset runs on both sides of a test: before it, so that nothing left by an earlier suite
// shows, and after it, so that a scripted random source or a registered table does not reach the
// next suite.
class SkillTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // Gives the table as its UTF-8 CSV text. The tests search it for a piece that begins with a
    // line break and the row's id, which ties the match to the start of that row.
    static std::string Saved(CsvExWrapper& table) {
        MemoryStream out;
        table.Save(&out, TextEncoding::UTF8);
        const auto data = out.Data();
        return {data.begin(), data.end()};
    }
};

// ---- skill table -----------------------------------------------------------

TEST_F(SkillTablesTest, ComboStateNamesHashesAndTransitions) {
    SparseTableText text(74);
    // Row 1 is an ordinary combo, 2 and 3 are the two ends of a transition, 4 and 5 give numbers
    // too long or too large for 32 bits, 6 has no actions and 7 is the inner art that no
    // transition enters.
    text.Row({{S::eSki_ID, "1"}, {S::eSki_Name, "连环"}, {S::eSki_Action, "1|2|3"}, {S::eSki_ChildType, "JianFa"}})
        .Row({{S::eSki_ID, "2"}, {S::eSki_Action, "1|2"}})
        .Row({{S::eSki_ID, "3"}, {S::eSki_Action, "3"}})
        .Row({{S::eSki_ID, "4"}, {S::eSki_Name, "长"}, {S::eSki_Action, "1|2|3|4|5|6|7|8|9|1"}})
        .Row({{S::eSki_ID, "5"}, {S::eSki_Action, "2|1|4|7|4|8|3|6|4"}})
        .Row({{S::eSki_ID, "6"}, {S::eSki_Name, "空"}})
        .Row({{S::eSki_ID, "7"}, {S::eSki_Action, "3"}, {S::eSki_ChildType, "XinFa"}});
    CSkillTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Skill"));
    const CSkillPair& combo = *table.GetSkillPair(1);
    // The state name depends on the weapon asked for: the sword has its own prefix, while
    // eWeaponType_Qiang falls back to the plain "attack_comb_". The rest is the same, the actions
    // 1|2|3 joined to 123 and the closing step 3.
    EXPECT_EQ(combo.GetLastActStateName(eWeaponType_Jian), "attack_sword_comb_123_3");
    EXPECT_EQ(combo.GetLastActStateName(eWeaponType_Qiang), "attack_comb_123_3");
    EXPECT_EQ(combo.GetCombActionSuffix(), "123_1");
    // The joined actions 123 and the step 1 read as 1231, and weapon 4 adds 4 * 100000, which
    // makes 401231.
    EXPECT_EQ(combo.CalcTransitionValue(4), 401231);
    EXPECT_EQ(combo.StateHash[eWeaponType_Jian], platform::StringToHash("attack_sword_comb_123_3"));
    // A weapon that has just the plain name for this skill gets no hash, so its slot stays 0. The
    // glove's name below is accepted beside the sword's, the whip's is not.
    EXPECT_EQ(combo.StateHash[eWeaponType_Qiang], 0);
    EXPECT_TRUE(combo.isLastStateHash(platform::StringToHash("attack_glove_comb_123_3")));
    EXPECT_FALSE(combo.isLastStateHash(platform::StringToHash("attack_whip_comb_123_3")));

    const CSkillPair* from = table.GetSkillPair(2);
    // The digits are the source's 12 and its closing step 2, then the target's 3 and the step 1:
    // 12231. Weapon 2 adds 200000, which gives 212231.
    EXPECT_EQ(CSkillPair::CalcTransitionValue(from, table.GetSkillPair(3), 2), 212231);
    EXPECT_EQ(CSkillPair::CalcTransitionValue(from, table.GetSkillPair(7), 2), -1);  // into an inner art
    EXPECT_EQ(CSkillPair::CalcTransitionValue(from, nullptr, 2), -1);

    // Eleven digits are no int32.
    test::CapturedLog log;
    // Row 4 joins ten actions to 1234567891, and the step 1 after them makes the eleventh digit.
    // The number does not parse, so the answer is 0 without the weapon's share, and the error goes
    // to the log. The transition in the next line is longer still and ends the same way.
    EXPECT_EQ(table.GetSkillPair(4)->CalcTransitionValue(4), 0);
    EXPECT_EQ(CSkillPair::CalcTransitionValue(table.GetSkillPair(4), table.GetSkillPair(3), 1), 0);
    EXPECT_TRUE(log.Contains("技能之间动作转换值解析有误"));
    // 2147483641 plus the weapon's scale wraps around in 32 bits.
    EXPECT_EQ(table.GetSkillPair(5)->CalcTransitionValue(1),
              static_cast<int32_t>(2147483641LL + 100000 - 4294967296LL));

    // An empty action cell still counts as one action with the id 0, yet 0 is not accepted as a
    // next action. The state name is empty and the hash kept for the sword is that of the empty
    // string, not the 0 of an unused slot.
    const CSkillPair& none = *table.GetSkillPair(6);
    EXPECT_EQ(none.GetLastActStateName(4), "");
    EXPECT_EQ(none.GetActCount(), 1);
    EXPECT_EQ(none.GetFirstActID(), 0);
    EXPECT_FALSE(none.IsNextActID(0));
    EXPECT_EQ(none.StateHash[eWeaponType_Jian], platform::StringToHash(""));
    // Emptied first, so that the message found below can come only from GetActionsString. The
    // message ends in the skill's name, which for row 6 is 空.
    log.Clear();
    EXPECT_EQ(none.GetActionsString(), "");
    EXPECT_TRUE(log.Contains("解析动作转换值有误,请检查 ：空"));
}

TEST_F(SkillTablesTest, SkillLevelsAndTheLearnableDraw) {
    // Ten small levels make one big level and the small level counts from 1 to 10, so 20 is big 2
    // and small 10, and 11 is the first to start the next big level. Zero is the odd case: big 1
    // with small 0.
    const struct {
        int32_t value, big, small;
    } levels[] = {{7, 1, 7}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {25, 3, 5}, {0, 1, 0}};
    for (const auto& c : levels) {
        // Both start at -1, a value no case expects, so a result the call did not write shows up.
        int32_t big = -1;
        int32_t small = -1;
        CSkillTable::GetSkillLevel(c.value, big, small);
        EXPECT_EQ(big, c.big) << c.value;
        EXPECT_EQ(small, c.small) << c.value;
    }
    SparseTableText strings(4);
    // GetSkillLevelString takes no table and needs the string table registered. It formats row 384
    // with both levels, or row 978 with the big level alone when the flag is true: 25 is 3 and 5,
    // hence "3重5层" or "第3式".
    strings.Row({{0, "384"}, {2, "{0}重{1}层"}}).Row({{0, "978"}, {2, "第{0}式"}});
    ASSERT_NE(test::LoadRegistered<CStringTable>(strings), nullptr);
    EXPECT_EQ(CSkillTable::GetSkillLevelString(25, false), "3重5层");
    EXPECT_EQ(CSkillTable::GetSkillLevelString(25, true), "第3式");

    SparseTableText text(74);
    // The flag is read without regard to case, as True, true and TRUE all count. Row 1 is
    // learnable but has no weight, and row 9 has a weight but is not learnable, so the sum is 0 +
    // 5 + 5 = 10 and the 50 stays out.
    text.Row({{S::eSki_ID, "1"}, {S::eSki_CanLearn, "True"}, {S::eSki_MoneyRate, "0"}})
        .Row({{S::eSki_ID, "9"}, {S::eSki_CanLearn, "false"}, {S::eSki_MoneyRate, "50"}})
        .Row({{S::eSki_ID, "2"}, {S::eSki_CanLearn, "true"}, {S::eSki_MoneyRate, "5"}})
        .Row({{S::eSki_ID, "3"}, {S::eSki_CanLearn, "TRUE"}, {S::eSki_MoneyRate, "5"}, {S::eSki_SilverRate, "0"}});
    CSkillTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Skill"));
    EXPECT_EQ(table.m_nMoneySumRate, 10);
    auto script = std::make_shared<test::ScriptedRandom>();
    // The script hands out each number from 0 to 9 once, which walks through the whole weight
    // range: 0 to 4 fall to row 2 and 5 to 9 to row 3. A draw of 0 must not stop at row 1, whose
    // weight is zero.
    for (int32_t r = 0; r < 10; ++r) script->ints.push_back(r);
    platform::SetRandomSource(script);
    for (int32_t r = 0; r < 10; ++r) EXPECT_EQ(table.RandSkillItem(true), r < 5 ? 2 : 3) << r;
    EXPECT_EQ(table.RandSkillItem(false), 0);  // a zero total draws nothing
    // The ten money draws took one number each.
    EXPECT_TRUE(script->ints.empty());
}

TEST_F(SkillTablesTest, CompoundCellsAndEnumerationKeys) {
    SparseTableText text(74);
    // Row 1 fills the compound cells and row 2 holds the short or empty forms. Bars part the
    // entries of a list and stars the fields of an entry. In the strengthening cell # stands after
    // the skill id and ~ between a key and its value, so 8#1~0.5*2~1.5 gives skill 8 the values 1
    // to 0.5 and 2 to 1.5.
    text.Row({{S::eSki_ID, "1"},
              {S::eSki_Type, "WaiGong|WaiGong"},
              {S::eSki_ChildType, "JianFa"},
              {S::eSki_ChildShow, "剑法"},
              {S::eSki_SkilObjectType, "DiFangQuanTi"},
              {S::eSki_AddStatuMe, "12*50"},
              {S::eSki_AddStatuTarget, "13"},
              {S::eSki_LearnNeedSkillID, "4|5"},
              {S::eSki_LearnNeedPro1, "3*10|4*20"},
              {S::eSki_KeZhiSkill, "7*1.5"},
              {S::eSki_AddPro, "3*100|9"},
              {S::eSki_StrengthenSkill, "8#1~0.5*2~1.5|9#3~2"},
              {S::eSki_StrengthenMe, "5*0.25"},
              {S::eSki_SpeWeaponAddDam, "1001*1*50"},
              {S::eSki_CanLearnHeros, "1|6"}})
        .Row({{S::eSki_ID, "2"},
              {S::eSki_Type, "XinFa"},
              {S::eSki_ChildType, "JianFa"},
              {S::eSki_ChildShow, "另一剑法"},
              {S::eSki_SkilObjectType, "WoFangQuanTi"},
              {S::eSki_SpeWeaponAddDam, "1001*1"}});
    CSkillTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Skill"));
    const CSkillPair& skill = *table.GetSkillPair(1);
    // An enumeration cell is key|caption, and just the key before the bar is kept and turned into
    // the member.
    EXPECT_EQ(skill.m_strType, "WaiGong");
    EXPECT_EQ(skill.m_eSkillType, eSkill_Type::eType_WaiGong);
    EXPECT_TRUE(skill.IsDamageSkill());
    EXPECT_EQ(skill.m_nAddStatuID_Me, 12);
    EXPECT_EQ(skill.m_nAddStatuRate_Me, 50);
    // A state needs both id and rate: "13" alone sets nothing, so the id stays 0, where "12*50"
    // above sets both.
    EXPECT_EQ(skill.m_nAddStatuID_Target, 0);
    EXPECT_EQ(skill.m_lstLearnNeedSkill, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(skill.m_dicStudyNeedPro1.Get(4), 20);
    EXPECT_EQ(skill.m_dicKeZhiSkill.Get(7), 1.5f);
    // The entry 9 has no amount and is dropped, while the complete entry 3*100 before it stays.
    EXPECT_EQ(skill.m_lstAddPro, (std::vector<CSkillProInfo>{{3, 100}}));
    ASSERT_EQ(skill.m_dicStrengthenSkill.Count(), 2);
    EXPECT_EQ(skill.m_dicStrengthenSkill.Get(8).Get(2), 1.5f);
    EXPECT_EQ(skill.m_dicStrengthenSkill.Get(9).Get(3), 2.0f);
    EXPECT_EQ(skill.m_dicStrengthenMe.Get(5), 0.25f);
    // 1001*1*50 reads as the equipment id, the flag for a percentage and the amount.
    EXPECT_EQ(skill.m_nEquipID, 1001);
    EXPECT_TRUE(skill.m_bAddDamPer);
    EXPECT_EQ(skill.m_nAddDam, 50);
    // A filled hero list admits the heroes it names and no others. An empty one, as in row 2,
    // admits hero 2 as well.
    EXPECT_TRUE(skill.CanLearnHeros(6));
    EXPECT_FALSE(skill.CanLearnHeros(2));
    const CSkillPair& allies = *table.GetSkillPair(2);
    EXPECT_EQ(allies.m_nEquipID, 0);  // two fields: no bonus
    EXPECT_FALSE(allies.m_bAddDamPer);
    EXPECT_TRUE(allies.CanLearnHeros(2));
    EXPECT_TRUE(CSkillTable::IsMuchAtt(CSkillTable::GetSkilObjectType(skill.m_strSkilObjectType)));
    // No key gives the all-allies kind: it logs and counts as 0.
    test::CapturedLog log;
    EXPECT_FALSE(table.IsAvail(int64_t{2}));
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=WoFangQuanTi"));
    // 4294967297 is 2^32 + 1, so cut to 32 bits it is the id 1.
    EXPECT_FALSE(table.IsAvail(int64_t{4294967297LL}));                              // row 1 aims at enemies
    EXPECT_EQ(table.GetChildTypeShow(eSkill_ChildType::eChildType_JianFa), "剑法");  // the first row's caption
    EXPECT_EQ(CSkillTable::GetChildTypeBgString(8), "");
    EXPECT_EQ(CSkillTable::GetSkillBufferTypeString(1), "Damage");

    std::string name = "x", key = "y";
    EXPECT_TRUE(CSkillTable::GetBufferTypeString(1, name, key));
    // Member name and table key are two different strings here. The cells are looked up by the
    // key, so the two outputs must not be swapped.
    EXPECT_EQ(name, "ShangHai");
    EXPECT_EQ(key, "Damage");
    EXPECT_FALSE(CSkillTable::GetTypeString(4, name, key));  // JueJi has no key
    EXPECT_FALSE(CSkillTable::GetTypeString(0, name, key));

    // The writer turns keys back into key|member cells, an unknown one empty.
    const std::string saved = Saved(table);
    EXPECT_NE(saved.find("\n1,,,,WaiGong|WaiGong,,,JianFa|JianFa,剑法"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n2,,,,XinFa|XinFa,,,JianFa|JianFa,另一剑法,,0,0,,,,0,False,,"), std::string::npos) << saved;

    // Clearing takes the rows and the weight sums; the captions stay.
    table.ClearData();
    EXPECT_EQ(table.GetSkillPair(1), nullptr);
    EXPECT_EQ(table.GetChildTypeShow(eSkill_ChildType::eChildType_JianFa), "剑法");
    EXPECT_EQ(table.m_nMoneySumRate, 0);
    EXPECT_EQ(table.m_nSliverSumRate, 0);
}

TEST_F(SkillTablesTest, RaceAndSexBonusesAddUpInTheCallersSums) {
    SparseTableText text(74);
    text.Row({{S::eSki_ID, "1"},
              {S::eSki_Race, "2"},
              {S::eSki_MonsterPer, "0.5"},
              {S::eSki_Sex, "1"},
              {S::eSki_SexPer, "0.25"},
              {S::eSki_Name, "甲"},
              {S::eSki_NameES, "乙"}})
        .Row({{S::eSki_ID, "2"},
              {S::eSki_Race, "2"},
              {S::eSki_MonsterPer, "0.25"},
              {S::eSki_Sex, "-1"},
              {S::eSki_IsMySelf, "true"},
              {S::eSki_SexPer, "0.5"}})
        .Row({{S::eSki_ID, "3"}, {S::eSki_Race, "0"}, {S::eSki_Sex, "1"}, {S::eSki_SexPer, "0.5"}});
    CSkillTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Skill"));
    // The same two dictionaries pass through all rows, as the calls add to what they find. Race 2
    // gets 0.5 + 0.25 = 0.75, and race 0 of row 3 makes no entry. For the target's sex, rows 1 and
    // 3 give 0.25 + 0.5 = 0.75.
    DictionaryView<int32_t, float> race;
    DictionaryView<int32_t, float> sex;
    for (const auto& pair : table.GetList()) {
        pair->GetRaceDamPer(race);
        pair->GetTargetSexDamPer(sex);
    }
    ASSERT_EQ(race.Count(), 1);
    EXPECT_EQ(race.Get(2), 0.75f);
    ASSERT_EQ(sex.Count(), 1);
    EXPECT_EQ(sex.Get(1), 0.75f);
    // Row 2 is marked as acting on the user's own sex, so its 0.5 appears here and not in the
    // target sums above. Row 1 lacks the mark and gives 0 even for the sex it names.
    EXPECT_EQ(table.GetSkillPair(2)->GetMySelfSexDamPer(-1), 0.5f);
    EXPECT_EQ(table.GetSkillPair(1)->GetMySelfSexDamPer(1), 0.0f);
    EXPECT_EQ(table.GetSkillPairByName("甲")->m_nID, 1);
    EXPECT_TRUE(table.CheckSameSkillName("甲"));
    // The switch belongs to a shared instance, not to this table. The rows are not loaded again,
    // so the name compared is chosen at the time of the call.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_FALSE(table.CheckSameSkillName("甲"));  // the shown name is the second one
    EXPECT_TRUE(table.CheckSameSkillName("乙"));
    const std::vector<int32_t> tricks{4, 5};
    EXPECT_TRUE(CSkillPair::IsHaveTrick(5, &tricks));
    // The list is passed by pointer, and a null one counts as holding no trick.
    EXPECT_FALSE(CSkillPair::IsHaveTrick(5, nullptr));
}

TEST_F(SkillTablesTest, EffectsReachTheirFightAttribute) {
    CFightingLV2::LoadString();
    SparseTableText text(74);
    // A cell may name its attribute by caption or by key: 攻击 and Attack reach the same one. Row 1
    // aims at its own side, while rows 2 and 3 leave the aim empty and change the target's set.
    text.Row({{S::eSki_ID, "1"}, {S::eSki_BufferType, "攻击"}, {S::eSki_SkilObjectType, "WoFangDanTi"}})
        .Row({{S::eSki_ID, "2"}, {S::eSki_BufferType, "Attack"}, {S::eSki_BufferType2, "防御"}})
        .Row({{S::eSki_ID, "3"}, {S::eSki_BufferType, "无此属性"}});
    CSkillTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/Skill"));
    CFightingLV2 user;
    CFightingLV2 target;
    // The fourth argument says whether the skill's earlier values are cleared first. It is true
    // here, and false in the next call, which therefore gives 30 + 5 = 35.
    table.GetSkillPair(1)->ApplyToLV2(30, &user, &target, true, 0);  // own side: the user's set
    EXPECT_EQ(user.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 30);
    table.GetSkillPair(1)->ApplyToLV2(5, &user, &target, false, 0);  // added
    EXPECT_EQ(user.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 35);

    int32_t count = 0;
    ASSERT_TRUE(table.GetSkillPair(2)->IsMutBufferType(count));
    EXPECT_EQ(count, 2);
    // The last argument picks the attribute of a skill that has two: 2 takes the second cell, so
    // the defence gets the 7 and the attack named in the first cell stays at 0.
    table.GetSkillPair(2)->ApplyToLV2(7, &user, &target, true, 2);  // the second attribute, on the target
    EXPECT_EQ(target.GetData(eFightingLV2_Def, DataWeight::DataFlag_skill), 7);
    EXPECT_EQ(target.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 0);

    // An unknown name changes no attribute, but the reset still clears.
    table.GetSkillPair(3)->ApplyToLV2(9, &user, &target, true, 0);
    EXPECT_EQ(target.GetData(eFightingLV2_Def, DataWeight::DataFlag_skill), 0);

    // The static form takes the attribute by name and the flag from the caller. Values are kept
    // apart by flag, so this 12 is read back under the auras flag and not under the skill's.
    CSkillTable::ApplyToLV2("Attack", 12, &user, false, DataWeight::DataFlag_auras);
    EXPECT_EQ(user.GetData(eFightingLV2_Attack, DataWeight::DataFlag_auras), 12);
    // Starts as None, so the kind found below must come from the call. The amount arrives as an
    // integer in the union.
    enumFightingLV2 kind = eFightingLV2_None;
    DataWeight::SingleUnion data;
    CSkillTable::ParseBuffer(3, kind, data, "防御");
    EXPECT_EQ(kind, eFightingLV2_Def);
    EXPECT_EQ(data, DataWeight::SingleUnion::FromInt(3));
}

TEST_F(SkillTablesTest, ANumberThatDoesNotParseEndsTheSkillLoad) {
    // One cell has an empty field between two bars, one a letter in place of a number and one the
    // key 3 twice. The bad cell sits in row 2: the load answers false, row 3 is never entered, and
    // one error is logged rather than one for each row.
    for (const auto& [column, cell] : std::vector<std::pair<int32_t, std::string>>{
             {S::eSki_Action, "1||2"}, {S::eSki_KeZhiSkill, "7*x"}, {S::eSki_LearnNeedPro1, "3*1|3*2"}}) {
        CSkillTable table;
        test::CapturedLog log;
        EXPECT_FALSE(
            table.Load(SparseTableText(74).Row({{0, "1"}}).Row({{0, "2"}, {column, cell}}).Row({{0, "3"}}).Bytes(),
                       TextEncoding::UTF8, "csv/Skill"))
            << cell;
        EXPECT_EQ(table.GetSkillPair(3), nullptr) << cell;
        EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u) << cell;
    }
}

// ---- skill information table -------------------------------------------------

TEST_F(SkillTablesTest, FeedbackCellsRoundTripAndWrapByComboStep) {
    // A cell is clip:effect id:event:hits:move speed:time. The hits are parted by bars, and each
    // has its fields parted by slashes, with the force as three numbers joined by stars.
    const std::string six = "clip_a:101:fx_start:hit1/5/beaten/1.5*2*3/0.5/1|hit2/6/fall/4*5*6/0.25/2:0.3:2";
    SparseTableText text(63);
    text.Row({{I::eSki_ID, "1"},
              {I::eSki_HitPointFeedback0, ""},
              {I::eSki_HitPointFeedback1, six},
              {I::eSki_HitPointFeedback2, "clip_b:7:fx_b:hit3/1/x/1*2"},
              {I::eSki_HitPointFeedback3, "clip_c:8:fx_c:"}})
        .Row({{I::eSki_ID, "2"}, {I::eSki_HitPointFeedback0, "clip:1:fx:"}, {I::eSki_HitPointFeedback1, "a:1:b"}});
    CSkillInfoTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/SkillInfo"));
    const CSkillInfoPair& info = *table.GetSkillInfoPair(1);
    // The empty first cell adds no record, so the record of the second cell has index 0. That is
    // why ComposeHitPointData(0) gives back the text of column 1, and index 2, past the end, gives
    // an empty string.
    ASSERT_EQ(info.m_listHitPointReAction.size(), 2u);  // column 57 is not read at load
    EXPECT_EQ(info.ComposeHitPointData(0), six);
    EXPECT_EQ(info.ComposeHitPointData(2), "");

    const HitPointFeedback& b = info.m_listHitPointReAction[1];
    EXPECT_EQ(b.m_fMoveSpeed, 0.2f);  // a four-field cell
    ASSERT_EQ(b.m_ListFeedbackParam.size(), 1u);
    EXPECT_EQ(b.m_ListFeedbackParam[0].m_fForcePush, 0.0f);  // two forces set none
    EXPECT_EQ(b.m_ListFeedbackParam[0].m_iCastType, -1);

    // The step is taken modulo the number of records, here 2. Steps 0 and 2 reach record 0, whose
    // event is fx_start; steps 1 and 3 reach record 1, whose event is fx_b, so the name does not
    // match and the answer is null.
    int32_t step = 0;
    EXPECT_EQ(info.FXStartFeedBackRecord("fx_start", step), &info.m_listHitPointReAction[0]);
    step = 2;
    EXPECT_EQ(info.FXStartFeedBackRecord("fx_start", step), &info.m_listHitPointReAction[0]);
    EXPECT_EQ(step, 0);  // written back
    step = 3;
    EXPECT_EQ(info.FXStartFeedBackRecord("fx_start", step), nullptr);
    step = 1;
    EXPECT_EQ(info.FXStartFeedBackRecord("fx_start", step), nullptr);  // another event
    int32_t effect = 0;
    step = 2;
    EXPECT_TRUE(info.HasActionNameRecord("fx_start", effect, step));
    EXPECT_EQ(effect, 101);
    // Step 2 wraps to record 0, where hit2 is the second hit and has the effect 6. Step 3 wraps to
    // record 1, which knows only hit3. A negative step is refused and not wrapped.
    EXPECT_EQ(info.HasHitPointFeedbackRecord("hit2", 2)->m_iFeedbackHitEffectID, 6);
    EXPECT_EQ(info.HasHitPointFeedbackRecord("hit2", 3), nullptr);
    EXPECT_EQ(info.HasHitPointFeedbackRecord("hit2", -1), nullptr);
    std::vector<std::string> events;
    info.m_listHitPointReAction[0].GetEventNameList(events);
    EXPECT_EQ(events, (std::vector<std::string>{"hit1", "hit2"}));

    const CSkillInfoPair& four = *table.GetSkillInfoPair(2);
    ASSERT_EQ(four.m_listHitPointReAction.size(), 1u);  // three fields add no record
    // The cell stops after its fourth field, so the speed and the time take their defaults 0.2 and
    // 1. Composing writes them out, and the text comes back longer than it was read.
    EXPECT_EQ(four.m_listHitPointReAction[0].m_fMoveSpeed, 0.2f);
    EXPECT_EQ(four.m_listHitPointReAction[0].m_fTimeEffectCastToMove, 1.0f);
    EXPECT_EQ(four.ComposeHitPointData(0), "clip:1:fx::0.2:1");

    // Writes the records back to the text members by index, so the text read from column 1 now
    // stands in member 0, and the members beyond the last record become empty.
    table.ComposeAllHitPointData();
    EXPECT_EQ(table.GetSkillInfoPair(1)->m_strHitPointFeedback0, six);
    EXPECT_EQ(table.GetSkillInfoPair(1)->m_strHitPointFeedback3, "");
}

TEST_F(SkillTablesTest, CurvesUnsignedCellsAndEnumerationKinds) {
    SparseTableText text(63);
    text.Row({{I::eSki_ID, "1"},
              {I::eSki_level, "-1"},
              {I::eSki_costType, "NuQi|怒气"},
              {I::eSki_attackType, "ZiDan"},
              {I::eSki_cameraEffectType, "SuoFang"},
              {I::eSki_BodyScaleChange, "0/1|0.5/1.2||1/1"},
              {I::eSki_EffectFlySpeedCurvePoint, "0/1|1/2:0/3||1/4:0/5"}})
        .Row({{I::eSki_ID, "2"}, {I::eSki_BodyScaleChange, "1/2/3"}});
    CSkillInfoTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/SkillInfo"));
    const CSkillInfoPair& info = *table.GetSkillInfoPair(1);
    // The level is unsigned: -1 in the cell becomes 2^32 - 1, and the saved row below has
    // 4294967295 in its place.
    EXPECT_EQ(info.m_ulevel, 4294967295u);
    EXPECT_EQ(info.m_eCostType, ecostType_NuQi);
    EXPECT_EQ(info.m_eAttackType, eattackType_ZiDan);
    EXPECT_EQ(info.m_eCameraEffectType, ecameraEffectType_SuoFang);
    EXPECT_EQ(CSkillInfoTable::GetAttackTypeString(3), "ZiDan");
    ASSERT_TRUE(info.m_BodyScaleEffect.has_value());
    // Reading ends at the empty point between the two bars. The two points before it stay and 1/1
    // after it is lost.
    EXPECT_EQ(info.m_BodyScaleEffect->m_CurvePoints, (std::vector<CurvePoint>{{0, 1}, {0.5f, 1.2f}}));
    // Colons part the curves of this cell. The second one holds an empty point, and neither it nor
    // the third is kept, which leaves the first curve alone.
    ASSERT_EQ(info.m_listEffectCurvePoint.size(), 1u);
    EXPECT_EQ(info.m_listEffectCurvePoint[0].m_CurvePoints, (std::vector<CurvePoint>{{0, 1}, {1, 2}}));
    ASSERT_TRUE(table.GetSkillInfoPair(2)->m_BodyScaleEffect.has_value());  // made, with no points
    EXPECT_TRUE(table.GetSkillInfoPair(2)->m_BodyScaleEffect->m_CurvePoints.empty());

    const std::string saved = Saved(table);
    EXPECT_NE(saved.find("\n1,,,4294967295,NuQi|NuQi,0,,ZiDan|ZiDan,,"), std::string::npos) << saved;
}

// ---- skill level-up tables ---------------------------------------------------

TEST_F(SkillTablesTest, StarRowsOfASkillOverrideItsQualityStarByStar) {
    SparseTableText text(21);
    // Rows 1 to 3 are the general rows of quality 3. Rows 4 and 5 belong to skill 77 and have
    // other qualities, so an answer shows by its id which of the two groups it came from.
    text.Row({{U::eSki_ID, "1"}, {U::eSki_Quality, "3"}, {U::eSki_StarLevel, "1"}, {U::eSki_NeedMat, "3*2|4*1"}})
        .Row({{U::eSki_ID, "2"}, {U::eSki_Quality, "3"}, {U::eSki_StarLevel, "2"}})
        .Row({{U::eSki_ID, "3"}, {U::eSki_Quality, "3"}, {U::eSki_StarLevel, "3"}, {U::eSki_Attack, "40"}})
        .Row({{U::eSki_ID, "4"}, {U::eSki_Quality, "1"}, {U::eSki_StarLevel, "1"}, {U::eSki_SkillID, "77"}})
        .Row({{U::eSki_ID, "5"},
              {U::eSki_Quality, "2"},
              {U::eSki_StarLevel, "2"},
              {U::eSki_SkillID, "77"},
              {U::eSki_ReturnItem, "2001*1|2002*4|2001*2"}});
    CSkillLvUpTable table;
    ASSERT_TRUE(table.Load(text.Bytes(), TextEncoding::UTF8, "csv/SkillLvUp"));
    EXPECT_EQ(table.GetSkillLvUpByStar(77, 3, 1)->m_nID, 4);
    EXPECT_EQ(table.GetSkillLvUpByStar(77, 3, 2)->m_nID, 5);  // the skill's own rows, whatever their quality
    EXPECT_EQ(table.GetSkillLvUpByStar(77, 3, 3)->m_nID, 3);  // the quality's row of star 3
    EXPECT_EQ(table.GetSkillLvUpByStar(0, 3, 1)->m_nID, 1);
    // Neither skill 77 nor quality 9 has a row for star 3, so nothing is left to fall back on.
    EXPECT_EQ(table.GetSkillLvUpByStar(77, 9, 3), nullptr);
    // The material list repeats an id as often as it is needed: 3*2|4*1 becomes 3, 3, 4.
    EXPECT_EQ(table.GetSkillLvUpPair(1)->m_lstNeedMat, (std::vector<int32_t>{3, 3, 4}));
    const auto& back = table.GetSkillLvUpPair(5)->m_dicReturnItem;
    ASSERT_EQ(back.Count(), 2);
    // Returned items are summed by id instead: 2001*1 and 2001*2 make 3, and the cell's three
    // entries leave two keys.
    EXPECT_EQ(back.Get(2001), 3);
    EXPECT_EQ(table.m_nMinQuality, 1);
    EXPECT_EQ(table.GetMaxStarByQuality(3), 3);
    EXPECT_EQ(table.GetMaxStarByQuality(2), 2);  // rows of particular skills count
    // A quality or a skill without rows answers 1, not 0.
    EXPECT_EQ(table.GetMaxStarByQuality(8), 1);
    EXPECT_EQ(table.GetMaxStarBySkillID(77), 2);
    EXPECT_EQ(table.GetMaxStarBySkillID(78), 1);
    EXPECT_EQ(table.GetSkillLvUpPair(3)->GetLvUpValue(eFightingLV2_Attack), 40);
    EXPECT_EQ(table.GetSkillLvUpPair(3)->GetLvUpValue(2), 0);

    // Cleared, nothing of the old rows is found any more.
    table.ClearData();
    EXPECT_EQ(table.GetSkillLvUpByStar(77, 3, 1), nullptr);
    EXPECT_EQ(table.GetMaxStarBySkillID(77), 1);
    EXPECT_EQ(table.m_nMinQuality, 0);
}

TEST_F(SkillTablesTest, AMaterialCountBeyondAnyStarUpEndsTheLoad) {
    CSkillLvUpTable table;
    // As the list holds one entry for each piece, this count would ask for two thousand million of
    // them. The load is refused, yet row 1 can still be found afterwards, with its list empty.
    EXPECT_FALSE(table.Load(SparseTableText(21).Row({{0, "1"}, {U::eSki_NeedMat, "3*2000000000"}}).Bytes(),
                            TextEncoding::UTF8, "csv/SkillLvUp"));
    EXPECT_TRUE(table.GetSkillLvUpPair(1)->m_lstNeedMat.empty());

    CSkillQualityLvUpTable quality;
    ASSERT_TRUE(quality.Load(SparseTableText(6).Row({{0, "1"}, {1, "2"}, {3, "501"}, {5, "说明"}}).Bytes(),
                             TextEncoding::UTF8, "csv/SkillQualityLvUp"));
    EXPECT_EQ(quality.GetSkillQualityLvUpPair(1)->m_nDropID, 501);
    EXPECT_EQ(quality.GetSkillQualityLvUpPair(1)->m_strAA, "说明");
}

}  // namespace
}  // namespace tolvane
