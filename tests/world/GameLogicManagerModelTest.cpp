/*
 * Checks how creatures get their unique ids, when the hub spawns them or leaves the models alone,
 * and which experience multiplier applies. Monster ids join the current map with a counter, so
 * tests that expect exact ids set the map and call GameMain::ClearID first. Task monsters instead
 * bring their own id from the role's data and take their model from a difficulty row. The station
 * tests run the hub's tick and watch whether an existing monster survives it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "character/CharRecords.h"
#include "character/MasterDataInfo.h"
#include "core/GlobleConfig.h"
#include "features/activities/GameQuestMgr.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {
namespace {

// Difficulty row 20 is loaded for every test because the task monsters made below refer to it. Of
// its monsters 3001 and 3002, the spawn test expects the first.
class GameLogicManagerModelTest : public test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
        Registered<CSceneMapPointTable>(test::TableText(48).Row({{eSce_ID, "20"}, {eSce_MonsterIDs, "3001|3002"}}));
    }
    // A task monster of map 12 at station 0 whose difficulty row 20 has
    // monsters.
    std::shared_ptr<CTaskMonster> TaskMonster(int64_t lOnlyID, float x, float z) {
        auto monster = std::make_shared<CTaskMonster>();
        monster->m_lOnlyID = lOnlyID;
        monster->m_fPosX = x;
        monster->m_fPosY = z;
        monster->SetMonsterDiff(20);
        role->GetCharInfo().m_masterinfo->AddTaskMonster(12, monster);
        return monster;
    }
};

TEST_F(GameLogicManagerModelTest, UniqueIdsByEntityClass) {
    Hub().SetCurMapID(12);
    GameMain::ClearID();
    // The id is map * 100 + counter: 12 * 100 + 1 = 1201, then 1202.
    EXPECT_EQ(Hub().CreateOnlyID(tEntity_Class_Monster, false, 0), 1201u);
    EXPECT_EQ(Hub().CreateOnlyID(tEntity_Class_Monster, false, 0), 1202u);
    // The trap takes 1 from a second counter and the truck the 2 that follows, each added to the
    // base of its class: 160000 + 1 and 110000 + 2.
    EXPECT_EQ(Hub().CreateOnlyID(tEntity_Class_Trap, false, 0), 160001u);
    EXPECT_EQ(Hub().CreateOnlyID(tEntity_Class_Truck, false, 0), 110002u) << "traps and trucks share a counter";

    struct Case {
        tEntity_Class eClass;
        bool bEntity;
        int32_t nID;
        uint64_t uID;
    };
    // These classes use the given id instead of a counter. A player is 1000 + 7, or 2000 + 7 with
    // bEntity set; a hero monster keeps its id as it is; an NPC gets 0.
    for (const Case& c : {Case{tEntity_Class_Npc, false, 5, 0}, Case{tEntity_Class_Player, false, 7, 1007},
                          Case{tEntity_Class_Player, true, 7, 2007}, Case{tEntity_Class_Collect, false, 3, 150003},
                          Case{tEntity_Class_Hunt, false, 3, 170003}, Case{tEntity_Class_TaskMonster, false, 3, 180003},
                          Case{tEntity_Class_Grow, false, 3, 100003}, Case{tEntity_Class_HeroMonster, false, 42, 42}})
        EXPECT_EQ(Hub().CreateOnlyID(c.eClass, c.bEntity, c.nID), c.uID) << static_cast<int32_t>(c.eClass);
}

TEST_F(GameLogicManagerModelTest, AMonsterIdWithoutAMapWrapsAsTwosComplement) {
    ASSERT_EQ(Hub().CurMapID(), -1);
    GameMain::ClearID();
    // Map -1 gives -1 * 100 + 1 = -99. As an unsigned 64-bit value this is 2^64 - 99, so such an
    // id must not be taken for a small number.
    EXPECT_EQ(Hub().CreateOnlyID(tEntity_Class_Monster, false, 0), static_cast<uint64_t>(int64_t{-99}));
}

TEST_F(GameLogicManagerModelTest, TheMapPointPassNumbersMonstersFromOneAgain) {
    Registered<CMonsterTable>(test::TableText(40).Row({{CMonsterTable::eMon_ID, "501"}}));
    Hub().SetCurMapID(12);
    // A leftover start that ClearID has to wipe; had it survived, the first id would not be 1201.
    GlobleConfig::m_nMonsterOnlyIDStart = 7;
    GameMain::ClearID();
    GameMain& driver = GameMain::GetInstance();
    EXPECT_EQ(driver.CreateMonster(501, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 3), 1201u);
    EXPECT_EQ(driver.CreateMonster(501, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 4), 1202u);
    // Monster 777 has no table row. The result 0 means that nothing was created, so a caller can
    // test it like a missing id.
    EXPECT_EQ(driver.CreateMonster(777, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 5), 0u);
    const auto monster = GameMonsterMgr::GetInstance().Get(1202);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->m_nMonsterID, 501);
    EXPECT_EQ(monster->m_nPointIndex, 4);
}

TEST_F(GameLogicManagerModelTest, ATaskMonsterBeyondTheViewSpawnsNothing) {
    Hub().SetCurMapID(12);
    TaskMonster(180101, 100.0f, 100.0f);
    Hub().CreateTaskMonster(0);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_TRUE(SavedElements().empty());

    TaskMonster(180102, 5.0f, 5.0f);
    Hub().CreateTaskMonster(1);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0) << "another station";
    Hub().CreateTaskMonster(0);
    // The spawned monster is registered under the task monster's own id, and the saved element
    // carries the same number as its tile index.
    const auto monster = GameMonsterMgr::GetInstance().Get(180102);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->m_nMonsterID, 3001);
    EXPECT_TRUE(monster->m_bCheckMessage);
    ASSERT_EQ(SavedElements().size(), 1u);
    // The far monster 180101 is still on the role's list for this station. One saved entry shows
    // that it was passed over again while the near one spawned.
    ASSERT_EQ(SavedElements()[0]->vecElement->size(), 1u);
    EXPECT_EQ((*SavedElements()[0]->vecElement)[0].m_iTileIndex, 180102);

    Hub().CreateTaskMonster(0);
    EXPECT_EQ(SavedElements().size(), 1u) << "a monster that exists is not made again";
}

TEST_F(GameLogicManagerModelTest, AMainCityAtStationZeroSpawnsNothingButEntersTheGame) {
    LoadMaps({{1, 0}});
    Hub().SetCurMapID(1);
    ASSERT_EQ(role->GetCurStationID(), 0);
    Hub().LoadOtherModel();
    EXPECT_TRUE(Hub().m_bEnterGame);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_EQ(GameNpcMgr::GetInstance().Count(), 0);
    EXPECT_TRUE(SavedElements().empty());
}

TEST_F(GameLogicManagerModelTest, AStationChangeBelowOneInTheMainCityKeepsTheModels) {
    LoadMaps({{1, 0}});
    Hub().SetCurMapID(1);
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Hub().m_bEnterGame = true;
    // This monster is the marker: it disappears if the station change clears the models.
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 55, false);
    role->m_nOldStationID = 3;
    Hub().SingletonUpdate(0.0f, 0.0f);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
    // The old station stays at 3, so the hub has not taken note of the change to station 0.
    EXPECT_EQ(role->m_nOldStationID, 3);
    EXPECT_FALSE(role->m_bIsRefStationModel);

    // The same station: a reload only when the role asks for one.
    role->m_nOldStationID = 0;
    role->m_bIsRefViewModel = true;
    Hub().SingletonUpdate(0.0f, 0.0f);
    // The request is used up by the tick that serves it; otherwise each later tick would see it
    // again.
    EXPECT_FALSE(role->m_bIsRefViewModel);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
}

TEST_F(GameLogicManagerModelTest, ExperienceMultipliers) {
    CommonXML& common = CommonXML::Instance();
    common.m_nMutExpID = 10;
    GameQuestMgr::GetInstance().SetQuest_Server(10, 3);
    role->GetMainRoleStatus().m_fBuff_ExpMut = 2.7f;
    const int64_t now = CServerTime::Instance().GetNowTime();
    struct Case {
        int32_t nType;
        bool bRunning;
        int32_t nLastFlyMapID;
        bool bConCfg;
        int32_t nResult;
        // An output of the call. It is set to false before each case, so a true must have been
        // written by GetMutExp.
        bool bShow;
    };
    // Type 0 goes by the role's timer; type 1 ignores the timer and goes by the last fly map,
    // where -1 means none. While the multiplier is active bShow is true, but the value rises from
    // 3 to 5 only if bConCfg is set as well.
    for (const Case& c :
         {Case{0, false, -1, true, 3, false}, Case{0, true, -1, true, 5, true}, Case{0, true, -1, false, 3, true},
          Case{1, false, -1, true, 3, false}, Case{1, false, 4, true, 5, true}}) {
        common.m_nMutExpType = c.nType;
        role->SetTime(eRT_MutExp, c.bRunning ? now + 3600 : now - 3600, false);
        Hub().m_nLastFlyMapID = c.nLastFlyMapID;
        bool bShow = false;
        EXPECT_EQ(Hub().GetMutExp(bShow, c.bConCfg), c.nResult) << c.nType << c.bRunning << c.nLastFlyMapID;
        EXPECT_EQ(bShow, c.bShow) << c.nType << c.bRunning << c.nLastFlyMapID;
    }
}

}  // namespace
}  // namespace tolvane
