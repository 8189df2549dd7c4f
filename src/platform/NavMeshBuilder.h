#pragma once

#include <cstdint>

#include "platform/Bounds.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// The engine's local navigation-mesh builder on a scene object. The stand-in
// records what it was asked to build: the area, the agent radius and whether
// the rebuild ran synchronously.
class LocalNavMeshBuilder : public Component {
public:
    Vector3 size;
    Vector3 center;
    bool useCenter = false;

    float lastAgentRadius = 0.0f;
    bool lastSynchronous = false;
    int32_t rebuildCount = 0;

    void UpdateNavMesh(bool asyncUpdate, float agentRadius) {
        lastAgentRadius = agentRadius;
        lastSynchronous = !asyncUpdate;
        ++rebuildCount;
    }
};

}  // namespace tolvane::platform
