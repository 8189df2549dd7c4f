/*
 * Checks how a creature times a path, turns a move order into a pushed state and a path, nudges
 * the camera and turns before it walks. The timing, radius and stage tests use a bare creature,
 * while the others run on a small walled grid with models. An order enters through MoveToPos, or
 * through SetMoveTo and then FaceToTargetDir, and its outcome is read from pushed, movePaths,
 * findStyle and the navigation agent. The grid must be set up and the creature must have a model
 * before an order can do anything. Fight, settings and camera are shared by the whole process, so
 * the tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "creatures/MoveState.h"
#include "environment/GameMainCamera.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/NamedTweens.h"
#include "scene/AStar.h"
#include "scene/GameObjectHelper.h"
#include "scene/TerrainBlocks.h"
#include "settings/CommonXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using platform::Quaternion;
using platform::Vector3;
using test::CapturedLog;
using test::TestCreature;

// ---- Path timing ---------------------------------------------------------------------------

TEST(CreaturePathTiming, StraightStepsCostOneTileAndDiagonalOnes1Point414) {
    TestCreature creature(1, tEntity_Class_Player);
    // One sixteenth has an exact float value, so the expected products carry no rounding from the
    // tile time itself.
    const float t = 0.0625f;
    struct Case {
        SearchPath path;
        float expect;
    };
    // Costs add up per step and not per node: one straight and one diagonal step cost 1 + 1.414 =
    // 2.414 tiles, and two diagonal ones 2.828. A single node has no step and costs nothing, while
    // an empty path answers 99999, so that it cannot pass for an arrival.
    const Case cases[] = {
        {{}, 99999.0f},
        {{PathNode{4, 4, {}}}, 0.0f},
        {{PathNode{4, 4, {}}, PathNode{5, 4, {}}, PathNode{6, 5, {}}}, t * 2.414f},
        {{PathNode{4, 4, {}}, PathNode{4, 5, {}}, PathNode{4, 6, {}}}, t * 2.0f},
        {{PathNode{4, 4, {}}, PathNode{5, 5, {}}, PathNode{6, 6, {}}}, t * 2.828f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.size());
        creature.movePaths = c.path;
        // Cleared for each case, so an end node left over from the case before cannot satisfy the
        // check. For the empty path it is not looked at.
        const PathNode* end = nullptr;
        EXPECT_FLOAT_EQ(creature.SyncTotalTime(t, &end), c.expect);
        if (!c.path.empty()) {
            ASSERT_NE(end, nullptr);
            EXPECT_EQ(end->x, c.path.back().x);
            EXPECT_EQ(end->y, c.path.back().y);
        }
    }
}

TEST(CreaturePathTiming, TheTimePerTileIsHalfAUnitAtTheRoleMoveSpeed) {
    // The move speed lives in settings shared by the process. The reset here removes what an
    // earlier test left, and the one at the end removes this test's 4.0.
    platform::ResetProcessState();
    TestCreature creature(1, tEntity_Class_Player);
    CommonXML::Instance().m_fRoleMoveSpeed = 4.0f;
    // 0.5 units divided by 4 units a second.
    EXPECT_FLOAT_EQ(creature.CalcTimePerTile(), 0.125f);
    platform::ResetProcessState();
}

// ---- Radii -----------------------------------------------------------------------------------

TEST(CreatureRadius, TheSquareAcceptsCornersTheCircleRejects) {
    struct Case {
        float dx, dz;
        bool circle, square;
    };
    // The radius is 2. At (2, 2) the distance is about 2.83, outside the circle, while neither
    // axis goes beyond 2. (2, 0) lies on the edge and counts as inside for both. The negative
    // offset shows that the size of the difference counts, not its sign.
    for (const Case& c : {Case{2.0f, 2.0f, false, true}, Case{1.0f, 1.0f, true, true}, Case{2.0f, 0.0f, true, true},
                          Case{2.1f, 0.0f, false, false}, Case{0.0f, -2.1f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dz);
        EXPECT_EQ(CBiology::IsInValidRadius(1.0f, 1.0f, 1.0f + c.dx, 1.0f + c.dz, 2.0f), c.circle);
        EXPECT_EQ(CBiology::IsInValidRadiusEx(1.0f, 1.0f, 1.0f + c.dx, 1.0f + c.dz, 2.0f), c.square);
    }
}

// ---- Moves -------------------------------------------------------------------------------------

class CreatureMoveTest : public test::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // 20 x 20 units; the 6 x 6 units around (15, 15) are walled off.
        TerrainBlockData block(nullptr, 20, 20);
        // Cells are half a unit wide, so 24 to 35 covers 12 to 18 units on both axes, with (15,
        // 15) in the middle.
        for (int x = 24; x < 36; ++x)
            for (int y = 24; y < 36; ++y) block.SetTerrainBlock(x, y, 1);
        AStar::Init(block);
    }
    // Puts the creature inside the walled block: no line leads out of it.
    static void Immure(TestCreature& creature) { creature.SetPos(15.0f, 15.0f, 0.0f); }
    std::shared_ptr<TestCreature> Walker(tEntity_Class eClass = tEntity_Class_Player,
                                         tEntity_Class eChild = tEntity_Class_None, bool agent = false) {
        auto creature = Creature(eClass, eChild);
        const std::string model = agent ? "mdl_agent" : "mdl_walker";
        // The template is made once per model name. Tests that loop call this again, and a second
        // pass would add another agent to the same template. The agent model has a name of its
        // own, so plain walkers stay without one.
        if (agent && !models->templates.count(model)) Template(model).AddComponent<platform::NavMeshAgent>();
        // Without a body an order has no effect beyond a log line, so it is given before the
        // creature is placed and sent off.
        Body(creature, model);
        creature->SetPos(2.0f, 2.0f, 0.0f);
        return creature;
    }
};

TEST_F(CreatureMoveTest, AKeyboardMoveInTheDirectionAlreadyWalkedChangesNothing) {
    auto creature = Walker();
    creature->MoveToPos(6.0f, 2.0f, eCM_keyboard, 2, nullptr, false);
    ASSERT_EQ(creature->pushed, std::vector<StateID>{StateID_Move});
    ASSERT_FALSE(creature->movePaths.empty());
    const SearchPath walked = creature->movePaths;
    EXPECT_EQ(creature->m_discreteDir, 2);
    EXPECT_EQ(creature->controlMode, eCM_keyboard);

    // The target is a different one, but the direction is still 2 and that decides: no second Move
    // is pushed and the path stays.
    creature->MoveToPos(9.0f, 9.0f, eCM_keyboard, 2, nullptr, false);
    EXPECT_EQ(creature->pushed.size(), 1u);
    EXPECT_EQ(creature->movePaths.size(), walked.size());
    // The search ran with a budget of 127 routes and left it as it was.
    EXPECT_EQ(AStar::maxRoute, AStar::kDefaultMaxRoute);
}

TEST_F(CreatureMoveTest, AKeyboardMoveWithoutAWayStillWalksWhenTheModelHasAnAgent) {
    for (bool agent : {false, true}) {
        SCOPED_TRACE(agent);
        auto creature = Walker(tEntity_Class_Player, tEntity_Class_None, agent);
        // From inside the wall the search finds no way to (2, 2), which is what makes findStyle a
        // block.
        Immure(*creature);
        creature->MoveToPos(2.0f, 2.0f, eCM_keyboard, 1, nullptr, false);
        EXPECT_EQ(creature->findStyle, eFR_Block);
        EXPECT_EQ(creature->Count(StateID_Move), agent ? 1 : 0);
        // The direction is stored when the walk starts. Without an agent nothing starts, so it
        // stays at -1 and the same key can be tried again.
        EXPECT_EQ(creature->m_discreteDir, agent ? 1 : -1);
        if (agent) {
            platform::NavMeshAgent* nav = creature->GetNav();
            ASSERT_NE(nav, nullptr);
            // The blocked search does not reach the agent: it is given the target itself and set
            // going.
            EXPECT_TRUE(nav->hasPath);
            EXPECT_FALSE(nav->isStopped);
            EXPECT_FLOAT_EQ(nav->destination.x, 2.0f);
        }
    }
}

TEST_F(CreatureMoveTest, AnAutoMoveOnlyStartsTheAgent) {
    auto creature = Walker(tEntity_Class_Player, tEntity_Class_None, true);
    // A path put there beforehand, to show that the order neither clears nor replaces it.
    creature->movePaths = {PathNode{1, 1, {}}};
    creature->MoveToPos(8.0f, 5.0f, eCM_auto, -1, nullptr, true);
    EXPECT_TRUE(creature->pushed.empty());
    EXPECT_EQ(creature->movePaths.size(), 1u);
    EXPECT_FLOAT_EQ(creature->GetNav()->destination.x, 8.0f);
    // The order's second ground coordinate becomes z, as the ground plane is x and z for the
    // agent.
    EXPECT_FLOAT_EQ(creature->GetNav()->destination.z, 5.0f);
}

TEST_F(CreatureMoveTest, AMouseMoveSearchesAPathAndADodgeAStraightLine) {
    auto creature = Walker();
    creature->m_discreteDir = 4;
    // The direction handed over equals the stored one, which would end a keyboard order early. A
    // mouse order goes through all the same and sets the stored direction back to -1.
    creature->MoveToPos(8.0f, 6.0f, eCM_mouse, 4, nullptr, false);
    EXPECT_EQ(creature->pushed, std::vector<StateID>{StateID_Move});
    EXPECT_EQ(creature->controlMode, eCM_mouse);
    EXPECT_EQ(creature->m_discreteDir, -1);
    // The last node carries the exact point ordered. 8.0 lies on the border between two cells, so
    // the centre of either would be a quarter of a unit off.
    EXPECT_NEAR(creature->movePaths.back().position.x, 8.0f, 0.001f);

    creature->MoveToPos(4.0f, 2.0f, eCM_keyboardCtrl, 0, nullptr, false);
    EXPECT_EQ(creature->LastPushed(), StateID_Dodge);
    EXPECT_EQ(creature->controlMode, eCM_keyboardCtrl);
}

TEST_F(CreatureMoveTest, AStopCallbackIsHandedToTheWalkState) {
    auto creature = Walker();
    int stops = 0;
    creature->MoveToPos(
        6.0f, 2.0f, eCM_mouse, -1, [&stops] { ++stops; }, false);
    ASSERT_TRUE(MoveState::HasStopFindPathFun(creature->GetUid()));
    MoveState::RunStopFindPathFun(creature->GetUid(), creature.get());
    // The first run takes the entry out of the table, so the second finds nothing to call.
    MoveState::RunStopFindPathFun(creature->GetUid(), creature.get());
    EXPECT_EQ(stops, 1);
}

TEST_F(CreatureMoveTest, AFailedMouseSearchOfAMonsterInAPausedFightResetsTheMonsterSide) {
    auto& logic = GameLogicManager::GetInstance();
    // One fight serves all the cases, so each begins by setting the pause of the monsters' side
    // itself.
    logic.m_Fight = std::make_shared<Fight>();
    GlobleConfig::m_bLogAllState = true;
    struct Case {
        tEntity_Class eClass;
        bool paused;
        bool reset;
    };
    for (const Case& c : {Case{tEntity_Class_Monster, true, true}, Case{tEntity_Class_Monster, false, false},
                          Case{tEntity_Class_Npc, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.eClass << " paused " << c.paused);
        if (c.paused) {
            logic.m_Fight->StartPause(false);
        } else {
            logic.m_Fight->ResetTimeManger(false);
        }
        // The child class is Monster in all the cases, so the Npc case shows that the main class
        // decides.
        auto creature = Walker(c.eClass, tEntity_Class_Monster);
        Immure(*creature);
        CapturedLog log;
        creature->MoveToPos(2.0f, 2.0f, eCM_mouse, -1, nullptr, false);
        EXPECT_EQ(creature->findStyle, eFR_Block);
        EXPECT_TRUE(creature->pushed.empty());
        // True while the side is still paused. For the paused monster the failed search has
        // released it, for the Npc it has not, and in the unpaused case there was nothing to
        // release.
        EXPECT_EQ(logic.m_Fight->Pause(false), c.paused && !c.reset);
        EXPECT_EQ(log.Contains("士兵寻路中断，重置TimeManger"), c.reset);
    }
}

TEST_F(CreatureMoveTest, AMoveWithoutAModelOnlyLogsForMonsters) {
    // Neither creature gets a body here, so both orders end before a path is searched.
    auto monster = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 77);
    auto npc = Creature(tEntity_Class_Npc);
    CapturedLog log;
    monster->MoveToPos(1.0f, 2.0f, eCM_mouse, -1, nullptr, false);
    npc->MoveToPos(1.0f, 2.0f, eCM_mouse, -1, nullptr, false);
    EXPECT_TRUE(monster->pushed.empty());
    ASSERT_EQ(log.Texts().size(), 1u);
    // rfind with position 0 is a test for the start of the text. The line goes on with the current
    // time, which the test cannot know.
    EXPECT_EQ(log.Texts()[0].rfind("Stop1-MoveToPos:|MonsterID=77|X=1z=2|CurTime=", 0), 0u);
}

// ---- Shake points -----------------------------------------------------------------------------

TEST_F(CreatureMoveTest, AShakePointNudgesTheCameraAlongTheMainRolesFacingAtTheTextsSpeed) {
    auto role = InstallMainRole({4.0f, 0.0f, 6.0f});
    role->m_ent = Model("mdl_body", eDynamicEntity, false, role);
    // The model has to be loaded before the role is turned, since the facing is then read back
    // from it.
    LoadAll();
    ASSERT_TRUE(role->GetEntity());
    // A quarter turn about the vertical axis makes the facing +x, so the nudge should show on x
    // alone.
    role->SetNewRot(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Vector3 forward = role->GetForward();
    ASSERT_NEAR(forward.x, 1.0f, 1e-4f);
    GameMainCamera* camera = GameMainCamera::getSingleton();
    struct Case {
        std::string text;
        float from;  // the nudge before, along the facing
        float to;    // the nudge it tweens to
        float speed;
        std::string warning;
    };
    // A start text carries speed and distance, an end text just the speed. A text with the wrong
    // number of fields or without a readable number falls back to speed 5, and a start then to
    // distance 0.5, with a warning. The warning for the end text has a blank at its end, and the
    // comparison is exact.
    const Case cases[] = {
        {"ShakePointStart|3|0.25", 0.0f, 0.25f, 3.0f, ""},
        {"ShakePointStart|3", 0.0f, 0.5f, 5.0f, "震屏点字串错误"},
        {"ShakePointStart|fast|1|2", 0.0f, 0.5f, 5.0f, "震屏点字串错误"},
        {"ShakePointEnd|2", 0.5f, 0.0f, 2.0f, ""},
        {"ShakePointEnd", 0.5f, 0.0f, 5.0f, "震屏点字串错误 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An end text tweens back to zero, so the camera must already be nudged for there to be a
        // way to go.
        camera->m_vShakePos = forward * c.from;
        CapturedLog log;
        role->ProcessOnShakeCameraFeedback(0.0f, 0.0f, c.text);
        const auto warnings = log.Texts(LogLevel::Warning);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        }
        // The nudge runs at the text's speed: distance / speed seconds.
        const float seconds = std::abs(c.to - c.from) / c.speed;
        ASSERT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_SHAKE), 1u);
        // The two updates bracket the duration: after 0.9 of it the tween must still run, and
        // after 1.1 it must be gone. For speed 3 and distance 0.25 the whole is about 0.083 s.
        platform::NamedTweens::Update(seconds * 0.9f);
        EXPECT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_SHAKE), 1u);
        platform::NamedTweens::Update(seconds * 0.2f);
        EXPECT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_SHAKE), 0u);
        // Camera and look-at point both follow the nudged player position.
        const Vector3 nudge = camera->GetPlayerPosition() - camera->PlayerPos();
        EXPECT_NEAR(nudge.x, c.to, 1e-4f);
        EXPECT_NEAR(nudge.y, 0.0f, 1e-4f);
        EXPECT_NEAR(nudge.z, 0.0f, 1e-4f);
    }
}

TEST_F(CreatureMoveTest, OnlyTheMainRolesShakePointsMoveTheCamera) {
    InstallMainRole({0.0f, 0.0f, 0.0f});
    auto monster = Walker(tEntity_Class_Monster, tEntity_Class_Monster);
    GameMainCamera* camera = GameMainCamera::getSingleton();
    // The same well-formed texts that move the camera for the main role, so the sender alone makes
    // the difference.
    monster->ProcessOnShakeCameraFeedback(0.0f, 0.0f, "ShakePointStart|3|0.25");
    monster->ProcessOnShakeCameraFeedback(0.0f, 0.0f, "ShakePointEnd|2");
    EXPECT_EQ(platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_SHAKE), 0u);
    EXPECT_EQ(camera->m_vShakePos, Vector3{});
}

// The role takes its model's receivers at its frame, and takes one again at
// its next frame when it was taken away.
TEST_F(CreatureMoveTest, TheRoleTakesItsModelsShakeReceiverBackAtItsNextFrame) {
    auto role = InstallMainRole({4.0f, 0.0f, 6.0f});
    role->m_ent = Model("mdl_body", eDynamicEntity, false, role);
    LoadAll();
    ASSERT_TRUE(role->GetEntity());
    GameObjectHelper* helper = role->GetEntity()->GetObjectHelper();
    ASSERT_NE(helper, nullptr);
    GameMainCamera* camera = GameMainCamera::getSingleton();
    // Tells whether a shake point reaches the camera. It clears the nudge first and then lets the
    // tween run out, which takes 0.25 / 3, or about 0.083 s, of the second given. A tween left
    // over would otherwise count for the next call.
    const auto shakes = [&] {
        camera->m_vShakePos = Vector3{};
        helper->ShakePointStart("ShakePointStart|3|0.25");
        const bool bShaken = platform::NamedTweens::Running(camera, GameMainCamera::CAMERA_SHAKE) == 1u;
        platform::NamedTweens::Update(1.0f);
        return bShaken;
    };
    EXPECT_FALSE(shakes()) << "the role has not taken its model's receivers yet";
    role->Update(0.0f, 0.1f);
    EXPECT_TRUE(shakes());
    EXPECT_TRUE(shakes());
    // Takes the receiver away, which leaves the helper with no one to tell until the role's next
    // frame.
    helper->SetCallBackOnShakeCameraAnimPoint(nullptr);
    EXPECT_FALSE(shakes());
    role->Update(0.1f, 0.1f);
    EXPECT_TRUE(shakes());
}

// ---- Facing -----------------------------------------------------------------------------------

TEST_F(CreatureMoveTest, BelowAHalfTurnTheCreatureSnapsToItsAimAndStartsTheStoredMove) {
    auto creature = Walker();
    // The aim is straight along z from (2, 2), which is angle 0. The move is stored and waits for
    // the turn to end.
    creature->SetMoveTo(2.0f, 8.0f, true);
    ASSERT_EQ(creature->GetAttackStage(), eAttackStage_WaitRotateEnd);
    creature->SetNewRot(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The creature is 90 degrees off its aim, less than a half turn, so one call brings it to 0.
    // The same call moves the stage on, clears the stored move and starts it as a mouse order.
    creature->FaceToTargetDir(0.0f, 0.1f);
    EXPECT_EQ(creature->GetAttackStage(), eAttackStage_WaitInput);
    EXPECT_NEAR(creature->GetEularAngle(), 0.0f, 0.01f);
    EXPECT_FALSE(creature->m_bNeedMove);
    EXPECT_EQ(creature->controlMode, eCM_mouse);
    EXPECT_EQ(creature->pushed, std::vector<StateID>{StateID_Move});
    EXPECT_NEAR(creature->movePaths.back().position.z, 8.0f, 0.001f);

    // Outside the turning stage nothing happens.
    creature->SetNewRot(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The stage is now WaitInput, so the 90 degrees just set must remain.
    creature->FaceToTargetDir(0.0f, 0.1f);
    EXPECT_NEAR(creature->GetEularAngle(), 90.0f, 0.01f);
}

TEST_F(CreatureMoveTest, AMoveOrderedDuringAnAttackOutsideAFightPushesMoveAndWaitsForTheAttack) {
    struct Case {
        StateID state;
        eGameState gameState;
        int moves;
        eAttackStage stage;
    };
    // During an attack the stage waits for the attack to end. Outside a fight Move is pushed at
    // once as well, in a fight it is held back. An idle creature has nothing to wait for and goes
    // straight to turning.
    for (const Case& c : {Case{StateID_Attack, eGameState::eGame, 1, eAttackStage_WaitAttackEnd},
                          Case{StateID_Attack, eGameState::eFight, 0, eAttackStage_WaitAttackEnd},
                          Case{StateID_Idle, eGameState::eGame, 0, eAttackStage_WaitRotateEnd}}) {
        SCOPED_TRACE(c.state);
        GameMain::GetInstance().SwitchGameState(c.gameState);
        auto creature = Walker();
        creature->SetCurState(c.state);
        creature->SetMoveTo(5.0f, 5.0f, true);
        EXPECT_EQ(creature->Count(StateID_Move), c.moves);
        EXPECT_EQ(creature->GetAttackStage(), c.stage);
        // The move is still stored in all three cases, including the one that pushed Move, because
        // the turn has not been made yet.
        EXPECT_TRUE(creature->m_bNeedMove);
    }
}

TEST(CreatureFacing, AnAttackStageOnlyMovesOneStageOn) {
    TestCreature creature(1, tEntity_Class_Player);
    creature.SetAttackStage(eAttackStage_WaitAttackEnd);
    // Not the stage that follows WaitAttackEnd, so the request is dropped without a change.
    // WaitRotateEnd does follow it and is taken.
    creature.EnterNextAttackStage(eAttackStage_WaitGestureSkillEnd);
    EXPECT_EQ(creature.GetAttackStage(), eAttackStage_WaitAttackEnd);
    creature.EnterNextAttackStage(eAttackStage_WaitRotateEnd);
    EXPECT_EQ(creature.GetAttackStage(), eAttackStage_WaitRotateEnd);
    // Asking for the stage already held leaves it as it is.
    creature.EnterNextAttackStage(eAttackStage_WaitRotateEnd);
    EXPECT_EQ(creature.GetAttackStage(), eAttackStage_WaitRotateEnd);
}

TEST_F(CreatureMoveTest, ABrokenObjectKeepsItsRotationAndTurnsBlendTowardTheAim) {
    auto broken = Walker(tEntity_Class_SceneItem);
    broken->m_bIsBrokenObject = true;
    // The new rotation is ignored: the angle read back is still 0.
    broken->SetNewRot(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_NEAR(broken->GetEularAngle(), 0.0f, 0.01f);

    auto creature = Walker();
    creature->rotateTo = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    creature->Rotate(0.0625f, creature->GetRotate());  // blend 8 x 0.0625 = a half
    EXPECT_NEAR(creature->GetEularAngle(), 45.0f, 0.05f);
    // 8 x 10 would be a blend of 80. Cut to 1, it lands on the aim and does not turn past it.
    creature->Rotate(10.0f, creature->GetRotate());  // the blend is capped
    EXPECT_FLOAT_EQ(creature->m_fRotAngleSpeed, CBiology::NORMALANGLESPEED);
    EXPECT_NEAR(creature->GetEularAngle(), 90.0f, 0.05f);
}

TEST_F(CreatureMoveTest, TheMountCarriesThePlaceAndTheDirectionMarkerSitsAbove) {
    auto creature = Walker();
    creature->m_rideEnt = Model("mdl_horse");
    creature->m_dirEnt = Model("fx_dir", eEffectEntity);
    // With a mount set, the new place goes to the mount, and GetPos answers with it too. The
    // marker follows 0.1 above the given height, 1.0 + 0.1 = 1.1.
    creature->SetPos(Vector3{5.0f, 1.0f, 6.0f});
    EXPECT_FLOAT_EQ(creature->m_rideEnt->GetPos().x, 5.0f);
    EXPECT_FLOAT_EQ(creature->GetPos().z, 6.0f);
    EXPECT_FLOAT_EQ(creature->m_dirEnt->GetPos().y, 1.1f);
    // The body stays where it was: the mount carries it.
    EXPECT_FLOAT_EQ(creature->GetEntity()->GetPos().x, 2.0f);
}

}  // namespace
}  // namespace tolvane
