/*
 * Checks how units take turns, from picking an attacker to handing its attack to a callback. In an
 * arena fight CTimeManger follows the caller's shared attack queue; otherwise it compares each
 * unit's running time with its interval. Either way the pick becomes an element in CTurnBased,
 * which reaches the handed list once the turn queue itself is updated. An element stays current
 * until ClearCurElement and holds back those behind it. The last tests cover matching on its own
 * and the parsing of packed attack results.
 */
#include "fight/CTimeManger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fight/AttackResult.h"
#include "fight/CPhalanx.h"
#include "fight/CTurnBased.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using TimeMember = CTimeManger::MemberPtr;

// FinalCDTime comes last because it derives the millisecond m_nCDTime from m_fCDTime: the default
// 1.0 becomes 1000. The skill slot has its own m_fCDTime beside the member's, so both are set.
TimeMember Unit(uint64_t id, int64_t skill = 500, int32_t level = 1, float cd = 1.0f) {
    auto m = std::make_shared<CTimeManger::CMember>();
    m->m_nOnlyID = id;
    m->AddFightSkill(0, skill, level);
    m->m_lstFightSkill[0].m_fCDTime = cd;
    m->m_fCDTime = cd;
    m->FinalCDTime();
    return m;
}

// Turns a cell number into a point on a grid three wide: 5 gives (1, 2). The division has to
// happen on integers, before the cast.
CPhalanx::MemberPtr Cell(uint64_t id, eCampFlag camp, int32_t k) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->OnlyID(id);
    m->Flag(camp);
    m->PhalanxPoint(platform::Vector2{static_cast<float>(k / 3), static_cast<float>(k % 3)});
    return m;
}

// A running arena fight of red unit 1 against blue unit 2.
class ArenaTest : public ::testing::Test {
protected:
    // The wait time of 0.5 lets the first short frame pick an attacker;
    // TheInitialWaitComesOncePerManager sets it back to 0 to see the wait itself. Unit 1 stays
    // reachable through attacker, so tests can read its flags.
    void SetUp() override {
        platform::ResetProcessState();
        manager.Init(&turnBased, &phalanx);
        turnBased.SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { handed.push_back(e); });
        phalanx.AddMember(Cell(1, eCamp_Red, 0));
        phalanx.AddMember(Cell(2, eCamp_Bule, 0));
        manager.AddMember(attacker);
        manager.AddMember(Unit(2));
        manager.StartTime(20.0f);
        manager.SetWaitTime(0.5f);
        manager.SetArenaFight(true);
    }
    void TearDown() override { platform::ResetProcessState(); }

    void Queue(std::initializer_list<uint64_t> attackers) {
        for (uint64_t id : attackers) queue->push_back(CTimeManger::CAttackData{id, id == 1 ? 2u : 1u, 0});
    }

    CTimeManger manager;
    CTurnBased turnBased;
    CPhalanx phalanx;
    TimeMember attacker = Unit(1);
    std::shared_ptr<CTimeManger::AttackQueue> queue = std::make_shared<CTimeManger::AttackQueue>();
    std::vector<CTurnBased::CElement> handed;
};

TEST_F(ArenaTest, StaleHeadsAreDroppedTenPerFrame) {
    // The queue is handed over empty because SetArenaAttackQueue removes entries of non-members.
    // What is pushed later reaches the manager through the shared pointer, unfiltered.
    manager.SetArenaAttackQueue(queue);
    for (uint64_t stale = 100; stale < 112; ++stale) queue->push_back({stale, 2, 0});  // after the check
    Queue({1});
    // Thirteen entries wait: twelve stale ones and unit 1. This frame uses up its ten drops and
    // leaves 3; the next drops two more and finds unit 1.
    manager.Update(0.0f, 0.1f);
    EXPECT_EQ(queue->size(), 3u);  // ten dropped, no attacker yet
    EXPECT_FALSE(attacker->m_bWaitUseSkill);
    EXPECT_EQ(turnBased.QueuedCount(), 0);
    manager.Update(0.0f, 0.1f);
    // The picked entry stays at the head; it takes PopArenaAttack to remove it.
    EXPECT_EQ(queue->size(), 1u);
    EXPECT_TRUE(attacker->m_bWaitUseSkill);
    ASSERT_EQ(turnBased.QueuedCount(), 1);
    turnBased.Update(0.0f, 0.0f);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].m_nAttackerID, 1u);
    EXPECT_EQ(handed[0].m_nTargeterID, 2u);
    EXPECT_EQ(handed[0].m_nSkillID, 500);
}

TEST_F(ArenaTest, TheQueueIsTheCallersAndLosesEntriesOfNonMembers) {
    queue->push_back({9, 1, 0});
    Queue({1, 2});
    queue->push_back({8, 1, 0});
    manager.SetArenaAttackQueue(queue);
    ASSERT_EQ(queue->size(), 2u);
    EXPECT_EQ(manager.GetArenaAttackByIndex(0), 1u);
    EXPECT_EQ(manager.GetArenaAttackByIndex(1), 2u);
    EXPECT_EQ(manager.GetArenaAttackByIndex(2), 0u);
    manager.PopArenaAttack();
    EXPECT_EQ(queue->size(), 1u);
    EXPECT_EQ(manager.PreAttackID(), 1u);
    EXPECT_TRUE(manager.CanArenaAttack(2));
}

TEST_F(ArenaTest, APauseIsForcedOpenAtFifteenSeconds) {
    Queue({1});
    manager.SetArenaAttackQueue(queue);
    turnBased.AddElement(CTurnBased::CElement{7, 8, 9, 1, 1.0f});
    turnBased.Update(0.0f, 0.0f);
    ASSERT_TRUE(turnBased.CurElement().has_value());
    manager.StartPause();
    manager.Update(0.0f, 14.9f);
    EXPECT_TRUE(manager.Pause());
    EXPECT_FALSE(attacker->m_bWaitUseSkill);

    // A second manager starts with no paused time, so one step of 15.0 meets the limit exactly;
    // the first already holds 14.9. Both share the turn queue, the formation and unit 1, whose
    // waiting flag is still false here.
    CTimeManger fresh;
    fresh.Init(&turnBased, &phalanx);
    fresh.AddMember(attacker);
    fresh.AddMember(Unit(2));
    fresh.StartTime(20.0f);
    fresh.SetWaitTime(0.5f);
    fresh.SetArenaFight(true);
    fresh.SetArenaAttackQueue(queue);
    fresh.StartPause();
    // One frame lifts the pause, clears the current element and picks from the queue. Without the
    // clearing, the new attack would stay stuck behind element 7.
    fresh.Update(0.0f, 15.0f);
    EXPECT_FALSE(fresh.Pause());
    EXPECT_FALSE(turnBased.CurElement().has_value());  // the hanging element is dropped
    EXPECT_TRUE(attacker->m_bWaitUseSkill);            // and the next attacker picked
    EXPECT_EQ(turnBased.QueuedCount(), 1);
}

TEST_F(ArenaTest, TheFightIsOverWhenTheQueueRunsOut) {
    int overs = 0;
    manager.SetOverFightCommandFun([&] { ++overs; });
    manager.SetArenaAttackQueue(queue);
    manager.Update(0.0f, 0.1f);
    manager.Update(0.0f, 0.1f);
    EXPECT_EQ(overs, 2);  // every frame while it holds
}

TEST_F(ArenaTest, TenSecondsWithoutAnAttackerDropOneHeadMore) {
    test::CapturedLog log;
    manager.SetArenaAttackQueue(queue);
    // 200 entries outlast the drops: nine frames of ten leave 110. The tenth second makes its ten
    // drops plus one extra, 110 - 11 = 99, logs the message and starts the timer again from 0.
    for (uint64_t stale = 1000; stale < 1200; ++stale) queue->push_back({stale, 2, 0});
    for (int i = 0; i < 9; ++i) manager.Update(0.0f, 1.0f);
    EXPECT_EQ(queue->size(), 110u);
    EXPECT_EQ(manager.NullAttackTime(), 9.0f);
    EXPECT_FALSE(log.Contains("not find attack"));
    manager.Update(0.0f, 1.0f);
    EXPECT_EQ(queue->size(), 99u);
    EXPECT_EQ(manager.NullAttackTime(), 0.0f);
    EXPECT_TRUE(log.Contains("not find attack"));
}

TEST_F(ArenaTest, TheInitialWaitComesOncePerManager) {
    Queue({1});
    manager.SetArenaAttackQueue(queue);
    // A valid attacker is already queued, so the wait alone holds it back: nothing happens in the
    // frames up to 0.3 and 0.6 s, and the third attacks.
    manager.SetWaitTime(0.0f);
    manager.Update(0.0f, 0.3f);
    manager.Update(0.0f, 0.3f);
    EXPECT_EQ(turnBased.QueuedCount(), 0);
    manager.Update(0.0f, 0.3f);
    EXPECT_EQ(turnBased.QueuedCount(), 1);
}

// A fight the client decides alone: no attack queue, the intervals pick.
// Unit 1 (1 s) and unit 2 (0.6 s) run while no attack plays; the one past
// its interval attacks, waits for its skill, and its time starts again.
TEST_F(ArenaTest, OutsideTheQueueTheUnitPastItsIntervalAttacks) {
    manager.SetArenaFight(false);
    const TimeMember quick = Unit(2, 600, 1, 0.6f);
    CTimeManger plain;
    plain.Init(&turnBased, &phalanx);
    plain.AddMember(attacker);
    plain.AddMember(quick);
    plain.StartTime(20.0f);
    plain.SetWaitTime(0.5f);

    // Both clocks reach 500 ms, short of 600 and 1000. The next 0.2 s brings them to 700, past the
    // quick unit's interval alone; its clock then restarts at 0 and does not keep the extra 100
    // ms.
    plain.Update(0.0f, 0.5f);
    EXPECT_EQ(turnBased.QueuedCount(), 0) << "neither is past its interval";
    plain.Update(0.0f, 0.2f);
    ASSERT_EQ(turnBased.QueuedCount(), 1);
    EXPECT_TRUE(quick->m_bWaitUseSkill);
    EXPECT_EQ(quick->m_nTime, 0);
    EXPECT_EQ(attacker->m_nTime, 700);
    turnBased.Update(0.0f, 0.0f);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].m_nAttackerID, 2u);
    EXPECT_EQ(handed[0].m_nTargeterID, 1u);
    EXPECT_EQ(handed[0].m_nSkillID, 600);

    // While the attack plays the manager is paused and no time runs.
    plain.StartPause();
    plain.Update(0.0f, 1.0f);
    EXPECT_EQ(attacker->m_nTime, 700);
    // Played: the unit that waited longest goes next, the quick one still
    // counts from 0.
    plain.ClosePause();
    // Two more things have to be undone besides the pause: the current element blocks the next
    // hand-out, and the waiting flag keeps quick from being picked. Then 700 + 400 = 1100 puts
    // unit 1 past its 1000.
    turnBased.ClearCurElement();
    quick->m_bWaitUseSkill = false;
    plain.Update(0.0f, 0.4f);
    turnBased.Update(0.0f, 0.0f);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].m_nAttackerID, 1u);
    EXPECT_EQ(quick->m_nTime, 400);
}

// Ties are rounded to even on a product taken in float: 0.0005f * 1000 becomes exactly 0.5 and
// goes to 0, while 1.5 and 2.5 both go to 2. A product in double would keep the tiny excess of
// 0.0005f and round up to 1.
TEST(TimeMember, CoolDownsRoundTiesToEvenOnTheFloatProduct) {
    struct Case {
        float seconds;
        int32_t ms;
    };
    for (const Case c : {Case{0.0005f, 0}, Case{0.0015f, 2}, Case{0.0025f, 2}, Case{1.5f, 1500}, Case{0.0f, 0}}) {
        CTimeManger::CMember m;
        m.m_fCDTime = c.seconds;
        m.FinalCDTime();
        EXPECT_EQ(m.m_nCDTime, c.ms) << c.seconds;
    }
}

// With false as the second argument an unknown id still gets a member back, so a non-null result
// does not prove that the id is present; true gives nullptr on a miss. Id 0 gets nullptr even in
// the lenient form.
TEST(TimeMember, GetMemberAnswersTheLastMemberOnAMiss) {
    platform::ResetProcessState();
    CTimeManger manager;
    manager.AddMember(Unit(1));
    manager.AddMember(Unit(0));     // empty: ignored
    manager.AddMember(Unit(3, 0));  // no skill: ignored
    const TimeMember last = Unit(2);
    manager.AddMember(last);
    manager.AddMember(last);  // the same member once
    EXPECT_EQ(manager.GetMemberCount(), 2);
    EXPECT_EQ(manager.GetMember(99, false), last);
    EXPECT_EQ(manager.GetMember(99, true), nullptr);
    EXPECT_EQ(manager.GetMember(0, false), nullptr);
    EXPECT_FALSE(manager.DelMember(uint64_t{99}));
    EXPECT_TRUE(manager.DelMember(uint64_t{2}));
    EXPECT_EQ(manager.GetMemberCount(), 1);
}

// Since the tournament flag survives Reset, a manager reused for an ordinary fight needs it
// cleared by hand. The hold time is 300 after a reset.
TEST(TimeMember, ResetKeepsTheTournamentFlag) {
    CTimeManger manager;
    manager.SetTournFight(true);
    manager.SetArenaFight(true);
    manager.Reset();
    EXPECT_TRUE(manager.IsTournFight());
    EXPECT_FALSE(manager.IsArenaFight());
    EXPECT_EQ(manager.HoldTime(), 300.0f);
    manager.SetTournFight(false);
    EXPECT_FALSE(manager.IsTournFight());
}

TEST(TimeMember, SortingAndTheCoolDownPick) {
    CTimeManger manager;
    const TimeMember a = Unit(1);
    const TimeMember b = Unit(2);
    const TimeMember c = Unit(3);
    a->m_nPosIndex = 5;
    b->m_nPosIndex = 0;
    c->m_nPosIndex = 2;
    for (const auto& m : {a, b, c}) manager.AddMember(m);
    manager.SortList();
    EXPECT_EQ(manager.Members()[0], b);
    EXPECT_EQ(manager.Members()[2], a);

    a->m_nTime = 1500;  // surplus 500
    b->m_nTime = 1800;  // surplus 800, but waiting
    b->m_bWaitUseSkill = true;
    c->m_nTime = 1500;
    // SortList put the positions 0, 2, 5 in the order b, c, a, and that order settles the tie
    // between a and c. An interrupted unit is passed over like a waiting one.
    EXPECT_EQ(manager.FindAttack(), c);  // first of equal surpluses in list order
    c->m_bInterrupt = true;
    EXPECT_EQ(manager.FindAttack(), a);
}

TEST(TurnBased, ElementsAreHandedOutOneAtATime) {
    CTurnBased queue;
    std::vector<uint64_t> handed;
    queue.SetDoneAttackCommandFun([&](const CTurnBased::CElement& e) { handed.push_back(e.m_nAttackerID); });
    queue.AddElement(CTurnBased::CElement{1, 2, 3, 1, 1.0f});
    queue.AddElement(CTurnBased::CElement{4, 2, 3, 1, 1.0f});
    queue.AddElement(CTurnBased::CElement{5, 2, 3, 0, 1.0f});  // level 0: dropped
    queue.Update(0.0f, 0.0f);
    queue.Update(0.0f, 0.0f);
    EXPECT_EQ(handed, (std::vector<uint64_t>{1}));
    queue.ClearCurElement();
    queue.Update(0.0f, 0.0f);
    EXPECT_EQ(handed, (std::vector<uint64_t>{1, 4}));
    queue.ClearCurElement();
    queue.Update(0.0f, 0.0f);
    EXPECT_EQ(handed.size(), 2u);
}

TEST(TurnBased, MatchesBuildElementsForTheirSlots) {
    platform::ResetProcessState();
    CPhalanx phalanx;
    phalanx.AddMember(Cell(1, eCamp_Red, 1));
    phalanx.AddMember(Cell(2, eCamp_Bule, 0));
    phalanx.AddMember(Cell(3, eCamp_Red, 0));
    CTurnBased queue;
    std::vector<CTurnBased::CElement> handed;
    queue.SetDoneAttackCommandFun([&](const CTurnBased::CElement& e) { handed.push_back(e); });

    // Level 0: reported as a success, queued never.
    CTimeManger::CMember zero = *Unit(1, 500, 0);
    // A true result does not mean that something was queued. Target 0 and slot 3, one past the
    // last slot, are refused outright.
    EXPECT_TRUE(queue.MatchArena(&zero, &phalanx, 2, 0, false));
    EXPECT_EQ(queue.QueuedCount(), 0);
    EXPECT_FALSE(queue.MatchArena(&zero, &phalanx, 0, 0, false));
    EXPECT_FALSE(queue.MatchArena(&zero, &phalanx, 2, 3, false));

    CTimeManger::CMember unit = *Unit(1);
    unit.AddFightSkill(2, 700, 3);
    unit.m_lstFightSkill[2].m_fCDTime = 2.0f;
    uint64_t target = 0;
    EXPECT_TRUE(queue.Match(&unit, &phalanx, target, false));
    EXPECT_EQ(target, 2u);
    EXPECT_EQ(queue.QueuedCount(), 1);
    EXPECT_FALSE(queue.MatchNext(&unit, &phalanx, false));  // slot 1 is empty
    unit.m_nAttSkillIndex = 1;
    // MatchNext tries the slot after m_nAttSkillIndex and, on success, moves the index there and
    // triggers a hand-out itself. Skill 500 from the earlier Match is ahead in the queue, so it
    // goes out and 700 waits.
    EXPECT_TRUE(queue.MatchNext(&unit, &phalanx, false));  // slot 2, handed out at once
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].m_nSkillID, 500);  // the oldest queued element comes first
    EXPECT_EQ(unit.m_nAttSkillIndex, 2);
    EXPECT_FALSE(queue.MatchNext(&unit, &phalanx, false));  // past slot 2

    // A unit missing from the formation: success, nothing queued.
    CTurnBased lone;
    CTimeManger::CMember stranger = *Unit(42);
    uint64_t none = 0;
    EXPECT_TRUE(lone.Match(&stranger, &phalanx, none, false));
    EXPECT_EQ(lone.QueuedCount(), 0);
    EXPECT_FALSE(lone.Match(&stranger, nullptr, none, false));

    // Direct matching: own-camp flag against the monster-hero flag.
    CTurnBased direct;
    direct.DirectMatch(true);
    CTimeManger::CMember own = *Unit(1);
    own.m_lstFightSkill[0].m_bAvail = true;
    uint64_t unused = 77;
    // In direct matching false aims at the unit's own camp and true at the other, and the target
    // argument is not written, so it stays 77. The first member goes by cell: 3 in cell 0 comes
    // before 1 in cell 1, though it was added later.
    ASSERT_TRUE(direct.Match(&own, &phalanx, unused, false));
    ASSERT_TRUE(direct.Match(&own, &phalanx, unused, true));
    EXPECT_EQ(unused, 77u);
    EXPECT_EQ(direct.DelElement().m_nTargeterID, 3u);  // red camp's first member
    EXPECT_EQ(direct.DelElement().m_nTargeterID, 2u);  // blue camp's first member
}

TEST(AttackResult, ThePackedRecordFillsItsTenFields) {
    // The packed record takes 43 bytes, so some fields fall on odd offsets, such as the int32 at
    // 27. Writing from byte 1 also moves the 8-byte ids off their natural alignment, which the
    // reader has to cope with.
    std::vector<uint8_t> bytes(44, 0);
    auto put = [&](size_t at, auto v) { std::memcpy(bytes.data() + 1 + at, &v, sizeof(v)); };
    put(0, uint64_t{11});
    put(8, uint64_t{22});
    put(16, int32_t{-300});
    put(20, int32_t{40});
    put(24, uint8_t{2});
    put(25, int16_t{eFIGHT_CRITICALHIT | eFIGHT_BEKILLED});
    put(27, int32_t{0});
    put(31, int32_t{950});
    put(35, int32_t{7});
    put(39, int32_t{8});
    NativeCursor p(bytes.data() + 1, 43);
    CAttTargetResult r;
    ASSERT_TRUE(r.Init(p));
    EXPECT_EQ(p.Remaining(), 0u);
    EXPECT_EQ(r.stTargetWho, 11u);
    EXPECT_EQ(r.stAttackerWho, 22u);
    EXPECT_EQ(r.stTagNum, -300);
    EXPECT_EQ(r.stSrcNum, 40);
    EXPECT_EQ(r.cBalanceType, 2);
    EXPECT_EQ(r.ucStatus, 20);
    EXPECT_EQ(r.nTagHp, 0);
    EXPECT_EQ(r.nSrcHp, 950);
    EXPECT_EQ(r.nTagMp, 7);
    EXPECT_EQ(r.nSrcMp, 8);
    EXPECT_EQ(r.stSrcHPRestore, 0);
    EXPECT_EQ(r.m_nCritRandMod, 100);
    EXPECT_EQ(r.m_nGeDangRandMod, 100);

    // One byte short, so Init must refuse before it stores anything. The first eight bytes are not
    // all zero here, so a stTargetWho of 0 shows that the object was left alone.
    NativeCursor shortCursor(bytes.data(), 42);
    CAttTargetResult untouched;
    EXPECT_FALSE(untouched.Init(shortCursor));
    EXPECT_EQ(untouched.stTargetWho, 0u);
}

// Reset returns the hit's own fields to their defaults, which for m_shImmunity is 6 and not 0.
// Code that reuses an SResult has to clear the back-strike statuses separately.
TEST(AttackResult, ResetKeepsTheBackStrikeStatuses) {
    SResult r;
    EXPECT_EQ(r.m_shImmunity, 6);
    r.m_bMiss = true;
    r.m_iPhysicalDamage = 50;
    r.m_shImmunity = 0;
    r.m_stBackStrikeAddMeStatus = 12;
    r.m_stBackStrikeAddDstStatusLevel = 3;
    r.Reset();
    EXPECT_FALSE(r.m_bMiss);
    EXPECT_EQ(r.m_iPhysicalDamage, 0);
    EXPECT_EQ(r.m_shImmunity, 6);
    EXPECT_EQ(r.m_stBackStrikeAddMeStatus, 12);
    EXPECT_EQ(r.m_stBackStrikeAddDstStatusLevel, 3);
}

}  // namespace
}  // namespace tolvane
