#pragma once

namespace tolvane::platform {

class GameObject;

// A component that hears the trigger contacts of its object without taking
// part in the frame's passes (a helper on every model would cost each frame
// a walk over thousands of them). BehaviourLoop's trigger calls reach it.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(GameObject& other) = 0;
    virtual void OnTriggerExit(GameObject& other) = 0;
};

}  // namespace tolvane::platform
