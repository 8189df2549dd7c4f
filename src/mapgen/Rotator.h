#pragma once

#include "platform/GameObject.h"

namespace tolvane {

// Turns its object about the object's own vertical axis at a steady speed,
// for props on generated maps that spin in place.
class Rotator final : public platform::Component {
public:
    float rotateSpeed = 0.0f;  // degrees per second

    // Remembers the object's transform.
    void Start();
    // One frame: turns by rotateSpeed × the frame's scaled time.
    void Update();

private:
    platform::Transform* m_Transform = nullptr;
};

}  // namespace tolvane
