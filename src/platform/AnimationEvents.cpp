#include "platform/AnimationEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Animation.h"
#include "platform/ComponentWalk.h"
#include "platform/Prefetch.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {

namespace {

// A short list of T standing in the pass itself, spilling to the heap only
// past its room: a model plays one or two clips, passes an event or two in
// a frame, and has a receiver or two.
template <class T, std::size_t N>
class ShortList {
public:
    void push_back(const T& value) {
        if (m_nCount < N) {
            m_inPlace[m_nCount] = value;
        } else {
            if (m_spilled.empty()) m_spilled.assign(m_inPlace.begin(), m_inPlace.end());
            m_spilled.push_back(value);
        }
        ++m_nCount;
    }
    bool empty() const { return m_nCount == 0; }
    std::span<const T> items() const {
        return m_spilled.empty() ? std::span<const T>(m_inPlace.data(), m_nCount) : std::span<const T>(m_spilled);
    }

private:
    std::array<T, N> m_inPlace{};
    std::vector<T> m_spilled;
    std::size_t m_nCount = 0;
};

using DueEvents = ShortList<const AnimationEvent*, 8>;

// The events of [from, to) of a clip, or up to its end inclusive.
void Passed(const std::vector<AnimationEvent>& events, float from, float to, bool toTheEnd, DueEvents& due) {
    for (const AnimationEvent& event : events)
        if (event.time >= from && (event.time < to || (toTheEnd && event.time <= to))) due.push_back(&event);
}

// What the pass found under one root of the scene, kept while the root is
// the same object and its branch's frame walk counter stands still.
struct RootAnimations {
    int32_t nRootId = 0;
    uint32_t uWalkChanges = 0;
    std::vector<Animation*> animations;
};

// By place in the scene's root list.
std::vector<RootAnimations>& FoundUnderRoots() {
    static std::vector<RootAnimations> found;
    return found;
}

const bool kResetAnimationEvents = RegisterProcessReset([] { FoundUnderRoots().clear(); });

}  // namespace

void AnimationClipEvents::Set(std::string_view clipName, std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Copies that still share the list keep theirs.
    if (!m_clips) m_clips = std::make_shared<Held>();
    else if (m_clips.use_count() > 1) m_clips = std::make_shared<Held>(*m_clips);
    Held& own = *m_clips;
    const auto nameOf = [&own](uint32_t i) { return std::string_view(own.clips[i].first); };
    if (const int32_t at = own.index.Find(clipName, nameOf); at >= 0) {
        own.clips[static_cast<std::size_t>(at)].second = std::move(events);
    } else {
        own.clips.emplace_back(std::string(clipName), std::move(events));
        own.index.Add(nameOf);
    }
    ++m_uChanges;
}

const AnimationClipEvents::Clips& AnimationClipEvents::clips() const {
    static const Clips kNone;
    return m_clips ? m_clips->clips : kNone;
}

const std::vector<AnimationEvent>& AnimationClipEvents::Of(std::string_view clipName) const {
    static const std::vector<AnimationEvent> kNone;
    if (!m_clips) return kNone;
    const Clips& clips = m_clips->clips;
    const int32_t at = m_clips->index.Find(clipName, [&clips](uint32_t i) { return std::string_view(clips[i].first); });
    return at >= 0 ? clips[static_cast<std::size_t>(at)].second : kNone;
}

bool AnimationLoop::FindEvents(Animation& animation) {
    Animation::FoundEvents& found = animation.m_found;
    Animation::FoundMarks& marks = animation.m_marks;
    const uint32_t componentChanges = animation.gameObject().ComponentChanges();
    if (!marks.bFound || found.uComponentChanges != componentChanges) {
        found.clips = FirstComponentAs<AnimationClipEvents>(animation.gameObject());
        marks.bFound = true;
        found.uComponentChanges = componentChanges;
        marks.bFilled = false;
    }
    if (!found.clips) return false;
    if (!marks.bFilled || found.uEventChanges != found.clips->Changes()) {
        found.uEventChanges = found.clips->Changes();
        for (AnimationState& state : animation.m_states) {
            const std::vector<AnimationEvent>& events = found.clips->Of(state.name);
            state.m_events = events.empty() ? nullptr : &events;
        }
        marks.bFilled = true;
    }
    return true;
}

void AnimationLoop::Play(Animation& animation, float dt) {
    if (!animation.enabled || animation.m_nPlaying == 0) return;
    // Where each playing state stood before the step.
    using Before = std::pair<uint32_t, float>;
    ShortList<Before, 4> before;
    const std::span<const AnimationState> states = animation.states();
    for (const uint32_t i : animation.Playing()) {
        const AnimationState& state = states[i];
        if (state.enabled) before.push_back({i, state.time});
    }
    // Most models of a crowd stand between clips: nothing plays, nothing is due.
    if (before.empty()) return;
    const bool bEvents = animation.hasGameObject() && FindEvents(animation);
    animation.Update(dt);
    if (!bEvents) return;

    DueEvents due;
    for (const auto& [index, from] : before.items()) {
        const AnimationState* state = &states[index];
        if (!state->m_events) continue;
        const std::vector<AnimationEvent>& events = *state->m_events;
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
    // A receiver may change the object's components, its clips' events among
    // them: the receivers are gathered first, and the events found stay as
    // they were while this hold lasts (a change then takes a copy of its own).
    const AnimationClipEvents::Hold hold = animation.m_found.clips->HoldEvents();
    ShortList<AnimationEventReceiver*, 4> receivers;
    animation.gameObject().ForEachComponent<AnimationEventReceiver>(
        [&](AnimationEventReceiver& receiver) { receivers.push_back(&receiver); });
    for (const AnimationEvent* event : due.items())
        for (AnimationEventReceiver* receiver : receivers.items()) receiver->OnAnimationEvent(*event);
}

void AnimationLoop::PrefetchAhead(const std::vector<Animation*>& animations, std::size_t i) {
    const std::size_t nCount = animations.size();
    if (i + kHeadAhead < nCount) {
        const Animation* later = animations[i + kHeadAhead];
        PrefetchBytes(later, static_cast<std::size_t>(reinterpret_cast<const char*>(&later->m_states + 1) -
                                                      reinterpret_cast<const char*>(later)));
    }
    if (i + kListsAhead < nCount) {
        const Animation* next = animations[i + kListsAhead];
        if (next->hasGameObject()) {
            // The object's placement and, after it, its component counter.
            const GameObject& object = next->gameObject();
            PrefetchBytes(&object, static_cast<std::size_t>(reinterpret_cast<const char*>(&object.transform() + 1) -
                                                            reinterpret_cast<const char*>(&object)) +
                                       sizeof(uint64_t));
        }
    }
    if (i + kStatesAhead < nCount) {
        const Animation* next = animations[i + kStatesAhead];
        // Each index in the playing list names a state of the list.
        for (const uint32_t uState : next->Playing()) PrefetchBytes(&next->m_states[uState], sizeof(AnimationState));
    }
}

void AnimationLoop::Tick(float dt) {
    // An event may add or remove objects; each root is held while its
    // animations play.
    const HeldRoots held;
    const std::vector<std::shared_ptr<GameObject>>& roots = held.roots();
    // A crowd's models stand under a few roots: each root's animations are
    // walked for again only when its branch has changed, and the list for a
    // root is taken before its animations play, as a fresh walk would be.
    std::vector<RootAnimations>& found = FoundUnderRoots();
    if (found.size() < roots.size()) found.resize(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const GameObject* root = roots[i].get();
        if (!root || root->FrameWalkedBelow(Animation::kFrameWalk) == 0 || !root->activeInHierarchy()) continue;
        RootAnimations& under = found[i];
        if (under.nRootId != root->GetInstanceID() || under.uWalkChanges != root->FrameWalkChanges()) {
            under.animations.clear();
            CollectComponentsBelow(*root, false, under.animations);
            under.nRootId = root->GetInstanceID();
            under.uWalkChanges = root->FrameWalkChanges();
        }
        for (std::size_t k = 0; k < under.animations.size(); ++k) {
            PrefetchAhead(under.animations, k);
            Play(*under.animations[k], dt);
        }
    }
}

template class CloneableComponent<AnimationClipEvents>;

}  // namespace tolvane::platform
