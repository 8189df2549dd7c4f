/*
 * Checks what the main role answers about wooden stakes, month cards, the treasure house map,
 * waiting experience events and task monsters. Each test first writes the state the role will look
 * at, in the role's own data, a singleton or a table, and then asks the role and compares the
 * answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "character/CHeroExperience.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "settings/CommonXML.h"
#include "tables/CQuestTable.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {
namespace {

using CMainRoleActivityTest = test::MainRoleFixture;

TEST_F(CMainRoleActivityTest, AHeroAtAWoodenStakeIsKnownByItsOnlyId) {
    HeroDataInfo* heroes = role->GetCharInfo().m_heroinfo;
    ASSERT_NE(heroes, nullptr);
    heroes->Clear();
    // Clear has emptied the other slots, and the hero sits in slot 2 so that the search has to go
    // past the first one. A plain comparison would find ID 0 in an empty slot, which is why 0 must
    // be refused on its own.
    heroes->m_vWsInfo[2]->n64HeroOnlyID = 501;
    EXPECT_TRUE(role->IsWsWoodHero(501));
    EXPECT_FALSE(role->IsWsWoodHero(502));
    EXPECT_FALSE(role->IsWsWoodHero(0)) << "the empty slots hold 0";
    EXPECT_FALSE(role->IsWsWoodHero(-1));
}

TEST_F(CMainRoleActivityTest, RunningMonthCardsAreCountedFromTheCardRows) {
    EXPECT_EQ(role->GetMonthCardCount(), 0) << "no table";
    LoadCardRows();
    for (int32_t n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        RunMonthCards(n);
        EXPECT_EQ(role->GetMonthCardCount(), n);
    }
}

TEST_F(CMainRoleActivityTest, TheTreasureHouseMapIsTheConfiguredOne) {
    struct Case {
        int32_t nTHouseMap;
        int32_t nCurMap;
        bool bIn;
    };
    // Equal IDs are not enough: 0 with 0 and -1 with -1 match but still count as outside, so a map
    // ID that is not positive never means the treasure house.
    for (const Case& c : {Case{77, 77, true}, Case{77, 5, false}, Case{0, 0, false}, Case{-1, -1, false}}) {
        SCOPED_TRACE(c.nCurMap);
        CommonXML::Instance().m_sTHouseCfg.nMapID = c.nTHouseMap;
        GameLogicManager::GetInstance().m_nCurMapID = c.nCurMap;
        EXPECT_EQ(role->IsInTHouseMap(), c.bIn);
    }
}

TEST_F(CMainRoleActivityTest, ExperienceEventsWaitPerHeroUntilDeleted) {
    auto first = std::make_shared<CHeroExperience>();
    first->m_nIndex = 2;
    first->m_nEventID = 10;
    auto second = std::make_shared<CHeroExperience>();
    second->m_nIndex = 2;
    second->m_nEventID = 11;
    auto other = std::make_shared<CHeroExperience>();
    other->m_nIndex = 3;

    role->InsertWaitSynExpEvent(40, first);
    // Events are kept by hero and then by index, so this second event of hero 40 meets index 2
    // already taken and is dropped.
    role->InsertWaitSynExpEvent(40, second);
    role->InsertWaitSynExpEvent(40, other);
    EXPECT_TRUE(role->IsWaitSynExpEvent(40, 2));
    EXPECT_TRUE(role->IsWaitSynExpEvent(40, 3));
    EXPECT_FALSE(role->IsWaitSynExpEvent(41, 2));
    // A reference, so the checks after each deletion see the live container and not an earlier
    // copy.
    const auto& waiting = Base().m_dicExpEventWaitSyn;
    EXPECT_EQ(waiting.Find(40)->Find(2)->get()->m_nEventID, 10) << "the first event of an index stays";

    role->DeleteWaiteSynExpEvent(40, 2);
    EXPECT_FALSE(role->IsWaitSynExpEvent(40, 2));
    EXPECT_TRUE(waiting.ContainsKey(40));
    role->DeleteWaiteSynExpEvent(40, 3);
    EXPECT_FALSE(waiting.ContainsKey(40)) << "a hero without waiting events is dropped";

    role->InsertWaitSynExpEvent(41, other);
    // Without an index the whole entry of the hero goes at once.
    role->DeleteWaiteSynExpEvent(41);
    EXPECT_FALSE(waiting.ContainsKey(41));
}

TEST_F(CMainRoleActivityTest, AddedTaskMonstersOfTheRolesStationAppearAtOnce) {
    using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
    Registered<CSceneMapPointTable>(test::TableText(48).Row({{eSce_ID, "20"}, {eSce_MonsterIDs, "3001"}}));
    CQuestPair quest;
    quest.m_nID = 12;
    quest.m_lstTaskMonster.push_back({20, 1.0f, 1.0f, 0});  // the role's station
    quest.m_lstTaskMonster.push_back({20, 2.0f, 1.0f, 4});  // another station
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.SetCurMapID(9);
    ASSERT_EQ(role->GetCurStationID(), 0);
    role->AddTaskMonster(&quest);
    // The expected numbers are the quest ID times 100 plus the place in the list counted from 1:
    // quest 12 gives 1201 for the entry at station 0 and 1202 for the one at station 4.
    EXPECT_TRUE(GameMonsterMgr::GetInstance().Get(hub.CreateOnlyID(tEntity_Class_TaskMonster, false, 1201)));
    EXPECT_FALSE(GameMonsterMgr::GetInstance().Get(hub.CreateOnlyID(tEntity_Class_TaskMonster, false, 1202)));
}

}  // namespace
}  // namespace tolvane
