#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/AssetBundle.h"

namespace tolvane::platform {

// The engine's handle of navigation data added to the world; 0 is none.
struct NavMeshDataInstance {
    uint64_t id = 0;
    friend bool operator==(NavMeshDataInstance, NavMeshDataInstance) = default;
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
    static size_t Count();
    static void Reset();
};

}  // namespace tolvane::platform
