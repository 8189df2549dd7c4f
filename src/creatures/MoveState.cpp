#include "creatures/MoveState.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "environment/CFingerMgr.h"
#include "features/exploration/GuideData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Created on the first registration and kept for the process.
std::unique_ptr<DictionaryView<uint64_t, MoveState::StopFindPathFunction>>& Table() {
    static std::unique_ptr<DictionaryView<uint64_t, MoveState::StopFindPathFunction>> table;
    return table;
}

const bool kResetMoveState = platform::RegisterProcessReset(&MoveState::Reset);

constexpr float kDiagonal = CBiology::kDiagonalStepFactor;

Vector2 Ground(const CBiology& obj) {
    const Vector3 vPos = obj.GetPos();
    return {vPos.x, vPos.z};
}

Vector2 CellCentre(const PathNode& node) { return SceneManager::BlockToWorldSpace(node.x, node.y); }

bool Diagonal(const PathNode& from, const PathNode& to) { return from.x != to.x && from.y != to.y; }

Quaternion LookAlong(Vector2 dir) { return Quaternion::LookRotation(Vector3{dir.x, 0.0f, dir.y}); }

// The main role of the game when this creature is it.
CMainRole* AsMainRole(const CBiology& obj) {
    CMainRole* role = GameMain::MainRole();
    return role && obj.IsMainRole() ? role : nullptr;
}

}  // namespace

MoveState::MoveState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Move;
    holdMove =
        FullBodyAction(GlobleConfig::s_strHoldRun, 0.2f, WrapMode::Loop, CreatureHook(obj, &CBiology::BattleSync));
    holdMove.crosstime_callback = 1.0f;
    freeMove = FullBodyAction(GlobleConfig::s_strRun, 0.2f, WrapMode::Loop, CreatureHook(obj, &CBiology::BattleSync));
    freeMove.crosstime_callback = 1.0f;
}

// ---- Planning --------------------------------------------------------------------------------

void MoveState::StartRun(CBiology& obj) {
    obj.SyncMoveAction(holdMove, freeMove);
    bSync = true;
}

void MoveState::StartCommand(float /*fTime*/, StateID FromId) {
    const auto self = Obj();
    if (!self) return;
    CBiology& obj = *self;
    if (GlobleConfig::m_bLogAttackInfo && obj.IsMainRole()) DebugCustom::Log("Start move command");
    if (obj.IsMainRole()) obj.ResetTarget();
    if (FromId == StateID_Attack && obj.IsMainRole()) obj.DropSkillCastInfo();

    anglespeed = angleacc = 0.0f;
    m_FromCommandId = FromId;
    speed = 0.0f;
    m_fMovedTimer = perTiletimer = m_fCurTimePerTile = 0.0f;
    m_fEndToTargetTime = m_fTimePerTile = 1.0f;

    m_fTimePerTile = obj.CalcTimePerTile();
    const PathNode* last = nullptr;
    m_fEndToTargetTime = obj.SyncTotalTime(m_fTimePerTile, &last);
    endGrid = last ? std::optional<PathNode>(*last) : std::nullopt;

    // A re-routed walk keeps its run going; the first check restarts it.
    if (FromId != StateID_Move) {
        StartRun(obj);
    } else {
        bSync = false;
    }
    startGrid = obj.movePaths.empty() ? std::nullopt : std::optional<PathNode>(obj.movePaths.front());

    CMainRole* role = AsMainRole(obj);
    platform::NavMeshAgent* agent = obj.GetNav();
    if (agent && agent->isOnNavMesh) {
        speed = 0.5f / m_fTimePerTile;
        if (role) {
            speed = CommonXML::Instance().m_fRoleMoveSpeed * (1.0f + role->GetAddMoveSpeedTotal());
            agent->speed = speed;
            OrigSpeed = agent->speed;
        } else {
            OrigSpeed = agent->speed;
            agent->speed = speed;
        }
        return;
    }

    // Without a usable path nothing is planned: the first check stops.
    if (!startGrid || obj.movePaths.size() < 2 || m_fEndToTargetTime <= 0.0f || m_fTimePerTile <= 0.0f) return;
    const PathNode& next = obj.movePaths[1];
    m_fCurTimePerTile = Diagonal(*startGrid, next) ? m_fTimePerTile * kDiagonal : m_fTimePerTile;

    if (obj.findStyle == eFR_Curve) {
        vparent = CellCentre(next);
    } else if (endGrid) {
        vparent = Vector2{endGrid->position.x, endGrid->position.z};
    }
    m_vDir = vparent - Ground(obj);

    if (m_fEndToTargetTime > fAutoUpRideMinTime && FromId != StateID_Riding) obj.MoveUpRide();

    speed = 0.5f / m_fTimePerTile;
    if (role) speed *= 1.0f + role->GetAddMoveSpeedTotal();
    if (agent) agent->speed = speed;

    if (obj.controlMode == eCM_mouse && obj.findStyle == eFR_Straight) m_fEndToTargetTime = m_vDir.magnitude() / speed;
    m_vDir = Vector2::Normalize(m_vDir);

    if (obj.findStyle == eFR_Slide) {
        const Vector2 vPos = Ground(obj);
        dq = LookAlong(Vector2{obj.aimPoint.x - vPos.x, obj.aimPoint.y - vPos.y});
        if (GlobleConfig::m_bLogMoveInfo) DebugCustom::Log("eFindResult.eFR_Slide");
    } else {
        dq = LookAlong(m_vDir);
    }
    sq = obj.GetRotate();

    angleacc = obj.findStyle == eFR_Curve ? kCurveTurnAcceleration : kTurnAcceleration;
    anglespeed = std::clamp(anglespeed + angleacc * perTiletimer, 0.0f, obj.GetMaxAngleSpeed());
}

// ---- One frame -------------------------------------------------------------------------------

void MoveState::CheckState(float /*fTime*/, float /*fDTime*/) {
    const auto& clock = platform::Time::GetInstance();
    const float t = clock.time;
    const float d = std::min(clock.deltaTime, kMaxFrameDelta);
    _CheckEvent(t, d);
    const auto self = Obj();
    if (!self) return;
    CBiology& obj = *self;

    if (obj.CheckMove(m_FromCommandId, d)) {
        if (obj.IsNative()) {
            StopMove(t);
        } else {
            m_aimStateID = StateID_Auto;
            m_fMovedTimer = 0.0f;
        }
        return;
    }

    if (obj.findStyle != eFR_Curve) m_fMovedTimer += d;
    perTiletimer += d;

    if (CMainRole* role = AsMainRole(obj)) {
        role->SoundRun(false);
        role->BalanceConsume(d * speed);
        role->m_bIsRefViewModel = true;
    }

    platform::NavMeshAgent* agent = obj.GetNav();
    if (agent && agent->isOnNavMesh && agent->enabled) {
        WatchAgent(obj, *agent, d);
    } else if (!WalkGrid(obj, d)) {
        return;
    }
    if (!bSync) StartRun(obj);
}

void MoveState::WatchAgent(CBiology& /*obj*/, platform::NavMeshAgent& agent, float fDTime) {
    if (agent.hasPath && agent.remainingDistance() <= agent.stoppingDistance) {
        StopMove(0.0f);
    } else if (bMoving && !agent.hasPath) {
        StopMove(0.0f);
    }
    if (agent.hasPath) {
        bMoving = true;
    } else if (!bMoving) {
        // An agent that never gets a path is stopped about a second later.
        m_fCheckStateTime += fDTime;
        if (m_fCheckStateTime >= kAgentGraceTime) {
            bMoving = true;
            m_fCheckStateTime = 0.0f;
        }
    }
}

bool MoveState::WalkGrid(CBiology& obj, float fDTime) {
    const float fStep = fDTime * speed;
    Vector2 vPos = Ground(obj);
    const float fDist = Vector2::Distance(vPos, vparent);
    // A curve heads for the next cell and is re-aimed at every cell change,
    // which comes as the cell is reached: only its last cell is arrived at.
    // (Arriving at every heading point would end a curve after its first cell.)
    const bool bArrival = obj.findStyle != eFR_Curve || obj.movePaths.size() <= 2;
    vPos = vPos + m_vDir * (bArrival ? std::min(fStep, fDist) : fStep);
    obj.SetPosWithFloorHeight(vPos.x, vPos.y);
    if (bArrival && fStep > fDist) {
        StopMove(0.0f);
        return false;
    }

    anglespeed = std::clamp(anglespeed + perTiletimer * angleacc, 0.0f, obj.GetMaxAngleSpeed());
    obj.SetRot(Quaternion::Slerp(sq, dq, std::clamp(perTiletimer * anglespeed, 0.0f, 1.0f)));

    if (perTiletimer <= m_fCurTimePerTile) return true;
    if (obj.findStyle == eFR_Curve) m_fMovedTimer += m_fCurTimePerTile;
    perTiletimer -= m_fCurTimePerTile;
    if (++step >= CBiology::SendStep) {
        step -= CBiology::SendStep;
        obj.SendMove();
    }
    // A path with no cell after the current one is walked to its end.
    if (obj.movePaths.size() < 2) {
        StopMove(0.0f);
        return false;
    }
    // The creature has reached the next cell, which becomes its current one.
    // The last cell gets its cell time too: a line's path leaves out the
    // end point's own cell, and the walk goes on to that point, where the
    // arrival stops it.
    obj.movePaths.erase(obj.movePaths.begin());
    if (obj.movePaths.size() < 2) return true;
    const PathNode& cur = obj.movePaths[0];
    const PathNode& next = obj.movePaths[1];
    m_fCurTimePerTile = Diagonal(cur, next) ? m_fTimePerTile * kDiagonal : m_fTimePerTile;

    if (obj.findStyle == eFR_Curve) {
        vparent = CellCentre(next);
        Vector2 vSteer = vparent;
        if (obj.movePaths.size() >= 3) {
            const Vector2 vAfter = CellCentre(obj.movePaths[2]);
            vSteer = Vector2{(vparent.x + vAfter.x) * 0.5f, (vparent.y + vAfter.y) * 0.5f};
        }
        m_vDir = vSteer - vPos;
        const float fLen = m_vDir.magnitude();
        // A native walker reaches the steering point in exactly one cell time.
        if (obj.IsNative()) speed = fLen / m_fCurTimePerTile;
        if (!(fLen > FLT_MIN)) return true;
        m_vDir = Vector2::Normalize(m_vDir);
    }
    dq = LookAlong(m_vDir);
    sq = obj.GetRotate();
    return true;
}

// ---- Stop ------------------------------------------------------------------------------------

void MoveState::StopMove(float /*fTime*/) {
    const auto self = Obj();
    if (!self) return;
    CBiology& obj = *self;
    if (platform::NavMeshAgent* agent = obj.GetNav(); agent && agent->enabled && agent->isOnNavMesh) {
        agent->ResetPath();
        agent->Stop();
        agent->speed = OrigSpeed;
    }
    obj.movePaths.clear();
    m_aimStateID = StateID_Auto;
    obj.fSpeedRate = 1.0f;
    m_fMovedTimer = m_fCheckStateTime = 0.0f;
    ClearTouchMarker();

    if (!obj.IsNative() && !obj.IsMainRole()) return;
    if (CMainRole* role = GameMain::MainRole()) {
        role->SoundRun(true);
        GameMainNet::GetInstance().ReqSynCharPos(true);
        // A guide's move step waits for the role to stand still.
        GuideData::GetInstance().ContineMove();
    }
    if (!Table()) return;
    if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step2");
    RunStopFindPathFun(obj.GetUid(), &obj);
}

// ---- Leaving ---------------------------------------------------------------------------------

bool MoveState::InBlockedCell(const CBiology& obj) const {
    const Vector3 vPos = obj.GetPos();
    int32_t x = 0;
    int32_t z = 0;
    SceneManager::WorldSpaceToBlock(Vector2{vPos.x, vPos.z}, x, z);
    return SceneManager::GetInstance().IsBlockInBlockSpace(x, z);
}

void MoveState::LeaveBlockedCell(CBiology& obj) {
    const Vector2 vEnd = CellCentre(*endGrid);
    obj.SetPos(vEnd.x, vEnd.y, 0.0f);
    if (GlobleConfig::m_bLogMoveInfo) DebugCustom::LogError("纠正位置，进入阻挡块内");
}

bool MoveState::WalkedSomewhere() const {
    return startGrid && endGrid && (startGrid->x != endGrid->x || startGrid->y != endGrid->y);
}

void MoveState::ReportStop(CBiology& obj) {
    if (WalkedSomewhere()) obj.SendStop(&*endGrid);
}

bool MoveState::PermitCommand(float /*fTime*/, StateID ToId) {
    // Strikes and weapon changes play over the walk: a refused weapon
    // command draws or sheathes on the upper body.
    if (ToId == StateID_Strike || ToId == StateID_Weapon) return false;
    const auto self = Obj();
    if (!self) return true;
    CBiology& obj = *self;
    if (ToId != StateID_Move && ToId != StateID_Dodge) {
        if (obj.IsNative()) obj.movePaths.clear();
        if (ToId == StateID_Die && Table() && obj.IsBaseMonster()) {
            // A monster that dies on its way must not leave the fight waiting
            // for its walk.
            auto& logic = GameLogicManager::GetInstance();
            if (logic.m_Fight && logic.m_Fight->Pause(false)) {
                logic.ResetTimeManger(false);
                if (obj.FastSecondAttack()) obj.SetFastPlaySpeed(0.0f);
            }
        }
    }
    const bool bBlocked = InBlockedCell(obj);
    if (bBlocked && endGrid) {
        LeaveBlockedCell(obj);
        m_aimStateID = StateID_Auto;
        return true;
    }
    if (ToId == StateID_Stand) {
        m_aimStateID = StateID_Auto;
        return true;
    }
    ReportStop(obj);
    if (obj.GetDanceId() > 0 && !obj.IsNative()) obj.PushCommand(StateID_Dance);
    return !(bBlocked && obj.GetHp() > 0);
}

bool MoveState::PermitState(float /*fTime*/, StateID ToId) {
    const auto self = Obj();
    if (!self) return true;
    CBiology& obj = *self;
    if (ToId != StateID_Move && ToId != StateID_Dodge && obj.IsNative()) obj.movePaths.clear();
    if (endGrid && InBlockedCell(obj)) LeaveBlockedCell(obj);
    ReportStop(obj);
    if (obj.GetDanceId() > 0 && !obj.IsNative()) {
        obj.PushCommand(StateID_Dance);
        return false;
    }
    return true;
}

// The touch move marker belongs to the input side; the walk has nothing else
// to release.
void MoveState::Destroy() { ClearTouchMarker(); }

// The marker a touch walk leaves on the ground goes with the walk.
void MoveState::ClearTouchMarker() {
    if (CFingerMgr::HasInstance()) CFingerMgr::GetInstance().ClearMoveEffect();
}

// ---- Stop callbacks ----------------------------------------------------------------------------

void MoveState::SetStopFindPathFun(uint64_t lOnlyID, StopFindPathFunction fun) {
    if (lOnlyID == 0) return;
    auto& table = Table();
    if (!table) table = std::make_unique<DictionaryView<uint64_t, StopFindPathFunction>>();
    if (fun) table->Set(lOnlyID, std::move(fun));
}

void MoveState::SetStopFindPathFun(uint64_t lOnlyID, StopFindPathFun fun) {
    if (!fun) {
        SetStopFindPathFun(lOnlyID, StopFindPathFunction{});
        return;
    }
    SetStopFindPathFun(lOnlyID, StopFindPathFunction{[fun = std::move(fun)](CBiology*, bool) { fun(); }});
}

bool MoveState::HasStopFindPathFun(uint64_t uOnlyID) { return Table() && Table()->ContainsKey(uOnlyID); }

void MoveState::ClearFindPathFun() {
    if (Table()) Table()->Clear();
}

void MoveState::ClearFindPathFunByID(uint64_t uOnlyID) {
    if (Table()) Table()->Remove(uOnlyID);
}

void MoveState::RunStopFindPathFun(uint64_t uOnlyID, CBiology* pBiology) {
    auto& table = Table();
    if (!table || table->Count() == 0) return;
    const auto* found = table->Find(uOnlyID);
    if (!found) return;
    // Removed before it runs: a callback that orders a new walk registers anew.
    StopFindPathFunction fun = *found;
    table->Remove(uOnlyID);
    if (fun) fun(pBiology, false);
}

void MoveState::Reset() { Table().reset(); }

}  // namespace tolvane
