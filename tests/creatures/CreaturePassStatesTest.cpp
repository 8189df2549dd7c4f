// The dialogue, the dig, the dodge, the guide of a skill and the end of an
// attack.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CsvManager.h"
#include "core/NumberText.h"
#include "creatures/PassStates.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CEffectTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ActingCreatureKit.h"
#include "world/GameEffectMgr.h"
#include "world/SkillCastInfo.h"

namespace tolvane::test {
namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Drives creatures through the dodge, guide, end-attack, dialog and dig states and checks when
// they hand over, which commands they take and what they leave behind. The fixture loads one skill
// row and one effect row. A test writes its timings into the skill row, gives the creature a cast
// that names the skill, and only then starts the state, so the row is ready before it is used.
// Several checks rest on a two-stage change: a state first sets m_aimStateID, and a later step
// makes the switch.
constexpr int32_t kSkill = 501;
// Effect row 2 lives until it is deleted.
constexpr uint32_t kEndEffect = 2;

// Both ends are included, so PathRow(4, 8, 4) gives five nodes, from the dodger's own cell to the
// cell it must land on. An x0 above x1 gives an empty path.
SearchPath PathRow(int16_t x0, int16_t x1, int16_t y) {
    SearchPath path;
    for (int16_t x = x0; x <= x1; ++x) path.push_back(PathNode{x, y, {}});
    return path;
}

class CreaturePassStatesTest : public ActingStatesTest {
protected:
    void SetUp() override {
        ActingStatesTest::SetUp();
        AllTableDefines::RegisteAllTables();
        // Only the ID column is filled here. The timings and action names are set per test through
        // SkillRow().
        ASSERT_NE(LoadRegistered<CSkillTable>(
                      SparseTableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, std::to_string(kSkill)}})),
                  nullptr);
        ASSERT_NE(
            LoadRegistered<CSkillInfoTable>(
                SparseTableText(CSkillInfoTable::eSki_Count).Row({{CSkillInfoTable::eSki_ID, std::to_string(kSkill)}})),
            nullptr);
        // The model has to exist first, because its id is written into the effect row as the
        // resource to load.
        const std::string model = std::to_string(AddModel("fx_end", eRT_Effect));
        TableText text(9);
        text.Row({{CEffectTable::eEff_ID, std::to_string(kEndEffect)}, {CEffectTable::eEff_ResID, model}});
        auto* effects =
            dynamic_cast<CEffectTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CEffectTable::kTableId));
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // the tables without checking them again.
        ASSERT_NE(effects, nullptr);
        ASSERT_TRUE(text.LoadInto(*effects));
    }

    // Returns the table's own row by reference, so a write changes what the states read, not a
    // copy. The dereference relies on SetUp having loaded kSkill.
    static CSkillInfoPair& SkillRow() { return *CSkillInfoTable::Instance()->GetPair(kSkill); }
    // Replaces the whole cast info, so nothing from an earlier cast remains. It must run before
    // the state starts if the state is to find the skill's timings.
    static void Cast(CBiology& creature, int64_t lSkillID = kSkill) {
        creature.m_SkillCastInfo = std::make_shared<SkillCastInfo>();
        creature.m_SkillCastInfo->uSkillID = lSkillID;
    }
    // A native dodger on cell (4, y) heading along x to the centre of cell
    // (8, y), or with no path at all.
    static std::shared_ptr<ActingCreature> Dodger(float fz, bool bPath, bool bNative = true) {
        auto creature = In(StateID_Auto, tEntity_Class_Monster, bNative);
        creature->SetPos(2.25f, fz, 0.0f);
        // Cells are half a unit wide, so doubling and cutting gives the cell: 2.25 becomes 4.5 and
        // then 4, and 2.3 becomes 4.6 and also 4.
        if (bPath) creature->movePaths = PathRow(4, 8, static_cast<int16_t>(fz * 2.0f));
        // The centre of cell 8 is (8 + 0.5) * 0.5 = 4.25, which matches the last path node.
        creature->aimPoint = Vector2{4.25f, fz};
        Cast(*creature);
        return creature;
    }
    // Null when the creature is in another state. The pointer is borrowed from m_curState and must
    // not be used after a state change.
    static DodgeState* DodgeOf(const CBiology& creature) {
        return dynamic_cast<DodgeState*>(creature.m_curState.get());
    }
};

// ---- Dodge ------------------------------------------------------------------------------------

TEST_F(CreaturePassStatesTest, AZeroHitTimeEndsTheListAndTheHiding) {
    SkillRow().lstHitTime = {0.3f, 0.0f, 0.5f};
    SkillRow().m_fcastActionBeginTime = 0.2f;
    auto creature = Dodger(2.25f, false);
    NextFrame();
    const float fStart = Now();
    creature->PushCommand(StateID_Dodge);
    // Processed by hand with fStart, so that the planned event time can be compared with an exact
    // start.
    creature->ProcessState(fStart, 0.1f);
    DodgeState* dodge = DodgeOf(*creature);
    ASSERT_NE(dodge, nullptr);
    EXPECT_FALSE(dodge->bHideMode);
    // The zero in second place cuts the list, so the 0.5 behind it plans nothing and one event is
    // left, at 0.2 + 0.3 after the start.
    ASSERT_EQ(dodge->TimeEvents().size(), 1u);
    EXPECT_FLOAT_EQ(dodge->TimeEvents()[0].fBeginTime, fStart + 0.2f + 0.3f);
}

// With two hit times and no zero the dodge hides. The creature should stay at its start until it
// jumps to the end cell, and the hiding must be undone when the state ends.
TEST_F(CreaturePassStatesTest, AHiddenDodgeDoesNotSlideLandsOnTheEndCellAndShowsAgainOnLeaving) {
    SkillRow().lstHitTime = {0.3f, 0.5f};
    SkillRow().m_fcastActionBeginTime = 0.2f;
    auto creature = Dodger(2.25f, true);
    NextFrame();
    const float fStart = Now();
    creature->PushCommand(StateID_Dodge);
    creature->ProcessState(fStart, 0.1f);
    ASSERT_NE(DodgeOf(*creature), nullptr);
    EXPECT_TRUE(DodgeOf(*creature)->bHideMode);
    float fHidden = -1.0f;
    // The limit of 20 steps keeps a dodge that never ends from hanging the test; the state check
    // after the loop then fails.
    for (int i = 0; i < 20 && creature->IsInState(StateID_Dodge); ++i) {
        Step(*creature);
        // Keeps the time of the first visibility change only, which is the hiding.
        if (fHidden < 0.0f && !creature->shown.empty()) fHidden = Now() - fStart;
        // Two places are allowed while dodging, the start at 2.25 and the end at 4.25. Anything
        // between them would be a slide.
        if (creature->IsInState(StateID_Dodge) && creature->Ground().x != 4.25f) {
            EXPECT_FLOAT_EQ(creature->Ground().x, 2.25f) << "no slide";
        }
    }
    // The begin time 0.2 plus the first hit 0.3 gives 0.5. The tolerance is there because the
    // change is seen only after a whole step.
    EXPECT_NEAR(fHidden, 0.5f, 0.05f);
    ASSERT_FALSE(creature->shown.empty());
    EXPECT_FALSE(creature->shown.front());
    EXPECT_TRUE(creature->shown.back()) << "shown again on leaving";
    EXPECT_TRUE(creature->IsInState(StateID_BattleIng));
    const Vector2 vEnd = SceneManager::BlockToWorldSpace(8, 4);
    EXPECT_FLOAT_EQ(creature->Ground().x, vEnd.x);
    EXPECT_FLOAT_EQ(creature->Ground().y, vEnd.y);
    ASSERT_EQ(creature->stops.size(), 1u);
    EXPECT_EQ(creature->stops[0].x, 8);
}

TEST_F(CreaturePassStatesTest, ANativeDodgerWhoseNextPointRoundsIntoAWallStops) {
    // From (2.25, 2.3) the next point (2.5, 2.3) lies in cell (5, 5) when
    // rounded, in (5, 4) when cut: only the rounding meets the wall.
    Walls({{5, 5}});
    // The same wall and the same path are used for both kinds, so the difference in outcome comes
    // from bNative alone.
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = Dodger(2.3f, true, bNative);
        Command(*creature, StateID_Dodge);
        ASSERT_TRUE(creature->IsInState(StateID_Dodge));
        if (bNative) {
            // The wall changes only the aim during the first command. The creature is still in
            // Dodge and leaves it with the next step.
            EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_BattleIng);
            EXPECT_FLOAT_EQ(creature->Ground().x, 2.25f);
            EXPECT_TRUE(creature->movePaths.empty());
            Step(*creature);
            EXPECT_TRUE(creature->IsInState(StateID_BattleIng));
            EXPECT_FLOAT_EQ(creature->Ground().x, 2.25f) << "the clean-up cuts: no wall there";
        } else {
            EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Dodge);
            // The non-native dodger takes the step of 0.25 from 2.25 to 2.5 regardless of the
            // wall.
            EXPECT_FLOAT_EQ(creature->Ground().x, 2.5f);
        }
    }
}

// Without a path there is no arrival to end the dodge, so it has to last through 30 steps with the
// creature hidden. Death must still get through, and leaving must show the creature again.
TEST_F(CreaturePassStatesTest, ADodgeWithoutAPathEndsOnlyByACommandAndKeepsTheDeathItWasGiven) {
    SkillRow().lstHitTime = {0.3f};
    auto creature = Dodger(2.25f, false);
    Command(*creature, StateID_Dodge);
    for (int i = 0; i < 30; ++i) Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Dodge));
    EXPECT_EQ(creature->shown, std::vector<bool>{false}) << "hidden at the hit";
    Command(*creature, StateID_Stand);
    EXPECT_TRUE(creature->IsInState(StateID_Dodge)) << "a native dodger refuses Stand";
    Command(*creature, StateID_Die);
    EXPECT_TRUE(creature->IsInState(StateID_Die)) << "the clean-up's fight pass does not replace the death";
    EXPECT_TRUE(creature->shown.back());
}

TEST_F(CreaturePassStatesTest, ANonNativeDodgeIsNotRestartedByItsOwnStart) {
    SkillRow().lstHitTime = {0.3f};
    auto creature = Dodger(2.25f, true, false);
    Command(*creature, StateID_Dodge);
    const ObjectState* dodge = creature->m_curState.get();
    ASSERT_TRUE(creature->IsInState(StateID_Dodge));
    for (int i = 0; i < 3; ++i) Step(*creature);
    // The same pointer shows that the state object was not replaced, and the count below shows
    // that no second Dodge was pushed after the test's own.
    EXPECT_EQ(creature->m_curState.get(), dodge);
    EXPECT_EQ(creature->Count(StateID_Dodge), 1);
}

TEST_F(CreaturePassStatesTest, ADodgingPlayerOtherThanTheMainRoleAlsoTakesRidingAndReving) {
    struct Case {
        tEntity_Class eClass;
        bool mainRole;
        StateID command;
        bool permitted;
    };
    // The two Riding rows differ only in mainRole, which isolates that condition. The monster rows
    // show that Reving depends on the class while Die does not.
    for (const Case& c : {Case{tEntity_Class_Player, false, StateID_Riding, true},
                          Case{tEntity_Class_Player, false, StateID_Reving, true},
                          Case{tEntity_Class_Player, true, StateID_Riding, false},
                          Case{tEntity_Class_Monster, false, StateID_Reving, false},
                          Case{tEntity_Class_Monster, false, StateID_Die, true},
                          Case{tEntity_Class_Player, false, StateID_Move, false}}) {
        SCOPED_TRACE(testing::Message() << c.eClass << c.mainRole << c.command);
        auto creature = In(StateID_Dodge, c.eClass);
        // Set after the state was entered, so the permit has to read the role at the moment it is
        // asked.
        creature->mainRole = c.mainRole;
        EXPECT_EQ(creature->m_curState->PermitCommand(0.0f, c.command), c.permitted);
    }
}

// ---- Guide ------------------------------------------------------------------------------------

TEST_F(CreaturePassStatesTest, ANativeCreatureInGuideTakesAMoveOnlyWhenTheSkillLetsTheGuideBreak) {
    // Long enough that the guide does not run out by itself while the commands below are tried.
    SkillRow().m_fguideTime = 1.0f;
    for (bool bBreak : {false, true}) {
        SCOPED_TRACE(bBreak);
        SkillRow().m_bcanBreakguideTime = bBreak;
        auto creature = In(StateID_Auto);
        Cast(*creature);
        Command(*creature, StateID_Guide);
        ASSERT_TRUE(creature->IsInState(StateID_Guide));
        Command(*creature, StateID_Move);
        EXPECT_EQ(creature->GetCurStateID(), bBreak ? StateID_Move : StateID_Guide);
        // When the break is allowed the creature is already in Move here, so this takes Die from
        // Move in one pass and from Guide in the other.
        Command(*creature, StateID_Die);
        EXPECT_TRUE(creature->IsInState(StateID_Die)) << "Die is always taken";
    }
}

// No Cast here, so there is no skill to give a guide time. The state must not wait for one: it
// aims at the attack at once and the next step enters it.
TEST_F(CreaturePassStatesTest, AGuideWithNothingPlannedAimsAtTheAttackInItsFirstCheck) {
    auto creature = In(StateID_Auto);
    Command(*creature, StateID_Guide);
    ASSERT_TRUE(creature->IsInState(StateID_Guide));
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Attack);
    EXPECT_TRUE(creature->m_bHoldWeapon) << "the weapon is drawn";
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Attack));
}

TEST_F(CreaturePassStatesTest, AGuidePlaysItsActionAndHandsOverToTheAttackAfterItsTime) {
    SkillRow().m_fguideTime = 0.5f;
    SkillRow().m_strguideAction = "guide_a";
    SkillRow().m_fguideActionBeginTime = 0.2f;
    SkillRow().m_fguideActionDuration = 0.6f;
    auto creature = In(StateID_Auto);
    Cast(*creature);
    Command(*creature, StateID_Guide);
    // The action is planned for 0.2 after the start, so nothing may play yet.
    EXPECT_EQ(creature->Action("guide_a"), nullptr);
    int steps = 0;
    // Stops as soon as the aim changes, while the guide is still the current state, so steps
    // counts how long it held.
    for (; steps < 10 && creature->m_curState->m_aimStateID == StateID_Guide; ++steps) Step(*creature);
    const AnimationAction* action = creature->Action("guide_a");
    ASSERT_NE(action, nullptr);
    // The action's duration is passed on unchanged, although 0.6 is longer than the guide time of
    // 0.5.
    EXPECT_FLOAT_EQ(action->crosstime_callback, 0.6f);
    EXPECT_EQ(action->eMode, WrapMode::Once);
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Attack);
    EXPECT_EQ(creature->LastPushed(), StateID_Attack) << "the attack is restored";
    // Guards against handing over too early. A handover that is too late leaves the loop at ten
    // steps and fails the aim check.
    EXPECT_GE(steps, 4);
}

// ---- End attack -------------------------------------------------------------------------------

TEST_F(CreaturePassStatesTest, TheEndOfAnAttackPutsItsEffectOnTheTargetUntilTheHoldTimeAndLogsItsTimes) {
    SkillRow().m_ubeattackEffect = kEndEffect;
    SkillRow().m_fbeattackActionBeginTime = 0.3f;
    SkillRow().m_fEndAttackHoldTime = 1.0f;
    SkillRow().m_strEndAttackAction = "end_a";
    SkillRow().m_fEndAttackBeginTime = 0.1f;
    auto creature = In(StateID_EndAttack);
    auto target = Actor(tEntity_Class_Monster, true, 8);
    target->SetPos(3.0f, 4.0f, 0.0f);
    creature->SetTarget(target);
    Cast(*creature);
    CapturedLog log;
    NextFrame();
    const float fStart = Now();
    // Started again by hand, now that target and cast are set, with an exact time and
    // StateID_Attack as the state before it. Entered by command from Auto, the state plans
    // nothing.
    creature->m_curState->StartState(fStart, StateID_Attack);
    // The texts are "clear end time", logged with the start time, and "end state request time",
    // logged with the start plus the hold time of 1.0.
    EXPECT_TRUE(log.Contains("清除结束时间：" + FloatToString(fStart)));
    EXPECT_TRUE(log.Contains("结束状态请求时间：" + FloatToString(fStart + 1.0f)));
    auto* end = dynamic_cast<EndAttackState*>(creature->m_curState.get());
    ASSERT_NE(end, nullptr);
    auto& effects = GameEffectMgr::GetInstance();
    uint32_t uHandle = 0;
    for (int i = 0; i < 20 && creature->IsInState(StateID_EndAttack); ++i) {
        Step(*creature);
        const float fIn = Now() - fStart;
        // Must come before any use of end: once the state has changed, that pointer no longer
        // belongs to the current state.
        if (!creature->IsInState(StateID_EndAttack)) break;
        // The margins of 1e-4 leave a frame that falls right on 0.3 or 1.0 unjudged, since summed
        // frame times are not exact.
        if (fIn < 0.3f - 1e-4f) {
            EXPECT_EQ(end->uEndAttackEffectID, 0u);
        }
        // Remembered because the state resets its own field to 0 on removal, and the manager is
        // asked about this handle later.
        if (end->uEndAttackEffectID != 0) uHandle = end->uEndAttackEffectID;
        if (fIn >= 0.3f + 1e-4f && fIn < 1.0f - 1e-4f) {
            ASSERT_NE(end->uEndAttackEffectID, 0u);
            EXPECT_NE(effects.GetEffect(end->uEndAttackEffectID), nullptr);
        }
        if (fIn >= 1.0f + 1e-4f) {
            EXPECT_EQ(end->uEndAttackEffectID, 0u) << "removed at the hold time";
        }
    }
    ASSERT_NE(uHandle, 0u);
    // The lookup follows the manager's after-update, so a removal that waits for that pass is
    // counted too.
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(effects.GetEffect(uHandle), nullptr);
    EXPECT_NE(creature->Action("end_a"), nullptr);
    EXPECT_TRUE(log.Contains("结束状态执行时间："));
    EXPECT_EQ(creature->GetCurStateID(), StateID_BattleIng);
}

// The hold time of 2.0 lies far beyond the three steps taken, so the effect is still alive when
// the state is cut short and only leaving can remove it. StateID_Null merely selects the
// ClearState branch and is never sent as a command.
TEST_F(CreaturePassStatesTest, ACommandThatCutsTheEndOfAnAttackShortTakesItsEffectAlong) {
    SkillRow().m_ubeattackEffect = kEndEffect;
    SkillRow().m_fbeattackActionBeginTime = 0.1f;
    SkillRow().m_fEndAttackHoldTime = 2.0f;
    for (StateID eNext : {StateID_Die, StateID_Null}) {
        SCOPED_TRACE(eNext);
        auto creature = In(StateID_EndAttack);
        auto target = Actor(tEntity_Class_Monster, true, 8);
        creature->SetTarget(target);
        Cast(*creature);
        NextFrame();
        creature->m_curState->StartState(Now(), StateID_Attack);
        for (int i = 0; i < 3; ++i) Step(*creature);
        auto* end = dynamic_cast<EndAttackState*>(creature->m_curState.get());
        ASSERT_NE(end, nullptr);
        // Copied out, because end is not usable once the state has been left.
        const uint32_t uHandle = end->uEndAttackEffectID;
        ASSERT_NE(uHandle, 0u);
        if (eNext == StateID_Die) {
            Command(*creature, StateID_Die);
            EXPECT_TRUE(creature->IsInState(StateID_Die));
        } else {
            creature->ClearState();  // the forced way out
        }
        GameEffectMgr::GetInstance().SingletonAfterUpdate(0.0f, 0.0f);
        EXPECT_EQ(GameEffectMgr::GetInstance().GetEffect(uHandle), nullptr);
    }
}

TEST_F(CreaturePassStatesTest, AnEndOfAttackEnteredByCommandPlansNothingAndPassesToTheFight) {
    auto creature = In(StateID_Auto);
    Cast(*creature);
    Command(*creature, StateID_EndAttack);
    ASSERT_TRUE(creature->IsInState(StateID_EndAttack));
    // Coming from Auto, there are no times to wait for, so the first check already aims at the
    // fight pass.
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_BattleIng);
    for (StateID eNext : {StateID_BattleIng, StateID_Die, StateID_Dodge, StateID_Move, StateID_Attack}) {
        const bool bTaken = eNext == StateID_BattleIng || eNext == StateID_Die || eNext == StateID_Dodge;
        EXPECT_EQ(creature->m_curState->PermitCommand(0.0f, eNext), bTaken) << eNext;
    }
}

// ---- Dialog and dig ---------------------------------------------------------------------------

TEST_F(CreaturePassStatesTest, APlayerTalkingToAnNpcOutOfReachWalksUpAndTheNpcKeepsFacingItWhileClose) {
    auto player = In(StateID_Auto, tEntity_Class_Player, false);
    auto npc = In(StateID_Auto, tEntity_Class_Npc, false);
    // The two stand 5 apart, which is out of reach, so the player has to walk to the NPC's x of 7.
    player->SetPos(2.0f, 2.0f, 0.0f);
    npc->SetPos(7.0f, 2.0f, 0.0f);
    player->SetTarget(npc);
    npc->SetTarget(player);
    Command(*player, StateID_Dialog);
    ASSERT_EQ(player->walks.size(), 1u);
    EXPECT_FLOAT_EQ(player->walks[0].x, 7.0f);
    EXPECT_EQ(player->walkModes[0], eCM_mouse);
    EXPECT_EQ(player->m_curState->m_aimStateID, StateID_Stand) << "a player turns once, then stands";

    // Now about 1.8 from the NPC, from offsets of 1.5 and 1, which is near enough for it to go on
    // talking.
    player->SetPos(5.5f, 3.0f, 0.0f);
    Command(*npc, StateID_Dialog);
    for (int i = 0; i < 5; ++i) Step(*npc);
    EXPECT_TRUE(npc->IsInState(StateID_Dialog)) << "within the two radii";
    // Ground y goes into the z of the vector, as the middle component is the height. The direction
    // runs from the NPC to the player.
    const Quaternion facing = Quaternion::LookRotation(Vector3{5.5f - 7.0f, 0.0f, 3.0f - 2.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(Quaternion::Dot(npc->GetRotate(), facing)), 1.0f, 1e-4f);
    // A distance of 4 breaks the dialog, and two steps are given for noticing it and for changing
    // to Stand.
    player->SetPos(3.0f, 2.0f, 0.0f);
    Step(*npc);
    Step(*npc);
    EXPECT_TRUE(npc->IsInState(StateID_Stand));
}

TEST_F(CreaturePassStatesTest, ADigCommandPlaysOnceThenIdlesAndADigIsNotDugAgain) {
    auto creature = In(StateID_Auto);
    // Gives the dig a finite length, so that its end can be reached within the ten steps below.
    creature->lengths["dig"] = 0.3f;
    Command(*creature, StateID_Dig);
    ASSERT_TRUE(creature->IsInState(StateID_Dig));
    EXPECT_EQ(creature->Played("dig"), 1);
    EXPECT_FALSE(creature->m_curState->PermitCommand(0.0f, StateID_Dig));
    for (int i = 0; i < 10 && creature->LastPushed() != StateID_Idle; ++i) Step(*creature);
    EXPECT_EQ(creature->LastPushed(), StateID_Idle);
    // Idle has only been pushed so far. This step lets the creature take the command.
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Idle));
}

}  // namespace
}  // namespace tolvane::test
