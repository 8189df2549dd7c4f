/*
 * Answers navigation queries from a list of added data and an optional set of walkable points,
 * without searching for a route. A path is a straight line of two corners, and an agent walks
 * straight to the last corner. Added data matters to agents only by being there: each Step sets
 * isOnNavMesh from the count, and the agent's CalculatePath then reads that flag.
 */
#include "platform/NavMesh.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"
#include "platform/Quaternion.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {

namespace {

struct Added {
    uint64_t id;
    std::shared_ptr<NavMeshData> data;
};

struct NavMeshState {
    std::vector<Added> added;
    uint64_t nextId = 1;
    // Empty means no limit: every point is then walkable.
    std::vector<Vector3> walkable;
};

// Never destroyed: a builder held by a scene object may give its data back
// while the process's statics are being destroyed.
NavMeshState& State() {
    static NavMeshState& state = *new NavMeshState;
    return state;
}

const bool kResetNavMesh = RegisterProcessReset(&NavMesh::Reset);

}  // namespace

// Every call uses up an id, but null or empty data is not stored, so IsValid is false for the
// handle returned. Data added twice has two entries, each removed by its own handle.
NavMeshDataInstance NavMesh::AddNavMeshData(const std::shared_ptr<NavMeshData>& data) {
    auto& state = State();
    const uint64_t id = state.nextId++;
    if (data && !data->bytes.empty()) state.added.push_back({id, data});
    return {id};
}

bool NavMesh::IsValid(NavMeshDataInstance instance) {
    const auto& added = State().added;
    return std::any_of(added.begin(), added.end(), [&](const Added& a) { return a.id == instance.id; });
}

// An unknown or already removed handle matches nothing and changes nothing.
void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
    std::erase_if(State().added, [&](const Added& a) { return a.id == instance.id; });
}

std::shared_ptr<NavMeshData> NavMesh::Data(NavMeshDataInstance instance) {
    for (const Added& a : State().added)
        if (a.id == instance.id) return a.data;
    return nullptr;
}

size_t NavMesh::Count() { return State().added.size(); }

// Drops the walkable points as well, so every point is walkable again, and restarts the ids at 1;
// handles from before a reset must not be used after it.
void NavMesh::Reset() { State() = NavMeshState{}; }

void NavMesh::SetWalkablePoints(std::vector<Vector3> points) { State().walkable = std::move(points); }

bool NavMesh::IsWalkable(Vector3 point) {
    const auto& walkable = State().walkable;
    if (walkable.empty()) return true;
    return std::any_of(walkable.begin(), walkable.end(),
                       [&](Vector3 p) { return Vector3::Distance(p, point) <= kOnMeshDistance; });
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t /*areaMask*/) {
    hit = NavMeshHit{};
    const auto& walkable = State().walkable;
    if (walkable.empty()) {
        // With no points set, the source itself is the hit, at distance 0, whatever maxDistance
        // is.
        hit = {source, 0.0f, true};
        return true;
    }
    for (Vector3 p : walkable) {
        const float d = Vector3::Distance(p, source);
        // Keeps the nearest point so far; one exactly at maxDistance counts, and of two equally
        // near the earlier stays. With a limit of 5 and distances 6, 3, 2, the hits are 3 and then
        // 2.
        if (d <= maxDistance && (!hit.hit || d < hit.distance)) hit = {p, d, true};
    }
    return hit.hit;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int32_t /*areaMask*/, NavMeshPath& path) {
    path = NavMeshPath{};
    // Only the two ends are tested, not the ground between them. On failure the caller's path has
    // already been reset.
    if (!IsWalkable(from) || !IsWalkable(to)) return false;
    path.corners = {from, to};
    path.status = NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    path = NavMeshPath{};
    // Unlike NavMesh::CalculatePath, this tests only the target, not the agent's own position, and
    // relies on the flag from the last Step.
    if (!isOnNavMesh || !hasGameObject() || !NavMesh::IsWalkable(target)) return false;
    path.corners = {gameObject().transform().position, target};
    path.status = NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    // Refused before anything changes, so the agent keeps the path it had.
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) return false;
    // Only the last corner is kept; corners in between do not steer the agent.
    destination = path.corners.back();
    hasPath = true;
    ++setPathCount;
    return true;
}

void NavigationLoop::Tick(float dt) {
    const HeldRoots held;
    for (const auto& root : held.roots())
        if (root)
            for (NavMeshAgent* agent : root->GetComponentsInChildren<NavMeshAgent>(false)) Step(*agent, dt);
}

void NavigationLoop::Step(NavMeshAgent& agent, float dt) {
    // Refreshed before the early return, so the flag stays current for agents that are stopped or
    // have no path.
    agent.isOnNavMesh = agent.enabled && NavMesh::Count() > 0;
    if (!agent.isOnNavMesh || !agent.hasPath || agent.isStopped || !agent.hasGameObject()) return;
    Transform& t = agent.gameObject().transform();
    const Vector3 way = agent.destination - t.position;
    const float fLeft = way.magnitude();
    // Already there: going on would divide by a zero distance below. The agent keeps hasPath.
    if (fLeft <= 0.0f) return;
    // Height is left out so that the agent turns without tilting; a purely vertical way gives no
    // heading and leaves the rotation alone.
    const Vector3 flat{way.x, 0.0f, way.z};
    if (flat.sqrMagnitude() > 0.0f) t.rotation = Quaternion::LookRotation(flat);
    const float fStep = agent.speed * dt;
    // Speed 4 over 0.5 seconds is a step of 2, a quarter of the way when 8 units are left. A step
    // that reaches or passes the target lands exactly on it.
    t.position = fStep >= fLeft ? agent.destination : t.position + way * (fStep / fLeft);
}

}  // namespace tolvane::platform
