#pragma once

#include <memory>

namespace tolvane {

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

// The trigger box of a scene trigger's object in the physics scene: put
// there when the trigger starts (AddTriggerBoxToPhysics) and taken out when
// the trigger goes, so that the role walking in and out reaches the
// trigger's handlers. A copied trigger (a scene instantiating its template)
// puts in its own box when it starts.
class SceneTriggerBox {
public:
    SceneTriggerBox() = default;
    SceneTriggerBox(const SceneTriggerBox&) {}
    SceneTriggerBox& operator=(const SceneTriggerBox&) { return *this; }
    ~SceneTriggerBox();
    void Add(platform::GameObject& object);

private:
    std::shared_ptr<platform::Collider> m_trigger;
};

}  // namespace tolvane
