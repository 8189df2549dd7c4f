#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

class Animation;

// A timed event of a clip: at that time of the clip the engine calls the
// function of that name, with the event's text, on the components of the
// animated object that take animation events.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
};

// A component that takes the events of the clips its object plays.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// The events of the clips of an object's legacy animation, by clip name,
// each clip's in time order.
class AnimationClipEvents : public CloneableComponent<AnimationClipEvents> {
public:
    void Set(std::string_view clipName, std::vector<AnimationEvent> events);
    // Empty for a clip without events.
    const std::vector<AnimationEvent>& Of(std::string_view clipName) const;
    const std::vector<std::pair<std::string, std::vector<AnimationEvent>>>& clips() const { return m_clips; }
    // Moves on with every Set: what Of gave stays right while it stands still.
    uint32_t Changes() const { return m_nChanges; }

private:
    std::vector<std::pair<std::string, std::vector<AnimationEvent>>> m_clips;
    uint32_t m_nChanges = 0;
};

// The engine's animation pass of a frame: every enabled animation of the
// active objects of the scene plays on by dt, and each event a playing
// clip passes (its time in the stretch played; a looping clip's once per
// turn; an event at a clip's very end too) then goes to the object's
// receivers, in time order.
struct AnimationLoop {
    static void Tick(float dt);
    // One animation's share of the pass.
    static void Play(Animation& animation, float dt);

private:
    // The events of each of the animation's states, found on its object
    // once for each set of its components, clips and events; null when the
    // object has no clip events.
    static const std::vector<const std::vector<AnimationEvent>*>* EventsByState(Animation& animation);
};

}  // namespace tolvane::platform
