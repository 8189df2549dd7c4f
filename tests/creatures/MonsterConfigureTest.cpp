/*
 * Checks how a CMonster fills in its configuration: which table row it copies, where its HP,
 * model, name, skills and weapon come from, and what happens when no row is found. The fixture
 * loads small monster, hero and skill tables. A test then sets the monster's id and, where wanted,
 * an arena record or a roster unit, and calls InitConfigureAndChangeModel, which reads them, so
 * they have to be in place first. Results are read back from m_MonsterInfo, the HP getters and the
 * formula data. Game state and mode flags are process-wide, so a value set in a test holds for
 * each monster configured after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ArenaFightMgr.h"
#include "battle/FightMonsterRecords.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "core/GameState.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "messages/ArenaRecords.h"
#include "messages/FightRecords.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scene/DynamicEntity.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameMonsterMgr.h"

namespace tolvane::test {
namespace {

using MT = CMonsterTable;

// The ids are picked so that a wrong lookup shows. Monster rows 23 and 10023 share their last four
// digits, row 1 is the fallback, and 555 (monster) and 99 (hero) appear in no table.
class MonsterConfigureTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        AddModelEntry("mdl_bandit");
        TableText rows(MT::eMon_AA + 1);
        // Every monster row has a different HP, so an HP read back names its source: 80 can only
        // be row 23, 90 only row 10023, 60 only row 31.
        rows.Row({{MT::eMon_ID, "31"}, {MT::eMon_HP, "60"}, {MT::eMon_ResID, std::to_string(modelIds["mdl_bandit"])}});
        rows.Row({{MT::eMon_ID, "1"}, {MT::eMon_HP, "11"}, {MT::eMon_ResID, "901"}});
        rows.Row({{MT::eMon_ID, "23"}, {MT::eMon_HP, "80"}, {MT::eMon_ResID, "902"}});
        // The skill cell splits at the bars into slots 0, 1 and 2, here 301, nothing and 302. The
        // 0 in the middle holds its place, so 302 must end up in slot 2 and not move up to slot 1.
        rows.Row({{MT::eMon_ID, "24"},
                  {MT::eMon_HP, "50"},
                  {MT::eMon_ResID, "904"},
                  {MT::eMon_EquipResID, "66"},
                  {MT::eMon_SkillID, "301|0|302"}});
        rows.Row({{MT::eMon_ID, "10023"}, {MT::eMon_HP, "90"}, {MT::eMon_ResID, "903"}});
        auto* table = dynamic_cast<MT*>(CsvManager::GetInstance().GetOrCreateGetCsv(MT::kTableId));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to read
        // a table that did not load.
        ASSERT_TRUE(table);
        ASSERT_TRUE(rows.LoadInto(*table));
        ASSERT_TRUE(MT::Instance() && MT::Instance()->GetMonsterPair(10023));
        // Each hero row has its own model id and name, which lets a test tell a model taken from
        // the hero row (700, 800, 600) from one taken from a monster row. Hero 4 is the only row
        // with a strike id.
        TableText heroRows(CHeroTable::eHer_ZiZhi + 1);
        heroRows.Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "lin"}, {CHeroTable::eHer_ResID, "700"}});
        heroRows.Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_Name, "su"}, {CHeroTable::eHer_ResID, "800"}});
        heroRows.Row({{CHeroTable::eHer_ID, "4"},
                      {CHeroTable::eHer_Name, "yan"},
                      {CHeroTable::eHer_ResID, "600"},
                      {CHeroTable::eHer_StrikeID, "88"}});
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_TRUE(heroes);
        ASSERT_TRUE(heroRows.LoadInto(*heroes));
        ASSERT_TRUE(CHeroTable::Instance() && CHeroTable::Instance()->GetHeroPair(13));
        TableText skillRows(CSkillTable::eSki_Count);
        // Skill 301 carries everything a skill can add here. "3*100|4*20" gives 100 to attribute 3
        // and 20 to attribute 4, read back later as attack and defence. The other-power columns
        // give attribute 6, read back as hit, a base of 10 and a scale of 1. Row 302 has only an
        // id and a school, so its added values must stay 0.
        skillRows.Row({{CSkillTable::eSki_ID, "301"},
                       {CSkillTable::eSki_ChildType, "DaoFa"},
                       {CSkillTable::eSki_ChengZhangMod, "1.5"},
                       {CSkillTable::eSki_AddPro, "3*100|4*20"},
                       {CSkillTable::eSki_OtherPowerAttr, "6"},
                       {CSkillTable::eSki_OtherPower, "10"},
                       {CSkillTable::eSki_OtherPowerScale, "1"}});
        skillRows.Row({{CSkillTable::eSki_ID, "302"}, {CSkillTable::eSki_ChildType, "JianFa"}});
        auto* skills = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
        ASSERT_TRUE(skills);
        ASSERT_TRUE(skillRows.LoadInto(*skills));
        ASSERT_TRUE(CSkillTable::Instance() && CSkillTable::Instance()->GetSkillPair(301));
    }
    // A roster hero unit of that hero row with its fight values.
    static std::shared_ptr<CHero> Unit(int32_t nHeroID, int64_t lOnlyID, int32_t nHpMax, int32_t nHp) {
        // HeroRecord takes the unit's own id first and the hero row second, the reverse of this
        // helper's parameters. A monster becomes this unit's fighter when its m_lHeroMonsterID
        // equals lOnlyID.
        auto hero = test::AddServerHero(test::HeroRecord(lOnlyID, nHeroID));
        CFightingLV2& lv2 = hero->GetHeroInfo().m_cFightLV2;
        // Both values go in under the base flag, so GetMaxHp and GetHp of a monster configured
        // from this unit can be compared with nHpMax and nHp directly.
        lv2.UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(nHpMax), DataWeight::DataFlag_Base,
                             true);
        lv2.UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(nHp), DataWeight::DataFlag_Base, true);
        return hero;
    }
    // GameMain is a singleton and keeps its state between tests. Leaving eFight here, before the
    // base fixture tears down, stops the next test from looking up ids by their last four digits.
    void TearDown() override {
        GameMain::GetInstance().SwitchGameState(eGameState::eLoadGameFirstData);
        CreatureTest::TearDown();
    }
    static std::shared_ptr<CMonster> Monster(int32_t nMonsterID, uint64_t uId = 7) {
        // Built directly and not through GameMonsterMgr, so the test's pointer owns the monster
        // and no scene is involved. uId is the creature's own id, and m_nMonsterID picks the table
        // row, or the hero row when an arena hero record is set.
        auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, true);
        monster->m_nMonsterID = nMonsterID;
        return monster;
    }
    static std::shared_ptr<SArenaHeroInfo> Record(int32_t nHp, int32_t nHpMax) {
        auto record = std::make_shared<SArenaHeroInfo>();
        record->nHP = nHp;
        // Attribute 1 is where the maximum HP is read from in a tournament fight. Tests that pass
        // 0 here rely on nHP alone.
        record->EditArrays().vAttr[1] = nHpMax;
        return record;
    }
};

TEST_F(MonsterConfigureTest, InTheFightStateBattleIdsNameTheirRowByTheLastFourDigits) {
    // The state decides the lookup, so it has to be switched before the monster is configured. In
    // eFight the id 10023 is cut to 10023 % 10000 = 23, which gives row 23 and its 80 HP although
    // a row 10023 exists.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    auto inFight = Monster(10023);
    ASSERT_TRUE(inFight->InitConfigureAndChangeModel());
    EXPECT_EQ(inFight->m_MonsterInfo->m_nID, 23);
    EXPECT_EQ(inFight->GetHp(), 80);
    EXPECT_EQ(inFight->GetMaxHp(), 80);

    // The same id in eGame is used whole and finds row 10023. Running both halves against one
    // table shows that the state alone makes the difference.
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    auto outside = Monster(10023);
    ASSERT_TRUE(outside->InitConfigureAndChangeModel());
    EXPECT_EQ(outside->m_MonsterInfo->m_nID, 10023);
    // A copy: renaming the fighter leaves the table alone.
    outside->m_MonsterInfo->m_nHP = 1;
    EXPECT_EQ(MT::Instance()->GetMonsterPair(10023)->m_nHP, 90);
}

TEST_F(MonsterConfigureTest, AnArenaRivalWithoutRowTakesRowOneAndAPlainMonsterFails) {
    CapturedLog log;
    auto rival = Monster(555);
    // With true as first argument the monster's id is looked up in the monster table when the
    // record is applied; with false it is looked up among the heroes. The record must be set
    // before configuring, since it also turns a missing row into the fallback on row 1.
    rival->SetArenaHero(true, Record(40, 0));
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    EXPECT_EQ(rival->m_MonsterInfo->m_nID, 1);
    // The record names a monster the table lacks: its values are not taken.
    EXPECT_TRUE(log.Contains("SetArenaHeroData not find monster ,id = 555"));
    // Configuring succeeds, yet the record's 40 HP and the 11 HP of row 1 both stay out: row 1
    // supplies the info, while the fight values are left at 0.
    EXPECT_EQ(rival->GetMaxHp(), 0);

    auto known = Monster(23, 8);
    // Row 23 exists, so the record is applied, and its 40 HP replaces the row's 80.
    known->SetArenaHero(true, Record(40, 0));
    ASSERT_TRUE(known->InitConfigureAndChangeModel());
    EXPECT_EQ(known->GetHp(), 40) << "the record's HP, full";

    auto lost = Monster(555, 9);
    // Without an arena record there is no fallback. The call returns false before any formula data
    // is made, so callers must check the result before they use GetFormularData. In the log line
    // the first number is the creature's own id, 9, and the second the row id, 555.
    EXPECT_FALSE(lost->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("error monsterid---9,id--555"));
    EXPECT_FALSE(lost->GetFormularData());
}

TEST_F(MonsterConfigureTest, OwnUnitsKeepTheirHpRivalsStartFullAndTournamentsUseTheCarriedHp) {
    // The unit is hurt, 40 of 100, so that a fighter wrongly started at full HP would be noticed.
    Unit(12, 500, 100, 40);
    auto own = Monster(23, 1);
    // This link outranks the monster row: HP, model and name come from unit 500 and its hero row
    // 12, and nothing visible is left of row 23 with its 80 HP.
    own->m_lHeroMonsterID = 500;
    ASSERT_TRUE(own->InitConfigureAndChangeModel());
    EXPECT_EQ(own->GetMaxHp(), 100);
    EXPECT_EQ(own->GetHp(), 40);
    EXPECT_EQ(own->GetInitHP(), 40);
    EXPECT_EQ(own->m_MonsterInfo->m_nResID, 700) << "the hero row's model";
    EXPECT_EQ(own->m_MonsterInfo->m_strName, "lin");

    // With neither link nor record the row's HP serves as both current and maximum, so the fighter
    // starts at 80.
    auto rival = Monster(23, 2);
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    EXPECT_EQ(rival->GetHp(), 80);
    EXPECT_EQ(rival->GetInitHP(), 80);

    // Set only after the first two fighters are configured, because it changes how a record is
    // read: current HP comes from nHP and the maximum from attribute 1, so the rival enters at 30
    // of 90 and not full.
    test::SetTournFight(true);
    auto tournRival = Monster(23, 3);
    tournRival->SetArenaHero(true, Record(30, 90));
    ASSERT_TRUE(tournRival->InitConfigureAndChangeModel());
    EXPECT_EQ(tournRival->GetMaxHp(), 90);
    EXPECT_EQ(tournRival->GetHp(), 30);
    EXPECT_EQ(tournRival->GetInitHP(), 30);
}

TEST_F(MonsterConfigureTest, TheAlternateContentDrawsOneMonsterModelForTheFirstOwnUnitOnly) {
    // These are statics shared by the whole process. All three are needed for the random draw;
    // with NotExploreMap left false the role model is used instead, as the next test shows. They
    // are put back at the end.
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = true;
    LogicCommon::NotExploreMap = true;
    Unit(12, 500, 100, 100);
    Unit(13, 501, 100, 100);
    auto first = Monster(23, 1);
    first->m_lHeroMonsterID = 500;
    ASSERT_TRUE(first->InitConfigureAndChangeModel());
    const int32_t drawn = first->m_MonsterInfo->m_nResID;
    // The draw is random, so the test accepts a set of models and compares everything afterwards
    // with the one that was drawn.
    EXPECT_TRUE(drawn == 901 || drawn == 902 || drawn == 903 || drawn == 904) << drawn;
    // The drawn model is written into the shared hero row as well as into the monster's copy.
    // Other code that reads hero 12 from the table sees it too.
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(12)->m_nResID, drawn) << "left on the hero row";
    EXPECT_TRUE(CMonster::bChangedResIDForCOMCORE);

    // bChangedResIDForCOMCORE is set by now, so no second draw takes place and unit 501 keeps the
    // model 800 of its own row.
    auto second = Monster(23, 2);
    second->m_lHeroMonsterID = 501;
    ASSERT_TRUE(second->InitConfigureAndChangeModel());
    EXPECT_EQ(second->m_MonsterInfo->m_nResID, 800);
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(13)->m_nResID, 800);
    // Unit 500 gets the drawn model again without a new draw, because its hero row 12 still holds
    // it.
    auto again = Monster(23, 3);
    again->m_lHeroMonsterID = 500;
    ASSERT_TRUE(again->InitConfigureAndChangeModel());
    EXPECT_EQ(again->m_MonsterInfo->m_nResID, drawn);
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = false;
    LogicCommon::NotExploreMap = false;
}

TEST_F(MonsterConfigureTest, WithoutTheExploreSettingEveryOwnUnitWearsTheRoleModelOfTheMode) {
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = true;
    // Used in place of a drawn model. Any value that no table row contains will do, since the test
    // only compares numbers and loads no model.
    CPlayer::iRoleResIDForComCore = 955;
    Unit(12, 500, 100, 100);
    Unit(13, 501, 100, 100);
    // Unit 500 comes twice to show that configuring it again gives the same model, and 501 to show
    // that the rule does not stop at the first unit.
    for (const int64_t lOnlyID : {500, 501, 500}) {
        auto own = Monster(23, static_cast<uint64_t>(lOnlyID));
        own->m_lHeroMonsterID = lOnlyID;
        ASSERT_TRUE(own->InitConfigureAndChangeModel());
        EXPECT_EQ(own->m_MonsterInfo->m_nResID, 955);
    }
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(13)->m_nResID, 955) << "written on the hero row too";
    // This path must leave the flag alone, or a later draw for a first unit would be skipped.
    EXPECT_FALSE(CMonster::bChangedResIDForCOMCORE);
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = false;
    // The role model of the mode is not cleared by the process reset.
    CPlayer::iRoleResIDForComCore = 0;
}

TEST_F(MonsterConfigureTest, TheFightRecordOfARivalListsTheFirstThreePositiveSkills) {
    auto rival = Monster(23, 2);
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    // Set by hand after configuring, because row 23 has no skills. The 0 and the -1 are skipped
    // without using up a place, so 102 and 103 still make it and 104, the fourth positive id, is
    // cut off.
    rival->m_MonsterInfo->m_lstSkillID->assign({0, 101, -1, 102, 103, 104});
    CFightMonsterInfo info;
    // Filled beforehand to show that the call replaces the list and does not append to it.
    info.m_lstSkillInfo = {9};
    rival->GetFightMonsterInfo(&info);
    EXPECT_EQ(info.m_lOnlyID, 2u);
    EXPECT_EQ(info.m_nMonsterID, 23);
    EXPECT_FALSE(info.m_bIsMy);
    EXPECT_EQ(info.m_lstSkillInfo, (std::vector<int64_t>{101, 102, 103}));

    // Never configured: the record alone is enough to fill in the hero, the quality and the
    // skills. The zeros in its list are passed over in the same way as above.
    auto arena = Monster(555, 4);
    auto record = Record(10, 0);
    record->nHeroID = 12;
    record->nQuality = 3;
    record->EditArrays().vSkillID = {0, 201, 202, 0, 203};
    arena->SetArenaHero(false, record);
    arena->GetFightMonsterInfo(&info);
    EXPECT_EQ(info.m_nHeroID, 12);
    EXPECT_EQ(info.m_nQuality, 3);
    EXPECT_EQ(info.m_lstSkillInfo, (std::vector<int64_t>{201, 202, 203}));
}

// ---- Skills, buffers and equipment of the configuration ------------------------------------

TEST_F(MonsterConfigureTest, AMonsterRowsSkillsGrowAtLevelOneAndItsWeaponIsWorn) {
    auto monster = Monster(24);
    ASSERT_TRUE(monster->InitConfigureAndChangeModel());
    // GetSkill returns a pointer to a slot, and an unused slot exists with skill id 0, so the
    // tests can look at every slot without a null check.
    CCharOtherData& other = *monster->GetFormularData()->CharOtherData();
    CCharSkillOther& first = *other.GetSkill(0);
    EXPECT_EQ(first.m_nSkillID, 301);
    EXPECT_EQ(first.m_nSkillLv, 1);
    EXPECT_EQ(first.m_nGongFaType, eSkill_ChildType::eChildType_DaoFa);
    EXPECT_TRUE(first.m_bHaveSkillWeapon);
    // Computes the expected growth with the production formula, at level 1 and with the 1.5 from
    // the row. The test therefore checks which values are passed in and where the result is
    // stored, not the formula itself.
    const auto grown = [](int32_t nValue, int32_t nIndex) {
        return static_cast<int32_t>(CFormula::Formular_SkillProAdd(nValue, 1, 1.5f, nIndex, 0, 0.0f));
    };
    EXPECT_EQ(first.m_lv2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), grown(100, 3));
    EXPECT_EQ(first.m_lv2.GetData(eFightingLV2_Def, DataWeight::DataFlag_skill), grown(20, 4));
    // Guards the two comparisons above, which would prove little if the formula returned 0.
    EXPECT_GT(grown(100, 3), 0);
    EXPECT_EQ(other.GetSkill(1)->m_nSkillID, 0) << "an id below 1 leaves its slot alone";
    EXPECT_EQ(other.GetSkill(2)->m_nSkillID, 302);
    EXPECT_EQ(other.GetSkill(2)->m_lv2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 0);
    // The row names no strike skill of its own, and the strike id equals the skill in the first
    // slot.
    EXPECT_EQ(other.m_nStrikeID, 301);
    ASSERT_NE(monster->m_dicEquip.Find(enumPartId::eWeaponItemPart), nullptr);
    EXPECT_EQ(*monster->m_dicEquip.Find(enumPartId::eWeaponItemPart), 66);

    auto bare = Monster(23, 9);
    ASSERT_TRUE(bare->InitConfigureAndChangeModel());
    EXPECT_EQ(bare->m_dicEquip.Count(), 0) << "no weapon in the row";
}

TEST_F(MonsterConfigureTest, AnArenaHeroRecordTakesItsHeroRowAndTheRecordsSkillsAndCultivation) {
    struct Case {
        const char* name;
        int32_t nHeroID;
        bool bRivalName;
        const char* expectedName;
    };
    const Case cases[] = {
        {"a low hero id takes the rival's name", 4, true, "Rival"},
        {"without a rival name the hero's own", 4, false, "yan"},
        {"a hero id above 5 keeps the hero's name", 12, true, "lin"},
    };
    uint64_t uId = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fight = std::make_shared<SArenaFightData>();
        // The rival's name is read from ArenaFightMgr while the monster is configured, so the
        // fight data has to be installed first. An empty name counts as no name.
        fight->strCharName = c.bRivalName ? "Rival" : "";
        ArenaFightMgr::GetInstance().m_pFightData = fight;
        auto record = Record(70, 0);
        record->EditArrays().vSkillID = {301, 302};
        // Skill 301 belongs to the school DaoFa, which reads the entry at index 2, so 7 is
        // expected. The school of 302 lies beyond these four entries and gets 0 instead of an
        // out-of-range read.
        record->EditArrays().lstSkillXiuWei = {5, 6, 7, 8};
        record->nNeiGongXiuWei = 11;
        record->nShenFaXiuWei = 12;
        auto rival = Monster(c.nHeroID, ++uId);
        rival->SetArenaHero(false, record);
        ASSERT_TRUE(rival->InitConfigureAndChangeModel());
        EXPECT_EQ(rival->m_MonsterInfo->m_strName, c.expectedName);
        EXPECT_EQ(rival->m_MonsterInfo->m_strNameES, c.expectedName);
        EXPECT_EQ(rival->GetHp(), 70);
        CCharOtherData& other = *rival->GetFormularData()->CharOtherData();
        EXPECT_EQ(other.GetSkill(0)->m_nGongFaType, eSkill_ChildType::eChildType_DaoFa);
        EXPECT_EQ(other.GetSkill(0)->m_nSkillXiuWei, 7) << "the school indexes the cultivation list";
        EXPECT_EQ(other.GetSkill(1)->m_nSkillID, 302);
        EXPECT_EQ(other.GetSkill(1)->m_nSkillXiuWei, 0) << "a school past the list's end has none";
        EXPECT_EQ(other.GetSkill(2)->m_nSkillID, 0) << "past the record's skill list";
        EXPECT_EQ(other.m_nNeiGongXiuWei, 11);
        EXPECT_EQ(other.m_nShenFaXiuWei, 12);
        EXPECT_FALSE(other.m_dicSkillYaZhi);
    }
    // Hero 4 once more, now for the values that come from the hero row alone: model 600 and strike
    // id 88. The record's skill list is left empty here.
    auto yan = Monster(4, 60);
    yan->SetArenaHero(false, Record(70, 0));
    ASSERT_TRUE(yan->InitConfigureAndChangeModel());
    EXPECT_EQ(yan->m_MonsterInfo->m_nResID, 600);
    EXPECT_EQ(yan->GetFormularData()->CharOtherData()->m_nStrikeID, 88);

    CapturedLog log;
    auto lost = Monster(99, 61);
    lost->SetArenaHero(false, Record(70, 0));
    // Two lookups fail separately. The missing hero is logged and no values are taken from the
    // record, while the info falls back on monster row 1, so the call still returns true and the
    // maximum HP stays 0.
    EXPECT_TRUE(lost->InitConfigureAndChangeModel()) << "the model falls back on row 1";
    EXPECT_TRUE(log.Contains("SetArenaHeroData not find hero ,id = 99"));
    EXPECT_EQ(lost->GetMaxHp(), 0);
}

TEST_F(MonsterConfigureTest, AnOwnUnitTakesTheRolesBuffersItsSelectedSkillsAndItsArts) {
    auto role = std::make_shared<CMainRole>(1);
    // The two buffers are stored differently. The rate 0.1 becomes 0.1 * 1000 = 100 in the DefPer
    // value, whereas the flat 7.0 is stored as 7.
    role->GetMainRoleStatus().m_fBuff_AllDef = 0.1f;
    role->GetMainRoleStatus().m_fBuff_AllToughness = 7.0f;
    // Has to be installed before the fighter is configured, since the buffers are taken from the
    // current main role at that moment.
    GameMain::m_GameMainPlayer = role;
    auto hero = Unit(12, 501, 100, 60);
    // A skill must be learned and also selected; the selection puts 301 into slot 0 at level 3.
    // Slot 1 gets no selection and must stay empty.
    hero->AddSkill(301, 3, 20);
    hero->SetSelSkill(0, 301, 3);
    // Learning refreshes the unit's values; it comes back hurt.
    hero->GetHeroInfo().m_cFightLV2.UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(60),
                                                     DataWeight::DataFlag_Base, true);

    // Opened before configuring, because the other-power line checked below is written during that
    // call.
    CapturedLog log;
    auto own = Monster(23, 70);
    own->m_lHeroMonsterID = 501;
    ASSERT_TRUE(own->InitConfigureAndChangeModel());
    CFightingLV2& lv2 = *own->GetFormularData()->LV2();
    EXPECT_EQ(lv2.GetData(eFightingLV2_DefPer, DataWeight::DataFlag_auras), 100) << "a rate counts per mille";
    EXPECT_EQ(lv2.GetData(eFightingLV2_Toughness, DataWeight::DataFlag_auras), 7) << "a plain value as it is";
    EXPECT_EQ(lv2.GetData(eFightingLV2_AttackPer, DataWeight::DataFlag_auras), 0);
    EXPECT_EQ(own->GetHp(), 60);

    CCharOtherData& other = *own->GetFormularData()->CharOtherData();
    CCharSkillOther& first = *other.GetSkill(0);
    EXPECT_EQ(first.m_nSkillID, 301);
    EXPECT_EQ(first.m_nSkillLv, 3);
    EXPECT_FALSE(first.m_bCustomSkill);
    EXPECT_EQ(first.m_nGongFaType, eSkill_ChildType::eChildType_DaoFa);
    EXPECT_EQ(first.m_nMaxActIndex, 1) << "the skill row's act count";
    // Expected from the level 3 of the unit and the 10 and 1 of the skill row. The result goes to
    // the hit value because the row names attribute 6.
    const int32_t nOtherPower = LogicCommon::GetSkillOtherPower(3, 10, 1.0f);
    EXPECT_EQ(first.m_lv2.GetData(eFightingLV2_Hit, DataWeight::DataFlag_skill), nOtherPower)
        << "the template's other power at the unit's skill level";
    EXPECT_TRUE(log.Contains("OtherPower.m_nAttrIndex = 6, value = " + std::to_string(nOtherPower)));
    EXPECT_EQ(first.m_lv2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 0)
        << "a roster skill has no row growth";
    EXPECT_EQ(other.GetSkill(1)->m_nSkillID, 0);
    EXPECT_EQ(other.GetSkill(1)->m_nMaxActIndex, 0) << "no template";
    EXPECT_EQ(other.m_nDefSkillID, 0);
    EXPECT_EQ(other.m_nDogSkillID, 0);
}

// The game driver places a monster only once its model is set up: the body
// is its row's bone model, asked for once; a monster without a row is not
// placed at all.
TEST_F(MonsterConfigureTest, APlacedMonsterWearsItsRowsModelAndOneWithoutRowIsNotPlaced) {
    GameMain& driver = GameMain::GetInstance();
    auto monster = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 101, false);
    ASSERT_TRUE(monster);
    monster->m_nMonsterID = 31;
    ASSERT_TRUE(driver.EnterScene(monster.get(), 4.0f, 6.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f));
    DynamicEntity* body = monster->GetEntity();
    ASSERT_TRUE(body) << "the model is asked for";
    EXPECT_EQ(body->GetResType(), eRT_Bone);
    EXPECT_EQ(body->GetEntityBaseInfo()->m_nResID, modelIds["mdl_bandit"]);
    // Models load asynchronously in the game; here the kit completes the outstanding loads at
    // once. Before this line the body exists but the monster has not been told that its model
    // arrived.
    LoadAll();
    EXPECT_TRUE(monster->IsBiologyNotified()) << "its model came in, so the monster is updated";
    EXPECT_EQ(monster->GetHp(), 60);
    EXPECT_FLOAT_EQ(monster->GetPos().x, 4.0f);
    EXPECT_FLOAT_EQ(monster->GetPos().z, 6.0f);
    // Entering again moves the monster but must not ask for a second body, so the pointer has to
    // be the same.
    ASSERT_TRUE(driver.EnterScene(monster.get(), 5.0f, 6.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f));
    EXPECT_EQ(monster->GetEntity(), body) << "placed again, it keeps its body";

    CapturedLog log;
    auto lost = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 102, false);
    lost->m_nMonsterID = 555;
    EXPECT_FALSE(driver.EnterScene(lost.get(), 9.0f, 9.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Contains("error monsterid---102,id--555"));
    EXPECT_FALSE(lost->GetEntity());
    // The scene was asked to place it at 9, 9. A position still at 0 shows that the failed
    // configuration stops EnterScene before it moves anything.
    EXPECT_FLOAT_EQ(lost->GetPos().x, 0.0f) << "not placed";
    GameMonsterMgr::GetInstance().CleanUp(false);
}

}  // namespace
}  // namespace tolvane::test
