#pragma once

#include <memory>

#include "creatures/ObjectState.h"

namespace tolvane {

// The standing, riding, struck, weapon, pick, revive, navigate, shake and sit
// states. So far each is its number and its aim; their own rules come with
// their animations. The sit state already refuses to be sat again.

class StandState : public StateOfKind<StateID_Stand> {
public:
    using StateOfKind::StateOfKind;
};

class RidingState : public StateOfKind<StateID_Riding> {
public:
    using StateOfKind::StateOfKind;
};

class StrikeState : public StateOfKind<StateID_Strike> {
public:
    using StateOfKind::StateOfKind;
};

class WeaponState : public StateOfKind<StateID_Weapon> {
public:
    using StateOfKind::StateOfKind;
};

class PickState : public StateOfKind<StateID_Pick> {
public:
    using StateOfKind::StateOfKind;
};

class RevingState : public StateOfKind<StateID_Reving> {
public:
    using StateOfKind::StateOfKind;
};

class NavigateState : public StateOfKind<StateID_Navigate> {
public:
    using StateOfKind::StateOfKind;
};

class ShakeState : public StateOfKind<StateID_Shake> {
public:
    using StateOfKind::StateOfKind;
};

class SitState : public StateOfKind<StateID_Sit> {
public:
    using StateOfKind::StateOfKind;
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }
};

}  // namespace tolvane
