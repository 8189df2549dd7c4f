#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "creatures/ObjectState.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "scene/AStar.h"
#include "scene/AnimationAction.h"

namespace tolvane {

namespace platform {
class NavMeshAgent;
}

// The walk of a creature to the point its move request chose. Two ways of
// walking live side by side: along the half-unit path grid the request found
// (turning smoothly toward each next cell), or, for a body whose navigation
// agent stands on the mesh, by the agent's own path, which the state only
// watches and stops.
//
// The state runs on the engine's frame clock, whatever time the machine
// passes, with the frame delta capped at 0.1 s: a long frame never carries a
// creature further than a tenth of a second of walking, and the cell
// bookkeeping advances at most one cell a frame.
//
// Class-wide, it keeps the stop callbacks by creature id: a creature ordered
// to walk with a callback gets it run once when its walk stops.
class MoveState : public ObjectState {
public:
    // The creature whose walk stopped, and whether the walk was cut short
    // (the move state always reports false).
    using StopFindPathFunction = std::function<void(CBiology* pBiology, bool bCallBack)>;
    // The form move requests hand over, which needs neither.
    using StopFindPathFun = std::function<void()>;

    // A path whose walk takes longer makes the creature mount.
    static constexpr float fAutoUpRideMinTime = 5.0f;
    static constexpr float kMaxFrameDelta = 0.1f;
    // Seconds an agent may go without a path before the walk counts as moving.
    static constexpr float kAgentGraceTime = 1.0f;
    static constexpr float kTurnAcceleration = 16.0f;
    static constexpr float kCurveTurnAcceleration = 8.0f;

    explicit MoveState(const std::shared_ptr<CBiology>& obj);
    StateID m_StateID() const override { return StateID_Move; }

    // Plans the walk; a move is only ever entered as a command.
    void StartCommand(float fTime, StateID FromId) override;
    // Walks one frame on the engine clock; both arguments are ignored.
    void CheckState(float fTime, float fDTime) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;
    // Ends the walk and aims at Auto; the time is not used.
    void StopMove(float fTime);

    // ---- Stop callbacks --------------------------------------------------------------
    // Registers (replacing an earlier one) the callback for that creature id;
    // id 0 or no callback registers nothing.
    static void SetStopFindPathFun(uint64_t lOnlyID, StopFindPathFunction fun);
    static void SetStopFindPathFun(uint64_t lOnlyID, StopFindPathFun fun);
    static bool HasStopFindPathFun(uint64_t uOnlyID);
    static void ClearFindPathFun();
    static void ClearFindPathFunByID(uint64_t uOnlyID);
    // Runs (with the creature and false) and removes the callback of that id;
    // nothing without one.
    static void RunStopFindPathFun(uint64_t uOnlyID, CBiology* pBiology);
    static void Reset();

    bool bMoving = false;
    float OrigSpeed = 5.0f;
    float m_fMovedTimer = 0.0f;
    float perTiletimer = 0.0f;
    float m_fCurTimePerTile = 0.0f;
    float m_fEndToTargetTime = 1.0f;
    float m_fTimePerTile = 1.0f;
    AnimationAction holdMove;
    AnimationAction freeMove;
    int32_t step = 0;
    std::optional<PathNode> startGrid;
    std::optional<PathNode> endGrid;
    platform::Quaternion dq = platform::Quaternion::identity;
    platform::Quaternion sq = platform::Quaternion::identity;
    platform::Vector2 m_vDir{1.0f, 1.0f};
    platform::Vector2 vparent{0.0f, 0.0f};
    StateID m_FromCommandId = StateID_Null;
    float speed = 0.0f;
    float anglespeed = 0.0f;
    float angleacc = 0.0f;
    bool bSync = false;
    float m_fCheckStateTime = 0.0f;

private:
    static void ClearTouchMarker();
    void WatchAgent(CBiology& obj, platform::NavMeshAgent& agent, float fDTime);
    // Returns false when the walk ended this frame.
    bool WalkGrid(CBiology& obj, float fDTime);
    // The cell under the creature (coordinates × 2, cut toward zero) is a wall.
    bool InBlockedCell(const CBiology& obj) const;
    // Puts a creature standing in a wall on the end cell; true when it did.
    void LeaveBlockedCell(CBiology& obj);
    void ReportStop(CBiology& obj);
    bool WalkedSomewhere() const;
    void StartRun(CBiology& obj);
};

}  // namespace tolvane
