// Creature placement, movement and facing: every model entity moves, scales
// and turns together; moves are ordered on the half-unit path grid and, where
// the model has one, through its navigation agent.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "creatures/CMonster.h"
#include "creatures/MoveState.h"
#include "environment/GameMainCamera.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scene/AStar.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/GameObjectHelper.h"
#include "scene/GoThroughCheck.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using platform::Quaternion;
using platform::Vector3;

float RealTime() { return platform::Time::GetInstance().realtimeSinceStartup; }

// Facing along a ground direction; the height difference does not count.
Quaternion GroundLook(float fDirX, float fDirZ) { return Quaternion::LookRotation(Vector3{fDirX, 0.0f, fDirZ}); }

// The result holds one part more than the text has bars, so callers can check the form by size:
// "a|b|" gives "a", "b" and an empty third part, and an empty text gives one empty part.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Runs a line test or search with the keyboard route budget and puts the
// budget back afterwards.
template <class Search>
eFindResult WithKeyboardBudget(Search search) {
    // AStar::maxRoute is shared by the searches, so the test is passed in as a callable and has to
    // run between the two assignments. The mouse search in MoveToPos runs outside this helper and
    // sees the normal budget.
    const int32_t saved = AStar::maxRoute;
    AStar::maxRoute = CBiology::kKeyboardRouteBudget;
    const eFindResult result = search();
    AStar::maxRoute = saved;
    return result;
}

}  // namespace

// ---- Path timing ----------------------------------------------------------------------

float CBiology::CalcTimePerTile() { return 0.5f / CommonXML::Instance().m_fRoleMoveSpeed; }

// Sums the walking time over neighbouring nodes of movePaths. For (0,0), (1,0), (2,1) that is one
// straight step plus one diagonal, fTimePerTile * (1 + kDiagonalStepFactor). A single node gives
// 0. An empty path returns kNoPathDuration and leaves *pEnd unwritten, so callers must test the
// result before using pEnd.
float CBiology::SyncTotalTime(float fTimePerTile, const PathNode** pEnd) {
    if (movePaths.empty()) return kNoPathDuration;
    float fTotal = 0.0f;
    for (size_t i = 1; i < movePaths.size(); ++i) {
        const PathNode& from = movePaths[i - 1];
        const PathNode& to = movePaths[i];
        // One unchanged coordinate makes the step straight; when both change it is a diagonal.
        if (from.x == to.x || from.y == to.y) {
            fTotal += fTimePerTile;
        } else {
            fTotal += fTimePerTile * kDiagonalStepFactor;
        }
    }
    // Points into movePaths itself, so it holds only until that vector is changed by the next
    // search.
    if (pEnd) *pEnd = &movePaths.back();
    return fTotal;
}

// ---- Placement --------------------------------------------------------------------------

bool CBiology::PreUpdate(float /*fTime*/, float /*fDTime*/) { return static_cast<bool>(m_ent); }

// Returns false and leaves both coordinates unwritten. Its effect is on navigateNode, which moves
// one step up its parent chain per call and stays put at a node without a parent.
bool CBiology::FindCloseMastCoordinate(float& /*fx*/, float& /*fy*/) {
    if (navigateNode && navigateNode->parent) navigateNode = navigateNode->parent;
    return false;
}

// The height comes last here, although it is the y of m_vPos. The carrier and the attached
// entities are each placed separately, so a new attached entity has to be added to all three
// placement methods or it stays behind.
void CBiology::SetPos(float fx, float fz, float fHeight) {
    m_vPos = Vector3{fx, fHeight, fz};
    if (DynamicEntity* carrier = PosCarrier()) carrier->SetPosOnGround(fx, fz, fHeight);
    if (EffectEntity* temp = m_tempEnt.get()) temp->SetPosOnGround(fx, fz, fHeight);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetPosOnGround(fx, fz, fHeight);
    if (EffectEntity* marker = m_showTargetEnt.get()) marker->SetPosOnGround(fx, fz, fHeight);
    if (EffectEntity* shadow = m_footshadowEnt.get()) shadow->SetPosOnGround(fx, fz, fHeight);
    // GetPos is read after the carrier has been placed, because it asks the shown entity first.
    // The marker therefore rises from the height that entity has now, and from m_vPos.y when
    // nothing is shown.
    if (EffectEntity* dir = m_dirEnt.get()) dir->SetPos(fx, GetPos().y + kDirMarkerRise, fz);
}

// Takes the point as it is, height included, with no fitting to the ground. The arguments handed
// on are in x, y, z order, unlike those of the overload above.
void CBiology::SetPos(const Vector3& vPos) {
    m_vPos = vPos;
    if (DynamicEntity* carrier = PosCarrier()) carrier->SetPos(vPos.x, vPos.y, vPos.z);
    if (EffectEntity* temp = m_tempEnt.get()) temp->SetPos(vPos.x, vPos.y, vPos.z);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetPos(vPos.x, vPos.y, vPos.z);
    if (EffectEntity* marker = m_showTargetEnt.get()) marker->SetPos(vPos.x, vPos.y, vPos.z);
    EffectEntity* dir = m_dirEnt.get();
    // The shadow is lifted together with the direction marker when there is one. At y = 2 it lies
    // at 2 + kDirMarkerRise with a marker and at 2 without.
    if (EffectEntity* shadow = m_footshadowEnt.get())
        shadow->SetPos(vPos.x, dir ? vPos.y + kDirMarkerRise : vPos.y, vPos.z);
    if (dir) dir->SetPos(vPos.x, vPos.y + kDirMarkerRise, vPos.z);
}

// The entities find the floor height themselves, so m_vPos keeps its earlier y. Read the height
// through GetPos, which prefers the shown entity, rather than from m_vPos.
void CBiology::SetPosWithFloorHeight(float fx, float fz) {
    m_vPos = Vector3{fx, m_vPos.y, fz};
    if (DynamicEntity* carrier = PosCarrier()) carrier->SetPosWithFloorHeight(fx, fz);
    if (EffectEntity* temp = m_tempEnt.get()) temp->SetPosWithFloorHeight(fx, fz);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetPosWithFloorHeight(fx, fz);
    if (EffectEntity* marker = m_showTargetEnt.get()) marker->SetPosWithFloorHeight(fx, fz);
    if (EffectEntity* shadow = m_footshadowEnt.get()) shadow->SetPosWithFloorHeight(fx, fz);
    if (EffectEntity* dir = m_dirEnt.get()) dir->SetPos(fx, GetPos().y + kDirMarkerRise, fz);
}

// Keeps x and z and has the height worked out again from the floor.
void CBiology::VerifyPos() {
    const Vector3 vPos = GetPos();
    SetPosWithFloorHeight(vPos.x, vPos.z);
}

// The shown entity's position wins over m_vPos, which is the fallback that lets a creature without
// a model still have a place.
Vector3 CBiology::GetPos() const {
    if (const DynamicEntity* shown = ShownEntity()) return shown->GetPos();
    return m_vPos;
}

Vector3 CBiology::GetScale() const {
    if (const DynamicEntity* shown = ShownEntity()) return shown->GetScale();
    return {};
}

// Reads the carrier, whereas GetEularAngle reads the shown entity. Without a carrier the answer is
// rebuilt from m_vRotation, which is why SetNewRot and SetDirection store the angles even when
// there is nothing to turn.
Quaternion CBiology::GetRotate() const {
    if (const DynamicEntity* carrier = PosCarrier()) return carrier->GetRotate();
    return Quaternion::Euler(m_vRotation);
}

Vector3 CBiology::GetForward() const {
    if (const DynamicEntity* carrier = PosCarrier()) return carrier->GetForward();
    return {};
}

// Brings the yaw into one positive turn: fmod keeps the sign, so -90 stays -90 and then becomes
// 270, while 450 becomes 90. Without a shown entity the answer is 0, which cannot be told from a
// real yaw of 0.
float CBiology::GetEularAngle() const {
    const DynamicEntity* shown = ShownEntity();
    if (!shown) return 0.0f;
    float fYaw = std::fmod(shown->GetRotate().eulerAngles().y, 360.0f);
    if (fYaw < 0.0f) fYaw += 360.0f;
    return fYaw;
}

// Bones are asked for only on an initialised entity, m_revEnt before the body. A body that exists
// but is not initialised answers with its own position, so the bone name is then ignored.
Vector3 CBiology::GetBindPos(const std::string& strBone) const {
    if (m_revEnt.IsInited()) return m_revEnt->GetBindPos(strBone);
    if (m_ent.IsInited()) return m_ent->GetBindPos(strBone);
    if (const DynamicEntity* body = m_ent.get()) return body->GetPos();
    return {};
}

platform::Bounds CBiology::GetBounds() const {
    if (const DynamicEntity* body = m_ent.get()) return body->GetBoxBound();
    return {};
}

void CBiology::SetBoundsCenter(Vector3 vCenter) {
    if (DynamicEntity* body = m_ent.get()) body->SetBoxBoundCenter(vCenter);
}

// Ride, body and m_revEnt are each scaled, not just the carrier; the effect entities keep their
// size.
void CBiology::SetScale(float fScale) {
    if (DynamicEntity* ride = m_rideEnt.get()) ride->SetScale(fScale);
    if (DynamicEntity* body = m_ent.get()) body->SetScale(fScale);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetScale(fScale);
}

void CBiology::SetScale(Vector3 vScale) {
    if (DynamicEntity* body = m_ent.get()) body->SetScale(vScale.x, vScale.y, vScale.z);
    if (DynamicEntity* ride = m_rideEnt.get()) ride->SetScale(vScale.x, vScale.y, vScale.z);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetScale(vScale.x, vScale.y, vScale.z);
}

// ---- Facing -----------------------------------------------------------------------------

void CBiology::SetNewRot(const Vector3& vRotation) { SetNewRot(Quaternion::Euler(vRotation)); }

void CBiology::SetNewRot(const Quaternion& qRot) {
    // A broken object keeps its facing: the stored angles and the entities both stay as they are.
    if (IsBrokenObject()) return;
    m_vRotation = qRot.eulerAngles();
    if (DynamicEntity* carrier = PosCarrier()) carrier->SetRot(qRot.x, qRot.y, qRot.z, qRot.w);
    if (DynamicEntity* rev = m_revEnt.get()) rev->SetRot(qRot.x, qRot.y, qRot.z, qRot.w);
    if (EffectEntity* dir = m_dirEnt.get()) dir->SetRot(qRot.x, qRot.y, qRot.z, qRot.w);
}

// Stores the angles and passes them on with the two extra values, which are not kept in the
// creature. The temporary, target and shadow effects are not turned, here or in SetNewRot.
void CBiology::SetDirection(const Vector3& vAngles, float fRotateUpAngel, float fVerifyHeight) {
    m_vRotation = vAngles;
    if (DynamicEntity* carrier = PosCarrier())
        carrier->SetDirection(vAngles.x, vAngles.y, vAngles.z, fRotateUpAngel, fVerifyHeight);
    if (DynamicEntity* rev = m_revEnt.get())
        rev->SetDirection(vAngles.x, vAngles.y, vAngles.z, fRotateUpAngel, fVerifyHeight);
    if (EffectEntity* dir = m_dirEnt.get())
        dir->SetDirection(vAngles.x, vAngles.y, vAngles.z, fRotateUpAngel, fVerifyHeight);
}

void CBiology::FaceToLockTarget(const std::shared_ptr<CBiology>& pTarget) {
    if (!pTarget) return;
    FaceToLockTarget(pTarget->GetPos());
}

// Turns at once to the target, without rotateTo or the growing turn speed, and drops the height
// difference so the model does not tilt.
void CBiology::FaceToLockTarget(Vector3 vTarget) {
    const Vector3 vPos = GetPos();
    SetNewRot(GroundLook(vTarget.x - vPos.x, vTarget.z - vPos.z));
}

// Records where to go and which way to turn; the walk itself starts later, in FaceToTargetDir,
// once the turn is done. With bMove false the stage is left alone, so the new rotateTo is followed
// there only if the stage already is eAttackStage_WaitRotateEnd.
void CBiology::SetMoveTo(float fx, float fz, bool bMove) {
    m_fMovePointX = fx;
    m_fMovePointZ = fz;
    m_fRotAngleSpeed = 0.0f;
    const Vector3 vPos = GetPos();
    rotateTo = GroundLook(fx - vPos.x, fz - vPos.z);
    if (!bMove) return;
    m_bNeedMove = true;
    const bool bAttacking = IsInState(StateID_Attack);
    // Outside eFight the move is queued as the pending command behind the running attack. In
    // eFight nothing is pushed here, and the stage alone records that the move waits for the
    // attack to end.
    if (bAttacking && GameMain::GetInstance().GetGameState() != eGameState::eFight) PushCommand(StateID_Move);
    m_eAttackStage = bAttacking ? eAttackStage_WaitAttackEnd : eAttackStage_WaitRotateEnd;
}

// The turn speed is set to zero on each call, so it does not build up from call to call. fTime
// serves as the time step of Rotate and alone decides how far this one turn goes.
void CBiology::SetFaceToWhenMove(float fDirX, float fDirZ, float fTime) {
    rotateTo = GroundLook(fDirX, fDirZ);
    m_fRotAngleSpeed = 0.0f;
    Rotate(fTime, GetRotate());
}

// m_fRotAngleSpeed is the share of the remaining angle covered in this call, not degrees per
// second. It grows by m_fRotAngleDelta * fDTime up to NORMALANGLESPEED. With a delta of 2, steps
// of 0.1 and a cap not yet reached, the shares are 0.2 and 0.4, so 90 degrees left become 72 and
// then 43.2.
void CBiology::Rotate(float fDTime, Quaternion from) {
    m_fRotAngleSpeed = std::clamp(m_fRotAngleSpeed + m_fRotAngleDelta * fDTime, 0.0f, NORMALANGLESPEED);
    SetNewRot(Quaternion::Slerp(from, rotateTo, m_fRotAngleSpeed));
}

// Accepts just the stage directly after the present one; a repeated, skipped or backward request
// is ignored without a message.
void CBiology::EnterNextAttackStage(eAttackStage stage) {
    if (static_cast<int32_t>(stage) == static_cast<int32_t>(m_eAttackStage) + 1) m_eAttackStage = stage;
}

// Works only in eAttackStage_WaitRotateEnd, turning a little per call until the angle left is
// below fElipsonRotAngle. It then starts the stored move, if one is waiting, and returns to
// eAttackStage_WaitInput.
void CBiology::FaceToTargetDir(float /*fTime*/, float fDTime) {
    if (m_eAttackStage != eAttackStage_WaitRotateEnd) return;
    const Quaternion current = GetRotate();
    const float fDot = Quaternion::Dot(current, rotateTo);
    // The dot of two unit quaternions is the cosine of half the angle between them: 0.7071 gives
    // acos 45 and so 90 degrees. The absolute value is taken because q and -q are the same
    // rotation, and the cap at 1 keeps a rounding excess from making acos return NaN.
    const float d = std::min(std::fabs(fDot), 1.0f);
    const float fAngle = d > kFacingDot ? 0.0f : 2.0f * std::acos(d) * platform::Mathf::Rad2Deg;
    if (fAngle < fElipsonRotAngle) {
        if (m_bNeedMove) {
            // Goes through the mouse mode, so it uses the full path search. No stop callback is
            // passed and the sent points are kept, because bCheckValidRadius is false.
            MoveToPos(m_fMovePointX, m_fMovePointZ, eCM_mouse, -1, nullptr, false);
            m_bNeedMove = false;
        }
        // Snaps over the small angle that is left, so the creature ends exactly on rotateTo.
        SetNewRot(rotateTo);
        m_eAttackStage = eAttackStage_WaitInput;
        return;
    }
    // Tests the signed dot, so a negative one, the same pair of rotations with opposite signs,
    // still turns.
    if (fDot <= kFacingDot) Rotate(fDTime, current);
}

void CBiology::ProcessRotate(float fTime, float fDTime) {
    FaceToTargetDir(fTime, fDTime);
    DynamicEntity* body = m_ent.get();
    GameObjectHelper* helper = body ? body->GetObjectHelper() : nullptr;
    // Looked up again on each call, since the model and its helper may not exist yet. Once every
    // point has a callback, nothing more is done after the turn.
    if (!helper || helper->HasEveryAnimPointCallBack()) return;
    // The model's object can outlive the creature: the callbacks hold it weakly.
    auto bind = [this](void (CBiology::*handler)(float, float, const std::string&)) {
        // The lambda keeps a weak pointer and a handler instead of this, and locks it when the
        // animation point fires. A creature that is gone is skipped, and one that is found stays
        // alive until the handler returns.
        return [self = weak_from_this(), handler](float time, float dTime, const std::string& action) {
            if (auto creature = self.lock()) ((*creature).*handler)(time, dTime, action);
        };
    };
    using AnimPoint = GameObjectHelper::AnimPoint;
    // Points that already have a callback keep it, so one set elsewhere is not replaced.
    if (!helper->HasCallBackOn(AnimPoint::Freeze))
        helper->SetCallBackOnFreezePoint(bind(&CBiology::ProcessFreezeAnimFeedback));
    if (!helper->HasCallBackOn(AnimPoint::Search))
        helper->SetCallBackOnSearchAnimPoint(bind(&CBiology::ProcessSearchAnimFeedback));
    if (!helper->HasCallBackOn(AnimPoint::General))
        helper->SetCallBackOnGeneralAnimPoint(bind(&CBiology::ProcessOnGeneralAnimFeedback));
    if (!helper->HasCallBackOn(AnimPoint::ShakeCamera))
        helper->SetCallBackOnShakeCameraAnimPoint(bind(&CBiology::ProcessOnShakeCameraFeedback));
}

void CBiology::ProcessFreezeAnimFeedback(float, float, const std::string&) {}

void CBiology::ProcessOnGeneralAnimFeedback(float, float, const std::string&) {}

// The old target is dropped before the search, so a search that finds nothing leaves the creature
// without a target and with its facing unchanged.
void CBiology::ProcessSearchAnimFeedback(float fTime, float fDTime, const std::string& strAction) {
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogWarning(strAction + "ProcessSearchAnimFeedback");
    ResetTarget();
    if (SelectRightTarget(fTime, fDTime)) {
        FaceToLockTarget(GetTarget());
    } else {
        DebugCustom::Log("需要扩大搜索范围并移动到攻击范围");
    }
}

void CBiology::ProcessOnShakeCameraFeedback(float /*fTime*/, float /*fDTime*/, const std::string& strAction) {
    if (!IsMainRole()) return;
    const std::vector<std::string> parts = SplitBar(strAction);
    float fSpeed = 5.0f;
    if (strAction.find("ShakePointStart") != std::string::npos) {
        float fDistance = 0.5f;
        // A number that does not read counts as a malformed text, as a wrong
        // count of parts does.
        float fReadSpeed = 0.0f;
        float fReadDistance = 0.0f;
        // Both numbers are read into locals first, so a text with one good and one bad number
        // keeps both defaults instead of mixing them.
        if (parts.size() == 3 && TryParseFloat(parts[1], fReadSpeed) && TryParseFloat(parts[2], fReadDistance)) {
            fSpeed = fReadSpeed;
            fDistance = fReadDistance;
        } else {
            DebugCustom::LogWarning("震屏点字串错误");
        }
        GameMainCamera::getSingleton()->FreezePlayerPos(true, fSpeed, fDistance);
    }
    // Tested on its own rather than as an else, so a text that names both points makes both calls,
    // and fSpeed then starts from what the first branch left.
    if (strAction.find("ShakePointEnd") != std::string::npos) {
        float fReadSpeed = 0.0f;
        if (parts.size() == 2 && TryParseFloat(parts[1], fReadSpeed)) {
            fSpeed = fReadSpeed;
        } else {
            DebugCustom::LogWarning("震屏点字串错误 ");
        }
        GameMainCamera::getSingleton()->FreezePlayerPos(false, fSpeed, 0.0f);
    }
}

// ---- Movement ---------------------------------------------------------------------------

void CBiology::NavigateTo(float, float, int32_t, int32_t) {}

// Sends the creature to a ground point. The mode picks the search, and a search that succeeds, or
// for keyboard and mouse an agent, pushes the state that does the walking. The outcome is left in
// findStyle and movePaths, not returned. Without a carrier nothing happens, and fun is neither
// stored nor called.
void CBiology::MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> fun,
                         bool bCheckValidRadius) {
    DynamicEntity* carrier = PosCarrier();
    if (!carrier) {
        if (IsMonster() || IsBoss())
            DebugCustom::Log("Stop1-MoveToPos:|MonsterID=" + UIntToString(m_uId) + "|X=" + FloatToString(fx) +
                             "z=" + FloatToString(fz) + "|CurTime=" + FloatToString(RealTime()));
        return;
    }
    aimPoint = platform::Vector2{fx, fz};
    platform::NavMeshAgent* agent = GetNav();
    // Stored under the creature's id before any search is made, and not taken back here when the
    // search turns out blocked.
    if (fun) {
        MoveState::SetStopFindPathFun(m_uId, std::move(fun));
        if (GlobleConfig::m_bLogAllState) DebugCustom::Log("士兵Step1" + FloatToString(RealTime()));
    }
    const Vector3 vFrom = carrier->GetPos();
    // Clears the agent's old route and lifts its stop before giving the new destination. Without
    // an agent it does nothing, which leaves the grid path alone to guide the move.
    auto restartAgent = [agent](Vector3 destination) {
        if (!agent) return;
        agent->ResetPath();
        agent->isStopped = false;
        agent->SetDestination(destination);
    };
    switch (mode) {
        case eCM_keyboard: {
            // A key held in the same direction with a path still there does not search again or
            // restart the agent. It breaks rather than returns, so the radius check at the end
            // still runs.
            if (dir == m_discreteDir && !movePaths.empty()) break;
            restartAgent(Vector3{fx, vFrom.y, fz});
            findStyle = WithKeyboardBudget([&] { return AStar::TryLineTest(vFrom.x, vFrom.z, fx, fz, movePaths); });
            // An agent is enough to set off even when the grid line is blocked, since it finds its
            // own way. With neither, the creature keeps its present state and m_discreteDir.
            if (findStyle != eFR_Block || agent) {
                m_discreteDir = dir;
                controlMode = eCM_keyboard;
                PushCommand(StateID_Move);
            }
            break;
        }
        case eCM_mouse: {
            // Casts straight down from kMoveRayRise above the creature's own height at the target
            // x and z, to give the agent a point on the ground. Without a hit the agent keeps the
            // destination it had, while the grid search still goes ahead.
            platform::RaycastHit hit;
            if (platform::Physics::Raycast(Vector3{fx, GetPos().y + kMoveRayRise, fz}, Vector3{0.0f, -1.0f, 0.0f}, hit,
                                           kMoveRayLength, kMoveRayMask) &&
                agent)
                restartAgent(hit.point);
            findStyle = AStar::FindPath(vFrom.x, vFrom.z, fx, fz, movePaths);
            if (findStyle != eFR_Block || agent) {
                controlMode = eCM_mouse;
                PushCommand(StateID_Move);
                // -1 marks that no key direction is being followed, so the next keyboard move is
                // searched afresh unless it passes -1 itself.
                m_discreteDir = -1;
                break;
            }
            // A walk that never starts must not leave the fight waiting for it.
            auto& logic = GameLogicManager::GetInstance();
            // Reached when the grid is blocked and there is no agent. The order of the conditions
            // matters: Pause(false) is called just for base monsters with a fight present, and the
            // time manager is reset only if it returns true.
            if (IsBaseMonster() && logic.m_Fight && logic.m_Fight->Pause(false)) {
                logic.ResetTimeManger(false);
                if (GlobleConfig::m_bLogAllState) DebugCustom::LogError("士兵寻路中断，重置TimeManger");
                if (FastSecondAttack()) SetFastPlaySpeed(0.0f);
            }
            break;
        }
        // Dodging uses the grid line alone: the agent gets no destination, and its presence does
        // not excuse a blocked line as it does for the two walking modes.
        case eCM_keyboardCtrl: {
            findStyle =
                WithKeyboardBudget([&] { return AStar::TryLineTestNoNull(vFrom.x, vFrom.z, fx, fz, movePaths); });
            if (findStyle != eFR_Block) {
                m_discreteDir = -1;
                controlMode = eCM_keyboardCtrl;
                PushCommand(StateID_Dodge);
            }
            break;
        }
        // Gives just the agent a destination, at height 0. No grid search is made and no command
        // is pushed, so findStyle, movePaths and controlMode stay as they were.
        case eCM_auto: restartAgent(Vector3{aimPoint.x, 0.0f, aimPoint.y}); break;
    }
    // Runs after a blocked search too, but not on the early return without a carrier.
    if (bCheckValidRadius) CheckValidRadius(fx, fz);
}

void CBiology::CheckValidRadius(float, float) { m_lstSendPoints.clear(); }

// Passed on to the state helper; without one the call has no effect. SetMoveSpeed,
// UpdateHitPointFeedbackData and UpdateTranslateData work the same way.
void CBiology::UpdateMoveToPos(Vector3 vTarget, float fMoveSpeed) {
    if (m_pBiologyObjectStateHelper) m_pBiologyObjectStateHelper->UpdateMoveToPos(vTarget, fMoveSpeed);
}

void CBiology::SetMoveSpeed(float fMoveSpeed) {
    if (m_pBiologyObjectStateHelper) m_pBiologyObjectStateHelper->SetMoveSpeed(fMoveSpeed);
}

void CBiology::UpdateHitPointFeedbackData(const HitPointFeedbackParam& param, Vector3 vForward, float /*fFreezeTime*/,
                                          eHitType hitType) {
    if (m_pBiologyObjectStateHelper) m_pBiologyObjectStateHelper->UpdateHitPointFeedbackData(param, vForward, hitType);
}

void CBiology::SyncHitPointOffPos(float fTime, float fDTime, const HitPointFeedbackParam& param, Vector3 vForward,
                                  float fStartTime, float fCountTime) {
    // The push has no effect once more than two seconds have passed since fStartTime.
    if (fStartTime + 2.0f < fTime) return;
    // One call moves the creature by forward * step² * force / fCountTime². With a step of 0.02, a
    // force of 10 and a count time of 0.2 that is 0.0004 * 10 / 0.04 = 0.1 units. fCountTime must
    // not be zero.
    SetPos(GetPos() + vForward * (fDTime * fDTime) * param.m_fForcePush / (fCountTime * fCountTime));
}

// fy is the second ground coordinate and ends up as z; the height is fHeight. fDir is the turn
// about the vertical axis, and Stand is pushed once the creature is in place.
void CBiology::PlayerFlyToPos(float fx, float fy, float fDir, float fHeight) {
    SetPos(fx, fy, fHeight);
    SetDirection(Vector3{0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushCommand(StateID_Stand);
}

// Uses the y of vPos as it is and ignores fHeight, so the creature is not fitted to the ground as
// it is in the overload above.
void CBiology::PlayerFlyToPos(const Vector3& vPos, float fDir, float /*fHeight*/) {
    SetPos(vPos);
    SetDirection(Vector3{0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushCommand(StateID_Stand);
}

// Takes the agent from the body, not from the carrier, and gives null without a body. MoveToPos
// reads that null as a move on the grid alone.
platform::NavMeshAgent* CBiology::GetNav() {
    DynamicEntity* body = m_ent.get();
    return body ? body->NavAgent : nullptr;
}

// ---- Radii and interaction ---------------------------------------------------------------

bool CBiology::IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius) {
    // Compares squares to avoid a root, and the edge counts as inside: (0,0) and (3,4) with radius
    // 5 give 25 <= 25.
    const float dx = srcX - tarX;
    const float dy = srcY - tarY;
    return dx * dx + dy * dy <= radius * radius;
}

// Tests a square instead of a circle. (0,0) and (3,4) with radius 4 pass here, while the circle
// test gives 25 <= 16 and fails.
bool CBiology::IsInValidRadiusEx(float srcX, float srcY, float tarX, float tarY, float radius) {
    return std::fabs(srcX - tarX) <= radius && std::fabs(srcY - tarY) <= radius;
}

bool CBiology::IsInValidRadius(float fx, float fz, float radius) const {
    const Vector3 vPos = GetPos();
    return IsInValidRadius(vPos.x, vPos.z, fx, fz, radius);
}

// Takes the radius from the first collider found, in the order controller, capsule, box, and also
// stores it in fInteractiveRadius. The first two are used unscaled.
float CBiology::GetInteractRadius() {
    float fRadius = 0.0f;
    const DynamicEntity* body = m_ent.get();
    const platform::GameObject* object = body ? body->GetObject().get() : nullptr;
    if (object) {
        if (auto* controller = object->GetComponent<platform::CharacterController>()) {
            fRadius = controller->radius;
        } else if (auto* capsule = object->GetComponent<platform::CapsuleColliderComponent>()) {
            fRadius = capsule->radius;
        } else if (object->GetComponent<platform::BoxColliderComponent>()) {
            fRadius = body->GetBoxBound().extents.x;
        }
    }
    if (IsSoul()) fRadius = 0.5f;
    // Covers a missing object, a missing collider and a collider of size 0, so the radius returned
    // is above zero.
    if (fRadius <= 0.0f) fRadius = 0.5f;
    fInteractiveRadius = fRadius;
    return fRadius;
}

// Finds the top of the collider and also stores it in fInteractiveHeight. Unlike the radius it has
// no default, so without an object or collider the answer is 0.
float CBiology::GetInteractiveHeight() {
    float fHeight = 0.0f;
    const DynamicEntity* body = m_ent.get();
    const platform::GameObject* object = body ? body->GetObject().get() : nullptr;
    if (object) {
        const float fScale = object->transform().localScale.x;
        if (auto* controller = object->GetComponent<platform::CharacterController>()) {
            // Half the height plus the centre is scaled first and the 0.3 is added unscaled:
            // height 2, centre 1 and scale 1.5 give 2 * 1.5 + 0.3 = 3.3.
            fHeight = (controller->height * 0.5f + controller->center.y) * fScale + 0.3f;
        } else if (auto* capsule = object->GetComponent<platform::CapsuleColliderComponent>()) {
            // A capsule shorter than its diameter is really a sphere, so its top is the radius
            // above the centre. Radius 0.5, height 0.6 and centre 0.5 give 1.0, not 0.8.
            fHeight = capsule->height < capsule->radius * 2.0f ? capsule->radius + capsule->center.y
                                                               : capsule->center.y + capsule->height * 0.5f;
            fHeight *= fScale;
        } else if (auto* box = object->GetComponent<platform::BoxColliderComponent>()) {
            fHeight = box->bounds().max().y * fScale;
        }
    }
    fInteractiveHeight = fHeight;
    return fHeight;
}

void CBiology::AddGoThroughCheck() {
    if (IsNpc() || IsSoul() || IsSceneItem()) return;
    DynamicEntity* body = m_ent.get();
    if (!body || !body->GetObject()) return;
    if (body->GetEntityType() != eBoneEntity && body->GetEntityType() != eComponentEntity) return;
    platform::GameObject& object = *body->GetObject();
    // An existing component is used again, so repeated calls do not stack a second one, but Init
    // runs each time.
    GoThroughCheck* check = object.GetComponent<GoThroughCheck>();
    if (!check) check = &object.AddComponent<GoThroughCheck>();
    check->Init(std::static_pointer_cast<Entity>(body->shared_from_this()));
}

// Starts no new state: it interrupts the current one if that is eState, and returns false
// otherwise.
bool CBiology::ChangeState(StateID eState, float /*fChangeRate*/) {
    if (!IsInState(eState)) return false;
    const auto& time = platform::Time::GetInstance();
    // The copy keeps the state alive through its own InterruptState, even if that call replaces
    // m_curState.
    const std::shared_ptr<ObjectState> state = m_curState;
    state->InterruptState(time.realtimeSinceStartup, time.deltaTime);
    return true;
}

// ---- Animation sync ---------------------------------------------------------------------

bool CBiology::SyncAction(AnimationAction& action, bool bComb) {
    // The weapon or skill-kind variant of the clip: fighters of the player's
    // side, every fighter of the arena kinds and monsters that carry an
    // equipment model play it; so does the main role, after its main hero.
    const bool inBattle = GameMain::GetInstance().GetGameState() == eGameState::eFight;
    // Monsters are told apart by their real type before the main role is considered. For a
    // creature that fits neither branch, m_strWeapon goes on as the caller set it.
    if (const auto* monster = dynamic_cast<const CMonster*>(this)) {
        const CMonsterPair* row = monster->GetMonsterInfo();
        if (monster->IsRed() || TournData::IsTournFight() || CartData::IsCartFight() || ArenaLogic::IsArenaFight() ||
            (row && row->m_nEquipResID > 0))
            action.m_strWeapon = monster->GetSkillTypeAction(action.m_strFull, inBattle, bComb);
    } else if (IsMainRole()) {
        const CMainRole* role = GameMain::MainRole();
        if (const auto& hero = role ? role->GetMainHero() : nullptr) {
            action.m_strWeapon = hero->GetSkillTypeAction(action.m_strFull, inBattle, bComb);
            if (!action.m_strWeapon.empty() && !action.m_strComboSuffix.empty())
                DebugCustom::Log(
                    FormatComposite("SyncAction-------MainRole---{0}, uAction.strWeapon:{1}, "
                                    "uAction.strCombSuffix:{2}",
                                    {action.m_strFull, action.m_strWeapon, action.m_strComboSuffix}));
        }
    }
    // The action is played by the one animated entity. False means there was none or that it
    // refused the action.
    DynamicEntity* shown = AnimatedEntity();
    return shown && shown->SyncAction(action);
}

void CBiology::SyncMoveAction(AnimationAction& aniHold, AnimationAction& /*aniFree*/) {
    // Written into the caller's action, so the speed stays there after the call.
    aniHold.playSpeed = fSpeedRate;
    SyncAction(aniHold, false);
}

void CBiology::SyncSitAction(AnimationAction& ani) {
    SyncHoldFlag(false);
    SyncAction(ani, false);
}

bool CBiology::SyncDanceAction(AnimationAction& ani) {
    SyncHoldFlag(false);
    return SyncAction(ani, false);
}

void CBiology::SyncDieAction(AnimationAction& ani, bool bRestore) {
    if (bRestore) {
        SetMaterialEnable(ST_TOONYTRANSPARENT, false);
    } else {
        // The last value is a rate, one over the disappear time. The added 0.01 keeps a time of 0
        // from dividing by zero: it gives 100, and a time of 1.99 gives 0.5.
        SetMaterialEnable(ST_TOONYTRANSPARENT, true, platform::Color{0.0f, 1.0f, 0.0f, 1.0f},
                          1.0f / (fDisAppearTime + 0.01f));
    }
    SyncAction(ani, false);
    // The hold flag is set after the action here, whereas sitting and dancing clear it before
    // theirs.
    SyncHoldFlag(true);
}

}  // namespace tolvane
