#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/SceneComponents.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The engine's handle of navigation data added to the world; 0 is none.
struct NavMeshDataInstance {
    uint64_t id = 0;
    friend bool operator==(NavMeshDataInstance, NavMeshDataInstance) = default;
};

// The answer of a nearest-point query.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

// The navigation meshes added to the engine. Data without bytes is refused
// with a handle that is not valid, as the engine refuses a broken mesh.
class NavMesh {
public:
    static NavMeshDataInstance AddNavMeshData(const std::shared_ptr<NavMeshData>& data);
    // True while the handle's data is added.
    static bool IsValid(NavMeshDataInstance instance);
    // Removes the data (an unknown or spent handle does nothing).
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    // The data the handle added, or none.
    static std::shared_ptr<NavMeshData> Data(NavMeshDataInstance instance);
    static size_t Count();
    static void Reset();

    // ---- Queries --------------------------------------------------------------
    // The walkable surface is not modelled: a test lays out the walkable
    // points. Without any, every point is walkable (each query answers with
    // the point asked); with some, a point is walkable within kOnMeshDistance
    // of one of them.
    static constexpr int32_t AllAreas = -1;
    static constexpr float kOnMeshDistance = 0.01f;
    static void SetWalkablePoints(std::vector<Vector3> points);
    static bool IsWalkable(Vector3 point);
    // The nearest walkable point within maxDistance of source.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask);
    // A straight path when both ends are walkable.
    static bool CalculatePath(Vector3 from, Vector3 to, int32_t areaMask, NavMeshPath& path);
};

// The engine's agent pass, run once a frame after the game's update. An
// enabled agent stands on the mesh while navigation data is in the world
// (the surface itself is not modelled); one that stands on it and has a path
// it is not stopped on walks its object straight towards the destination at
// its speed, turning to face the way it goes, and stands at the destination
// once it gets there (the path stays, with nothing remaining of it).
class NavigationLoop {
public:
    static void Tick(float dt);
    static void Step(NavMeshAgent& agent, float dt);
};

}  // namespace tolvane::platform
