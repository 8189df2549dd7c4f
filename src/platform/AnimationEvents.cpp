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
        ++m_nChanges;
        return;
    }
    m_clips.emplace_back(std::string(clipName), std::move(events));
    ++m_nChanges;
}

const std::vector<AnimationEvent>& AnimationClipEvents::Of(std::string_view clipName) const {
    static const std::vector<AnimationEvent> kNone;
    for (const auto& [name, events] : m_clips)
        if (name == clipName) return events;
    return kNone;
}

const std::vector<const std::vector<AnimationEvent>*>* AnimationLoop::EventsByState(Animation& animation) {
    Animation::FoundEvents& found = animation.m_found;
    const GameObject& object = animation.gameObject();
    if (!found.bFound || found.uComponentChanges != object.ComponentChanges()) {
        found.clips = FirstComponentAs<AnimationClipEvents>(object);
        found.uComponentChanges = object.ComponentChanges();
        found.bFound = true;
        found.bFilled = false;
    }
    if (!found.clips) return nullptr;
    if (!found.bFilled || found.uClipChanges != found.clips->Changes()) {
        found.ofState.clear();
        for (const AnimationState& state : animation.states()) {
            const std::vector<AnimationEvent>& events = found.clips->Of(state.name);
            found.ofState.push_back(events.empty() ? nullptr : &events);
        }
        found.uClipChanges = found.clips->Changes();
        found.bFilled = true;
    }
    return &found.ofState;
}

void AnimationLoop::Play(Animation& animation, float dt) {
    if (!animation.enabled || animation.m_playing.empty()) return;
    // Where each playing state stood before the step. A model plays one or
    // two clips at a time: those are noted without an allocation.
    using Before = std::pair<uint32_t, float>;
    std::array<Before, 4> inPlace;
    std::vector<Before> spilled;
    std::size_t nPlaying = 0;
    const std::vector<AnimationState>& states = animation.states();
    for (const uint32_t i : animation.m_playing) {
        const AnimationState& state = states[i];
        if (!state.enabled) continue;
        if (nPlaying < inPlace.size()) {
            inPlace[nPlaying] = {i, state.time};
        } else {
            if (spilled.empty()) spilled.assign(inPlace.begin(), inPlace.end());
            spilled.emplace_back(i, state.time);
        }
        ++nPlaying;
    }
    // Most models of a crowd stand between clips: nothing plays, nothing is due.
    if (nPlaying == 0) return;
    const std::vector<const std::vector<AnimationEvent>*>* eventsByState =
        animation.hasGameObject() ? EventsByState(animation) : nullptr;
    animation.Update(dt);
    if (!eventsByState) return;
    const std::span<const Before> before =
        spilled.empty() ? std::span<const Before>(inPlace.data(), nPlaying) : std::span<const Before>(spilled);

    std::vector<AnimationEvent> due;
    for (const auto& [index, from] : before) {
        const std::vector<AnimationEvent>* eventsOfClip = (*eventsByState)[index];
        if (!eventsOfClip) continue;
        const std::vector<AnimationEvent>& events = *eventsOfClip;
        const AnimationState* state = &states[index];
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
