/*
 * Plays controller states on layers, with states and parameters named by hashes. Play and
 * BeginTransition turn a name's hash into that of the full path where the controller knows the
 * state, and the queries look it up in the controller again. Update moves each layer's current
 * state on and tells the clip events passed once all layers have moved. AnimatorLoop::Tick first
 * gathers the scene's running animators, then updates them one by one, so that events may change
 * the scene in between.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ComponentWalk.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {

// The 32-bit FNV-1a hash, in unsigned arithmetic so that overflow wraps. The result keeps the same
// bits as a signed number, so it may be negative.
int32_t StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Through uint8_t, so that a char above 127 does not spread its sign over the upper bits.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

namespace {

// The name after the last "." of a state path.
std::string_view ShortName(std::string_view path) {
    const auto dot = path.rfind('.');
    // "Base.Run" gives "Run"; a path without a dot is its own short name.
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

}  // namespace

// A negative layer searches all layers, and the first match in the controller's order wins, so a
// short name shared by several states finds the earliest. The pointer leads into the controller's
// own list and lasts no longer than that.
const AnimatorControllerState* RuntimeAnimatorController::FindState(int32_t nameHash, int32_t layer) const {
    for (const auto& state : states)
        if ((layer < 0 || state.layer == layer) &&
            (StringToHash(state.fullPath) == nameHash || StringToHash(ShortName(state.fullPath)) == nameHash))
            return &state;
    return nullptr;
}

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(int32_t hash) const {
    for (const auto& parameter : parameters)
        if (StringToHash(parameter.name) == hash) return &parameter;
    return nullptr;
}

Animator::ParamValue& Animator::Param(int32_t hash) {
    for (auto& [key, value] : m_params)
        if (key == hash) return value;
    // A missing parameter is added with a default value, so HasValue is true for it afterwards;
    // the getters below add nothing.
    return m_params.emplace_back(hash, ParamValue{}).second;
}

bool Animator::HasValue(int32_t hash) const {
    return std::any_of(m_params.begin(), m_params.end(), [hash](const auto& entry) { return entry.first == hash; });
}

float Animator::GetFloat(int32_t hash) const {
    for (const auto& [key, value] : m_params)
        if (key == hash) return value.f;
    return 0.0f;
}

int32_t Animator::GetInteger(int32_t hash) const {
    for (const auto& [key, value] : m_params)
        if (key == hash) return value.i;
    return 0;
}

bool Animator::GetBool(int32_t hash) const {
    for (const auto& [key, value] : m_params)
        if (key == hash) return value.b;
    return false;
}

bool Animator::IsParameterControlledByCurve(int32_t hash) const {
    const auto* parameter = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(hash) : nullptr;
    return parameter && parameter->curveDriven;
}

// Layers get their state on first use, up to the present layer count. Null means the number is out
// of range.
Animator::LayerState* Animator::Layer(int32_t layer) {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    if (m_layers.size() < static_cast<size_t>(layerCount())) m_layers.resize(static_cast<size_t>(layerCount()));
    return &m_layers[static_cast<size_t>(layer)];
}

const Animator::LayerState* Animator::Layer(int32_t layer) const {
    // This one cannot grow the list, so a layer not yet used reads as null. The test against
    // layerCount() also hides entries left over from a time with more layers.
    if (layer < 0 || static_cast<size_t>(layer) >= m_layers.size() || layer >= layerCount()) return nullptr;
    return &m_layers[static_cast<size_t>(layer)];
}

AnimatorStateInfo Animator::InfoOf(int32_t hash, int32_t layer, float normalizedTime) const {
    AnimatorStateInfo info;
    // The hash is reported even when the controller does not know the state; the short name and
    // length then keep their defaults.
    info.fullPathHash = hash;
    info.normalizedTime = normalizedTime;
    if (const auto* state = runtimeAnimatorController ? runtimeAnimatorController->FindState(hash, layer) : nullptr) {
        info.shortNameHash = StringToHash(ShortName(state->fullPath));
        info.length = state->length;
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    const LayerState* state = Layer(layer);
    return state ? InfoOf(state->current, layer, state->normalizedTime) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    const LayerState* state = Layer(layer);
    // A next of 0 stands for no transition, here and in the methods below.
    return state && state->next != 0 ? InfoOf(state->next, layer, 0.0f) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int32_t layer) const {
    const LayerState* state = Layer(layer);
    if (!state || state->next == 0) return {};
    return {state->next, state->transitionTime};
}

bool Animator::IsInTransition(int32_t layer) const {
    const LayerState* state = Layer(layer);
    return state && state->next != 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int32_t layer) const {
    const LayerState* state = Layer(layer);
    if (!state || !runtimeAnimatorController) return {};
    const auto* found = runtimeAnimatorController->FindState(state->current, layer);
    return found ? found->clips : std::vector<AnimatorClipInfo>{};
}

void Animator::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    // Every request is recorded, also one that no layer takes.
    m_plays.push_back({stateHash, layer, normalizedTime});
    // A state may be named by its full path or its own name; the layer keeps
    // the full path.
    const auto* found = runtimeAnimatorController ? runtimeAnimatorController->FindState(stateHash, layer) : nullptr;
    if (found) stateHash = StringToHash(found->fullPath);
    // Without a layer the state's own is used, or layer 0 for an unknown state. Play of "Run" with
    // layer -1, where the controller has "Upper.Run" on layer 1, sets layer 1 to the hash of
    // "Upper.Run".
    const int32_t target = layer >= 0 ? layer : (found ? found->layer : 0);
    LayerState* state = Layer(target);
    if (!state) return;
    // Compared after the hash became the full path's, so a state asked for by its short name still
    // counts as the same, and before current is overwritten.
    const bool same = state->current == stateHash;
    state->current = stateHash;
    state->next = 0;
    state->transitionTime = 0.0f;
    // With the default time, the state already current goes on from where it is and a new one
    // starts at 0; a given time applies to both.
    if (normalizedTime != kDefaultTime) state->normalizedTime = normalizedTime;
    else if (!same) state->normalizedTime = 0.0f;
}

// The current state plays on meanwhile: Update does not end a transition, FinishTransition or Play
// does. A state the controller does not know is kept under the hash of the name given.
void Animator::BeginTransition(int32_t layer, std::string_view toState) {
    if (LayerState* state = Layer(layer)) {
        const int32_t hash = StringToHash(toState);
        const auto* found = runtimeAnimatorController ? runtimeAnimatorController->FindState(hash, layer) : nullptr;
        state->next = found ? StringToHash(found->fullPath) : hash;
        state->transitionTime = 0.0f;
    }
}

void Animator::FinishTransition(int32_t layer) {
    LayerState* state = Layer(layer);
    // Without this test, finishing when no transition runs would set the current state to 0.
    if (!state || state->next == 0) return;
    state->current = state->next;
    state->next = 0;
    state->normalizedTime = 0.0f;
}

namespace {

// The events of [from, to) of a clip, or up to its end inclusive.
void Passed(const std::vector<AnimationEvent>& events, float from, float to, bool toTheEnd,
            std::vector<const AnimationEvent*>& due) {
    // The open end gives an event on the border of two steps to the later one only: at 0.5 it
    // belongs to [0.5, 1), not to [0, 0.5).
    for (const AnimationEvent& event : events)
        if (event.time >= from && (event.time < to || (toTheEnd && event.time <= to))) due.push_back(&event);
}

// The events a state's clip passes from `from` seconds of play to `from` +
// `played` (play time counts on past the clip's end).
void PassedInClip(const AnimatorControllerState& state, float from, float played,
                  std::vector<const AnimationEvent*>& due) {
    // The length must be above 0, which Update checks; otherwise the loop below would not end.
    const float length = state.length;
    if (state.loop) {
        // Each turn passed plays its events once; a turn that begins just
        // where the step ends is the next step's.
        float start = std::fmod(from, length);
        float end = start + played;
        // With length 2, from 3.5 and played 3, start is 1.5 and end 4.5: the stretches are [1.5,
        // 2), [0, 2) and [0, 0.5).
        while (end > length) {
            Passed(state.events, start, length, false, due);
            end -= length;
            start = 0.0f;
        }
        Passed(state.events, start, end, false, due);
    } else if (from < length) {
        const float to = from + played;
        // The step that reaches the end includes an event at the very end; the next step starts at
        // or past length and finds nothing due.
        Passed(state.events, from, std::min(to, length), to >= length, due);
    }
}

}  // namespace

void Animator::Update(float dt) {
    if (!enabled || !runtimeAnimatorController) return;
    // A receiver may replace the controller or play another state: the
    // controller and the events found stay as they are until all are told.
    const std::shared_ptr<RuntimeAnimatorController> controller = runtimeAnimatorController;
    const float played = dt * speed;
    std::vector<const AnimationEvent*> due;
    for (int32_t layer = 0; layer < layerCount(); ++layer) {
        LayerState* state = Layer(layer);
        const auto* found = controller->FindState(state->current, layer);
        // An unknown state or one without length stands still; this also guards the division
        // below.
        if (!found || found->length <= 0.0f) continue;
        // Read before the time moves on: 0.75 of a 2 second state is 1.5 seconds.
        const float from = state->normalizedTime * found->length;
        // Not wrapped, so for a looping state the whole part counts the turns.
        state->normalizedTime += played / found->length;
        // Played backwards, the time still moves but no events are due.
        if (played > 0.0f && !found->events.empty()) PassedInClip(*found, from, played, due);
    }
    // Without an object the layers have still advanced; only the telling is left out.
    if (due.empty() || !hasGameObject()) return;
    // Gathered before the first call, since a receiver may change the object's components.
    std::vector<AnimationEventReceiver*> receivers;
    gameObject().ForEachComponent<AnimationEventReceiver>(
        [&receivers](AnimationEventReceiver& receiver) { receivers.push_back(&receiver); });
    // Events go out layer by layer, each to all receivers before the next. A state a receiver
    // plays here starts moving with the next Update.
    for (const AnimationEvent* event : due)
        for (AnimationEventReceiver* receiver : receivers) receiver->OnAnimationEvent(*event);
}

void AnimatorLoop::Tick(float dt) {
    // An event may add or remove objects; each root is held while its
    // animators play, and each animator's object until its turn.
    const HeldRoots held;
    struct Playing {
        Animator* animator;
        std::shared_ptr<GameObject> object;
    };
    std::vector<Playing> playing;
    for (const auto& root : held.roots()) {
        if (!root || root->FrameWalkedBelow(Animator::kFrameWalk) == 0 || !root->activeInHierarchy()) continue;
        auto note = [&playing](Animator& animator, bool shown) {
            if (shown && animator.enabled && animator.runtimeAnimatorController)
                playing.push_back({&animator, animator.gameObject().shared_from_this()});
        };
        VisitComponentsBelow<Animator>(*root, false, true, note);
    }
    // Only animators noted above get a turn, so one added by an event waits for the next Tick.
    for (const Playing& next : playing) {
        // An earlier animator's event may have hidden this one's object or
        // taken the animator away.
        bool held = false;
        // The noted pointer is just compared, not followed, until the object is seen to carry that
        // animator still.
        next.object->ForEachComponent<Animator>([&](Animator& animator) { held = held || &animator == next.animator; });
        if (!held || !next.object->activeInHierarchy()) continue;
        // Update tests enabled and the controller afresh, as an event may have changed them since
        // the animator was noted.
        next.animator->Update(dt);
    }
}

template class CloneableComponent<Animator>;

}  // namespace tolvane::platform
