/*
 * Plays recorded fights through the ServerFightMgrEx singleton hit by hit and checks what the
 * manager hands to the creatures. A fight is a list of steps in m_pFightData, and m_nFightIndex is
 * the cursor of the step played last, -1 before the first; a successful GetServerFightData moves
 * it on and turns the step into hit results. The base fixture builds its steps by hand, a second
 * adds status tables to check the simulation that produces steps, and a third goes from random
 * values and a server verdict to the fight's end. The managers live in process-wide state, so
 * every fixture resets it and the order inside SetUp matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BattleFakes.h"
#include "SimFighters.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "core/CsvManager.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/MapMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using CharPtr = ServerFightMgrEx::CharPtr;
using test::SimFighter;

// Ties three places together: the one row of the skill table, slot 0 of the creatures made by
// Member, and the armed time members of ServerDataReplayTest. Changing it in one place alone
// leaves a caster without a table row.
constexpr int64_t kReplaySkill = 101;

// A fighter that keeps its start HP and the damage results it is given.
class ShownCreature : public test::FakeCreature {
public:
    using FakeCreature::FakeCreature;
    // Start HP is kept apart from the current m_nHp, so a test can have the fight begin with a
    // hurt creature while the HP on show differs.
    int32_t GetInitHP() const override { return m_nInitHP; }
    // Records the result without touching m_nHp. A test therefore sees exactly what the manager
    // asked to be shown, and reports success so that the caller carries on.
    bool AddDamageResult(const CAttTargetDamResult& element) override {
        m_lstShown.push_back(element);
        return true;
    }
    int32_t m_nInitHP = 0;
    std::vector<CAttTargetDamResult> m_lstShown;
};

// Finds the table by its kTableId and fills it from text. The table types must be registered
// before, which SetUp does first. EXPECT is used because the ASSERT macros need a function that
// returns void.
template <class Table>
Table& LoadTable(test::TableText& text) {
    auto* table = dynamic_cast<Table*>(CsvManager::GetInstance().GetOrCreateGetCsv(Table::kTableId));
    EXPECT_NE(table, nullptr);
    EXPECT_TRUE(text.LoadInto(*table));
    return *table;
}

// Base fixture for hand-built replays. A test makes its creatures with Member, its hits with Step,
// and starts them with Replay; Queue is added where dropped turns are counted.
class PerHitReplayTest : public ::testing::Test {
protected:
    // The reset comes first because tables, main role, fight and manager data all hang on
    // process-wide objects, and what an earlier step had set up would be lost. Registration has to
    // precede LoadTable, which looks the table up by id.
    void SetUp() override {
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
        test::TableText skills(CSkillTable::eSki_Count);
        skills.Row({{CSkillTable::eSki_ID, std::to_string(kReplaySkill)}, {CSkillTable::eSki_Speed, "1"}});
        LoadTable<CSkillTable>(skills);
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
        Mgr().InitServerDataEx("2|0|0|10");
    }
    // The main role is a static shared pointer and would outlive the test, so it is released here
    // before the remaining process state is reset.
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        platform::ResetProcessState();
    }

    static ServerFightMgrEx& Mgr() { return ServerFightMgrEx::Instance(); }

    // A creature at a position, in the registry and the line-up, casting
    // the table skill.
    static std::shared_ptr<ShownCreature> Member(int32_t position, int32_t hp) {
        // The id is 1000 + position, so position 11 gets 1011. Keeping ids and positions apart
        // makes a mix-up of the two visible when results are compared by battle id.
        auto c = std::make_shared<ShownCreature>(static_cast<uint64_t>(1000 + position), position, hp);
        c->m_nInitHP = hp;
        c->Other().m_lstSkill[0].m_nSkillID = kReplaySkill;
        GameMonsterMgr::GetInstance().AddFighter(c);
        // Steps name fighters by position, results by battle id. This entry is what lets the
        // manager get from one to the other, so a step can only reach a creature that has been
        // entered here.
        Mgr().AddTeamMember(position, c->GetBattleID());
        return c;
    }

    // Builds a step of one hit with one result. A positive value is damage and a negative one
    // heals. Tests change the returned object before passing it to Replay when they need several
    // hits, a miss, a reflected value or a target HP.
    static std::shared_ptr<SVersifyFightDetail> Step(int32_t attacker, int32_t target, int32_t value) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->nFightTime = 1000;
        step->nAttackPos = static_cast<uint8_t>(attacker);
        step->nMoveTargetPos = target;
        step->nDamCount = 1;
        auto r = std::make_shared<SVersifyFightResult>();
        r->nTargetPos = static_cast<uint8_t>(target);
        r->nTargetValue = value;
        step->lstResult.push_back(r);
        return step;
    }

    // A replay over the given steps, compared with the server's verdict as
    // its message brings it; the cursor stands before the first step.
    static void Replay(std::vector<std::shared_ptr<SVersifyFightDetail>> steps, bool bServerWin = true) {
        // Both sides hold one fighter of 100 HP, at positions 1 and 11, whichever creatures the
        // test has made. A test may call this again to start over with a new list of steps.
        auto& data = *Mgr().m_pFightData;
        data.lstHero = {SimFighter(1, 100)};
        data.lstMonster = {SimFighter(11, 100)};
        // The local run won: where the server says otherwise, it decides.
        test::ReplayFromServer(std::move(steps), bServerWin, true);
        // A fatal failure here leaves this helper but not the calling test, so the checks after it
        // would still run and fail as well.
        ASSERT_TRUE(Mgr().IsCanServerFight());
    }

    // Puts a queue of n turns into the engine and returns the same shared object. Resizing after
    // the hand-over therefore still reaches the engine, and the caller reads dropped turns from
    // the size.
    static std::shared_ptr<CTimeManger::AttackQueue> Queue(std::size_t n) {
        auto queue = std::make_shared<CTimeManger::AttackQueue>();
        GameLogicManager::GetInstance().m_Fight->TimeManger()->SetArenaAttackQueue(queue);
        queue->resize(n);
        return queue;
    }
};

// ---- The results of a hit --------------------------------------------------------

TEST_F(PerHitReplayTest, EachHitTakesItsAttackersStep) {
    // Step 0 carries 30 damage in three hits, so one hit shows 30 / 3 = 10. The target HP of 70 is
    // taken from the step, and the attacker's 100 HP plus 4 restored gives 104. Step 1 has a
    // single hit and shows its full 12.
    auto a = Member(1, 100);
    auto b = Member(11, 100);
    auto s0 = Step(1, 11, 30);
    s0->nDamCount = 3;
    s0->lstResult[0]->nTagHP = 70;
    s0->nSrcHPRestore = 4;
    Replay({s0, Step(11, 1, 12)});

    // Starts with one stale entry: a list that was appended to would have two entries after the
    // call.
    std::vector<CAttTargetResult> results{CAttTargetResult{}};
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_EQ(Mgr().m_nFightIndex, 0);
    EXPECT_EQ(a->m_nActIndex, 1);
    EXPECT_TRUE(a->m_bArenaStatus) << "a step of three hits spreads its value";
    ASSERT_EQ(results.size(), 1u) << "the list is refilled, not appended to";
    EXPECT_EQ(results[0].stTargetWho, b->GetBattleID());
    EXPECT_EQ(results[0].stAttackerWho, a->GetBattleID());
    EXPECT_EQ(results[0].stTagNum, 10);
    EXPECT_EQ(results[0].nTagHp, 70);
    EXPECT_EQ(results[0].stSrcHPRestore, 4);
    EXPECT_EQ(results[0].nSrcHp, 104);

    ASSERT_TRUE(Mgr().GetServerFightData(b.get(), results));
    EXPECT_EQ(Mgr().m_nFightIndex, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTargetWho, a->GetBattleID());
    EXPECT_EQ(results[0].stTagNum, 12);
    EXPECT_FALSE(b->m_bArenaStatus);
}

// Switches off one condition at a time and expects a refusal that has no side effects: the list
// keeps its entry and the cursor stays at -1, so the caller can go on with its own results.
TEST_F(PerHitReplayTest, OutsideAReadyReplayTheLocalRulesDecide) {
    auto a = Member(1, 100);
    Member(11, 100);
    struct Case {
        const char* what;
        void (*set)();
    } cases[] = {
        {"version 1", [] { Mgr().m_nFightServerVer = 1; }},
        {"order not handed over", [] { Mgr().m_bSetAccackQueue = false; }},
        {"record not ready", [] { Mgr().m_pFightData->bCanFight = false; }},
        {"not in the game", [] { LogicCommon::m_bNotGame = true; }},
    };
    for (const Case& c : cases) {
        // The version and the not-in-game flag are put back by hand before Replay, which asserts
        // that the replay is ready. The two other switches are left for Replay to set again.
        Mgr().m_nFightServerVer = 2;
        LogicCommon::m_bNotGame = false;
        Replay({Step(1, 11, 30)});
        c.set();
        std::vector<CAttTargetResult> results{CAttTargetResult{}};
        EXPECT_FALSE(Mgr().GetServerFightData(a.get(), results)) << c.what;
        EXPECT_EQ(results.size(), 1u) << c.what << ": the list is left alone";
        EXPECT_EQ(Mgr().m_nFightIndex, -1) << c.what;
    }
    LogicCommon::m_bNotGame = false;
    Replay({Step(1, 11, 30)});
    // The replay itself is ready here, so the call gets past the readiness checks and has emptied
    // the list before it gives up. That differs from the cases above, where the list is untouched.
    GameMain::m_GameMainPlayer.reset();
    std::vector<CAttTargetResult> results{CAttTargetResult{}};
    EXPECT_FALSE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_TRUE(results.empty()) << "without a main role the list is emptied";
}

// A request first moves the cursor to the next step and then finds another fighter's name there.
// Going back one, passing a dead attacker's step, or staying put are the three outcomes; each
// returns false and drops one queued turn.
TEST_F(PerHitReplayTest, AnAttackerOutOfStepIsCorrectedByOneAndItsTurnDropped) {
    auto a = Member(1, 100);
    auto b = Member(11, 100);
    auto c = Member(12, 100);
    struct Case {
        const char* what;
        int32_t cursorBefore;
        bool stepAttackerDead;
        int32_t cursorAfter;
        const char* log;
    } cases[] = {
        // Steps: 0 A, 1 B, 2 C. A asks while the next step is B's, right
        // after its own: the cursor goes back to A's step.
        {"previous step is the attacker's", 0, false, 0, "GetServerFightData, attack is last"},
        // A asks at C's step, whose attacker is dead: the step is passed.
        {"the step's attacker is dead", 1, true, 3, "ServerAttack IsDied, pos:12, round:2"},
        {"neither", 1, false, 2, "GetServerFightData, attack pos err, Round:2  attackPos:1   DetailPos:12"},
    };
    for (const Case& k : cases) {
        Replay({Step(1, 11, 5), Step(11, 1, 5), Step(12, 1, 5)});
        // The cursor is set after Replay, which starts it at -1. From 1 the request advances to
        // step 2, which is C's; a dead C moves it on to 3, a living C leaves it at 2.
        Mgr().m_nFightIndex = k.cursorBefore;
        c->m_nHp = k.stepAttackerDead ? 0 : 100;
        // A fresh queue of four for each case, so a size of 3 afterwards means exactly one turn
        // was dropped.
        const auto queue = Queue(4);
        test::CapturedLog log;
        std::vector<CAttTargetResult> results;
        EXPECT_FALSE(Mgr().GetServerFightData(a.get(), results)) << k.what;
        EXPECT_EQ(Mgr().m_nFightIndex, k.cursorAfter) << k.what;
        EXPECT_TRUE(log.Contains(k.log)) << k.what;
        EXPECT_EQ(queue->size(), 3u) << k.what << ": the queued turn is dropped";
    }

    // A asks again right after its own step, and the step now due is a dead
    // creature's: both corrections hold, so B's step is the next one played.
    Replay({Step(1, 11, 5), Step(12, 1, 5), Step(11, 1, 7)});
    // A's second request advances the cursor from 0 to 1, goes back one because step 0 was A's,
    // and goes on one because C is dead. It ends at 1, so B's request reaches step 2 with the
    // value 7. Applying just one of the two corrections would break that.
    c->m_nHp = 0;
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_FALSE(Mgr().GetServerFightData(a.get(), results));
    ASSERT_TRUE(Mgr().GetServerFightData(b.get(), results)) << "the dead creature's step is passed, not B's";
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTargetWho, a->GetBattleID());
    EXPECT_EQ(results[0].stTagNum, 7);
}

// An item step has the attacker position 99, which no creature holds, so nobody would ever ask for
// it. The request that meets it goes on to the next step within the same call: the cursor ends at
// 1 and A still gets its 30.
TEST_F(PerHitReplayTest, AnItemStepIsPassedOver) {
    auto a = Member(1, 100);
    Member(11, 100);
    auto item = Step(99, 1, -20);
    item->nUseItemID = 3001;
    Replay({item, Step(1, 11, 30)});
    test::CapturedLog log;
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_TRUE(log.Contains("GetServerFightData, useitem > 0"));
    EXPECT_EQ(Mgr().m_nFightIndex, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTagNum, 30);
}

// The queue goes 5, 4, 4, 3. A plain cast takes a turn off, even the first one, while a cast
// marked as a double hit belongs to the turn already running and must leave the queue alone.
TEST_F(PerHitReplayTest, ASecondPlainCastDropsTheQueuedTurnADoubleHitKeepsIt) {
    auto a = Member(1, 100);
    Member(11, 100);
    Replay({Step(1, 11, 5), Step(1, 11, 5), Step(1, 11, 5)});
    const auto queue = Queue(5);
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_EQ(queue->size(), 4u) << "the action count is raised before it is asked";
    a->Other().m_bDoubleHit = true;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_EQ(queue->size(), 4u) << "the second hit of a double hit stays in the turn";
    a->Other().m_bDoubleHit = false;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_EQ(queue->size(), 3u);
}

// Covers both halves of a counter: a step with bNeedStrike makes the manager remember its
// attacker, and the next request by a creature with m_bStrike uses that attacker as the target.
TEST_F(PerHitReplayTest, CounterAttackHitsTheHeldAttackerWithTheStepsStrikeDamage) {
    auto a = Member(1, 100);
    auto b = Member(11, 100);
    auto s0 = Step(1, 11, 30);
    s0->bNeedStrike = true;
    // The ordinary value is 0, so the 7 checked below can only have come from nStrikeDamage.
    auto s1 = Step(11, 1, 0);
    s1->nFightTime = 1;
    s1->nStrikeDamage = 7;
    // A further step of the same attacker stays in the list, so the refusal at the end comes from
    // the forgotten target and not from running out of steps.
    Replay({s0, s1, Step(11, 1, 9)});

    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetServerFightData(a.get(), results));
    EXPECT_TRUE(Mgr().IsNeedStrike());
    EXPECT_EQ(Mgr().m_pStrikeTarget.lock().get(), a.get()) << "the attacker is the one struck back";

    b->Other().m_bStrike = true;
    // 5 HP against 7 damage would give -2; the result has to stop at 0.
    a->m_nHp = 5;
    ASSERT_TRUE(Mgr().GetServerFightData(b.get(), results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTargetWho, a->GetBattleID());
    EXPECT_EQ(results[0].stAttackerWho, b->GetBattleID());
    EXPECT_EQ(results[0].stTagNum, 7);
    EXPECT_EQ(results[0].nTagHp, 0) << "damage above the HP leaves 0";
    EXPECT_EQ(results[0].nSrcHp, 100);
    EXPECT_EQ(results[0].ucStatus, 0);
    EXPECT_TRUE(Mgr().m_pStrikeTarget.expired()) << "the target is forgotten";
    EXPECT_FALSE(Mgr().GetServerFightData(b.get(), results)) << "striking back without a held target";
}

// NeedDoubleHit looks at the step after the cursor. At -1 that is step 0, which has the flag and
// belongs to position 1, so a creature at 11 gets false. At 2 it would be index 3, past a list of
// three.
TEST_F(PerHitReplayTest, DoubleHitIsAskedOfTheStepTheAttackerPlaysNext) {
    auto a = Member(1, 100);
    auto b = Member(11, 100);
    auto s0 = Step(1, 11, 5);
    s0->bNeedDoubleHit = true;
    Replay({s0, Step(1, 11, 5), Step(11, 1, 5)});
    EXPECT_TRUE(Mgr().NeedDoubleHit(a.get()));
    EXPECT_FALSE(Mgr().NeedDoubleHit(b.get()));
    EXPECT_FALSE(Mgr().NeedDoubleHit(nullptr));
    Mgr().m_nFightIndex = 0;
    EXPECT_FALSE(Mgr().NeedDoubleHit(a.get())) << "the follow-up itself strikes once";
    Mgr().m_nFightIndex = 2;
    EXPECT_FALSE(Mgr().NeedDoubleHit(a.get())) << "past the list";
}

// CheckNextAttack takes positions, not battle ids, and compares both with the step after the
// cursor. No creature is needed for that: position 12 has none here and still matches at cursor 1.
TEST_F(PerHitReplayTest, NextAttackAtTheSameTargetKeepsTheAttackerForward) {
    Member(1, 100);
    Member(11, 100);
    Replay({Step(1, 11, 5), Step(1, 11, 5), Step(1, 12, 5)});
    Mgr().m_nFightIndex = 0;
    EXPECT_TRUE(Mgr().CheckNextAttack(1, 11));
    EXPECT_FALSE(Mgr().CheckNextAttack(1, 12));
    EXPECT_FALSE(Mgr().CheckNextAttack(11, 11));
    Mgr().m_nFightIndex = 1;
    EXPECT_TRUE(Mgr().CheckNextAttack(1, 12));
    Mgr().m_nFightIndex = 2;
    EXPECT_FALSE(Mgr().CheckNextAttack(1, 12)) << "no next step";
}

// CheckOver acts once the cursor has reached the last step. With two steps the first call finds
// the cursor at 0 and does nothing, the second finds it at 1 and ends the fight. Replay sets the
// local run as won, so a lost end flag can only come from the server.
TEST_F(PerHitReplayTest, TheLastHitEndsTheFightOnceWithTheServersVerdict) {
    auto a = Member(1, 100);
    Member(11, 100);
    Replay({Step(1, 11, 5), Step(1, 11, 5)}, false);
    std::vector<CAttTargetResult> results;
    Mgr().GetServerFightData(a.get(), results);
    Mgr().CheckOver();
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max) << "a step is left";
    Mgr().GetServerFightData(a.get(), results);
    Mgr().CheckOver();
    EXPECT_NE(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max);
    EXPECT_EQ(GameLogicManager::GetInstance().m_Fight->EndFlag(), eWinOrLos_Los) << "the server said lost";

    // Put back by hand, because the value left by the end above would hide whether the next
    // CheckOver does anything.
    test::TableWindow<DoneBattleLogic>().m_eDoneBattleType = eDoneBattleType_Max;
    Mgr().ClearData_Re();  // the server's next values: nothing compared yet
    Mgr().CheckOver();
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max) << "not compared: nothing";
}

// ---- Joining a running fight ---------------------------------------------------

TEST_F(PerHitReplayTest, JoiningAtARoundShowsEachCreatureItsHpChange) {
    // SynRoundHP(3) adds up steps 0 to 3 inclusive, starting from each creature's start HP. The
    // fifth step, with 1 damage, lies behind that point; counting it would give the monster 61
    // instead of 62. The hero ends at 100 - 20 = 80.
    auto a = Member(1, 100);
    auto b = Member(11, 100);
    b->m_nInitHP = 90;  // the fight started with the monster hurt
    auto heal = Step(11, 11, -5);
    // The heal is cast by 11 on itself, so the 3 of nSrcValue, which goes to the attacker, lands
    // on the same creature: 60 + 5 - 3 = 62.
    heal->nSrcValue = 3;
    auto miss = Step(1, 11, 40);
    miss->lstResult[0]->bMiss = 1;
    Replay({Step(1, 11, 30), Step(11, 1, 20), heal, miss, Step(1, 11, 1)});
    platform::Time::GetInstance().realtimeSinceStartup = 12.5f;
    a->m_nHp = 80;  // the creature shows the HP the steps give already
    b->m_nHp = 0;   // shown dead too early

    test::CapturedLog log;
    Mgr().SynRoundHP(3);
    EXPECT_EQ(Mgr().m_dicSynHP[1].nHP, 80);
    EXPECT_EQ(Mgr().m_dicSynHP[11].nHP, 62) << "90 - 30 + 5 (heal) - 3 (reflected); the miss takes nothing";
    EXPECT_TRUE(a->m_lstShown.empty()) << "no change: no result";
    ASSERT_EQ(b->m_lstShown.size(), 1u);
    EXPECT_EQ(b->m_lstShown[0].fTime, 12.5f);
    EXPECT_EQ(b->m_lstShown[0].result.stTargetWho, b->GetBattleID());
    // The shown change is current HP minus wanted HP, 0 - 62, and a negative number heals. The
    // creature at 1 has no difference and therefore gets no result at all.
    EXPECT_EQ(b->m_lstShown[0].result.stTagNum, -62);
    EXPECT_EQ(b->m_lstShown[0].result.nTagHp, 62);
    EXPECT_TRUE(log.Contains("SynRoundHP, target is die"));
    EXPECT_EQ(Mgr().m_nFightIndex, 3);

    // Item uses still to be re-simulated hold no step yet: the cursor
    // stands that many steps earlier.
    Mgr().m_dicUseItemRound = {{1, 3001}, {2, 3002}};
    // With two item uses waiting, round 3 puts the cursor at 3 - 2 = 1, and round 1 at 1 - 2 = -1,
    // which is before the first step.
    Mgr().m_bWaitRefreshUF = true;
    Mgr().SynRoundHP(3);
    EXPECT_EQ(Mgr().m_nFightIndex, 1);
    Mgr().SynRoundHP(1);
    EXPECT_EQ(Mgr().m_nFightIndex, -1);
}

// The record holds a fighter at 11, and step 0 even hits it, but no creature stands there. It must
// be left out without disturbing the fighter at 1.
TEST_F(PerHitReplayTest, FighterWithoutACreatureIsNotAligned) {
    Member(1, 100);
    Replay({Step(1, 11, 30)});
    Mgr().SynRoundHP(0);
    EXPECT_TRUE(Mgr().m_dicSynHP.contains(1));
    EXPECT_FALSE(Mgr().m_dicSynHP.contains(11));
}

// ---- Hero units that died --------------------------------------------------------

TEST_F(PerHitReplayTest, DeadHeroUnitsComeBackWithTheirRecordedHp) {
    // Gives the hero its HP right away, because AddDieHero notes the HP found at the time of the
    // call. Setting the HP to 0 before that call would have the hero come back with nothing.
    const auto hero = [](int64_t id, int32_t hp) {
        auto h = test::AddServerHero(test::HeroRecord(id));
        h->HP(hp);
        return h;
    };
    auto dead = hero(500, 80);
    auto revived = hero(501, 60);
    Mgr().AddDieHero(500);
    Mgr().AddDieHero(501);
    // The same hero a second time. Entries are kept by hero id, so the count stays at 2.
    Mgr().AddDieHero(500);
    ASSERT_EQ(Mgr().m_dicDieHero.size(), 2u) << "once per hero unit";
    dead->HP(0);
    dead->Die(true);
    revived->HP(0);  // revived by other means already: left alone

    // Revives just the heroes whose die flag is still set. Hero 501 never gets the flag, so its HP
    // of 0 stays although 60 was noted, and both entries are removed all the same.
    Mgr().CheckDieHero();
    EXPECT_FALSE(dead->Die());
    EXPECT_EQ(dead->State(), eHS_Fight);
    EXPECT_EQ(dead->HP(), 80);
    EXPECT_EQ(revived->HP(), 0);
    EXPECT_TRUE(Mgr().m_dicDieHero.empty());
}

// ---- Simulation side: equipment properties and fight items --------------------------

class PerHitSimulationTest : public PerHitReplayTest {
protected:
    // Adds what a simulated hit needs: fixed modifiers, a fight host, and rows for statuses and
    // for the properties that cause them. The base SetUp must run first, since it resets the
    // process state and registers the tables.
    void SetUp() override {
        PerHitReplayTest::SetUp();
        Mgr().m_lstModsOverride = test::PlainMods();
        test::InstallFightHost();
        using ST = CStatusTable;
        test::TableText status(ST::eSta_Desc + 1);
        status.Row({{ST::eSta_ID, "9001"},
                    {ST::eSta_KeepTimeOfStatus, "30000"},
                    {ST::eSta_MaxCount, "1"},
                    {ST::eSta_SpecialType, "ZhongDu"}});
        status.Row({{ST::eSta_ID, "9002"},
                    {ST::eSta_KeepTimeOfStatus, "30000"},
                    {ST::eSta_MaxCount, "1"},
                    {ST::eSta_SpecialType, "XuRuo"}});
        status.Row({{ST::eSta_ID, "9003"},
                    {ST::eSta_KeepTimeOfStatus, "30000"},
                    {ST::eSta_MaxCount, "1"},
                    {ST::eSta_SpecialType, "ChiHuan"}});
        // Like 9001 except for the advantageous flag, so a different outcome between properties
        // 501 and 504 is due to that flag alone.
        status.Row({{ST::eSta_ID, "9004"},
                    {ST::eSta_KeepTimeOfStatus, "30000"},
                    {ST::eSta_MaxCount, "1"},
                    {ST::eSta_IfStatusAdvantageous, "True"},
                    {ST::eSta_SpecialType, "ZhongDu"}});
        // The bonus is in thousandths of the maximum HP: for the item test's hero with 200 HP it
        // is 200 x 200 / 1000 = 40.
        status.Row({{ST::eSta_ID, "9005"}, {ST::eSta_KeepTimeOfStatus, "1000"}, {ST::eSta_LV2Attr, "HPPer#200"}});
        LoadTable<ST>(status);
        using SP = CSpecialProTable;
        test::TableText specials(SP::eSpe_Value + 1);
        // Links a property to its status row. The rate is a limit the draw has to stay below, and
        // the value is in thousandths, so 250 means a quarter.
        const auto special = [&](const char* id, const char* buff, const char* rate, const char* value) {
            specials.Row(
                {{SP::eSpe_ID, id}, {SP::eSpe_BindBuffID, buff}, {SP::eSpe_Rate, rate}, {SP::eSpe_Value, value}});
        };
        special("501", "9001", "50", "250");  // poison: a quarter of the hit per turn
        special("502", "9002", "50", "300");  // weakness 0.3
        special("503", "9003", "50", "500");  // slow by half
        special("504", "9004", "50", "250");  // advantageous: never put on a rival
        special("505", "9001", "0", "250");   // no rate
        LoadTable<SP>(specials);
    }

    // Attacker at 1 with the given properties against a target at 11.
    std::vector<int32_t> Strike(std::vector<int32_t> pros, std::vector<int32_t> values, CharPtr& target) {
        // Simulates a single hit and returns its damage and the number of draws it used. The
        // target goes back through the reference so the caller can read the status put on it; its
        // 1000 HP make sure it outlives the hit.
        auto a = SimFighter(1, 100, {{eFightingLV2_Attack, 100}});
        a->m_lstEquipSpeAttr = std::move(pros);
        target = SimFighter(11, 1000, {{eFightingLV2_Def, 100}});
        std::vector<CharPtr> opp{target};
        Mgr().m_lstFightRandMod = std::move(values);
        // Rewound for each hit, so the cursor returned below equals the count of values drawn.
        Mgr().m_nRandIndex = 0;
        SVersifyFightData record;
        SVersifyFightDetail step;
        CharPtr found;
        int32_t nTargetPos = 0;
        const auto mods = test::PlainMods();
        EXPECT_TRUE(Mgr().BalanceServerFight(a, &opp, &record, &step, found, 1, false, false, true, false, nTargetPos,
                                             false, mods));
        return {step.lstResult.empty() ? 0 : step.lstResult[0]->nTargetValue, Mgr().m_nRandIndex};
    }
};

// The draw count separates two kinds of failure. A cursor of 5 with no status means the property
// was drawn and lost, as with 50 against a rate of 50. A cursor of 4 means it was turned down
// before drawing. That matters because a surplus draw would shift the values of all later hits.
TEST_F(PerHitSimulationTest, EquipmentPropertiesPutTheirStatusOnTheTarget) {
    // Draws of a hit: miss, float, block, critical; then one per property.
    // 0 hits, float 95 + 5 = 100 %, no block, no critical: 52 damage.
    struct Case {
        const char* what;
        std::vector<int32_t> pros;
        int32_t draw;
        int32_t cursor;
        int32_t poison, slow;
        float weakness;
    } cases[] = {
        {"poison", {501}, 49, 5, 13, 0, 0.0f},
        {"draw at the rate", {501}, 50, 5, 0, 0, 0.0f},
        {"weakness", {502}, 0, 5, 0, 0, 0.3f},
        {"slow", {503}, 0, 5, 0, 500, 0.0f},
        {"advantageous status: no draw", {504}, 0, 4, 0, 0, 0.0f},
        {"no rate, no row, no id: no draw", {505, 999, 0}, 0, 4, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        CharPtr target;
        const auto got = Strike(c.pros, {0, 5, 99, 99, c.draw}, target);
        EXPECT_EQ(got[0], 52) << c.what;
        EXPECT_EQ(got[1], c.cursor) << c.what;
        EXPECT_EQ(target->nZhongDuDam, c.poison) << c.what << ": 52 x 250 / 1000 = 13";
        EXPECT_EQ(target->nZhongDuStateID, c.poison ? 9001 : 0) << c.what;
        EXPECT_EQ(target->nSpeSpeedPer, c.slow) << c.what;
        EXPECT_FLOAT_EQ(target->m_fXuRuoScale, c.weakness) << c.what;
    }
}

// Runs a local fight, confirms it with a matching verdict, then uses an item in the middle. The
// steps already played must stay as they were, the item takes the next place, and the fight after
// it is simulated anew.
TEST_F(PerHitSimulationTest, ItemUsedDuringTheReplayReSimulatesWithAnItemStep) {
    using IT = CItemTable;
    test::TableText items(IT::eIte_AddTargetStatus + 1);
    items.Row({{IT::eIte_ID, "3001"}, {IT::eIte_AddMeStatus, "9005"}});
    items.Row({{IT::eIte_ID, "3002"}});
    LoadTable<IT>(items);

    auto hero = SimFighter(1, 200, {{eFightingLV2_Attack, 100}, {eFightingLV2_Def, 100}});
    auto monster = SimFighter(11, 200, {{eFightingLV2_Attack, 100}, {eFightingLV2_Def, 100}}, 1000);
    Mgr().AddSimFighter(hero, true);
    Mgr().AddSimFighter(monster, false);
    Mgr().SortList();
    std::vector<int32_t> values{0, 5, 99, 99};
    Mgr().InitFightRandMod(&values);
    ASSERT_TRUE(Mgr().m_pFightData->bCanFight);
    const auto before = Mgr().m_pFightData->lstFightDetail.size();
    ASSERT_GT(before, 3u);
    // Relies on step 1 being the monster's hit on the hero, because the item heals the hero and
    // its resulting HP is checked against this number plus 40.
    const int32_t hpAfterTwo = Mgr().m_pFightData->lstFightDetail[1]->lstResult[0]->nTagHP;
    SServerFightData_v2 verdict;
    verdict.lKey = 31;
    // The verdict repeats the local outcome, so the comparison agrees and the replay is ready to
    // run.
    verdict.bWin = Mgr().m_pFightData->bWin;
    verdict.nRounds = Mgr().m_nSumFightRound;
    ASSERT_TRUE(Mgr().SetServerFightData_v2(&verdict));
    ASSERT_TRUE(Mgr().IsCanServerFight());

    // The fight engine has played two rounds: the item counts for round 3.
    FightVerifyMgr::GetInstance().m_nFightIndex = 2;
    Mgr().UseFightItem(3001);
    EXPECT_FALSE(Mgr().m_bReCalculate) << "the re-simulation has ended";
    const auto& steps = Mgr().m_pFightData->lstFightDetail;
    ASSERT_GT(steps.size(), 3u);
    const SVersifyFightDetail& item = *steps[2];
    EXPECT_EQ(item.nAttackPos, 99);
    EXPECT_EQ(item.nUseItemID, 3001);
    EXPECT_TRUE(item.bMyHero);
    EXPECT_TRUE(item.bJiaXue) << "a negative value heals";
    ASSERT_EQ(item.lstResult.size(), 1u);
    EXPECT_EQ(item.lstResult[0]->nTargetPos, 1);
    EXPECT_EQ(item.lstResult[0]->nTargetValue, -40) << "20 % of the max HP of 200";
    // The heal is capped at the maximum of 200: from 170 HP, for example, it would leave 200 and
    // not 210.
    EXPECT_EQ(item.lstResult[0]->nTagHP, std::min(200, hpAfterTwo + 40));
    EXPECT_EQ(steps[1]->lstResult[0]->nTagHP, hpAfterTwo) << "the steps before the item stay";
    EXPECT_TRUE(Mgr().m_bSetAccackQueue) << "the order is handed over again";

    // Calls the item step alone on an empty record. The step is appended before the status is
    // looked up, which is why the refused item still leaves one step behind.
    SVersifyFightData record;
    EXPECT_FALSE(Mgr().UF_AddUseFightItem(&record, 3002)) << "an item without a status";
    EXPECT_EQ(record.lstFightDetail.size(), 1u) << "its empty step stays";
    EXPECT_FALSE(Mgr().UF_AddUseFightItem(&record, 4040)) << "no row";
    EXPECT_FALSE(Mgr().UF_AddUseFightItem(nullptr, 3001));
}

// ---- From the server's fight data to the end ----------------------------------

// The road a version-2 fight takes: the fighters are in and the fight starts,
// the server's result message brings the random values and the verdict, the
// local run is compared and its order handed to the fight engine; nothing is
// set by hand.
class ServerDataReplayTest : public PerHitReplayTest {
protected:
    // Sets up four fighters three times over: as creatures that take results, as time members the
    // engine queues, and as simulation fighters. All three must agree on position and HP. The
    // network part is there so that position reports land in the message list.
    void SetUp() override {
        PerHitReplayTest::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        GameMain::m_GameMainPlayer->SetIsOpenRolePosLog(true);
        GameMain::m_GameMainPlayer->SetPos(3.0f, 0.0f, 4.0f);
        Mgr().m_lstModsOverride = test::PlainMods();
        test::InstallFightHost();
        CTimeManger& time = Time();
        for (const auto& [position, hp, attack, def, interval] : {std::tuple{1, 150, 100, 0, 1000},
                                                                  {2, 150, 60, 0, 1500},
                                                                  {11, 100, 50, 100, 1200},
                                                                  {12, 80, 50, 100, 2000}}) {
            creatures.push_back(Member(position, hp));
            auto member = std::make_shared<CTimeManger::CMember>();
            // The engine's queue names attackers by this id, so it has to equal the creature's
            // battle id; otherwise the queued turns could not be matched to the steps.
            member->m_nOnlyID = creatures.back()->GetBattleID();
            member->m_lstFightSkill[0].m_nSkillID = kReplaySkill;  // an armed member
            member->m_lstFightSkill[0].m_fCDTime = 1.0f;
            time.AddMember(member);
            std::vector<test::Lv2> attrs{{eFightingLV2_Attack, attack}};
            // A defence of 0 is not written at all, so the fighters at 1 and 2 have no such
            // attribute.
            if (def > 0) attrs.emplace_back(eFightingLV2_Def, def);
            auto fighter = SimFighter(position, hp, {}, interval);
            for (const auto& [kind, value] : attrs)
                fighter->formulardata->LV2()->UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value),
                                                               DataWeight::DataFlag_Base, true);
            // Positions below 10 are the player's side, the others the rivals.
            Mgr().AddSimFighter(fighter, position < 10);
        }
        time.StartTime(20.0f);
        Mgr().SetStartFight();  // every model is in; the values are still to come
    }

    static CTimeManger& Time() { return *GameLogicManager::GetInstance().m_Fight->TimeManger(); }
    static int32_t EndFlag() { return GameLogicManager::GetInstance().m_Fight->EndFlag(); }
    // Picks the position reports out of the whole message list. Since nothing is removed,
    // comparing the full result also shows that no second report was sent.
    static std::vector<std::string> PositionReports() {
        std::vector<std::string> texts;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto report = std::dynamic_pointer_cast<Msg_C_S_ReqChangeMainRolePos>(msg))
                texts.push_back(report->strInfo);
        return texts;
    }

    // The server's fight result message (1393): values, then the verdict.
    void ServerResult(bool bWin, int32_t nRounds) {
        // Together with the fighters of SetUp, these values make the local run a win in 8 steps.
        // Changing a value, an HP or an interval can change that outcome and with it the numbers
        // expected in the tests below.
        const std::vector<int32_t> values = {5,  5,  50, 50, 5,  0,  50, 50, 96, 5,  10, 50, 50, 5, 5,
                                             50, 50, 5,  5,  50, 50, 5,  5,  50, 50, 5,  5,  50, 50};
        // The values go first because they start the local run, and the verdict is then compared
        // with it. If the run has to wait, the verdict is held until it ends.
        Mgr().InitFightRandMod(&values);
        SServerFightData_v2 verdict;
        verdict.lKey = 77;
        verdict.bWin = bWin;
        verdict.nRounds = nRounds;
        Mgr().SetServerFightData_v2(&verdict);
    }

    // Each queued attacker plays its step's hit, as the attack state does.
    int32_t PlayEveryStep() {
        // Returns how many steps were accepted. A step without a creature or a refused request
        // ends the loop early, so a stuck replay shows up as a smaller number; the guard of 32
        // bounds a replay that never gets over.
        int32_t played = 0;
        for (std::size_t guard = 0; guard < 32 && !Mgr().IsOver(true); ++guard) {
            // Looks at the coming step to learn who attacks. The cursor itself is moved by
            // GetServerFightData further down.
            const SVersifyFightDetail* next = Mgr().GetFightDetail(true);
            if (!next) break;
            IBattleCreature* attacker = nullptr;
            for (const auto& c : creatures)
                if (c->GetBattleID() == Mgr().GetMemberID(next->nAttackPos)) attacker = c.get();
            std::vector<CAttTargetResult> results;
            if (!attacker || !Mgr().GetServerFightData(attacker, results)) break;
            ++played;
            Mgr().CheckOver();
        }
        return played;
    }

    // Owns the creatures for the length of the test, so the plain pointer used in PlayEveryStep
    // stays valid.
    std::vector<std::shared_ptr<ShownCreature>> creatures;
};

TEST_F(ServerDataReplayTest, TheServersResultStartsTheRunAndItsOrderPlaysToTheVerdict) {
    test::MakeWindowTable();  // the fight end reaches the result window
    ServerResult(true, 8);
    EXPECT_EQ(PositionReports(), (std::vector<std::string>{"InitFightRandMod.SimulationFight Succ LoadCount:4"}));
    ASSERT_TRUE(Mgr().IsCanServerFight()) << Mgr().MismatchReport();
    EXPECT_EQ(Mgr().m_nSumFightRound, 8);
    EXPECT_TRUE(Time().IsArenaFight()) << "the engine follows the order";
    // Eight steps fill the indexes 0 to 7; index 8 gives 0 for no attacker.
    EXPECT_NE(Time().GetArenaAttackByIndex(7), 0u) << "one attack per server step";
    EXPECT_EQ(Time().GetArenaAttackByIndex(8), 0u);
    EXPECT_EQ(Time().GetArenaAttack(), Mgr().GetMemberID(Mgr().m_pFightData->lstFightDetail[0]->nAttackPos));
    EXPECT_EQ(PlayEveryStep(), 8);
    EXPECT_EQ(EndFlag(), eWinOrLos_Win);
    EXPECT_NE(test::TableWindow<DoneBattleLogic>().DoneBattleType(), eDoneBattleType_Max);
}

// The server says lost while the local run won, so the end flag also tells whose verdict was used.
TEST_F(ServerDataReplayTest, AReplayOutOfStepEndsWhenItsOrderRunsOutNotAtTheCountDown) {
    ServerResult(false, 8);
    ASSERT_TRUE(Mgr().IsCanServerFight());
    test::CapturedLog log;
    // Nobody plays the steps: the engine drops each queued turn it cannot
    // show, and with the order used up asks for the fight's end.
    while (!Time().IsArenaOver()) Mgr().SkipAttack();
    // The time passed here is far below the 20 given to StartTime, so the end cannot come from the
    // count-down.
    Time().Update(1.0f, 1.0f);
    Time().Update(2.0f, 1.0f);
    EXPECT_EQ(EndFlag(), eWinOrLos_Los) << "the server's verdict, at once";
    EXPECT_TRUE(log.Contains("SetOver Ex fight"));
    EXPECT_TRUE(log.Contains("server fightex over"));
}

TEST_F(ServerDataReplayTest, AVerdictThatDiffersIsReportedByItsFirstHitAndTheServerDecides) {
    test::CapturedLog log;
    ServerResult(false, 7);
    EXPECT_TRUE(log.Contains("VersifyFightData result no same"));
    EXPECT_TRUE(log.Contains("VersifyFightData round err, server: 7, local: 8"));
    // The server's 7 rounds cover the indexes 0 to 6, so the first local step without a
    // counterpart is index 7. The report counts from 0 as well and says round 7.
    const auto& last = *Mgr().m_pFightData->lstFightDetail[7];
    EXPECT_TRUE(log.Contains("VersifyFightData first differing hit: fight key 77, round 7, attacker " +
                             std::to_string(last.nAttackPos) + ", target " +
                             std::to_string(last.lstResult[0]->nTargetPos) +
                             ", expected the end of the fight (loss in 7 rounds), got h v="))
        << log.Texts().size();
    ASSERT_TRUE(Mgr().IsCanServerFight()) << "the replay goes on";
    PlayEveryStep();
    EXPECT_EQ(EndFlag(), eWinOrLos_Los) << "the server's verdict ends it";
}

TEST_F(ServerDataReplayTest, ValuesBeforeTheStartAnswerAreReportedAsNotRun) {
    // Stands for a start request still waiting for its answer. The values then arrive too early:
    // the run is not started, and the report says Fail.
    DoneBattleNet::Instance().m_bIsReqBattle = true;
    ServerResult(true, 8);
    EXPECT_EQ(PositionReports(), (std::vector<std::string>{"InitFightRandMod Fail LoadCount:4"}));
    EXPECT_FALSE(Mgr().m_pFightData->bCanFight) << "no run while the start answer is outstanding";
}

TEST_F(ServerDataReplayTest, FailedPassesLogNothing) {
    test::CapturedLog log;
    // The only rival left stands where no attacker looks (the back corner):
    // every pass fails and the run ends after its thousand passes.
    for (const CharPtr& c : Mgr().m_pFightData->lstMonster) c->nBeginHP = 0;
    // SortList has to follow, since the new fighter is added after the earlier ones were set up.
    // With the other rivals at 0 HP, position 16 is the one opponent left.
    Mgr().AddSimFighter(SimFighter(16, 50), false);
    Mgr().SortList();
    // No pass produces a step, so zero rounds is the matching verdict. A message per failed pass
    // would fill the log up to a thousand times, hence the two checks for silence.
    ServerResult(false, 0);
    EXPECT_EQ(Mgr().m_nSumFightRound, 0);
    EXPECT_FALSE(log.Contains("BalanceServerFight, not find target"));
    EXPECT_FALSE(log.Contains("BalanceServerFight, target is empty"));
}

TEST_F(ServerDataReplayTest, CartTournamentAndArenaFightsTakeTheArenaStart) {
    using Setter = void (*)(bool);
    // One loop over three kinds of fight through a plain function pointer. The arena setter needs
    // its window as an extra argument, so a lambda without captures wraps it to fit the same type.
    for (Setter kind : {Setter{&test::SetCartFight}, Setter{&test::SetTournFight},
                        Setter{[](bool b) { test::SetArenaFight(test::TableWindow<ArenaLogic>(), b); }}}) {
        kind(true);
        // Both flags are put to false before each start: the first must be seen to change, and the
        // second is true from the map fight started in SetUp and must be seen to stay false.
        ArenaFightMgr::GetInstance().m_bCanFight = false;
        Mgr().m_bNeedWaitAtuoFight = false;
        Mgr().SetStartFight();
        EXPECT_TRUE(Mgr().m_bArenaKind);
        EXPECT_TRUE(ArenaFightMgr::GetInstance().m_bCanFight) << "the arena replay is released";
        EXPECT_FALSE(Mgr().m_bNeedWaitAtuoFight) << "no server values are waited for";
        // Switched off again so that the kinds are tested one by one and none is active for the
        // map fight at the end.
        kind(false);
    }
    ArenaFightMgr::GetInstance().m_bCanFight = false;
    Mgr().SetStartFight();
    EXPECT_FALSE(Mgr().m_bArenaKind);
    EXPECT_FALSE(ArenaFightMgr::GetInstance().m_bCanFight) << "a map fight waits for the server's values";
    EXPECT_TRUE(Mgr().m_bNeedWaitAtuoFight);
}

TEST_F(ServerDataReplayTest, AnUnarmedOwnSideGetsOneFramesGraceBeforeTheRun) {
    // Disarming one of the two own fighters is enough to hold the run back, although the one at
    // position 1 still has its skill.
    for (const CharPtr& c : Mgr().m_pFightData->lstHero)
        if (c->nPosition == 2) c->lstSkillID[0] = 0;  // its skills still to come from the roster
    ServerResult(true, 8);
    EXPECT_FALSE(Mgr().m_pFightData->bCanFight) << "the run waits a frame";
    for (const CharPtr& c : Mgr().m_pFightData->lstHero)
        if (c->nPosition == 2) c->lstSkillID[0] = 101;
    // The waiting run goes on with this tick. The skill must be back by then; the verdict
    // delivered before it is compared as soon as the run has ended with its 8 rounds.
    platform::RoutineScheduler::GetInstance().Tick(1.0);
    EXPECT_TRUE(Mgr().m_pFightData->bCanFight);
    EXPECT_TRUE(Mgr().IsCanServerFight()) << "the verdict held meanwhile is compared at the run's end";
    EXPECT_EQ(Mgr().m_nSumFightRound, 8);
}

}  // namespace
}  // namespace tolvane
