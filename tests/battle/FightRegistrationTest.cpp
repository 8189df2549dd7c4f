/*
 * Registers monsters through RegisterFighter and checks what that leaves in three singletons: the
 * fight record of FightVerifyMgr, the fighter registry of GameMonsterMgr and the display records
 * of ServerFightMgrEx. The cart and arena flags decide whether a fighter goes into the fight
 * record or gets a display record. The last test registers nothing and reads a creature through
 * IBattleCreature instead. The flags, tables and records are process-wide, so the fixture resets
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "creatures/CMonster.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "fight/CFormularData.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CMonsterTable.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using MT = CMonsterTable;

// A loaded fighter registers itself with the manager that owns its fight.
class FightRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
        // The size is a count of columns and the enum starts at zero, so a row that reaches
        // eMon_AA needs one more than its index.
        test::TableText rows(MT::eMon_AA + 1);
        rows.Row({{MT::eMon_ID, "23"}, {MT::eMon_HP, "80"}, {MT::eMon_Speed, "1.5"}, {MT::eMon_SkillID, "301|302"}});
        auto* table = dynamic_cast<MT*>(CsvManager::GetInstance().GetOrCreateGetCsv(MT::kTableId));
        ASSERT_TRUE(table);
        ASSERT_TRUE(rows.LoadInto(*table));
    }
    void TearDown() override { platform::ResetProcessState(); }

    // The id 23 has to match the row loaded in SetUp: the HP of 80 and the skills 301 and 302
    // expected below come from there. The load is checked with EXPECT because a function that
    // returns a value cannot use ASSERT.
    static std::shared_ptr<CMonster> Fighter(uint64_t uId, int32_t nPosition) {
        auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, true);
        monster->m_nMonsterID = 23;
        monster->m_nPosition = nPosition;
        monster->m_fSkillCDTime = 1.5f;
        EXPECT_TRUE(monster->InitConfigureAndChangeModel());
        return monster;
    }
};

TEST_F(FightRegistrationTest, AVerifiedFightRecordsTheFighterAndTheRegistryHandsItOut) {
    auto rival = Fighter(501, 12);
    rival->RegisterFighter();

    const auto& data = FightVerifyMgr::GetInstance().GetFightData();
    ASSERT_EQ(data->lstMonster.size(), 1u);
    EXPECT_TRUE(data->lstHero.empty()) << "a monster is on the rival side";
    EXPECT_EQ(data->lstMonster[0]->nPosition, 12);
    EXPECT_EQ(data->lstMonster[0]->nHP, 80);
    EXPECT_EQ(data->lstMonster[0]->nMaxHP, 80);
    EXPECT_EQ(data->lstMonster[0]->lstSkillID[0], 301);
    // The interval of 1.5 s is recorded in whole milliseconds.
    EXPECT_EQ(data->lstMonster[0]->nCDTime, 1500);
    EXPECT_EQ(GameMonsterMgr::GetInstance().GetFighter(501), rival);
    EXPECT_FALSE(ServerFightMgrEx::Instance().GetFightMonsterInfo(501))
        << "a verified fight keeps no display record at version 1";
}

TEST_F(FightRegistrationTest, AnUnverifiedFightGivesTheServerFightManagerOneDisplayRecord) {
    struct Case {
        const char* name;
        bool* flag;
    };
    const Case cases[] = {{"cart", &CartData::GetInstance().m_bCartFight},
                          {"arena", &test::TableWindow<ArenaLogic>().m_bArenaFight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use id 502 and a first record is kept, so the cart's record has to go before
        // the arena's turn.
        ServerFightMgrEx::Instance().ClearFightMonsterInfo();
        *c.flag = true;
        auto rival = Fighter(502, 13);
        rival->RegisterFighter();
        const auto info = ServerFightMgrEx::Instance().GetFightMonsterInfo(502);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->m_lOnlyID, 502u);
        EXPECT_EQ(info->m_nMonsterID, 23);
        EXPECT_EQ(info->m_lstSkillInfo, (std::vector<int64_t>{301, 302}));
        // A second load keeps the first record.
        rival->m_nMonsterID = 1;
        // The monster id differs by now, so a rebuilt record would be another object; comparing
        // the pointers shows the old one is still held.
        rival->RegisterFighter();
        EXPECT_EQ(ServerFightMgrEx::Instance().GetFightMonsterInfo(502), info);
        EXPECT_TRUE(FightVerifyMgr::GetInstance().GetFightData()->lstMonster.empty());
        *c.flag = false;
    }
    EXPECT_FALSE(ServerFightMgrEx::Instance().GetFightMonsterInfo(0));
    EXPECT_FALSE(ServerFightMgrEx::Instance().GetFightMonsterInfo(999));
}

TEST_F(FightRegistrationTest, AMonsterWithoutBattlePositionRegistersNowhere) {
    // Position 0 means the monster is in no line-up. It is registered once with the cart flag on
    // and once with it off, so both ways of registering have to turn it away.
    auto wanderer = Fighter(503, 0);
    CartData::GetInstance().m_bCartFight = true;
    wanderer->RegisterFighter();
    CartData::GetInstance().m_bCartFight = false;
    wanderer->RegisterFighter();
    EXPECT_FALSE(GameMonsterMgr::GetInstance().GetFighter(503));
    EXPECT_FALSE(ServerFightMgrEx::Instance().GetFightMonsterInfo(503));
    EXPECT_TRUE(FightVerifyMgr::GetInstance().GetFightData()->lstMonster.empty());
}

TEST_F(FightRegistrationTest, TheBattleManagersReadTheCreatureThroughItsFighterFace) {
    auto rival = Fighter(504, 14);
    const IBattleCreature& fighter = *rival;
    EXPECT_EQ(fighter.GetBattleID(), 504u);
    EXPECT_EQ(fighter.GetPosition(), 14);
    EXPECT_FALSE(fighter.IsRed());
    EXPECT_EQ(fighter.GetHp(), 80);
    EXPECT_EQ(fighter.GetFormularData(), rival->m_formulardata.get());
    // Before a cast the answer is a null pointer and not an empty list, so a caller has to test it
    // before reading.
    EXPECT_EQ(fighter.GetCastResults(), nullptr) << "nothing cast";

    rival->m_SkillCastInfo = std::make_shared<SkillCastInfo>();
    auto hit = std::make_shared<CAttTargetResult>();
    hit->stTargetWho = 7;
    hit->stTagNum = 33;
    rival->m_SkillCastInfo->m_listResult.push_back(hit);
    const auto* results = fighter.GetCastResults();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1u);
    EXPECT_EQ((*results)[0].stTagNum, 33);

    rival->SetHp(-5);
    EXPECT_TRUE(fighter.IsDied()) << "a negative HP is kept and reads as dead";
}

}  // namespace
}  // namespace tolvane
