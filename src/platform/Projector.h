#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Material.h"

namespace tolvane::platform {

// A projector on a scene object: a record of how it casts its material.
class Projector : public Component {
public:
    bool enabled = true;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    std::shared_ptr<Material> material;
    // Layers the projection does not fall on.
    int32_t ignoreLayers = 0;
};

}  // namespace tolvane::platform
