/*
 * Runs the Fight engine as a whole: a formation, a formula object and two pairs of time manager
 * and turn queue. Update drives the count-down, the item cool-down and the reset that follows a
 * win or a loss. That reset wipes the end flag and the units, so a result has to be read before
 * it, for example in the count-down callback. The callback is static and therefore not tied to one
 * engine.
 */
#include "fight/Fight.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightUnits.h"
#include "platform/ProcessState.h"
#include "tables/CFormularTable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

// Cell k lies at (k / 3, k % 3), both taken on integers, so 1 gives (0, 1).
CPhalanx::MemberPtr Cell(uint64_t id, eCampFlag camp, int32_t k) {
    auto m = std::make_shared<CPhalanx::CMember>();
    m->OnlyID(id);
    m->Flag(camp);
    m->PhalanxPoint(platform::Vector2{static_cast<float>(k / 3), static_cast<float>(k % 3)});
    return m;
}

CTimeManger::MemberPtr Unit(uint64_t id) {
    auto m = std::make_shared<CTimeManger::CMember>();
    m->m_nOnlyID = id;
    m->AddFightSkill(0, 500, 1);
    m->m_lstFightSkill[0].m_fCDTime = 1.0f;
    m->m_fCDTime = 1.0f;
    m->FinalCDTime();
    return m;
}

class FightTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        CFightingLV2::LoadString();
        fight = std::make_unique<Fight>();
        CFormula::FormularMap table;
        table.Add(2, "攻击S*0.5");
        fight->Init(table);
    }
    void TearDown() override {
        fight.reset();
        platform::ResetProcessState();
    }

    // Red unit 1 against blue unit 2, started, with a count-down.
    void StartFight(float countDown) {
        // Reset has to come first because it sets the count-down to 0 and clears the units of an
        // earlier call; one test starts two fights. The StartTime below must not be 0, or the
        // count-down stands still. The callback captures the fixture, so it must not run after the
        // test.
        fight->Reset();
        fight->CountDownTime(countDown);
        Fight::SetCountDownFun([this] { ++countDowns; });
        fight->Phalanx()->AddMember(Cell(1, eCamp_Red, 0));
        fight->Phalanx()->AddMember(Cell(2, eCamp_Bule, 0));
        fight->TimeManger()->AddMember(Unit(1));
        fight->TimeManger()->AddMember(Unit(2));
        fight->TimeManger()->StartTime(20.0f);
    }

    std::unique_ptr<Fight> fight;
    int countDowns = 0;
};

TEST_F(FightTest, InitWiresBothPairsAndTheFormulas) {
    EXPECT_EQ(fight->Formula()->GetSingleFormular(2), "攻击S*0.5");
    EXPECT_TRUE(fight->TurnBased_Hero()->DirectMatch());
    EXPECT_FALSE(fight->TurnBased()->DirectMatch());
    EXPECT_EQ(fight->CDTime_UseItem(), 10.0f);
    // One call pauses both managers, but ResetTimeManger releases just the one its flag names. The
    // play speed goes to both again.
    fight->StartPause();
    EXPECT_TRUE(fight->Pause(true));
    EXPECT_TRUE(fight->Pause(false));
    fight->ResetTimeManger(false);
    EXPECT_FALSE(fight->Pause(false));
    EXPECT_TRUE(fight->Pause(true));
    fight->ChangePlaySpeed(2.0f);
    EXPECT_EQ(fight->TimeManger()->ScalRate(), 2.0f);
    EXPECT_EQ(fight->TimeManger_Hero()->ScalRate(), 2.0f);
}

TEST_F(FightTest, TheFormulasComeFromTheFormulaTable) {
    // Three heading lines come before the data. The rows are deliberately out of id order, since
    // the map has to keep 2, 1, 4 as read.
    const std::string text =
        "编号,名称,公式,类型,说明\nID,Name,Formular,Type,Desc\nint,string,string,int,string\n"
        "2,伤害,攻击S*0.5-防御T*0.1,1,基础伤害\n"
        "1,命中,0.955,1,命中\n"
        "4,暴击,暴击S/1000+0.5,1,暴击\n";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    CFormularTable table;
    ASSERT_TRUE(table.Load(bytes, TextEncoding::UTF8, "csv/Formular"));
    const CFormula::FormularMap map = CFormula::GetFormularMap(table);
    std::vector<int32_t> ids;
    for (const auto& [id, formular] : map) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 1, 4}));  // file order

    Fight engine;
    engine.Init(map);
    CFormula& formula = *engine.Formula();
    const auto attacker = test::Fighter(1, 500, {{eFightingLV2_Attack, 200}, {eFightingLV2_Crit, 100}});
    const auto target = test::Fighter(2, 500, {{eFightingLV2_Def, 100}});
    formula.SetAttacker(attacker);
    test::CapturedLog log;
    EXPECT_EQ(formula.FormularDamage(target.get(), {}), 90.0f);  // 200*0.5-100*0.1
    // The chance is cut, not rounded: 0.955 gives 95. The critical value is 100/1000 + 0.5 = 0.6,
    // returned as 60. A missing formula answers 0 without a log line.
    EXPECT_EQ(formula.FormularMiss(target.get(), {}, true), 95);
    EXPECT_FLOAT_EQ(formula.FormularCritical(target.get(), {}), 60.0f);
    EXPECT_EQ(formula.FormularLuck(target.get(), {}), 0.0f);  // no formula 3
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FightTest, ACountDownExpiryLosesOnceAndTheEngineIsReset) {
    StartFight(1.0f);
    // The end callback reads the result before the engine is reset.
    eWinOrLosFlag seen = eWinOrLos_None;
    int32_t redSeen = -1;
    // Replaces the fixture's callback because the flag and the red count are gone once Update
    // returns. Update has to set the flag, run the callback and then reset, in that order.
    Fight::SetCountDownFun([&] {
        ++countDowns;
        seen = fight->EndFlag();
        redSeen = fight->Phalanx()->GetRedCount();
    });
    fight->Update(0.0f, 0.5f);
    EXPECT_EQ(fight->CountDownTime(), 0.5f);
    EXPECT_EQ(countDowns, 0);
    // 1.0 - 0.5 - 0.5 has no rounding error, so this shows that 0 itself already counts as
    // expired.
    fight->Update(0.0f, 0.5f);  // reaches exactly 0
    EXPECT_EQ(countDowns, 1);
    EXPECT_EQ(seen, eWinOrLos_Los);
    EXPECT_EQ(redSeen, 1);
    EXPECT_FALSE(Fight::HasCountDownFun());  // one-shot
    // A loss resets the engine in the frame that sees it.
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_None);
    EXPECT_EQ(fight->Phalanx()->GetRedCount(), 0);
    EXPECT_EQ(fight->TimeManger()->GetMemberCount(), 0);
    EXPECT_TRUE(fight->TurnBased_Hero()->DirectMatch());
    EXPECT_EQ(fight->FightTime(), 0.0f);
    fight->Update(0.0f, 0.1f);
    EXPECT_EQ(countDowns, 1);

    // Set again without a callback: the expiry runs nothing.
    fight->TimeManger()->StartTime(20.0f);
    fight->CountDownTime(0.2f);
    // 0.2 - 0.3 would be negative; the count-down is held at 0.
    fight->Update(0.0f, 0.3f);
    EXPECT_EQ(countDowns, 1);
    EXPECT_EQ(fight->CountDownTime(), 0.0f);
}

TEST_F(FightTest, AWinIsResetAtTheNextFrame) {
    StartFight(300.0f);
    EXPECT_TRUE(fight->DelMember(2));
    // End sets the flag but leaves the formation alone until the next Update. That frame lowers
    // the count-down before it resets, so 300 - 0.1 is what remains as the fight time.
    EXPECT_EQ(fight->End(), eWinOrLos_Win);
    EXPECT_EQ(fight->Phalanx()->GetRedCount(), 1);
    fight->Update(0.0f, 0.1f);
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_None);
    EXPECT_EQ(fight->Phalanx()->GetRedCount(), 0);
    EXPECT_FLOAT_EQ(fight->FightTime(), 299.9f);  // the count-down ran in that frame
}

TEST_F(FightTest, ExpiryWhenAlreadyLostOrInATournamentSetsNothing) {
    StartFight(1.0f);
    // With the loss already set, the expiry neither runs the callback nor uses it up. In a
    // tournament, below, the count-down still reaches 0 but decides nothing.
    fight->EndFlag(eWinOrLos_Los);
    fight->Update(0.0f, 2.0f);
    EXPECT_EQ(countDowns, 0);
    EXPECT_TRUE(Fight::HasCountDownFun());

    StartFight(1.0f);
    fight->TimeManger()->SetTournFight(true);
    fight->Update(0.0f, 2.0f);
    EXPECT_EQ(fight->CountDownTime(), 0.0f);
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_None);
    EXPECT_EQ(countDowns, 0);
}

TEST_F(FightTest, TheCountDownWaitsForTheStart) {
    StartFight(5.0f);
    fight->TimeManger()->StartTime(0.0f);
    fight->Update(0.0f, 1.0f);
    EXPECT_EQ(fight->CountDownTime(), 5.0f);
}

TEST_F(FightTest, ResetKeepsTheCountDownLeftAsFightTime) {
    StartFight(300.0f);
    fight->CountDownTime(112.5f);
    fight->Reset();
    EXPECT_EQ(fight->FightTime(), 112.5f);
    EXPECT_EQ(fight->CountDownTime(), 0.0f);
}

TEST_F(FightTest, TiedDoesNotResetAndWinDoes) {
    StartFight(300.0f);
    fight->EndFlag(eWinOrLos_Tied);
    fight->Update(0.0f, 0.1f);
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_Tied);
    EXPECT_EQ(fight->Phalanx()->GetRedCount(), 1);
    fight->EndFlag(eWinOrLos_Win);
    fight->Update(0.0f, 0.1f);
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_None);
    EXPECT_EQ(fight->Phalanx()->GetRedCount(), 0);
}

TEST_F(FightTest, MembersAndTheVerdict) {
    StartFight(300.0f);
    fight->Phalanx()->AddMember(Cell(3, eCamp_Bule, 1));  // not in the time manager
    EXPECT_TRUE(fight->IsRed(1));
    EXPECT_FALSE(fight->IsRed(2));
    // An unknown id answers false as well, so false does not prove that a unit is blue.
    EXPECT_FALSE(fight->IsRed(99));
    // The result speaks for the time manager alone, so false does not mean that nothing was
    // removed.
    EXPECT_FALSE(fight->DelMember(3));
    EXPECT_EQ(fight->Phalanx()->GetBuleCount(), 1);  // still removed from the formation
    EXPECT_EQ(fight->End(), eWinOrLos_None);
    EXPECT_TRUE(fight->DelMember(2));
    EXPECT_EQ(fight->End(), eWinOrLos_Win);
    EXPECT_EQ(fight->EndFlag(), eWinOrLos_Win);
    EXPECT_FALSE(fight->IsOver());
    EXPECT_TRUE(fight->DelMember(1));
    EXPECT_TRUE(fight->IsOver());
    // An empty blue camp counts as a win even when no red unit is left.
    EXPECT_EQ(fight->End(), eWinOrLos_Win);  // both camps empty
}

TEST_F(FightTest, TheRestoreItemCoolsDownOnFrameTime) {
    EXPECT_TRUE(fight->CanUseRestoreHPItem());
    fight->UseRestoreHPItem();
    // 99 steps of 0.1 make 9.9, short of the 10 s cool-down. The 0.2 that follows goes clearly
    // past it, so rounding in the summed floats cannot decide the test. The cool-down runs
    // although no fight was started.
    for (int i = 0; i < 99; ++i) fight->Update(0.0f, 0.1f);
    EXPECT_FALSE(fight->CanUseRestoreHPItem());
    fight->Update(0.0f, 0.2f);
    EXPECT_TRUE(fight->CanUseRestoreHPItem());
    EXPECT_EQ(fight->CurUseItemTime(), 0.0f);
}

TEST_F(FightTest, WithoutItsObjectsEveryOperationAnswersItsFallback) {
    fight->Clear();
    EXPECT_TRUE(fight->IsOver());
    EXPECT_FALSE(fight->IsRed(1));
    EXPECT_FALSE(fight->Pause(false));
    EXPECT_EQ(fight->End(), eWinOrLos_None);
    // Deleting answers true here, so true does not prove that the unit existed. The count-down set
    // below can still be stored, but Update does not run it down, which is why Reset passes the
    // full 5.0 on to FightTime.
    EXPECT_TRUE(fight->DelMember(1));
    fight->StartPause();
    fight->PopArenaAttack();
    fight->ClearAttackCommonad();
    fight->CountDownTime(5.0f);
    fight->Update(0.0f, 1.0f);
    fight->Reset();
    EXPECT_EQ(fight->FightTime(), 5.0f);
    EXPECT_EQ(fight->Formula(), nullptr);
}

}  // namespace
}  // namespace tolvane
