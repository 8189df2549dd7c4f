#pragma once

#include <memory>

#include "creatures/ObjectState.h"

namespace tolvane {

// The dialogue, dig, dodge, guide and end-of-attack states. So far each is
// its number and its aim; their own rules come with their animations.

class DialogState : public StateOfKind<StateID_Dialog> {
public:
    using StateOfKind::StateOfKind;
};

class DigState : public StateOfKind<StateID_Dig> {
public:
    using StateOfKind::StateOfKind;
};

class DodgeState : public StateOfKind<StateID_Dodge> {
public:
    using StateOfKind::StateOfKind;
};

class GuideState : public StateOfKind<StateID_Guide> {
public:
    using StateOfKind::StateOfKind;
};

class EndAttackState : public StateOfKind<StateID_EndAttack> {
public:
    using StateOfKind::StateOfKind;
};

}  // namespace tolvane
