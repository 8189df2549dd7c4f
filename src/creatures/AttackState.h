#pragma once

#include <memory>

#include "creatures/ObjectState.h"

namespace tolvane {

// The attack of a skill, hit point by hit point. So far its number and its
// aim; the execution comes with the fight side of the creature.
class AttackState : public StateOfKind<StateID_Attack> {
public:
    using StateOfKind::StateOfKind;
};

}  // namespace tolvane
