// How a player-like creature moves (keyboard, mouse pick, dodge, automatic
// orders), casts its skills, comes back into a fight, and the light the
// alternate content's role model carries.

#include <functional>
#include <memory>

#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "creatures/CPlayer.h"
#include "creatures/CreatureRecords.h"
#include "creatures/ObjectState.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Light.h"
#include "platform/NavMesh.h"
#include "platform/SceneComponents.h"
#include "player/GameCustomSkillMgr.h"
#include "scene/AStar.h"
#include "tables/CSkillInfoTable.h"
#include "world/GameLogicManager.h"
#include "world/SkillCastInfo.h"

namespace tolvane {

using platform::Vector3;

namespace {

// The keyboard tests a straight line only, on a short route budget; the
// budget is put back afterwards.
template <class Search>
eFindResult WithKeyboardBudget(Search search) {
    // The budget is a static shared with the other searches; left at the keyboard value, it would
    // also limit the later FindPath calls of mouse moves.
    const int32_t saved = AStar::maxRoute;
    AStar::maxRoute = CBiology::kKeyboardRouteBudget;
    const eFindResult result = search();
    AStar::maxRoute = saved;
    return result;
}

// Drops the old path and lifts a stop before giving the new destination, so an agent halted
// earlier walks again.
void RestartAgent(platform::NavMeshAgent& agent, Vector3 destination) {
    agent.ResetPath();
    agent.isStopped = false;
    agent.SetDestination(destination);
}

bool TakePath(platform::NavMeshAgent& agent, const platform::NavMeshPath& path) {
    agent.ResetPath();
    agent.isStopped = false;
    return agent.SetPath(path);
}

// The agent walks to the picked point, else to the nearest walkable point
// near it when that is more than a step away. True when it took a path.
bool AgentTowardsPick(platform::NavMeshAgent& agent, Vector3 vPicked) {
    platform::NavMeshPath path;
    if (agent.CalculatePath(vPicked, path)) return TakePath(agent, path);
    platform::NavMeshHit hit;
    // When sampling finds nothing, the picked point itself goes on to the distance test and the
    // second path calculation.
    const Vector3 vNear =
        platform::NavMesh::SamplePosition(vPicked, hit, CPlayer::kPickSampleDistance, platform::NavMesh::AllAreas)
            ? hit.position
            : vPicked;
    const Vector3 vAgent = agent.hasGameObject() ? agent.gameObject().transform().position : Vector3{};
    // A point 0.8 away ends here with false, and so does one at exactly 1.0; at 1.5 a path is
    // calculated.
    if (Vector3::Distance(vNear, vAgent) <= 1.0f) return false;
    if (!platform::NavMesh::CalculatePath(vAgent, vNear, platform::NavMesh::AllAreas, path)) return false;
    return TakePath(agent, path);
}

}  // namespace

// Turns one movement order into a route in movePaths and, where the mode starts a move, into a
// state command. Keyboard and mouse orders push Move, keyboardCtrl pushes Dodge, and auto only
// directs the agent. findStyle keeps the result of the last route search.
void CPlayer::MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> /*fun*/,
                        bool bCheckValidRadius) {
    DynamicEntity* carrier = PosCarrier();
    // Dropped orders leave even aimPoint unchanged.
    if (!carrier || (Arn_NowInMap() && !Arn_NowTheBattle())) return;
    aimPoint = platform::Vector2{fx, fz};
    platform::NavMeshAgent* agent = GetNav();
    platform::NavMeshAgent* meshAgent = agent && agent->isOnNavMesh ? agent : nullptr;
    const Vector3 vFrom = carrier->GetPos();
    switch (mode) {
        case eCM_keyboard: {
            // The same direction with a route still in place keeps that route; a new direction or
            // an empty route tests the line again.
            if (dir == m_discreteDir && !movePaths.empty()) break;
            if (meshAgent) RestartAgent(*meshAgent, Vector3{fx, vFrom.y, fz});
            findStyle = WithKeyboardBudget([&] { return AStar::TryLineTest(vFrom.x, vFrom.z, fx, fz, movePaths); });
            // A blocked line stops the move only for a creature without an agent. With one, the
            // command is pushed whatever the line test said.
            if (findStyle != eFR_Block || agent) {
                m_discreteDir = dir;
                controlMode = eCM_keyboard;
                PushCommand(StateID_Move);
            }
            break;
        }
        case eCM_mouse: {
            bool bAgentPath = false;
            const auto pick = GameMain::GetInstance().GetRayCheckResult();
            if (pick && meshAgent) bAgentPath = AgentTowardsPick(*meshAgent, pick->CurPickPos);
            findStyle = AStar::FindPath(vFrom.x, vFrom.z, fx, fz, movePaths);
            // With an agent on the mesh, only its own path decides: if it took none, no move
            // starts even though FindPath found a route. Without such an agent the search result
            // decides.
            const bool bStart = meshAgent ? bAgentPath : findStyle != eFR_Block;
            if (bStart) {
                controlMode = eCM_mouse;
                PushCommand(StateID_Move);
                // Forgets the keyboard direction, so pressing the earlier one again after a mouse
                // move is not taken for a repeat and gets a new line test.
                m_discreteDir = -1;
            }
            break;
        }
        case eCM_keyboardCtrl: {
            findStyle =
                WithKeyboardBudget([&] { return AStar::TryLineTestNoNull(vFrom.x, vFrom.z, fx, fz, movePaths); });
            if (findStyle != eFR_Block || agent) {
                m_discreteDir = -1;
                controlMode = eCM_keyboardCtrl;
                PushCommand(StateID_Dodge);
            }
            break;
        }
        case eCM_auto:
            // Pushes no state and leaves movePaths and findStyle as they were; the destination is
            // given at height 0.
            if (agent) RestartAgent(*agent, Vector3{aimPoint.x, 0.0f, aimPoint.y});
            break;
    }
    // Each mode's break leads here, so the radius is checked even when no move was started.
    if (bCheckValidRadius) CheckValidRadius(fx, fz);
}

bool CPlayer::IsInValidAttackTarget(const std::shared_ptr<CBiology>& pTarget) {
    const Fight* fight = GameLogicManager::GetInstance().m_Fight.get();
    if (!fight) return CBiology::IsInValidAttackTarget(pTarget);
    // During a fight only the side counts: the target must be red, and a null target is never
    // valid. The base class rule applies only without a fight.
    return pTarget && fight->IsRed(pTarget->GetUId());
}

void CPlayer::RestoreBattling(float fTime, float fDelayTime) {
    // Only the avatar figure resets the shared time manager, and it does so before the base class
    // restores the battle.
    if (GetUId() == kAvatarID) GameLogicManager::GetInstance().ResetTimeManger(true);
    CBiology::RestoreBattling(fTime, fDelayTime);
}

void CPlayer::PushSkill(int64_t lSkillID, int32_t nSkillLevel) {
    // Filled as a local and stored at the end, so m_SkillCastInfo is replaced by a complete
    // record. Without a target, uTargetID keeps the value FreshSkillCastInfo gave it.
    std::shared_ptr<SkillCastInfo> cast = FreshSkillCastInfo();
    cast->uSkillID = lSkillID;
    cast->uSkillLevel = static_cast<uint32_t>(nSkillLevel);
    if (const auto target = GetTarget()) cast->uTargetID = target->GetUId();
    cast->vCastPos = GetPos();
    cast->qvCastQuater = GetRotate();
    m_SkillCastInfo = std::move(cast);
}

void CPlayer::UseSkill(int64_t lSkillID, int32_t nSkillLevel, int32_t /*uTrick*/, bool /*bStrike*/) {
    // The cast is recorded before the skill data is looked up, so the record is already in place
    // when a state command or RestoreAttack follows.
    PushSkill(lSkillID, nSkillLevel);
    int64_t lInfoID = lSkillID;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const auto* record = custom.GetCustomSkill(lSkillID);
        if (!record) return;
        // A custom skill finds its info row under the id in nSkillIcon. That id serves the lookup
        // only: the cast record and RestoreAttack keep the original skill id.
        lInfoID = record->nSkillIcon;
    }
    const CSkillInfoTable* table = CSkillInfoTable::Instance();
    if (!table) return;
    const CSkillInfoPair* info = table->GetSkillInfoPair(static_cast<int32_t>(lInfoID));
    // A positive guide time starts the Guide state and skips the attack. A skill without an info
    // row counts as having no guide time and attacks directly.
    if (info && info->m_fguideTime > 0.0f) {
        PushCommand(StateID_Guide);
        return;
    }
    RestoreAttack(lSkillID, nSkillLevel != 0);
}

void CPlayer::AddComCoreLight() {
    // The flag is set when InitConfigureAndChangeModel draws a monster model, so a role with its
    // usual model gets no light.
    if (!bChangedResIDForComCore || !CommonDefine::ComCore() || LogicCommon::NotExploreMap) return;
    DynamicEntity* body = m_ent.get();
    const auto& object = body ? body->GetObject() : nullptr;
    if (!object) return;
    auto light = platform::GameObject::Create("light");
    auto& point = light->AddComponent<platform::Light>();
    point.type = platform::LightType::Point;
    point.range = kComCoreLightRange;
    point.intensity = kComCoreLightIntensity;
    // The body keeps its child alive from here on.
    light->transform().SetParent(&object->transform());
    // The lift is added along the y axis of the position, not along the body's own up direction,
    // so a tilted body does not shift it sideways.
    light->transform().position = object->transform().position + Vector3{0.0f, kComCoreLightLift, 0.0f};
}

}  // namespace tolvane
