#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/TextIndex.h"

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
// each clip's in time order. The copies of a model share one list until
// one of them is given events of its own.
class AnimationClipEvents : public CloneableComponent<AnimationClipEvents> {
public:
    using Clips = std::vector<std::pair<std::string, std::vector<AnimationEvent>>>;

    // The animations of the object find their clips' events again.
    void Set(std::string_view clipName, std::vector<AnimationEvent> events);
    // Empty for a clip without events.
    const std::vector<AnimationEvent>& Of(std::string_view clipName) const;
    const Clips& clips() const;
    // Moves on at every Set: what an animation found in the events stays
    // right while it stands still.
    uint32_t Changes() const { return m_uChanges; }
    // While a hold lasts, the events of every clip stay where and as they
    // are, whatever is Set or whether the component itself goes.
    using Hold = std::shared_ptr<const void>;
    Hold HoldEvents() const { return m_clips; }

private:
    // The clips and the place of each in the list by name (hashed under the
    // process's secret key: no set of names makes a lookup cost more than a
    // few probes), shared by the copies together.
    struct Held {
        Clips clips;
        TextIndex index;
    };
    std::shared_ptr<Held> m_clips;
    uint32_t m_uChanges = 0;
};

// The engine's animation pass of a frame: every enabled animation of the
// active objects of the scene plays on by dt, and each event a playing
// clip passes (its time in the stretch played; a looping clip's once per
// turn; an event at a clip's very end too) then goes to the object's
// receivers, in time order. The animations under each root are found once
// for each state of its branch (see GameObject::FrameWalkChanges).
struct AnimationLoop {
    static void Tick(float dt);
    // One animation's share of the pass.
    static void Play(Animation& animation, float dt);

private:
    // While the animation at `i` plays, the lines of later ones are asked
    // for, each a step deeper the nearer it is: the component's own (its
    // playing list among them), then its object, then the playing states. Most
    // models of a crowd stand between clips and take a moment each, so the
    // steps lie several animations apart for the lines to arrive in time.
    static constexpr std::size_t kHeadAhead = 12;
    static constexpr std::size_t kListsAhead = 6;
    static constexpr std::size_t kStatesAhead = 2;
    static void PrefetchAhead(const std::vector<Animation*>& animations, std::size_t i);
    // Points each of the animation's states at its clip's events, found on
    // its object once for each set of its components, clips and events;
    // false when the object has no clip events.
    static bool FindEvents(Animation& animation);
};

extern template class CloneableComponent<AnimationClipEvents>;

}  // namespace tolvane::platform
