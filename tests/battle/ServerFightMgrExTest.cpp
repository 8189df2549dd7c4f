/*
 * Checks how the server fight manager is set up, filled and compared with the server's verdict.
 * The setting text picks version, wait type and over type; from version 2 on, AddMonster builds
 * the simulation's own fighters. When a server result arrives, it is compared with the local
 * record, and the recorded steps are handed to the fight engine as an attack order. VerifyTest
 * fills that record by hand, so key, winner, rounds, replay position and items can be checked
 * without running a simulation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFakes.h"
#include "SimFighters.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "fight/AttackResult.h"
#include "fight/CSkillData.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "messages/BattleMessages.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::SimFighter;
using CharPtr = ServerFightMgrEx::CharPtr;

// After the reset the manager is back at version 1, where the simulation is off. Tests that need
// it call InitServerDataEx first.
class ServerFightMgrExTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    static ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }
};

// ---- Settings and the version gate -----------------------------------------

TEST_F(ServerFightMgrExTest, SettingText) {
    // The fields are version, wait type, over type and the connect rate for the same action skill,
    // in this order.
    Mgr().InitServerDataEx("2|0|1|10");
    EXPECT_EQ(Mgr().GetFightServerVer(), 2);
    EXPECT_EQ(Mgr().m_eSFWaitType, eSFW_normal);
    EXPECT_EQ(Mgr().m_eSFOverType, eSFWO_WaitTen);
    EXPECT_EQ(Mgr().m_nSameActSkillConnectRate, 10);

    Mgr().InitServerDataEx("");
    EXPECT_EQ(Mgr().GetFightServerVer(), 2) << "an empty text changes nothing";

    test::CapturedLog log;
    // Fields are taken one at a time from the left, so 3 and 2 are already in force when x stops
    // the reading. The 40 is a good number but comes after the bad field, and the rate stays at
    // 10.
    Mgr().InitServerDataEx("3| 2 |x|40");
    EXPECT_EQ(Mgr().GetFightServerVer(), 3);
    EXPECT_EQ(Mgr().m_eSFWaitType, eSFW_MinRand) << "blanks around a number are allowed";
    EXPECT_EQ(Mgr().m_eSFOverType, eSFWO_WaitTen) << "the bad field and those after it are not taken";
    EXPECT_EQ(Mgr().m_nSameActSkillConnectRate, 10);
    EXPECT_TRUE(log.Contains("InitServerDataEx"));

    Mgr().InitServerDataEx("4|1");
    EXPECT_EQ(Mgr().GetFightServerVer(), 4);
    EXPECT_EQ(Mgr().m_eSFWaitType, eSFW_AllMiss) << "a short text keeps what it has";
}

TEST_F(ServerFightMgrExTest, VersionOneIsInert) {
    auto creature = std::make_shared<test::FakeCreature>(900, 1, 100);
    auto record = SimFighter(1, 100);
    // The call is accepted but leaves no trace in the manager: no fighter, no member id and no
    // waiting state. The queries then give the answers that hold nothing up.
    Mgr().AddMonster(record, true, creature);
    EXPECT_EQ(Mgr().GetServerFightState(), eSF_no);
    EXPECT_FALSE(Mgr().IsCanServerFight());
    EXPECT_FALSE(Mgr().IsNeedWait());
    EXPECT_EQ(Mgr().GetNeedWaitLv(), 0);
    EXPECT_TRUE(Mgr().CanSendWin());
    EXPECT_TRUE(Mgr().m_lstAllList.empty()) << "no fighter for the simulation";
    EXPECT_TRUE(Mgr().m_dicMemberID.empty());
    EXPECT_TRUE(Mgr().IsServerWin());
}

TEST_F(ServerFightMgrExTest, VersionTwoAddsTheFighterOncePerPosition) {
    Mgr().InitServerDataEx("2|2|0|10");
    auto creature = std::make_shared<test::FakeCreature>(900, 3, 100);
    auto record = SimFighter(3, 100, {}, 1200);
    Mgr().AddMonster(record, true, creature);
    // The second creature has another id and HP but the same position 3. Id 900 and 100 HP below
    // show that neither was replaced.
    Mgr().AddMonster(SimFighter(3, 50), true, std::make_shared<test::FakeCreature>(901, 3, 50));
    ASSERT_EQ(Mgr().m_lstAllList.size(), 1u) << "a taken position keeps its first creature";
    EXPECT_EQ(Mgr().GetMemberID(3), 900u);
    EXPECT_EQ(Mgr().m_lstAllList[0]->nBeginHP, 100);
    EXPECT_NE(Mgr().m_lstAllList[0], record) << "the simulation works on its own copy";
    EXPECT_EQ(Mgr().GetServerFightState(), eSF_wait);
    EXPECT_EQ(Mgr().GetNeedWaitLv(), eSFW_MinRand);
    ASSERT_EQ(Mgr().m_lstFightTime.size(), 1u);
    EXPECT_EQ(Mgr().m_lstFightTime[0]->m_vSkillTime[0]->nCDTime, 1000)
        << "a hero unit not in the roster keeps its skills, at the skill's speed (1 s without a row)";
    EXPECT_EQ(record->vSkillTime[0]->nCDTime, 1200) << "the recorder's timers are its own";

    // The flag is worked out from the team that is loaded at the time of the call. That is why
    // ClearData has to empty the team before the second ClearData_Re can give false.
    Mgr().ClearData_Re();
    EXPECT_TRUE(Mgr().m_bNeedWaitAtuoFight) << "a loaded team waits for the values";
    Mgr().ClearData();
    Mgr().ClearData_Re();
    EXPECT_FALSE(Mgr().m_bNeedWaitAtuoFight);
}

TEST_F(ServerFightMgrExTest, MonsterSlotsAndSkillDataComeFromTheRows) {
    AllTableDefines::RegisteAllTables();
    using S = CSkillTable;
    test::TableText text(S::eSki_Count);
    text.Row({{S::eSki_ID, "101"},
              {S::eSki_Type, "WaiGong"},
              {S::eSki_Action, "1|2|3"},
              {S::eSki_SkillPowerStartNum, "0.5"},
              {S::eSki_SkillPowerUpNum, "0.25"}});
    text.Row({{S::eSki_ID, "102"}, {S::eSki_Type, "NeiGong"}, {S::eSki_SkillPowerStartNum, "0.75"}});
    auto* table = dynamic_cast<S*>(CsvManager::GetInstance().GetOrCreateGetCsv(S::kTableId));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(text.LoadInto(*table));
    Mgr().InitServerDataEx("2|0|0|10");

    auto creature = std::make_shared<test::FakeCreature>(950, 11, 300);
    auto row = std::make_shared<CMonsterPair>();
    row->m_fSpeed = 1.2345f;  // 1234.5 ms: halves to even
    *row->m_lstSkillID = {101, 103};
    creature->m_pRow = row;
    CCharOtherData& other = creature->Other();
    // The creature's slot and the monster row feed different parts of the fighter: skill ids and
    // timers follow the row, while the skill data follows the slot. Slot 1 keeps them apart, with
    // 103 in lstSkillID and 104 in lstSkillData.
    other.m_lstSkill[0].m_nSkillID = 101;
    other.m_lstSkill[0].m_nSkillLv = 10;
    other.m_lstSkill[0].m_bHaveSkillWeapon = true;
    other.m_lstSkill[1].m_nSkillID = 104;  // differs from the slot's data id
    other.m_nDefSkillID = 102;
    other.m_nDefSkillLv = 1;
    auto record = SimFighter(11, 300);
    record->lstSkillID = {101, 103, 0};

    test::CapturedLog log;
    Mgr().AddMonster(record, false, creature);
    ASSERT_EQ(Mgr().m_lstAllList.size(), 1u);
    const SVersifyFightCharData& f = *Mgr().m_lstAllList[0];
    EXPECT_EQ(f.lstSkillID[0], 101);
    EXPECT_EQ(f.lstSkillID[1], 103);
    EXPECT_EQ(f.lstSkillID[2], 0) << "the row has two skills";
    // The fighter's own level list says 1 although the slot's level is 10. The 10 still counts in
    // the damage factor of the skill data.
    EXPECT_EQ(f.lstSkillLv[0], 1);
    for (std::size_t s : {0u, 1u}) {
        EXPECT_EQ(f.vSkillTime[s]->nInitCDTime, 1234) << "every row skill takes the monster's speed";
        EXPECT_EQ(f.vSkillTime[s]->nTempFightTime, 0);
    }
    EXPECT_EQ(f.vSkillTime[2]->nInitCDTime, 0);

    const CSkillData& slot0 = *f.lstSkillData[0];
    EXPECT_EQ(slot0.m_nID, 101);
    EXPECT_EQ(slot0.m_nCount, 3) << "an outer skill hits once per action";
    // Traced through: 0.5 to start, one step of 0.25 for level 10, and 0.75 from inner skill 102
    // make 1.5.
    EXPECT_FLOAT_EQ(slot0.m_fSkillDamPer, 0.5f + 0.25f * 1 + 0.75f) << "level 10 is one ten; the inner skill adds";
    EXPECT_TRUE(slot0.m_bHaveSkillWeapon);
    const CSkillData& slot1 = *f.lstSkillData[1];
    EXPECT_EQ(slot1.m_nID, 104) << "the data takes the slot's outer skill";
    EXPECT_FLOAT_EQ(slot1.m_fSkillDamPer, 1.0f) << "raised to at least 1";
    EXPECT_EQ(f.lstSkillData[2]->m_nID, 0) << "an empty slot keeps plain data";
    EXPECT_FALSE(log.Contains("attack skill error")) << "the slot's skill is its attack skill";
}

TEST_F(ServerFightMgrExTest, WaitTenPutsTheVerificationOffFiveSeconds) {
    test::StartMessageQueue();
    Mgr().InitServerDataEx("2|0|1|10");
    // Counts the requests sent so far, so a value still at 1 after further updates proves that
    // nothing was repeated.
    const auto sent = [] { return test::WorldQueries::Sent<Msg_C_S_ReqFightVersify1>().size(); };
    EXPECT_FALSE(Mgr().CanSendWin());
    // The wait is counted in the second argument, as the first stays 0. Four seconds are too few,
    // and the fifth sends the request.
    for (int32_t i = 0; i < 4; ++i) Mgr().Update(0.0f, 1.0f);
    EXPECT_EQ(sent(), 0u);
    Mgr().Update(0.0f, 1.0f);
    EXPECT_EQ(sent(), 1u);
    for (int32_t i = 0; i < 10; ++i) Mgr().Update(0.0f, 1.0f);
    EXPECT_EQ(sent(), 1u) << "sent once";

    Mgr().InitServerDataEx("2|0|0|10");
    EXPECT_TRUE(Mgr().CanSendWin()) << "other over types never wait";
}

TEST_F(ServerFightMgrExTest, HeroSkillIntervalAndRealTime) {
    // The result is in whole milliseconds. A speed of 1000000 takes away half of the 2.0 s.
    EXPECT_EQ(ServerFightMgrEx::HeroSkillCDTime(1000000.0f, 2.0f), 1000) << "(1 - 0.5) x 2.0 s";
    EXPECT_EQ(ServerFightMgrEx::HeroSkillCDTime(0.0f, 1.2345f), 1234) << "1234.5 to the even neighbour";
    EXPECT_EQ(ServerFightMgrEx::HeroSkillCDTime(0.5f, 1.5f), 1500) << "a speed below 1 has no factor";
    // No fight has been started since the reset, and -1 stands for that.
    EXPECT_EQ(Mgr().GetFightRealTime(), -1);
}

// ---- Verification -----------------------------------------------------------

class VerifyTest : public ServerFightMgrExTest {
protected:
    void SetUp() override {
        ServerFightMgrExTest::SetUp();
        Mgr().InitServerDataEx("2|0|0|10");
        auto& data = *Mgr().m_pFightData;
        m_hero = SimFighter(1, 100);
        m_monster = SimFighter(11, 100);
        data.lstHero = {m_hero};
        data.lstMonster = {m_monster};
        // Even steps belong to the hero and odd ones to the monster, so steps 0, 2 and 4 hit
        // position 11 and steps 1, 3 and 5 hit position 1.
        for (int32_t i = 0; i < 6; ++i) {
            auto step = std::make_shared<SVersifyFightDetail>();
            step->nFightTime = 1000;
            step->nAttackPos = static_cast<uint8_t>(i % 2 ? 11 : 1);
            step->nMoveTargetPos = i % 2 ? 1 : 11;
            auto r = std::make_shared<SVersifyFightResult>();
            r->nTargetPos = static_cast<uint8_t>(step->nMoveTargetPos);
            r->nTargetValue = 10;
            step->lstResult.push_back(r);
            data.lstFightDetail.push_back(step);
        }
        data.bCanFight = true;
        data.bWin = true;
        // The round count has to agree with the six steps, or a server result of 6 rounds would be
        // reported as a mismatch.
        Mgr().m_nSumFightRound = 6;
        // The steps know positions only. These entries give the creature ids 701 and 711 that
        // appear in the attack queue.
        Mgr().AddTeamMember(1, 701);
        Mgr().AddTeamMember(11, 711);
        // The fight engine the compared order is handed to.
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
    }

    SServerFightData_v2 Result(int64_t key, bool win, int32_t rounds) {
        SServerFightData_v2 r;
        r.lKey = key;
        r.bWin = win;
        r.nRounds = rounds;
        return r;
    }

    CharPtr m_hero;
    CharPtr m_monster;
};

TEST_F(VerifyTest, ResultWithTheHeldKeyIsAppliedOnce) {
    const auto result = Result(77, true, 6);
    EXPECT_TRUE(Mgr().SetServerFightData_v2(&result));
    EXPECT_TRUE(Mgr().m_bCheckSucc);
    EXPECT_TRUE(Mgr().IsCanServerFight());
    EXPECT_EQ(Mgr().GetServerFightKey(), 77);
    EXPECT_TRUE(GameLogicManager::GetInstance().m_Fight->TimeManger()->IsArenaFight()) << "the order is handed over";
    // Cleared by hand, so that a second comparison would show itself by setting the flag again.
    Mgr().m_bCheckSucc = false;
    EXPECT_FALSE(Mgr().SetServerFightData_v2(&result));
    EXPECT_FALSE(Mgr().m_bCheckSucc) << "the second result is not checked again";
    EXPECT_FALSE(Mgr().SetServerFightData_v2(nullptr));
}

// Without a fight engine nothing can replay the order: the verdict is
// compared, but the order is not taken as handed over, so the hits keep to
// the local rules instead of waiting on a replay that never comes.
TEST_F(VerifyTest, WithoutAFightEngineTheOrderIsNotHandedOver) {
    GameLogicManager::GetInstance().m_Fight.reset();
    const auto result = Result(77, true, 6);
    EXPECT_TRUE(Mgr().SetServerFightData_v2(&result));
    EXPECT_TRUE(Mgr().m_bCheckSucc);
    EXPECT_FALSE(Mgr().m_bSetAccackQueue);
    EXPECT_FALSE(Mgr().m_bSynAccackQueue);
    EXPECT_FALSE(Mgr().IsCanServerFight());
}

TEST_F(VerifyTest, KeyMismatchLeavesTheFightToTheLocalRules) {
    // While bCanFight is false the arriving result is stored without being compared. That leaves
    // room to change the key before VersifyFightData is called directly.
    Mgr().m_pFightData->bCanFight = false;
    const auto result = Result(77, true, 6);
    Mgr().SetServerFightData_v2(&result);
    Mgr().m_pFightData->lKey = 78;  // the record was keyed by another start
    Mgr().m_pFightData->bCanFight = true;
    test::CapturedLog log;
    Mgr().VersifyFightData();
    EXPECT_TRUE(log.Contains("VersifyFightData key err"));
    EXPECT_FALSE(Mgr().m_bCheckSucc);
    EXPECT_FALSE(Mgr().IsCanServerFight());
}

TEST_F(VerifyTest, WinOrRoundMismatchIsLoggedAndTheServerDecides) {
    test::CapturedLog log;
    // The winner and the round count both differ from the local record, while the keys agree. Only
    // a different key stops the replay; these differences are logged and the server's values are
    // used.
    const auto result = Result(77, false, 9);
    Mgr().SetServerFightData_v2(&result);
    EXPECT_TRUE(log.Contains("VersifyFightData result no same"));
    EXPECT_TRUE(log.Contains("VersifyFightData round err, server: 9, local: 6"));
    EXPECT_TRUE(log.Contains("server: key 77, win False, rounds 9")) << "the readable report";
    EXPECT_TRUE(log.Contains("local: key 77, win True, rounds 6"));
    EXPECT_TRUE(Mgr().m_bCheckSucc) << "the replay goes on";
    EXPECT_FALSE(Mgr().IsServerWin()) << "the server's flag decides";
}

TEST_F(VerifyTest, ReplayFromRoundThreeSyncsHpAndSkipsAFollowUp) {
    // The HP of fighters that stand in the scene is aligned.
    test::Registered(701, 1, 100);
    test::Registered(711, 11, 100);
    CTimeManger::AttackQueue queue;
    // The replay starts at step 3, so the cursor stands at 2, the step before the first one
    // queued. The HP is brought to the state after steps 0 to 2: 100 - 10 for the hero and 100 - 2
    // x 10 for the monster.
    ASSERT_TRUE(Mgr().GetAttackQueue(queue, 3));
    ASSERT_EQ(queue.size(), 3u) << "steps 3, 4 and 5";
    EXPECT_EQ(queue[0].lAttackID, 711u);
    EXPECT_EQ(queue[0].lTargetID, 701u);
    EXPECT_EQ(Mgr().m_nFightIndex, 2);
    EXPECT_EQ(Mgr().m_dicSynHP[1].nHP, 90) << "step 1 hit the hero";
    EXPECT_EQ(Mgr().m_dicSynHP[11].nHP, 80) << "steps 0 and 2 hit the monster";

    // The flag on step 2 makes step 3 its follow-up, so the queue starts at step 4 with the hero.
    // The same queue object is passed again, and its size of 2 shows that old entries are dropped.
    Mgr().m_pFightData->lstFightDetail[2]->bNeedDoubleHit = true;
    ASSERT_TRUE(Mgr().GetAttackQueue(queue, 3));
    ASSERT_EQ(queue.size(), 2u) << "step 3 plays within step 2's turn";
    EXPECT_EQ(queue[0].lAttackID, 701u);
}

TEST_F(VerifyTest, ShownResults) {
    SVersifyFightDetail step;
    step.nAttackPos = 1;
    step.nDamCount = 3;
    step.nSrcHPRestore = 4;
    auto r = std::make_shared<SVersifyFightResult>();
    r->nTargetPos = 11;
    r->nTargetValue = 100;
    step.lstResult.push_back(r);
    auto shown = Mgr().StepResults(step, 50);
    ASSERT_EQ(shown.size(), 1u);
    // The damage is shared over nDamCount hits in whole numbers, 100 / 3 = 33, and the remaining 1
    // is not shown. The attacker's HP is the 50 passed in plus the 4 restored.
    EXPECT_EQ(shown[0].stTagNum, 33);
    EXPECT_EQ(shown[0].stSrcHPRestore, 4);
    EXPECT_EQ(shown[0].nSrcHp, 54);

    step.nDamCount = 1;
    step.bJiaXue = true;
    r->bMiss = 1;
    shown = Mgr().StepResults(step, 50);
    // The status is a set of bits, so miss and heal can be reported together.
    EXPECT_EQ(shown[0].ucStatus, eFIGHT_MISS | eFIGHT_STATUS) << "a missed heal";
}

TEST_F(VerifyTest, ServerWinWithoutAResult) {
    m_monster->nHP = 0;
    EXPECT_FALSE(Mgr().IsServerWin());
    // Only the settings change here; the fighters in the record stay, and the dead monster now
    // decides. With over type 0, as before, a dead enemy is no win until the server says so.
    Mgr().InitServerDataEx("2|0|2|10");
    EXPECT_TRUE(Mgr().IsServerWin()) << "local over type and every enemy dead";
    m_monster->nHP = 5;
    EXPECT_FALSE(Mgr().IsServerWin());
}

TEST_F(VerifyTest, OverAtTheEndOfTheSteps) {
    const auto result = Result(77, true, 6);
    Mgr().SetServerFightData_v2(&result);
    Mgr().m_nFightIndex = 4;
    EXPECT_FALSE(Mgr().IsOver(false));
    EXPECT_TRUE(Mgr().CanUseItem());
    // Step 4 is the hero's, so the check passes and the cursor stays. Step 5 is the monster's, so
    // the next check finds its attacker one step ahead and moves the cursor there.
    EXPECT_TRUE(Mgr().CheckAttack(1, false));
    EXPECT_EQ(Mgr().m_nFightIndex, 4);
    EXPECT_TRUE(Mgr().CheckAttack(11, false)) << "the next step fits: the cursor moves on";
    EXPECT_EQ(Mgr().m_nFightIndex, 5);
    // With true the fight counts as over on the last step, index 5; with false the cursor has to
    // be past it, at 6.
    EXPECT_TRUE(Mgr().IsOver(true));
    EXPECT_FALSE(Mgr().CheckAttack(1, false)) << "no step after the last";
    Mgr().m_nFightIndex = 6;
    EXPECT_TRUE(Mgr().IsOver(false));
    EXPECT_FALSE(Mgr().CanUseItem());
}

TEST_F(VerifyTest, FightItemsAreListedByRound) {
    Mgr().UseFightItem(3001);
    EXPECT_TRUE(Mgr().m_bWaitRefreshUF) << "not compared yet: the item waits for the comparison";
    Mgr().UseFightItem(3002);  // the same round keeps its first item
    // The lists start with a 9 so that the two outcomes can be told apart: a call with a null list
    // leaves it alone, and a complete call replaces it.
    std::vector<int32_t> items{9};
    std::vector<int32_t> rounds{9};
    Mgr().GetUseFightItemList(&items, nullptr);
    EXPECT_EQ(items, std::vector<int32_t>{9}) << "both lists are needed";
    Mgr().GetUseFightItemList(&items, &rounds);
    EXPECT_EQ(items, std::vector<int32_t>{3001});
    EXPECT_EQ(rounds, std::vector<int32_t>{FightVerifyMgr::GetInstance().GetFightRound()});
    const auto result = Result(77, true, 6);
    Mgr().SetServerFightData_v2(&result);
    EXPECT_FALSE(Mgr().m_bWaitRefreshUF) << "the comparison takes the waiting item";
}

}  // namespace
}  // namespace tolvane
