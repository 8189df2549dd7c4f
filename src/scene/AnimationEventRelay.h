#pragma once

#include "core/RecycledBlocks.h"
#include "platform/AnimationEvents.h"
#include "platform/GameObject.h"

namespace tolvane {

// The part of an entity's object that takes its clips' events: each event
// calls the event function of its name on the object's GameObjectHelper
// (the hit points, effect starts, combo points and interrupts of an attack,
// foot and story events); a name that is none of them is not the entity's.
class AnimationEventRelay : public platform::Component,
                            public platform::AnimationEventReceiver,
                            public RecycledNew<AnimationEventRelay, kCrowdKeep> {
public:
    void OnAnimationEvent(const platform::AnimationEvent& event) override;
};

}  // namespace tolvane
