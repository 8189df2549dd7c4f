/*
 * Plays recorded fights through ServerFightMgr and ArenaFightMgr and checks what each hands to the
 * battle engine. A test loads a step list, places fake creatures at positions, then asks for the
 * results of one attacker at a time while m_nFightIndex moves along the list. Positions 1 and up
 * are the own side, 11 and up the opponents. Creatures are placed after loading, because data with
 * a new key empties ServerFightMgr's position map. Both managers, the player and the current fight
 * are process-wide, so the fixtures rebuild them for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFakes.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/ServerFightMgr.h"
#include "character/LogicCommon.h"
#include "core/CsvManager.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using test::FakeCreature;
using test::Registered;
using Steps = ServerFightMgr::StepList;

// Serves both as the id of the one row in the test skill table and as the skill given to each
// creature made by Member, so the lookup succeeds unless a test changes it.
constexpr int32_t kServerReplaySkill = 101;

// A negative value is a heal: the target's HP rises by that amount.
SArenaFightResult Hit(int32_t target, int32_t value) {
    SArenaFightResult r;
    r.nTargetPos = target;
    r.nTargetValue = value;
    return r;
}

// The default time has to be nonzero, since a step with time 0 marks the end of a ServerFightMgr
// list. Attacker position 0 likewise ends the attack queue.
SArenaFightDetail Step(int32_t attacker, std::vector<SArenaFightResult> results, int32_t time = 1000) {
    SArenaFightDetail d;
    d.nFightTime = time;
    d.nAttackPos = attacker;
    d.sResult = std::move(results);
    return d;
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that the table, player and fight set up below start from a clean state
        // and are not wiped again.
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
        test::TableText text(CSkillTable::eSki_Count);
        text.Row({{CSkillTable::eSki_ID, std::to_string(kServerReplaySkill)}, {CSkillTable::eSki_Speed, "1"}});
        auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
        // A failed ASSERT here makes gtest skip the test body, so no test runs against a missing
        // skill table.
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        platform::ResetProcessState();
    }

    // A creature at a position, registered with the registry and the manager.
    template <class Mgr>
    std::shared_ptr<FakeCreature> Member(Mgr& mgr, int32_t position, int32_t hp) {
        auto c = Registered(static_cast<uint64_t>(1000 + position), position, hp);
        // Arena replay gives no results for a creature whose skill has no table row. The caller
        // may drop the returned pointer, as many tests do for targets: the creature can still be
        // found by its position.
        c->Other().m_lstSkill[0].m_nSkillID = kServerReplaySkill;
        mgr.AddTeamMember(position, c->GetBattleID());
        return c;
    }

    // The result the ended fight gave the result window; none (the max) while
    // no fight ended.
    static int32_t FightResult() { return test::TableWindow<DoneBattleLogic>().DoneBattleType(); }
    static eWinOrLosFlag EndFlag() { return GameLogicManager::GetInstance().m_Fight->EndFlag(); }
};

// ---- step-list replay ----

class ServerFightMgrTest : public ReplayTest {
protected:
    static ServerFightMgr& Mgr() { return ServerFightMgr::GetInstance(); }

    // Loads a fight with a roster of one fighting hero matching the data.
    bool Load(int64_t key, Steps steps, bool win = true) {
        // Load may run several times in one test, so the hero is added the first time and found
        // again afterwards. The server data must list the same fighting heroes or loading fails.
        if (!GameHeroMgr::GetInstance().FindHero(77, false)) test::AddServerHero(test::HeroRecord(77, 0, eHS_Fight));
        auto data = std::make_shared<SServerFightData>();
        data->lKey = key;
        data->bWin = win;
        data->bCanFight = true;
        SServerFightCharData unit;
        unit.lOnlyID = 77;
        unit.nPosition = 4;
        data->vHero.emplace_back(unit);
        return Mgr().SetServerFightData(data, std::make_shared<Steps>(std::move(steps)));
    }
};

TEST_F(ServerFightMgrTest, AnswerWithTheLoadedKeyIsIgnored) {
    ASSERT_TRUE(Load(55, {Step(1, {Hit(11, 10)})}));
    EXPECT_EQ(GameHeroMgr::GetInstance().FindHero(77, false)->PosIndex(), 4) << "position aligned to the server";
    Mgr().AddTeamMember(1, 5);
    Mgr().m_nFightIndex = 0;
    // The same key is turned away before anything is touched: the index stays 0, position 1 still
    // holds 5, and the first step still belongs to attacker 1, not 2.
    EXPECT_FALSE(Load(55, {Step(2, {Hit(11, 10)})}));
    EXPECT_EQ(Mgr().m_nFightIndex, 0) << "nothing changed";
    EXPECT_EQ(Mgr().GetMemberID(1), 5u);
    EXPECT_EQ(Mgr().m_pvFightDetail->front().nAttackPos, 1);
    // A new key takes the data and also empties the position map, so creatures have to be added
    // again after each successful load.
    EXPECT_TRUE(Load(56, {Step(2, {Hit(11, 10)})}));
    EXPECT_EQ(Mgr().GetMemberID(1), 0u);
    EXPECT_EQ(Mgr().GetKey(), 56);
}

TEST_F(ServerFightMgrTest, HeroPositionChecks) {
    test::CapturedLog log;
    auto data = std::make_shared<SServerFightData>();
    data->lKey = 1;
    data->bCanFight = true;
    auto steps = std::make_shared<Steps>();
    // The roster checks run in order: the player needs a fighting hero, the server must list one,
    // each listed hero must be found, and both sides must have the same heroes.
    EXPECT_FALSE(Mgr().SetServerFightData(data, steps));
    EXPECT_TRUE(log.Contains("fight hero == 0"));
    test::AddServerHero(test::HeroRecord(77, 0, eHS_Fight));
    // Copying keeps the lKey change off the object already handed over. Each attempt has its own
    // key, so that no refusal can come from the repeated-key check.
    data = std::make_shared<SServerFightData>(*data);
    data->lKey = 2;
    EXPECT_FALSE(Mgr().SetServerFightData(data, steps));
    EXPECT_TRUE(log.Contains("server fight hero == 0"));
    SServerFightCharData unit;
    unit.lOnlyID = 78;
    data = std::make_shared<SServerFightData>(*data);
    data->lKey = 3;
    data->vHero.emplace_back(unit);
    // Both sides have one hero here, 77 and 78, so the counts agree and the lookup by id is what
    // fails.
    EXPECT_FALSE(Mgr().SetServerFightData(data, steps));
    EXPECT_TRUE(log.Contains("server fight hero not find"));
    test::AddServerHero(test::HeroRecord(78, 0, eHS_Fight));
    test::AddServerHero(test::HeroRecord(79, 0, eHS_Fight));
    data = std::make_shared<SServerFightData>(*data);
    data->lKey = 4;
    // Hero 78 can now be found, but the player has three fighting heroes against one listed by the
    // server.
    EXPECT_FALSE(Mgr().SetServerFightData(data, steps));
    EXPECT_TRUE(log.Contains("server fight hero no same"));
    data = std::make_shared<SServerFightData>(*data);
    data->lKey = 5;
    data->bCanFight = false;
    // A false return does not mean the data was dropped: with bCanFight off, the key is already 5
    // afterwards.
    EXPECT_FALSE(Mgr().SetServerFightData(data, steps)) << "a fight the server says cannot be played";
    EXPECT_EQ(Mgr().GetKey(), 5) << "but it is taken";
}

TEST_F(ServerFightMgrTest, ATakenPositionKeepsItsFirstCreature) {
    test::CapturedLog log;
    Mgr().AddTeamMember(3, 30);
    // The second add is logged and ignored. To put another creature at a position, the old one has
    // to be removed with DelTeamMember first; an empty position then reads as id 0.
    Mgr().AddTeamMember(3, 31);
    EXPECT_EQ(Mgr().GetMemberID(3), 30u);
    EXPECT_TRUE(log.Contains("AddTeamMember, same key:3"));
    ArenaFightMgr::GetInstance().AddTeamMember(13, 40);
    ArenaFightMgr::GetInstance().AddTeamMember(13, 41);
    EXPECT_EQ(ArenaFightMgr::GetInstance().GetMemberID(13), 40u);
    EXPECT_TRUE(log.Contains("AddTeamMember, same key:13"));
    Mgr().DelTeamMember(3);
    EXPECT_EQ(Mgr().GetMemberID(3), 0u);
}

TEST_F(ServerFightMgrTest, QueueSkipsTheStepAfterADoubleHitOrStrikeBack) {
    // The first target that is on the field is queued. Step 3 passes over target 0 and takes 13;
    // step 5 passes over 19, where nobody stands, and takes 11.
    Steps steps = {Step(1, {Hit(11, 1)}),
                   Step(2, {Hit(12, 1)}),
                   Step(3, {Hit(0, 0), Hit(13, 1)}),
                   Step(1, {Hit(11, 1)}),
                   Step(4, {Hit(19, 1), Hit(11, 1)}),
                   Step(2, {Hit(12, 1)}),
                   Step(0, {Hit(11, 1)}),
                   Step(1, {Hit(11, 1)})};
    // The flag makes the queue leave out the step that follows, as it belongs to the same turn.
    // Steps 1, 2, 3 and 5 remain, giving four entries.
    steps[2].bNeedDoubleHit = true;  // step 3 (1-based)
    steps[4].bNeedStrike = true;
    ASSERT_TRUE(Load(1, steps));
    for (int32_t pos : {1, 2, 3, 4, 11, 12, 13}) Mgr().AddTeamMember(pos, static_cast<uint64_t>(100 + pos));
    CTimeManger::AttackQueue queue;
    // A leftover entry shows that the queue is rebuilt: the size is 4 afterwards, not 5.
    queue.emplace_back();
    ASSERT_TRUE(Mgr().GetAttackQueue(queue));
    struct Entry {
        uint64_t attack, target;
    } expected[] = {{101, 111}, {102, 112}, {103, 113}, {104, 111}};
    ASSERT_EQ(queue.size(), std::size(expected))
        << "step 4 follows the double hit; step 6 the strike-back; step 7 ends";
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(queue[i].lAttackID, expected[i].attack) << i;
        EXPECT_EQ(queue[i].lTargetID, expected[i].target) << i;
    }
    ServerFightMgr::ResetInstance();
    // Without loaded data the call fails, yet it still empties the queue, so the caller is not
    // left with the earlier entries.
    EXPECT_FALSE(Mgr().GetAttackQueue(queue));
    EXPECT_TRUE(queue.empty());
}

TEST_F(ServerFightMgrTest, DamageIsSpreadOverHitsButHpDropsByTheWhole) {
    SArenaFightDetail s = Step(1, {Hit(11, 1000), Hit(12, 800), Hit(13, -300)});
    // Each shown number is the step's value divided by the hit count, with the fraction cut off:
    // 1000 / 3 gives 333 and 800 / 3 gives 266. HP takes the full value, so 5000 - 1000 leaves
    // 4000.
    s.nDamCount = 3;
    s.nSrcHPRestore = 40;
    s.nSrcValue = 15;
    ASSERT_TRUE(Load(1, {s}));
    auto a = Member(Mgr(), 1, 500);
    Member(Mgr(), 11, 5000);
    Member(Mgr(), 12, 800);
    Member(Mgr(), 13, 700);
    std::vector<CAttTargetResult> results;
    test::CapturedLog log;
    ASSERT_TRUE(Mgr().GetAttackFightData(a, results));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].stTagNum, 333);
    EXPECT_EQ(results[0].nTagHp, 4000);
    EXPECT_EQ(results[0].stSrcHPRestore, 40) << "the attacker's own change goes with the first result";
    EXPECT_EQ(results[0].stSrcNum, 15);
    // The attacker's restore is added and its own loss taken off: 500 + 40 - 15 = 525. The later
    // results carry the plain 500.
    EXPECT_EQ(results[0].nSrcHp, 525);
    EXPECT_EQ(results[1].stSrcHPRestore, 0);
    EXPECT_EQ(results[1].nSrcHp, 500);
    EXPECT_EQ(results[1].stTagNum, 266);
    EXPECT_EQ(results[1].nTagHp, 0);
    EXPECT_EQ(Mgr().GetMemberID(12), 0u) << "a target brought to 0 leaves the map";
    EXPECT_EQ(results[2].nTagHp, 1000) << "a heal raises the HP";
    EXPECT_EQ(results[2].stTagNum, -100) << "toward zero";
    EXPECT_TRUE(a->m_bArenaStatus);
    EXPECT_TRUE(log.Contains("index=0,att=1,tar=11,dam=1000,tarhp=4000"));
}

TEST_F(ServerFightMgrTest, ResultFlags) {
    // One status is chosen in the order miss, critical hit, ward. A miss or ward value of 2 also
    // sets its trick flag, whatever status wins: in the third case the critical hit hides the
    // ward, but bTrickWard is still true.
    struct Case {
        uint8_t miss, ward;
        bool crit;
        int16_t status;
    } cases[] = {{0, 0, false, 0},
                 {1, 1, true, eFIGHT_MISS},
                 {0, 2, true, eFIGHT_CRITICALHIT},
                 {0, 2, false, eFIGHT_WARD},
                 {2, 0, false, eFIGHT_MISS}};
    SArenaFightDetail s = Step(1, {});
    for (const Case& c : cases) {
        SArenaFightResult r = Hit(11, 10);
        r.bMiss = c.miss;
        r.bWard = c.ward;
        r.bCriticalHit = c.crit;
        r.ustTrickID = 9;
        s.sResult.push_back(r);
    }
    ASSERT_TRUE(Load(1, {s}));
    auto a = Member(Mgr(), 1, 500);
    // All five hits of 10 land on this one target. Its HP must outlast them, because a target
    // brought to 0 leaves the position map.
    Member(Mgr(), 11, 100000);
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetAttackFightData(a, results));
    ASSERT_EQ(results.size(), std::size(cases));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].ucStatus, cases[i].status) << i;
        EXPECT_EQ(results[i].bTrickMiss, cases[i].miss == 2) << i;
        EXPECT_EQ(results[i].bTrickWard, cases[i].ward == 2) << i;
        EXPECT_EQ(results[i].m_ustTrickID, 9) << i;
    }
}

TEST_F(ServerFightMgrTest, AttackerOutOfStepMovesTheIndexBack) {
    ASSERT_TRUE(Load(1, {Step(1, {Hit(11, 10)}), Step(2, {Hit(11, 10)}), Step(3, {Hit(11, 10)})}));
    Member(Mgr(), 1, 500);
    auto b = Member(Mgr(), 2, 500);
    auto c = Member(Mgr(), 3, 500);
    Member(Mgr(), 11, 5000);
    std::vector<CAttTargetResult> results;
    test::CapturedLog log;
    // The search looks at the next step and one beyond it. Position 3 owns the third step, which
    // is out of reach from index -1, so the index is put back for the next caller.
    EXPECT_FALSE(Mgr().GetAttackFightData(c, results)) << "neither step 1 nor step 2 is position 3's";
    EXPECT_EQ(Mgr().m_nFightIndex, -1);
    EXPECT_TRUE(log.Contains("fight CheckAttack error"));
    // The restored index lets position 2 start from the first step again, skip it and stop on the
    // second, at index 1.
    EXPECT_TRUE(Mgr().GetAttackFightData(b, results)) << "step 1 is passed over for step 2";
    EXPECT_EQ(Mgr().m_nFightIndex, 1);
}

TEST_F(ServerFightMgrTest, StrikeBackHitsTheAttackerOfTheStep) {
    SArenaFightDetail s = Step(1, {Hit(11, 100)});
    s.bNeedStrike = true;
    SArenaFightDetail back = Step(11, {Hit(1, 600)});
    back.nStrikeDamage = 600;
    ASSERT_TRUE(Load(1, {s, back}));
    auto a = Member(Mgr(), 1, 500);
    auto t = Member(Mgr(), 11, 5000);
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetAttackFightData(a, results));
    EXPECT_TRUE(Mgr().IsNeedStrike());
    // This flag turns the call into a strike-back: the target is the attacker remembered from the
    // step before, which had bNeedStrike set.
    t->Other().m_bStrike = true;
    ASSERT_TRUE(Mgr().GetAttackFightData(t, results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTargetWho, a->GetBattleID());
    EXPECT_EQ(results[0].stAttackerWho, t->GetBattleID());
    EXPECT_EQ(results[0].stTagNum, 600);
    // HP stops at 0 although 500 - 600 is negative, while the shown damage keeps the full 600.
    EXPECT_EQ(results[0].nTagHp, 0);
    EXPECT_EQ(Mgr().GetMemberID(1), 0u);
    // The local pointer a still keeps that creature alive, so an empty lock means that the manager
    // itself let go of its target. A second strike-back then has nobody to hit.
    EXPECT_FALSE(Mgr().m_pStrikeTarget.lock());
    EXPECT_FALSE(Mgr().GetAttackFightData(t, results)) << "no strike target left";
}

TEST_F(ServerFightMgrTest, DoubleHitIsAskedOfTheNextStep) {
    SArenaFightDetail second = Step(1, {Hit(11, 10)});
    // The flag is on the second step alone. A true answer after playing the first step shows that
    // the step after m_nFightIndex is the one read.
    second.bNeedDoubleHit = true;
    ASSERT_TRUE(Load(1, {Step(1, {Hit(11, 10)}), second}));
    auto a = Member(Mgr(), 1, 500);
    Member(Mgr(), 11, 5000);
    std::vector<CAttTargetResult> results;
    ASSERT_TRUE(Mgr().GetAttackFightData(a, results));
    EXPECT_TRUE(Mgr().NeedDoubleHit(a.get()));
}

TEST_F(ServerFightMgrTest, ExhaustedListEndsTheFightOnceWithTheServersFlag) {
    test::MakeWindowTable();  // the fight end reaches the result window
    for (bool win : {true, false}) {
        // Each round needs a new manager, a new Fight and a cleared window value; otherwise the
        // end of the first round could pass for that of the second.
        ServerFightMgr::ResetInstance();
        GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
        test::TableWindow<DoneBattleLogic>().m_eDoneBattleType = eDoneBattleType_Max;
        ASSERT_TRUE(Load(win ? 1 : 2, {Step(1, {Hit(11, 10)}), Step(11, {Hit(1, 10)}), Step(1, {}, 0)}, win));
        auto a = Member(Mgr(), 1, 500);
        auto t = Member(Mgr(), 11, 5000);
        std::vector<CAttTargetResult> results;
        test::CapturedLog log;
        ASSERT_TRUE(Mgr().GetAttackFightData(a, results));
        // Called after the first of two playable steps. The next step has a time, so the fight
        // goes on and the window value stays at the max.
        Mgr().CheckOver();
        EXPECT_EQ(FightResult(), eDoneBattleType_Max) << "a step is left";
        ASSERT_TRUE(Mgr().GetAttackFightData(t, results));
        Mgr().CheckOver();
        EXPECT_EQ(FightResult(), win ? eDoneBattleType_Succed : eDoneBattleType_Failure)
            << "the unstamped step ends the list";
        EXPECT_EQ(EndFlag(), win ? eWinOrLos_Win : eWinOrLos_Los);
        EXPECT_TRUE(log.Contains("server fight over"));
        EXPECT_FALSE(Mgr().GetAttackFightData(a, results)) << "nothing left to play";
    }
}

TEST_F(ServerFightMgrTest, StoppedGameTouchesNothing) {
    ASSERT_TRUE(Load(1, {Step(1, {Hit(11, 10)})}));
    auto a = Member(Mgr(), 1, 500);
    LogicCommon::m_bNotGame = true;
    // The vector starts with one entry because a normal call replaces its contents. Still finding
    // one afterwards shows that the call returned before clearing it or moving the index.
    std::vector<CAttTargetResult> results(1);
    EXPECT_FALSE(Mgr().GetAttackFightData(a, results));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Mgr().m_nFightIndex, -1);
}

// ---- arena replay ----

class ArenaFightMgrTest : public ReplayTest {
protected:
    static ArenaFightMgr& Mgr() { return ArenaFightMgr::GetInstance(); }

    void SetUp() override {
        // The base has to run first, as it creates the player whose arena switch is set next. With
        // both the arena and cart switches off, the replay does nothing.
        ReplayTest::SetUp();
        GameMain::m_GameMainPlayer->SetIsOpenArena(true);
    }

    static std::shared_ptr<SArenaFightData> Data(std::vector<SArenaFightDetail> steps, bool win = true) {
        auto data = std::make_shared<SArenaFightData>();
        data->bWin = win;
        data->strCharName = "对手";
        data->sFightDetail = std::move(steps);
        return data;
    }

    // The engine's fixed queue with n entries; its size is read back.
    static void Queue(std::size_t n) {
        auto queue = std::make_shared<CTimeManger::AttackQueue>();
        GameLogicManager::GetInstance().m_Fight->TimeManger()->SetArenaAttackQueue(queue);
        queue->resize(n);  // filled after handing over: the engine keeps only its members' entries
        m_queue = queue;
    }
    // Queue must have been called in the same test, because m_queue is null until then.
    static std::size_t QueueSize() { return m_queue->size(); }
    // Points to the same queue object that the engine was given, so entries removed by the engine
    // show up in its size.
    static inline std::shared_ptr<CTimeManger::AttackQueue> m_queue;
};

TEST_F(ArenaFightMgrTest, MaterialsBecomeRewards) {
    // The first amount, 10, belongs to the score item, while 25 at index 3 belongs to item 3. With
    // score item 0 the 10 is dropped; with score item 3 both fall under one key, 10 + 25 = 35.
    struct Case {
        int32_t scoreItem;
        std::vector<std::pair<int32_t, int32_t>> rewards;
    } cases[] = {{9001, {{9001, 10}, {3, 25}}}, {0, {{3, 25}}}, {3, {{3, 35}}}};
    for (const Case& c : cases) {
        CommonXML::Instance().m_nArenaScoreItemID = c.scoreItem;
        // Zero amounts give no reward, and drop ids of 0 or below are left out, so 88 and 99
        // remain. Each pass replaces the rewards of the one before.
        Mgr().SetServerFightData(Data({}), {10, 0, 0, 25, 0}, {0, 88, -1, 0, 99});
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const auto& p : Mgr().m_dicDropMaterial) got.emplace_back(p.Key, p.Value);
        EXPECT_EQ(got, c.rewards) << "score item " << c.scoreItem;
        EXPECT_EQ(Mgr().m_lstDropItem, (std::vector<int64_t>{88, 99}));
        EXPECT_FALSE(Mgr().IsCanStartFight());
    }
}

TEST_F(ArenaFightMgrTest, TournamentSidesAndNames) {
    auto tourn = std::make_shared<SArenaFightDataEx>();
    tourn->bWin = true;
    tourn->strCharName = "蓝方";
    tourn->szSrcCharName = "红方";
    // The server's verdict is given from the challenger's side. For the challenged side (beFight)
    // it is turned round: a server win becomes a loss and a server loss a win.
    struct Case {
        bool serverWin, beFight, win;
    } cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        tourn->bWin = c.serverWin;
        Mgr().SetServerFightDataTourn(tourn, c.beFight);
        EXPECT_EQ(Mgr().IsWin(), c.win) << c.serverWin << c.beFight;
    }
    EXPECT_EQ(Mgr().GetRivalName(true), "红方");
    EXPECT_EQ(Mgr().GetRivalName(false), "蓝方");
    Mgr().ClearTournData();
    EXPECT_EQ(Mgr().GetRivalName(true), "蓝方") << "after the tournament part is dropped: the plain name";

    auto monsters = Data({});
    monsters->bMonster = true;
    Mgr().SetServerFightData(monsters, {}, {});
    // A monster opponent has no name to show, even though Data filled in strCharName.
    EXPECT_EQ(Mgr().GetRivalName(false), "");
    Mgr().SetServerFightData(Data({}), {}, {});
    EXPECT_EQ(Mgr().GetRivalName(false), "对手");
    EXPECT_EQ(Mgr().GetTournName(true), "");
    ArenaFightMgr::ResetInstance();
    // With no data at all the getters still answer: an empty name, no win, and a monster as the
    // opponent.
    EXPECT_EQ(Mgr().GetRivalName(true), "");
    EXPECT_FALSE(Mgr().IsWin());
    EXPECT_TRUE(Mgr().IsMonster());
}

TEST_F(ArenaFightMgrTest, RivalLists) {
    auto data = Data({});
    SArenaHeroInfo unit;
    unit.nHeroID = 5;
    unit.nLevel = 3;
    data->sDstData.emplace_back(unit);
    data->sDstData.emplace_back();
    // This entry keeps hero id 5, so the level of 0 is what leaves it out of the list.
    unit.nLevel = 0;
    data->sDstData.emplace_back(unit);
    // Four blank entries show that the list is replaced: one rival is left, not five.
    std::vector<SArenaHeroInfo> list(4);
    EXPECT_FALSE(Mgr().GetArenaRival(list));
    Mgr().SetServerFightData(data, {}, {});
    EXPECT_TRUE(Mgr().GetArenaRival(list));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(Mgr().GetArenaHeroRival(list)) << "no tournament data";
}

TEST_F(ArenaFightMgrTest, EveryPlainHitPopsTheQueueHeadOnce) {
    SArenaFightDetail s1 = Step(1, {Hit(11, 10)});
    // The server's HP values are set on the creatures directly. 480 differs from the 500 that the
    // attacker started with, so a value worked out locally would not match.
    s1.nAttackHP = 480;
    s1.sResult[0].nTargetHP = 4990;
    Mgr().SetServerFightData(Data({s1, Step(1, {Hit(11, 10)}), Step(1, {Hit(11, 10)}), Step(11, {Hit(1, 10)})}), {},
                             {});
    auto a = Member(Mgr(), 1, 500);
    auto t = Member(Mgr(), 11, 5000);
    Queue(10);
    std::vector<CAttTargetResult> results;
    Mgr().GetArenaFightData(a, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(QueueSize(), 9u);
    EXPECT_EQ(a->m_nSetAttackHP, 480) << "the attacker takes the server's HP";
    EXPECT_EQ(t->m_nSetAttackHP, 4990) << "and so does the target";
    Mgr().GetArenaFightData(a, results);
    EXPECT_EQ(QueueSize(), 8u);
    // The queue went from 10 to 9 to 8 with the two plain hits. The second strike of a double hit
    // belongs to a turn whose entry is already gone, so the size stays 8.
    a->Other().m_bDoubleHit = true;
    Mgr().GetArenaFightData(a, results);
    EXPECT_EQ(QueueSize(), 8u) << "a double hit leaves the head";
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ArenaFightMgrTest, HealingSkillResultsCarryTheStatusFlag) {
    const SArenaFightDetail s = Step(1, {Hit(11, -10), Hit(12, -10)});
    auto a = Registered(1, 1, 500);
    Registered(2, 11, 500);
    Registered(3, 12, 500);
    // AddStepResults is called directly with its own map of position to creature id, so neither
    // manager's data or index plays a part.
    BattlePositionMap members{{1, 1}, {11, 2}, {12, 3}};
    SArenaFightDetail flagged = s;
    flagged.sResult[0].bCriticalHit = true;
    flagged.sResult[1].bMiss = 1;
    StepResultOptions options;
    // Healing adds eFIGHT_STATUS to the critical hit or miss flag and does not replace it. The
    // second call, with the option off, gives the bare critical hit flag.
    options.bHealing = true;
    std::vector<CAttTargetResult> results;
    AddStepResults(flagged, *a, members, options, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].ucStatus, eFIGHT_CRITICALHIT | eFIGHT_STATUS);
    EXPECT_EQ(results[1].ucStatus, eFIGHT_MISS | eFIGHT_STATUS);
    options.bHealing = false;
    results.clear();
    AddStepResults(flagged, *a, members, options, results);
    EXPECT_EQ(results[0].ucStatus, eFIGHT_CRITICALHIT);
}

TEST_F(ArenaFightMgrTest, AStepOfAnotherCreatureIsNotPlayed) {
    Mgr().SetServerFightData(Data({Step(1, {Hit(11, 10)}), Step(2, {Hit(11, 10)}), Step(1, {Hit(11, 10)})}), {}, {});
    auto a = Member(Mgr(), 1, 500);
    auto b = Member(Mgr(), 2, 0);  // dead
    Member(Mgr(), 11, 5000);
    Queue(5);
    std::vector<CAttTargetResult> results;
    Mgr().GetArenaFightData(a, results);
    test::CapturedLog log;
    // The first hit left the index at 0 and the queue at 4. This call meets position 2's step,
    // removes another head and steps back to 0. Since position 2 is dead, the index then moves on
    // to 1, leaving the third step, which is position 1's, as the next one.
    Mgr().GetArenaFightData(a, results);  // step 2 is position 2's
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains("GetArenaFightData, attack pos err, Round:1  attackPos:1   DetailPos:2"));
    EXPECT_TRUE(log.Contains("GetServerFightData, attack is last"));
    EXPECT_TRUE(log.Contains("ServerAttack IsDied, pos:2, round:1"));
    EXPECT_EQ(Mgr().m_nFightIndex, 1) << "back for the repeat, on past the dead one";
    EXPECT_EQ(QueueSize(), 3u) << "the first hit and the mismatch each removed the head";
    (void)b;
}

TEST_F(ArenaFightMgrTest, NothingWithoutTheArenaOrCartSwitch) {
    Mgr().SetServerFightData(Data({Step(1, {Hit(11, 10)})}), {}, {});
    auto a = Member(Mgr(), 1, 500);
    Member(Mgr(), 11, 5000);
    GameMain::m_GameMainPlayer->SetIsOpenArena(false);
    std::vector<CAttTargetResult> results;
    Mgr().GetArenaFightData(a, results);
    // The refused call did not use up the step, so the same step can be played once the cart
    // switch is on. Either switch is enough.
    EXPECT_EQ(Mgr().m_nFightIndex, -1);
    GameMain::m_GameMainPlayer->SetIsOpenCart(true);
    Mgr().GetArenaFightData(a, results);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ArenaFightMgrTest, ExhaustedListEndsWithTheChallengedSidesVerdict) {
    test::MakeWindowTable();  // the fight end reaches the result window
    auto tourn = std::make_shared<SArenaFightDataEx>();
    tourn->bWin = true;
    // Nothing follows the single step, so here the fight ends because the list runs out, without a
    // closing step of time 0.
    tourn->sFightDetail = {Step(1, {Hit(11, 10)})};
    Mgr().SetServerFightDataTourn(tourn, true);
    auto a = Member(Mgr(), 1, 500);
    Member(Mgr(), 11, 5000);
    std::vector<CAttTargetResult> results;
    test::CapturedLog log;
    Mgr().GetArenaFightData(a, results);
    Mgr().CheckOver();
    EXPECT_EQ(FightResult(), eDoneBattleType_Failure);
    EXPECT_EQ(EndFlag(), eWinOrLos_Los) << "the challenger won";
    EXPECT_TRUE(log.Contains("arena fight over"));
    // The index stands on the last step, so there is no next one to compare, and the answer is
    // false.
    EXPECT_TRUE(Mgr().CheckNextAttack(1, 11) == false);
}

TEST_F(ArenaFightMgrTest, CustomSkillIsLookedUpByItsIconSkill) {
    // Two equal steps are loaded, so the second call has one to play whether or not the failed
    // first call used one up.
    Mgr().SetServerFightData(Data({Step(1, {Hit(11, 10)}), Step(1, {Hit(11, 10)})}), {}, {});
    auto a = Member(Mgr(), 1, 500);
    Member(Mgr(), 11, 5000);
    a->Other().m_lstSkill[0].m_nSkillID = 880001;  // no table row of its own
    std::vector<CAttTargetResult> results;
    Mgr().GetArenaFightData(a, results);
    EXPECT_TRUE(results.empty()) << "no skill row: nothing";
    CCustomSkill custom;
    custom.lOnlyID = 880001;
    // The custom skill's id has no table row, so the row of its icon skill is used instead; the
    // creature's own skill id stays 880001.
    custom.nSkillIcon = kServerReplaySkill;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    Mgr().GetArenaFightData(a, results);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ArenaFightMgrTest, NextAttackCheck) {
    Mgr().SetServerFightData(Data({Step(1, {Hit(11, 10)}), Step(1, {Hit(12, 10)}), Step(2, {})}), {}, {});
    Mgr().m_nFightIndex = 0;
    EXPECT_TRUE(Mgr().CheckNextAttack(1, 12));
    // Position 11 is the target of the step being played, not of the one after it, which hits 12.
    EXPECT_FALSE(Mgr().CheckNextAttack(1, 11));
    Mgr().m_nFightIndex = 1;
    // The attacker matches the next step, but a step without results has no target to compare.
    EXPECT_FALSE(Mgr().CheckNextAttack(2, 0)) << "no results";
}

}  // namespace
}  // namespace tolvane
