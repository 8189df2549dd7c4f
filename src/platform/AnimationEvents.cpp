#include "platform/AnimationEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "platform/Animation.h"
#include "platform/ComponentWalk.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {

namespace {

// The events of [from, to) of a clip, or up to its end inclusive.
void Passed(const std::vector<AnimationEvent>& events, float from, float to, bool toTheEnd,
            std::vector<AnimationEvent>& due) {
    for (const AnimationEvent& event : events)
        if (event.time >= from && (event.time < to || (toTheEnd && event.time <= to))) due.push_back(event);
}

}  // namespace

void AnimationClipEvents::Set(std::string_view clipName, std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (auto& [name, held] : m_clips) {
        if (name != clipName) continue;
        held = std::move(events);
        return;
    }
    m_clips.emplace_back(std::string(clipName), std::move(events));
}

const std::vector<AnimationEvent>& AnimationClipEvents::Of(std::string_view clipName) const {
    static const std::vector<AnimationEvent> kNone;
    for (const auto& [name, events] : m_clips)
        if (name == clipName) return events;
    return kNone;
}

void AnimationLoop::Play(Animation& animation, float dt) {
    if (!animation.enabled) return;
    // Where each playing state stood before the step. A model plays one or
    // two clips at a time: those are noted without an allocation.
    using Before = std::pair<const AnimationState*, float>;
    std::array<Before, 4> inPlace;
    std::vector<Before> spilled;
    std::size_t nPlaying = 0;
    for (const AnimationState& state : animation.states()) {
        if (!state.enabled) continue;
        if (nPlaying < inPlace.size()) {
            inPlace[nPlaying] = {&state, state.time};
        } else {
            if (spilled.empty()) spilled.assign(inPlace.begin(), inPlace.end());
            spilled.emplace_back(&state, state.time);
        }
        ++nPlaying;
    }
    // Most models of a crowd stand between clips: nothing plays, nothing is due.
    if (nPlaying == 0) return;
    const AnimationClipEvents* clips =
        animation.hasGameObject() ? FirstComponentAs<AnimationClipEvents>(animation.gameObject()) : nullptr;
    animation.Update(dt);
    if (!clips) return;
    const std::span<const Before> before =
        spilled.empty() ? std::span<const Before>(inPlace.data(), nPlaying) : std::span<const Before>(spilled);

    std::vector<AnimationEvent> due;
    for (const auto& [state, from] : before) {
        const std::vector<AnimationEvent>& events = clips->Of(state->name);
        if (events.empty()) continue;
        const float played = dt * state->speed;
        if (played <= 0.0f) continue;
        const float to = from + played;
        if (state->wrapMode == WrapMode::Loop && state->length > 0.0f) {
            // Each turn passed plays its events once.
            float start = std::fmod(from, state->length);
            float end = start + played;
            while (end >= state->length) {
                Passed(events, start, state->length, false, due);
                end -= state->length;
                start = 0.0f;
            }
            Passed(events, start, end, false, due);
        } else if (!state->enabled || to >= state->length) {
            Passed(events, from, state->length, true, due);
        } else {
            Passed(events, from, to, false, due);
        }
    }
    if (due.empty()) return;
    // A receiver may change the object's components: they are gathered first.
    std::vector<AnimationEventReceiver*> receivers;
    animation.gameObject().ForEachComponent<AnimationEventReceiver>(
        [&](AnimationEventReceiver& receiver) { receivers.push_back(&receiver); });
    for (const AnimationEvent& event : due)
        for (AnimationEventReceiver* receiver : receivers) receiver->OnAnimationEvent(event);
}

void AnimationLoop::Tick(float dt) {
    // A copy: an event may add or remove objects; each root is held while
    // its animations play.
    const std::vector<std::shared_ptr<GameObject>> roots = SceneObjects::Roots();
    // One list for every root's animations: a crowd has a root per model.
    std::vector<Animation*> animations;
    for (const auto& root : roots) {
        if (!root || root->FrameWalkedBelow(Animation::kFrameWalk) == 0 || !root->activeInHierarchy()) continue;
        animations.clear();
        CollectComponentsBelow(*root, false, animations);
        for (Animation* animation : animations) Play(*animation, dt);
    }
}

}  // namespace tolvane::platform
