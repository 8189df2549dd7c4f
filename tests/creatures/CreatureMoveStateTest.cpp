// The walk: planning, the frame step on the grid and on the navigation agent,
// the stop and its callbacks, and what the walk lets through when it is left.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "core/GlobleConfig.h"
#include "creatures/BodyStates.h"
#include "creatures/MoveState.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ActingCreatureKit.h"
#include "testsupport/game/GameWorldFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

using platform::Vector2;

// A straight row of cells along x at cell row y, from x0 to x1 inclusive; the
// last one carries the exact end point, its centre.
SearchPath Row(int16_t x0, int16_t x1, int16_t y) {
    // Builds one node per cell, so Row(4, 8, 4) gives five nodes and four steps. Cells are half a
    // unit wide, which puts that end point at (8 x 0.5 + 0.25, 4 x 0.5 + 0.25) = (4.25, 2.25). x1
    // must not be below x0, because the end point is written into the last node and an empty path
    // has none.
    SearchPath path;
    for (int16_t x = x0; x <= x1; ++x) path.push_back(PathNode{x, y, {}});
    const Vector2 vEnd = SceneManager::BlockToWorldSpace(x1, y);
    path.back().position = SearchPosition{vEnd.x, vEnd.y};
    return path;
}

// A main role with a navigation agent of its own when asked.
class WalkingRole : public CMainRole {
public:
    using CMainRole::CMainRole;
    // Answers null until withAgent is set, so the same role can be walked on the grid or on its
    // agent.
    platform::NavMeshAgent* GetNav() override { return withAgent ? &agent : nullptr; }
    bool withAgent = false;
    platform::NavMeshAgent agent;
};

class CreatureMoveStateTest : public ActingStatesTest {
protected:
    // A creature in Auto standing on the first cell of the path, walking it
    // straight by mouse.
    static void Prepare(CBiology& creature, const SearchPath& path, eFindResult style = eFR_Straight) {
        // Reads the first node, so the path must not be empty; a test of an empty path has to set
        // the creature up by hand.
        const Vector2 vStart = SceneManager::BlockToWorldSpace(path.front().x, path.front().y);
        creature.SetPos(vStart.x, vStart.y, 0.0f);
        creature.movePaths = path;
        creature.findStyle = style;
        creature.controlMode = eCM_mouse;
        // A state that is already there is kept. The creature must be owned by a shared_ptr, since
        // the new state gets its owner through weak_from_this().
        if (!creature.m_curState)
            creature.m_curState = ObjectState::CreateState(creature.weak_from_this().lock(), StateID_Auto);
    }
    static std::shared_ptr<ActingCreature> Walker(const SearchPath& path, bool bNative = true,
                                                  tEntity_Class eClass = tEntity_Class_Monster) {
        // Command also runs the frame that takes the command, so the creature that comes back has
        // already walked for one frame and stands past its first cell's centre.
        auto creature = Actor(eClass, bNative);
        Prepare(*creature, path);
        Command(*creature, StateID_Move);
        return creature;
    }
    // The seconds the walk took, frame by frame from the one that started
    // it, until its path is used up; -1 when 20 frames do not end it.
    static float SecondsUntilStopped(CBiology& creature) {
        // The frame run by the command has already passed when this is called, so the start is set
        // back by one frame. Without that, each time measured here would come out a frame short.
        const float fStart = Now() - Delta();
        for (int i = 0; i < 20; ++i) {
            if (creature.movePaths.empty()) return Now() - fStart;
            Step(creature);
        }
        // Below zero on purpose: callers assert that the result is at least 0, so a walk that does
        // not end fails there and not in the time bounds.
        return -1.0f;
    }
    // Null when the creature is in another state, so it serves as a check of the state too. The
    // pointer belongs to m_curState and must not be used once another state has replaced it;
    // comparing it with a fresh call shows whether the same walk is still running.
    static MoveState* Walk(const CBiology& creature) { return dynamic_cast<MoveState*>(creature.m_curState.get()); }
    static std::shared_ptr<WalkingRole> Role() {
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        auto role = std::make_shared<WalkingRole>(1);
        // The global keeps a reference of its own, so the role outlives the test's pointer until
        // m_GameMainPlayer is reset or set again.
        GameMain::m_GameMainPlayer = role;
        return role;
    }
};

// ---- Grid walking ------------------------------------------------------------------------------

TEST_F(CreatureMoveStateTest, FourStraightCellsAtAFifthOfASecondTakeAboutEightTenthsAndEndOnTheEndPoint) {
    // The end point is the last cell's centre, or a point short of it: the
    // last step is cut to what is left.
    for (float fEndX : {4.25f, 4.1f}) {
        SCOPED_TRACE(fEndX);
        SearchPath path = Row(4, 8, 4);
        // Moves the end point but leaves the cells as they are. For 4.1 the way is 4.1 - 2.25 =
        // 1.85 units, which at 2.5 units a second takes 0.74 s and so still ends in the frame that
        // reaches 0.8 s.
        path.back().position.x = fEndX;
        auto creature = Walker(path);
        MoveState* walk = Walk(*creature);
        ASSERT_NE(walk, nullptr);
        // Half a unit per cell divided by 0.2 s per cell.
        EXPECT_FLOAT_EQ(walk->speed, 2.5f);
        const float fStopped = SecondsUntilStopped(*creature);
        ASSERT_GE(fStopped, 0.0f) << "the walk ended";
        // Four steps of 0.2 s make 0.8 s. The upper bound leaves room for one more frame of 0.1 s,
        // and the small margins take up the rounding of the summed frame times.
        EXPECT_GE(fStopped, 0.8f - 1e-4f);
        EXPECT_LE(fStopped, 0.9f + 1e-4f);
        EXPECT_FLOAT_EQ(creature->Ground().x, fEndX);
        EXPECT_FLOAT_EQ(creature->Ground().y, 2.25f);
        // The stop empties the path and only sets the aim; the change to Auto happens in the frame
        // after it.
        Step(*creature);
        EXPECT_TRUE(creature->IsInState(StateID_Auto));
        EXPECT_EQ(creature->Played("warn"), 1) << "the run started once, at the start";
    }
}

// A straight line's path leaves out the end point's own cell: its last node
// is the cell before it, carrying the end point. The last cell still gets its
// cell time, in which the walk reaches the point.
TEST_F(CreatureMoveStateTest, AStraightLineWithoutItsEndCellStillEndsOnTheEndPoint) {
    SearchPath path = Row(4, 7, 4);
    const Vector2 vEnd = SceneManager::BlockToWorldSpace(8, 4);
    // Replaces the centre of cell 7, x = 3.75, by that of cell 8, x = 4.25. The four nodes hold
    // three steps, so a walk that ended on reaching the last node would be over after 0.6 s and
    // half a unit short.
    path.back().position = SearchPosition{vEnd.x, vEnd.y};
    auto creature = Walker(path);
    ASSERT_NE(Walk(*creature), nullptr);
    const float fStopped = SecondsUntilStopped(*creature);
    ASSERT_GE(fStopped, 0.0f) << "the walk ended";
    EXPECT_FLOAT_EQ(creature->Ground().x, vEnd.x);
    EXPECT_FLOAT_EQ(creature->Ground().y, vEnd.y);
    // Four cells of 0.2 s: the arrival ends it in the frame that gets there.
    EXPECT_GE(fStopped, 0.8f - 1e-4f);
    EXPECT_LE(fStopped, 0.9f + 1e-4f);
}

TEST_F(CreatureMoveStateTest, ADiagonalStepTakesOnePoint414CellTimes) {
    struct Case {
        SearchPath path;
        float first;
        float second;
    };
    // The two paths have the same length but take the diagonal as their first or as their second
    // step, so the time has to be worked out again at the change of cell: 0.2 x 1.414 = 0.2828 s
    // against 0.2 s.
    const Case cases[] = {
        {{PathNode{4, 4, {}}, PathNode{5, 5, {}}, PathNode{6, 5, {}}, PathNode{7, 5, {}}}, 0.2f * 1.414f, 0.2f},
        {{PathNode{4, 4, {}}, PathNode{5, 4, {}}, PathNode{6, 5, {}}, PathNode{7, 5, {}}}, 0.2f, 0.2f * 1.414f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        SearchPath path = c.path;
        // The centre of the last node, cell (7, 5), in both cases: 7 x 0.5 + 0.25 = 3.75 and 5 x
        // 0.5 + 0.25 = 2.75.
        path.back().position = SearchPosition{3.75f, 2.75f};
        auto creature = Walker(path, true);
        MoveState* walk = Walk(*creature);
        ASSERT_NE(walk, nullptr);
        // The command frame walked 0.1 s; the first cell changes once its
        // time has passed.
        EXPECT_FLOAT_EQ(walk->m_fCurTimePerTile, c.first);
        // A shorter path is the sign that the first cell has been passed. The loop also ends when
        // the walk state is replaced, because walk would then point to a state that is gone; the
        // assertion after it catches that before walk is read.
        for (int i = 0; i < 10 && creature->movePaths.size() == c.path.size() && walk == Walk(*creature); ++i)
            Step(*creature);
        ASSERT_EQ(walk, Walk(*creature));
        EXPECT_FLOAT_EQ(walk->m_fCurTimePerTile, c.second);
        EXPECT_GT(Now(), 0.0f);
    }
}

TEST_F(CreatureMoveStateTest, ACurveWalksItsCellsThroughTheTurnAndArrivesAtTheLastCellsCentre) {
    // The row runs along x up to cell (6, 4) and then turns along y. No node is given an end point
    // here, unlike in Row, so the target is the centre of cell (6, 6): 6 x 0.5 + 0.25 = 3.25 on
    // both axes.
    const SearchPath path = {PathNode{4, 4, {}}, PathNode{5, 4, {}}, PathNode{6, 4, {}}, PathNode{6, 5, {}},
                             PathNode{6, 6, {}}};
    auto creature = Actor();
    Prepare(*creature, path, eFR_Curve);
    Command(*creature, StateID_Move);
    MoveState* walk = Walk(*creature);
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->angleacc, 8.0f);
    // Starts at 1 for the frame that Command has already run.
    int frames = 1;
    for (; frames < 30 && !creature->movePaths.empty(); ++frames) Step(*creature);
    EXPECT_TRUE(creature->movePaths.empty());
    // 4 x 0.2 s is 0.8 s, or eight frames of 0.1 s. The upper bound allows for frames lost in the
    // turn.
    EXPECT_GE(frames, 8) << "four cells of 0.2 s";
    EXPECT_LE(frames, 12);
    EXPECT_NEAR(creature->Ground().x, 3.25f, 0.05f);
    EXPECT_NEAR(creature->Ground().y, 3.25f, 0.05f);
}

TEST_F(CreatureMoveStateTest, After64CellsThePositionReportRunsOnceAndTheCountRestarts) {
    auto creature = Actor();
    // A cell takes 0.05 s and a frame lasts 0.06 s, so a frame is long enough to finish a cell.
    creature->timePerTile = 0.05f;
    Prepare(*creature, Row(0, 99, 4));
    // The first frame is run by hand because Command takes no frame length, and this one has to
    // last 0.06 s like the others.
    NextFrame(0.06f);
    creature->PushCommand(StateID_Move);
    creature->ProcessState(Now(), 0.06f);
    MoveState* walk = Walk(*creature);
    ASSERT_NE(walk, nullptr);
    // Ends in the very frame that reports, so the count is read before another cell can raise it.
    // The limit of 200 keeps a walk that does not report from looping on.
    for (int i = 0; i < 200 && creature->sendMoves == 0; ++i) Step(*creature, 0.06f);
    EXPECT_EQ(creature->sendMoves, 1);
    EXPECT_EQ(walk->step, 0);
    // 36 nodes are left, so the report comes from the count of cells and not from the end of the
    // walk.
    EXPECT_EQ(creature->movePaths.size(), 100u - 64u) << "one cell a frame";
    Step(*creature, 0.06f);
    EXPECT_EQ(walk->step, 1);
    EXPECT_EQ(creature->sendMoves, 1);
}

TEST_F(CreatureMoveStateTest, AFrameOfHalfASecondWalksATenth) {
    auto creature = Actor();
    Prepare(*creature, Row(4, 12, 4));
    NextFrame(0.5f);
    creature->PushCommand(StateID_Move);
    creature->ProcessState(Now(), 0.5f);
    // The frame's time is cut to 0.1 s: 0.1 x 2.5 = 0.25 units. Uncut it would be 0.5 x 2.5 = 1.25
    // units, more than two cells in one frame.
    EXPECT_FLOAT_EQ(creature->Ground().x, 2.25f + 0.25f);
    // The path had nine nodes, cells 4 to 12, and 0.1 s is less than the 0.2 s a cell takes.
    EXPECT_EQ(creature->movePaths.size(), 9u) << "no cell passed";
}

TEST_F(CreatureMoveStateTest, APathLongerThanFiveSecondsMountsUnlessTheWalkCameFromRiding) {
    for (bool bFromRiding : {false, true}) {
        SCOPED_TRACE(bFromRiding);
        auto creature = Actor();
        Prepare(*creature, Row(4, 34, 4));
        // Has to come after Prepare, which sets the mouse.
        creature->controlMode = eCM_keyboard;
        if (bFromRiding) {
            // Replaces the Auto state that Prepare made, so the walk finds Riding as the state it
            // comes from.
            creature->SetCurState(StateID_Riding);
            creature->StateAs<RidingState>()->bSync = true;
        }
        Command(*creature, StateID_Move);
        ASSERT_NE(Walk(*creature), nullptr);
        // 30 steps of 0.2 s, 6 s in all and above the limit of five. It still holds the whole sum
        // after the command's frame, so it is the planned time and not what is left.
        EXPECT_NEAR(Walk(*creature)->m_fEndToTargetTime, 30 * 0.2f, 1e-4f);
        EXPECT_EQ(creature->rides, bFromRiding ? 0 : 1);
    }
    // Five seconds exactly do not mount.
    auto creature = Actor();
    // 20 steps of 0.25 s make 5 s. A quarter has an exact float value, so the sum meets the limit
    // without rounding and shows that the comparison is strict.
    creature->timePerTile = 0.25f;
    Prepare(*creature, Row(4, 24, 4));
    creature->controlMode = eCM_keyboard;
    Command(*creature, StateID_Move);
    EXPECT_EQ(creature->rides, 0);
}

TEST_F(CreatureMoveStateTest, AWalkWithoutAUsablePathStopsInItsFirstFrame) {
    // One node is a place without a step, so it counts as no path, just like the empty one.
    // Prepare is not used because it reads the first node.
    for (const SearchPath& path : {SearchPath{PathNode{4, 4, {}}}, SearchPath{}}) {
        SCOPED_TRACE(path.size());
        auto creature = Actor();
        creature->SetCurState(StateID_Auto);
        creature->movePaths = path;
        Command(*creature, StateID_Move);
        EXPECT_TRUE(creature->movePaths.empty());
        // The aim is set within the command's frame; the change of state itself would follow in
        // the next one.
        EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Auto);
    }
}

TEST_F(CreatureMoveStateTest, ACheckMoveThatEndsTheWalkStopsANativeCreatureAndSendsAnotherToAuto) {
    for (bool bNative : {true, false}) {
        SCOPED_TRACE(bNative);
        auto creature = Walker(Row(4, 12, 4), bNative);
        const Vector2 vBefore = creature->Ground();
        // Makes the creature's own move check end the walk, while plenty of path is left.
        creature->stopWalk = true;
        NextFrame();
        // Calls the state's check directly and not through Step, so the aim can be read before a
        // frame acts on it.
        creature->m_curState->CheckState(Now(), 0.1f);
        EXPECT_FLOAT_EQ(creature->Ground().x, vBefore.x) << "no step that frame";
        EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Auto);
        // Both creatures aim for Auto, but the one that is not native keeps its path.
        EXPECT_EQ(creature->movePaths.empty(), bNative) << "only the native stop drops the path";
    }
}

// ---- The main role ---------------------------------------------------------------------------

TEST_F(CreatureMoveStateTest, AMainRoleWithATwentyPercentBonusWalks1Point2TimesFasterOnTheGridAndOnTheAgent) {
    const float fBase = CommonXML::Instance().m_fRoleMoveSpeed;
    // The main role walks only in the world states.
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    for (bool bAgent : {false, true}) {
        SCOPED_TRACE(bAgent);
        auto role = Role();
        role->withAgent = bAgent;
        Prepare(*role, Row(4, 12, 4));
        // Set before the command, so the bonus is in place when the walk works out its speed.
        role->SetAddMoveSpeedPer(0.2f);
        Command(*role, StateID_Move);
        MoveState* walk = Walk(*role);
        ASSERT_NE(walk, nullptr);
        EXPECT_FLOAT_EQ(walk->speed, fBase * 1.2f);
        if (bAgent) {
            EXPECT_FLOAT_EQ(role->agent.speed, fBase * 1.2f);
        } else {
            // One frame of 0.1 s from the centre of cell 4, at the raised speed.
            EXPECT_NEAR(role->GetPos().x, 2.25f + 0.1f * fBase * 1.2f, 1e-4f);
            EXPECT_TRUE(role->m_bIsRefViewModel);
        }
        // Lets go of the role, which the global would otherwise keep alive into the next round.
        GameMain::m_GameMainPlayer.reset();
    }
}

// ---- The navigation agent --------------------------------------------------------------------

TEST_F(CreatureMoveStateTest, AnAgentThatNeverGetsAPathIsStoppedInTheFrameAfterOneSecond) {
    auto creature = Actor();
    creature->withAgent = true;
    // A speed unlike the walk's 2.5, so that taking it over and giving it back can be told apart.
    creature->agent.speed = 3.5f;
    creature->SetCurState(StateID_Auto);
    Command(*creature, StateID_Move);
    EXPECT_FLOAT_EQ(creature->agent.speed, 2.5f) << "the walk's speed while it lasts";
    // Counts the command's frame, in which the agent was already waiting.
    float fWaited = Delta();
    while (creature->agent.stopCount == 0 && fWaited < 2.0f) {
        Step(*creature);
        fWaited += Delta();
    }
    EXPECT_EQ(creature->agent.stopCount, 1);
    // More than a second has to pass, so with frames of 0.1 s the stop is due at about 1.1 s. The
    // bound of 1.2 s gives one frame for rounding.
    EXPECT_GT(fWaited, 1.0f);
    EXPECT_LE(fWaited, 1.2f + 1e-4f);
    EXPECT_EQ(creature->agent.resetPathCount, 1);
    EXPECT_FLOAT_EQ(creature->agent.speed, 3.5f) << "its own speed back";
}

TEST_F(CreatureMoveStateTest, AnAgentThatArrivesWithinItsStoppingDistanceStops) {
    auto creature = Actor();
    creature->withAgent = true;
    creature->SetCurState(StateID_Auto);
    // With a path at hand the one-second wait does not apply; what ends the walk is the distance
    // left, which the test leaves as the agent has it.
    creature->agent.hasPath = true;
    creature->agent.stoppingDistance = 0.5f;
    Command(*creature, StateID_Move);
    // The arrival is seen in the command's own frame, with no further step.
    EXPECT_EQ(creature->agent.stopCount, 1);
    EXPECT_EQ(creature->m_curState->m_aimStateID, StateID_Auto);
}

TEST_F(CreatureMoveStateTest, AnAgentOffTheMeshLeavesTheWalkToTheGrid) {
    auto creature = Actor();
    creature->withAgent = true;
    creature->agent.isOnNavMesh = false;
    Prepare(*creature, Row(4, 12, 4));
    Command(*creature, StateID_Move);
    // One frame of grid walking: 2.25 + 0.1 x 2.5. The agent is there but does not carry the
    // creature.
    EXPECT_FLOAT_EQ(creature->Ground().x, 2.5f);
    EXPECT_FLOAT_EQ(creature->agent.speed, 2.5f) << "it gets the walk's speed";
    EXPECT_EQ(creature->agent.stopCount, 0);
}

// ---- Stop callbacks --------------------------------------------------------------------------

TEST_F(CreatureMoveStateTest, TheStopCallbackOfANativeCreatureOrTheMainRoleRunsOnceAndOthersStayRegistered) {
    struct Case {
        bool native;
        bool mainRole;
        int calls;
    };
    for (const Case& c : {Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.native << c.mainRole);
        auto creature = Walker(Row(4, 12, 4), c.native, tEntity_Class_Player);
        // Set after the walk has begun, so it is the stop that asks whether this is the main role.
        creature->mainRole = c.mainRole;
        std::vector<bool> calls;
        MoveState::SetStopFindPathFun(creature->GetUid(), [&calls, &creature](CBiology* pBiology, bool bCallBack) {
            EXPECT_EQ(pBiology, creature.get());
            calls.push_back(bCallBack);
        });
        Walk(*creature)->StopMove(Now());
        // The second stop must find no entry: the first run takes the callback out of the table.
        Walk(*creature)->StopMove(Now());
        // The expected list holds c.calls entries of false, so it checks the number of runs and
        // the flag handed over in one comparison.
        EXPECT_EQ(calls, std::vector<bool>(static_cast<size_t>(c.calls), false));
        EXPECT_EQ(MoveState::HasStopFindPathFun(creature->GetUid()), c.calls == 0);
        // The callback that did not run is still in the table and refers to this round's calls and
        // creature, so it has to go before they do.
        MoveState::ClearFindPathFun();
    }
}

TEST_F(CreatureMoveStateTest, AStopTellsTheMainRolesServerWhereItStandsAndHowFastItWalks) {
    StartMessageQueue();
    AllTableDefines::RegisteAllTables();
    auto* maps = CsvManager::GetInstance().GetOrCreateGetCsv(CWorldMapCfgTable::kTableId);
    ASSERT_NE(maps, nullptr);
    // The row's map id must equal m_nCurMapID below, as it is the current map's row that counts;
    // the report carries the same id.
    ASSERT_TRUE(TableText(56)
                    .Row({{CWorldMapCfgTable::eWor_MapId, "1"}, {CWorldMapCfgTable::eWor_FightBack, "0"}})
                    .LoadInto(*maps));
    GameLogicManager::GetInstance().m_nCurMapID = 1;
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    auto role = Role();
    role->withAgent = true;
    CommonXML::Instance().m_fRoleMoveSpeed = 6.0f;  // the walk sets the agent to it
    Prepare(*role, Row(4, 5, 4));
    Command(*role, StateID_Move);
    for (int i = 0; i < 10 && !role->movePaths.empty(); ++i) Step(*role);
    const auto reports = WorldQueries::Sent<Msg_C_S_ReqMove>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0]->bMove);
    EXPECT_EQ(reports[0]->nMapID, 1);
    // Compared with where the role stands after the stop and not with the path's end point.
    EXPECT_FLOAT_EQ(reports[0]->fPosX, role->GetPos().x);
    EXPECT_FLOAT_EQ(reports[0]->fPosZ, role->GetPos().z);
    EXPECT_FLOAT_EQ(reports[0]->fSpeed, 6.0f) << "the agent's speed";
}

TEST_F(CreatureMoveStateTest, NoCallbackRunsWhenAnotherCommandReplacesTheWalk) {
    auto creature = Walker(Row(4, 12, 4));
    int calls = 0;
    MoveState::SetStopFindPathFun(creature->GetUid(), [&calls](CBiology*, bool) { ++calls; });
    Command(*creature, StateID_Stand);
    ASSERT_TRUE(creature->IsInState(StateID_Stand));
    // A replaced walk does not go through its stop, so the callback is neither run nor taken out
    // of the table.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(MoveState::HasStopFindPathFun(creature->GetUid()));
}

TEST_F(CreatureMoveStateTest, TheCallbackTableReplacesByIdIgnoresIdZeroAndForgetsOnRequest) {
    std::vector<int> calls;
    auto creature = Actor();
    // Both callbacks go in under id 7 and the second takes the first one's place, so the run below
    // adds 2 alone.
    MoveState::SetStopFindPathFun(7, [&calls](CBiology*, bool) { calls.push_back(1); });
    MoveState::SetStopFindPathFun(7, [&calls](CBiology*, bool) { calls.push_back(2); });
    MoveState::SetStopFindPathFun(0, [&calls](CBiology*, bool) { calls.push_back(3); });
    MoveState::SetStopFindPathFun(8, MoveState::StopFindPathFunction{});
    EXPECT_FALSE(MoveState::HasStopFindPathFun(0));
    EXPECT_FALSE(MoveState::HasStopFindPathFun(8)) << "no callback, no entry";
    MoveState::RunStopFindPathFun(7, creature.get());
    EXPECT_EQ(calls, std::vector<int>{2});
    MoveState::SetStopFindPathFun(9, [&calls](CBiology*, bool) { calls.push_back(9); });
    MoveState::ClearFindPathFunByID(9);
    // An id without an entry is passed over quietly, and the list stays as it was.
    MoveState::RunStopFindPathFun(9, creature.get());
    EXPECT_EQ(calls, std::vector<int>{2});
}

// ---- Leaving the walk ------------------------------------------------------------------------

TEST_F(CreatureMoveStateTest, StrikeAndWeaponAreRefusedAndARefusedWeaponChangesItOverTheWalk) {
    auto creature = Walker(Row(4, 20, 4));
    MoveState* walk = Walk(*creature);
    Command(*creature, StateID_Strike);
    EXPECT_EQ(Walk(*creature), walk);
    // The rounds build on each other: the first finds no weapon held and flips the flag, and the
    // second needs it flipped, which the assertion at its start makes sure of.
    for (bool bHolding : {false, true}) {
        SCOPED_TRACE(bHolding);
        ASSERT_EQ(creature->m_bHoldWeapon, bHolding);
        const float fBefore = creature->Ground().x;
        Command(*creature, StateID_Weapon);
        EXPECT_EQ(Walk(*creature), walk) << "the walk goes on";
        EXPECT_GT(creature->Ground().x, fBefore);
        ASSERT_FALSE(creature->actions.empty());
        const AnimationAction& change = creature->actions.back();
        EXPECT_EQ(change.eType, EAT_upper);
        EXPECT_EQ(change.m_strUpper, "end");
        // Chosen by the flag as it was before the flip: warn while no weapon was held, move while
        // one was.
        EXPECT_EQ(change.m_strFull, bHolding ? "move" : "warn");
        EXPECT_EQ(creature->m_bHoldWeapon, !bHolding) << "the flag flips";
    }
    EXPECT_TRUE(creature->stops.empty());
}

TEST_F(CreatureMoveStateTest, StandIsTakenAtOnceWithoutAStopWhileOtherCommandsReportWhereTheWalkEnds) {
    auto creature = Walker(Row(4, 12, 4));
    Command(*creature, StateID_Stand);
    EXPECT_TRUE(creature->IsInState(StateID_Stand));
    EXPECT_TRUE(creature->stops.empty());

    auto other = Walker(Row(4, 12, 4));
    Command(*other, StateID_Idle);
    EXPECT_TRUE(other->IsInState(StateID_Idle));
    ASSERT_EQ(other->stops.size(), 1u);
    // The walker has gone for two frames at most and is still near cell 4. What it reports is the
    // last cell of its path, 12.
    EXPECT_EQ(other->stops[0].x, 12);
    EXPECT_TRUE(other->movePaths.empty()) << "a native walker drops its path";
}

TEST_F(CreatureMoveStateTest, ANonNativeWalkerWithADanceIdDancesInsteadOfAnAcceptedCommand) {
    // A positive id turns the accepted attack into a dance within the same frame; -1 stands for no
    // dance and lets the attack through.
    for (int32_t nDance : {3, -1}) {
        SCOPED_TRACE(nDance);
        auto creature = Walker(Row(4, 12, 4), false, tEntity_Class_Player);
        creature->danceId = nDance;
        creature->level = 20;
        Command(*creature, StateID_Attack);
        EXPECT_EQ(creature->GetCurStateID(), nDance > 0 ? StateID_Dance : StateID_Attack);
    }
}

TEST_F(CreatureMoveStateTest, ANonNativeWalkerWithADanceIdThatStopsDancesOnInsteadOfTakingItsAim) {
    auto creature = Walker(Row(4, 5, 4), false, tEntity_Class_Player);
    creature->danceId = 2;
    creature->level = 20;
    // Runs until the one-step walk has stopped itself and changed its aim, with ten frames as the
    // limit.
    for (int i = 0; i < 10 && creature->m_curState->m_aimStateID == StateID_Move; ++i) Step(*creature);
    ASSERT_EQ(creature->m_curState->m_aimStateID, StateID_Auto);
    Step(*creature);
    // It takes two frames from here: the first refuses Auto and pushes Dance as a command, and the
    // second carries it out. The creature stays in its walk in between.
    EXPECT_TRUE(creature->IsInState(StateID_Move)) << "the aim is refused";
    EXPECT_EQ(creature->LastPushed(), StateID_Dance);
    Step(*creature);
    EXPECT_TRUE(creature->IsInState(StateID_Dance));
}

TEST_F(CreatureMoveStateTest, AMonsterDyingOnItsWayReleasesAPausedMonsterTurn) {
    auto& logic = GameLogicManager::GetInstance();
    logic.m_Fight = std::make_shared<Fight>();
    struct Case {
        tEntity_Class eClass;
        bool callbacks;
        bool released;
    };
    for (const Case& c : {Case{tEntity_Class_Monster, true, true}, Case{tEntity_Class_Monster, false, false},
                          Case{tEntity_Class_Npc, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.eClass << c.callbacks);
        // Empties the callback table between cases, since the second one needs it to hold nothing.
        MoveState::Reset();
        // Stored under a fixed id and not the walker's own, so the cases differ in whether the
        // table holds anything at all.
        if (c.callbacks) MoveState::SetStopFindPathFun(99, [](CBiology*, bool) {});
        logic.m_Fight->StartPause(false);
        auto creature = Walker(Row(4, 12, 4), true, c.eClass);
        Command(*creature, StateID_Die);
        EXPECT_TRUE(creature->IsInState(StateID_Die));
        // StartPause(false) paused the monsters' side, and Pause(false) still answers true unless
        // the death has released it.
        EXPECT_EQ(logic.m_Fight->Pause(false), !c.released);
    }
    // The logic manager outlives the test, so the fight is taken out of it again.
    logic.m_Fight.reset();
}

TEST_F(CreatureMoveStateTest, ACreatureInAWallIsPutOnTheEndCellWithALogLine) {
    GlobleConfig::m_bLogMoveInfo = true;
    auto creature = Walker(Row(4, 12, 4));
    const Vector2 vNow = creature->Ground();
    // Turns the position into a cell by doubling it, as cells are half a unit wide. After one
    // frame the walker is near (2.5, 2.25), so the wall is taken from where it stands and not from
    // the path's first cell. The cast cuts toward zero, which suits the positive coordinates used
    // here.
    Walls({{static_cast<int>(vNow.x * 2.0f), static_cast<int>(vNow.y * 2.0f)}});
    CapturedLog log;
    Command(*creature, StateID_Idle);
    EXPECT_TRUE(creature->IsInState(StateID_Idle));
    // Put at the centre of the path's last cell, (6.25, 2.25), although the walk had hardly begun.
    EXPECT_FLOAT_EQ(creature->Ground().x, 12 * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(creature->Ground().y, 4 * 0.5f + 0.25f);
    EXPECT_TRUE(log.Contains("纠正位置，进入阻挡块内"));
    EXPECT_TRUE(creature->stops.empty()) << "the correction answers at once";
    // The switch is global, so it is put back for the tests that follow.
    GlobleConfig::m_bLogMoveInfo = false;
}

}  // namespace
}  // namespace tolvane::test
