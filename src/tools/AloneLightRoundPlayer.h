#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// Keeps its object (a light, or anything) a fixed height above a target.
class AloneLightRoundPlayer : public platform::Component {
public:
    void Start();
    void LateUpdate();

    std::weak_ptr<platform::GameObject> followTarget;
    float Height = 5.0f;
};

}  // namespace tolvane
