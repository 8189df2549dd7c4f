#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../tables/TableText.h"
#include "CreatureTestKit.h"
#include "battle/FightMonsterRecords.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "core/GameState.h"
#include "creatures/CMonster.h"
#include "features/activities/TournData.h"
#include "fight/CFormularData.h"
#include "messages/ArenaRecords.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

using MT = CMonsterTable;

class MonsterConfigureTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        TableText rows(MT::eMon_AA + 1);
        rows.Row({{MT::eMon_ID, "1"}, {MT::eMon_HP, "11"}, {MT::eMon_ResID, "901"}});
        rows.Row({{MT::eMon_ID, "23"}, {MT::eMon_HP, "80"}, {MT::eMon_ResID, "902"}});
        rows.Row({{MT::eMon_ID, "10023"}, {MT::eMon_HP, "90"}, {MT::eMon_ResID, "903"}});
        auto* table = dynamic_cast<MT*>(CsvManager::GetInstance().GetOrCreateGetCsv(MT::kTableId));
        ASSERT_TRUE(table);
        ASSERT_TRUE(rows.LoadInto(*table));
        ASSERT_TRUE(MT::Instance() && MT::Instance()->GetMonsterPair(10023));
        TableText heroRows(CHeroTable::eHer_ZiZhi + 1);
        heroRows.Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "lin"}, {CHeroTable::eHer_ResID, "700"}});
        heroRows.Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_Name, "su"}, {CHeroTable::eHer_ResID, "800"}});
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_TRUE(heroes);
        ASSERT_TRUE(heroRows.LoadInto(*heroes));
        ASSERT_TRUE(CHeroTable::Instance() && CHeroTable::Instance()->GetHeroPair(13));
    }
    // A roster hero unit of that hero row with its fight values.
    static std::shared_ptr<CHero> Unit(int32_t nHeroID, int64_t lOnlyID, int32_t nHpMax, int32_t nHp) {
        auto hero = std::make_shared<CHero>();
        hero->ID(nHeroID);
        hero->OnlyID(lOnlyID);
        CFightingLV2& lv2 = hero->GetHeroInfo().m_cFightLV2;
        lv2.UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(nHpMax), DataWeight::DataFlag_Base,
                             true);
        lv2.UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(nHp), DataWeight::DataFlag_Base, true);
        GameHeroMgr::Instance().AddHero(hero);
        return hero;
    }
    void TearDown() override {
        GameMain::GetInstance().SwitchGameState(eGameState::eLoadGameFirstData);
        CreatureTest::TearDown();
    }
    static std::shared_ptr<CMonster> Monster(int32_t nMonsterID, uint64_t uId = 7) {
        auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, true);
        monster->m_nMonsterID = nMonsterID;
        return monster;
    }
    static std::shared_ptr<SArenaHeroInfo> Record(int32_t nHp, int32_t nHpMax) {
        auto record = std::make_shared<SArenaHeroInfo>();
        record->nHP = nHp;
        record->vAttr[1] = nHpMax;
        return record;
    }
};

TEST_F(MonsterConfigureTest, InTheFightStateBattleIdsNameTheirRowByTheLastFourDigits) {
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    auto inFight = Monster(10023);
    ASSERT_TRUE(inFight->InitConfigureAndChangeModel());
    EXPECT_EQ(inFight->m_MonsterInfo->m_nID, 23);
    EXPECT_EQ(inFight->GetHp(), 80);
    EXPECT_EQ(inFight->GetMaxHp(), 80);

    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    auto outside = Monster(10023);
    ASSERT_TRUE(outside->InitConfigureAndChangeModel());
    EXPECT_EQ(outside->m_MonsterInfo->m_nID, 10023);
    // A copy: renaming the fighter leaves the table alone.
    outside->m_MonsterInfo->m_nHP = 1;
    EXPECT_EQ(MT::Instance()->GetMonsterPair(10023)->m_nHP, 90);
}

TEST_F(MonsterConfigureTest, AnArenaRivalWithoutRowTakesRowOneAndAPlainMonsterFails) {
    auto rival = Monster(555);
    rival->SetArenaHero(true, Record(40, 0));
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    EXPECT_EQ(rival->m_MonsterInfo->m_nID, 1);
    EXPECT_EQ(rival->GetHp(), 40) << "the record's HP, full";

    CapturedLog log;
    auto lost = Monster(555, 9);
    EXPECT_FALSE(lost->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("error monsterid---9,id--555"));
    EXPECT_FALSE(lost->GetFormularData());
}

TEST_F(MonsterConfigureTest, OwnUnitsKeepTheirHpRivalsStartFullAndTournamentsUseTheCarriedHp) {
    Unit(12, 500, 100, 40);
    auto own = Monster(23, 1);
    own->m_lHeroMonsterID = 500;
    ASSERT_TRUE(own->InitConfigureAndChangeModel());
    EXPECT_EQ(own->GetMaxHp(), 100);
    EXPECT_EQ(own->GetHp(), 40);
    EXPECT_EQ(own->GetInitHP(), 40);
    EXPECT_EQ(own->m_MonsterInfo->m_nResID, 700) << "the hero row's model";
    EXPECT_EQ(own->m_MonsterInfo->m_strName, "lin");

    auto rival = Monster(23, 2);
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    EXPECT_EQ(rival->GetHp(), 80);
    EXPECT_EQ(rival->GetInitHP(), 80);

    TournData::GetInstance().m_bTournFight = true;
    auto tournRival = Monster(23, 3);
    tournRival->SetArenaHero(true, Record(30, 90));
    ASSERT_TRUE(tournRival->InitConfigureAndChangeModel());
    EXPECT_EQ(tournRival->GetMaxHp(), 90);
    EXPECT_EQ(tournRival->GetHp(), 30);
    EXPECT_EQ(tournRival->GetInitHP(), 30);
}

TEST_F(MonsterConfigureTest, TheAlternateContentDrawsOneMonsterModelForTheFirstOwnUnitOnly) {
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = true;
    LogicCommon::NotExploreMap = true;
    Unit(12, 500, 100, 100);
    Unit(13, 501, 100, 100);
    auto first = Monster(23, 1);
    first->m_lHeroMonsterID = 500;
    ASSERT_TRUE(first->InitConfigureAndChangeModel());
    const int32_t drawn = first->m_MonsterInfo->m_nResID;
    EXPECT_TRUE(drawn == 901 || drawn == 902 || drawn == 903) << drawn;
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(12)->m_nResID, drawn) << "left on the hero row";
    EXPECT_TRUE(CMonster::bChangedResIDForCOMCORE);

    auto second = Monster(23, 2);
    second->m_lHeroMonsterID = 501;
    ASSERT_TRUE(second->InitConfigureAndChangeModel());
    EXPECT_EQ(second->m_MonsterInfo->m_nResID, 800);
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(13)->m_nResID, 800);
    auto again = Monster(23, 3);
    again->m_lHeroMonsterID = 500;
    ASSERT_TRUE(again->InitConfigureAndChangeModel());
    EXPECT_EQ(again->m_MonsterInfo->m_nResID, drawn);
    CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = false;
    LogicCommon::NotExploreMap = false;
}

TEST_F(MonsterConfigureTest, TheFightRecordOfARivalListsTheFirstThreePositiveSkills) {
    auto rival = Monster(23, 2);
    ASSERT_TRUE(rival->InitConfigureAndChangeModel());
    rival->m_MonsterInfo->m_lstSkillID->assign({0, 101, -1, 102, 103, 104});
    CFightMonsterInfo info;
    info.m_lstSkillInfo = {9};
    rival->GetFightMonsterInfo(&info);
    EXPECT_EQ(info.m_lOnlyID, 2u);
    EXPECT_EQ(info.m_nMonsterID, 23);
    EXPECT_FALSE(info.m_bIsMy);
    EXPECT_EQ(info.m_lstSkillInfo, (std::vector<int64_t>{101, 102, 103}));

    auto arena = Monster(555, 4);
    auto record = Record(10, 0);
    record->nHeroID = 12;
    record->nQuality = 3;
    record->vSkillID = {0, 201, 202, 0, 203};
    arena->SetArenaHero(false, record);
    arena->GetFightMonsterInfo(&info);
    EXPECT_EQ(info.m_nHeroID, 12);
    EXPECT_EQ(info.m_nQuality, 3);
    EXPECT_EQ(info.m_lstSkillInfo, (std::vector<int64_t>{201, 202, 203}));
}

}  // namespace
}  // namespace tolvane::test
