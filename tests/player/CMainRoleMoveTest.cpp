/*
 * Checks the encounter meter that runs as the main role walks, and the gate that decides whether a
 * move must stop. BalanceConsume adds up distance and, every 4 units, takes a step that counts up
 * CurBoom and, once enough steps are counted, rolls for an encounter. An encounter sets
 * BoomStopMove, which CheckMove in the second fixture treats as one of its holds. Random numbers
 * are scripted, so a roll has to be queued before the step that draws it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/DataWeight.h"
#include "core/GlobleConfig.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "platform/Random.h"
#include "player/GameHeroMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::ScriptedRandom;

class CMainRoleMoveTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        random = std::make_shared<ScriptedRandom>();
        platform::SetRandomSource(random);
        // Ten steps before the rolls; a roll below 30 starts an encounter.
        CommonXML::Instance().m_dicAttr.Set(eCharAttr_BoomRate, {10.0f, 30.0f});
        SetFloat(eCharAttr_BoomRate, 10.0f);
        // Without this flag a due step starts no encounter, as the table test below shows.
        role->SetIsFristMoveing(true);
    }

    // Character attributes hold integers, so the float goes in as its bit pattern through the
    // union; a plain cast would store a different value.
    void SetFloat(enumCharAttr eType, float f) {
        role->SetCharAttr(eType, DataWeight::SingleUnion::FromFloat(f)._lVal);
    }
    // The next encounter roll deals p: the deck's shuffle swaps p to the top
    // and leaves every other card where it is.
    void ScriptRoll(int32_t p) {
        // One roll uses 100 draws. ScriptRoll(29) queues 29, then 1, 2 and so on up to 99.
        random->ints.push_back(p);
        for (int32_t i = 1; i < 100; ++i) random->ints.push_back(i);
    }
    // One 4-unit step of the meter.
    void Step() { role->BalanceConsume(4.0f); }
    float CurBoom() { return FloatAttr(eCharAttr_CurBoom); }

    std::shared_ptr<ScriptedRandom> random;
};

TEST_F(CMainRoleMoveTest, AStepIsTakenEveryFourUnitsAndTheExcessIsDropped) {
    role->BalanceConsume(3.9f);
    EXPECT_FLOAT_EQ(role->TotalDistance(), 3.9f);
    EXPECT_EQ(CurBoom(), 0.0f);
    // 3.9 and 0.2 make 4.1, which takes one step and sets the sum to 0. Had the 0.1 been kept, the
    // 3.95 that follows would reach 4.05 and take a second step.
    role->BalanceConsume(0.2f);
    EXPECT_EQ(CurBoom(), 1.0f);
    EXPECT_EQ(role->TotalDistance(), 0.0f) << "the 0.1 beyond the step is not carried";
    role->BalanceConsume(3.95f);
    EXPECT_EQ(CurBoom(), 1.0f);
}

TEST_F(CMainRoleMoveTest, TheFirstStepsOnlyCountThenEveryStepRolls) {
    // No roll is scripted: a draw before the tenth step would throw.
    for (int32_t i = 1; i <= 9; ++i) {
        Step();
        EXPECT_EQ(CurBoom(), static_cast<float>(i));
    }
    EXPECT_FALSE(GameLogicManager::GetInstance().m_bStartBoom);
    // The tenth step is the first to roll. 50 is not below 30, so the meter moves from 9 to 10,
    // and 31 moves it to 11 on the next step. The later 29 starts an encounter and leaves it at
    // 11.
    ScriptRoll(50);
    Step();
    EXPECT_TRUE(GameLogicManager::GetInstance().m_bStartBoom);
    EXPECT_EQ(CurBoom(), 10.0f) << "a roll without an encounter still counts the step";
    EXPECT_FALSE(role->BoomStopMove());
    ScriptRoll(31);
    Step();
    EXPECT_EQ(CurBoom(), 11.0f);
    // An empty script means that each of the two steps drew its full 100 numbers; a step that
    // skipped its roll would leave some behind.
    EXPECT_TRUE(random->ints.empty()) << "one roll per step past the rate";

    ScriptRoll(29);
    Step();
    EXPECT_EQ(CurBoom(), 11.0f) << "an encounter does not advance the meter";
    EXPECT_TRUE(role->BoomStopMove());
    EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), 1);
}

TEST_F(CMainRoleMoveTest, WhetherADueStepStartsAnEncounter) {
    struct Case {
        const char* name;
        int32_t nRoll;
        int64_t lStartBoom;
        bool bFirstMoving;
        bool bAdventure;
        bool bBoom;  // the role is stopped for an encounter
        int64_t lStartBoomAfter;
        float fCurBoomAfter;
    };
    // The meter starts at 9 in each row, so a single step is due. In the third row 0x3405 has the
    // nonzero low byte 5, so the encounter comes although the roll is 99; that byte becomes 1 and
    // 0x34 stays.
    const Case cases[] = {
        {"a low roll", 0, 0, true, false, true, 1, 9.0f},
        {"a high roll", 99, 0, true, false, false, 0, 10.0f},
        // The low byte is the encounter flag; the other bytes are kept.
        {"a started encounter whatever the roll", 99, 0x3405, true, false, true, 0x3401, 9.0f},
        {"a role that has not moved away", 0, 0, false, false, false, 0, 10.0f},
        {"an adventure map", 0, 0, true, true, false, 0, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetFloat(eCharAttr_CurBoom, 9.0f);
        role->SetCharAttr(eCharAttr_StartBoom, c.lStartBoom);
        role->SetIsFristMoveing(c.bFirstMoving);
        if (c.bAdventure) {
            role->SetIsOpenAdventure(true);
            GameLogicManager::GetInstance().m_nCurRandAdventureID = 4;
        }
        // Queued after SetUp, because SetUp installs a new random source with an empty script.
        ScriptRoll(c.nRoll);
        Step();
        EXPECT_EQ(role->BoomStopMove(), c.bBoom);
        EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), c.lStartBoomAfter);
        EXPECT_EQ(CurBoom(), c.fCurBoomAfter);
    }
}

TEST_F(CMainRoleMoveTest, NoStepWhileEncountersAreOffOrTheMapsLimitIsReached) {
    test::TableText maps(56);
    maps.Row({{CWorldMapCfgTable::eWor_MapId, "6"},
              {CWorldMapCfgTable::eWor_FightBack, "5"},
              {CWorldMapCfgTable::eWor_MaxBoomCount, "2"}});
    maps.Row({{CWorldMapCfgTable::eWor_MapId, "7"},
              {CWorldMapCfgTable::eWor_FightBack, "5"},
              {CWorldMapCfgTable::eWor_MaxBoomCount, "2"},
              {CWorldMapCfgTable::eWor_IsDisableBoom, "True"}});
    Registered<CWorldMapCfgTable>(maps);
    CommonXML::Instance().m_nBoomMapQuestID = 40;
    // The server value of quest 40 is the number of encounters already done, compared with the
    // map's maximum of 2: a value of 2 blocks the step, 1 leaves room for another.
    GameQuestMgr::GetInstance().SetQuest_Server(40, 2);

    GameLogicManager::GetInstance().SetCurMapID(6);
    EXPECT_FALSE(role->IsHaveBoomCount());
    Step();
    EXPECT_EQ(CurBoom(), 0.0f) << "two encounters done of two";
    GameQuestMgr::GetInstance().SetQuest_Server(40, 1);
    EXPECT_TRUE(role->IsHaveBoomCount());

    GameQuestMgr::GetInstance().SetQuest_Server(40, 5);
    GameLogicManager::GetInstance().SetCurMapID(7);
    EXPECT_TRUE(role->IsHaveBoomCount()) << "a map with encounters disabled sets no limit";
    GameLogicManager::GetInstance().SetCurMapID(99);
    EXPECT_TRUE(role->IsHaveBoomCount()) << "no row, no limit";

    // Map 99 sets no limit, so this flag alone blocks the step. The distance stays at 0 as well,
    // so it cannot pile up while encounters are off.
    GlobleConfig::g_CloseMonsterTrigger = true;
    Step();
    EXPECT_EQ(CurBoom(), 0.0f);
    EXPECT_EQ(role->TotalDistance(), 0.0f);
}

class CMainRoleGateTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        // This overload also records the square. WalkOn uses the vector one, so the role then
        // stands on (5, 4) while (3, 4) stays recorded.
        role->SetPos(3.5f, 4.5f, 0.0f);  // square (3, 4)
    }
    // Walks onto a new whole-unit square without recording it.
    void WalkOn() { role->SetPos(platform::Vector3{5.2f, 0.0f, 4.5f}); }
    // True means that the move has to stop.
    bool Check() { return role->CheckMove(StateID_Move, 0.02f); }
};

TEST_F(CMainRoleGateTest, OutsideTheWalkableStatesEveryMoveStops) {
    for (eGameState state : {eGameState::eLogin, eGameState::eLoading}) {
        SCOPED_TRACE(static_cast<int32_t>(state));
        // The role stays on its recorded square and has no hold set, so the game state alone
        // decides the result.
        GameMain::GetInstance().SwitchGameState(state);
        EXPECT_TRUE(Check());
    }
    for (eGameState state :
         {eGameState::eGame, eGameState::eProbe, eGameState::eTreasureHouse, eGameState::ePetProbe}) {
        SCOPED_TRACE(static_cast<int32_t>(state));
        GameMain::GetInstance().SwitchGameState(state);
        EXPECT_FALSE(Check());
    }
}

TEST_F(CMainRoleGateTest, HoldsStopTheRoleOnlyOnANewSquare) {
    struct Case {
        const char* name;
        bool bCollider;
        bool bBoom;
        bool bPlot;
        bool bAllDead;
    };
    const Case cases[] = {
        {"a collider", true, false, false, false},
        {"an encounter", false, true, false, false},
        {"a map plot", false, false, true, false},
        {"every hero unit down", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        role->SetColliderStopMove(c.bCollider);
        role->SetBoomStopMove(c.bBoom);
        MapPlotMgr::GetInstance().m_bIn = c.bPlot;
        // Checking a list without fighters makes IsAllDeath true; in the other rows the call is
        // left out, and the ASSERT confirms that it reads false.
        if (c.bAllDead) GameHeroMgr::GetInstance().CheckFightHeroList();  // no unit fights
        ASSERT_EQ(GameHeroMgr::GetInstance().IsAllDeath(), c.bAllDead);
        EXPECT_FALSE(Check()) << "the same square never stops";
        WalkOn();
        EXPECT_TRUE(Check());
    }
}

TEST_F(CMainRoleGateTest, AColliderStopIsServedOnceAndAnEncounterStopStays) {
    role->SetColliderStopMove(true);
    WalkOn();
    EXPECT_TRUE(Check());
    EXPECT_FALSE(role->ColliderStopMove());
    // The role is still on the new square, but the hold was used up by the Check before. Check
    // does not record the square, so the encounter stop below needs no second WalkOn.
    EXPECT_FALSE(Check());

    role->SetBoomStopMove(true);
    EXPECT_TRUE(Check());
    EXPECT_TRUE(Check());
    EXPECT_TRUE(role->BoomStopMove()) << "only the encounter window clears it";
}

}  // namespace
}  // namespace tolvane
