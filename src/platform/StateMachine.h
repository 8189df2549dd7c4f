#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// A template of the visual state-machine package, by name.
struct StateMachineTemplate {
    std::string name;
};

// The state-machine component of an object: the template it runs.
class StateMachineComponent : public CloneableComponent<StateMachineComponent> {
public:
    std::shared_ptr<StateMachineTemplate> stateMachine;
};

// Keeps an animator's state in step with a state machine.
class AnimatorFSMSync : public CloneableComponent<AnimatorFSMSync> {
public:
    StateMachineComponent* fsm = nullptr;
};

// Hands the animator's root motion to the state machine.
class AnimatorMoveProxy : public CloneableComponent<AnimatorMoveProxy> {};

// The component of the template pack's object listing its templates.
class StateMachinesHolder : public CloneableComponent<StateMachinesHolder> {
public:
    std::vector<std::shared_ptr<StateMachineTemplate>> m_stateMachines;
};

}  // namespace tolvane::platform
