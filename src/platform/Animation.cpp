/*
 * Plays named clip states by keeping two things in step: the states themselves in m_states, and a
 * short playing list of their places there. CrossFade sets the states' switches and rebuilds the
 * list; Update walks only that list, advances time and drops what has ended. The name index and a
 * playing list of several live in the seldom block, a single playing place in the component
 * itself. Code that empties or reorders m_states must also reset the list and the index, since
 * both hold places, not pointers.
 */
#include "platform/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::platform {

// A bundle may make an animated object of every eighteen bytes it is given,
// and a reader holds at most twelve times its input: the object, its
// holders' count, its parent's slot for it and the animation stay within
// that.
static_assert(sizeof(Animation) <= 56);

void Animation::AddClip(std::string_view clipName, float clipLength) {
    const auto nameOf = [this](uint32_t i) { return std::string_view(m_states[i].name); };
    TextIndex& index = m_seldom.Get().stateIndex;
    // A second clip of the same name is ignored, and the first one's length stays.
    if (index.Find(clipName, nameOf) >= 0) return;
    AnimationState state;
    state.name = clipName;
    state.length = clipLength;
    m_states.push_back(std::move(state));
    // The index reads names back through nameOf, so the state must already stand in m_states here.
    index.Add(nameOf);
    // Growing the list brings in a state whose events were not looked up; clearing the mark makes
    // FindEvents fill every state again.
    m_marks.bFilled = false;
}

void Animation::ReserveClips(std::size_t more) {
    if (more == 0) return;
    m_states.reserve(m_states.size() + more);
    m_seldom.Get().stateIndex.Reserve(m_states.size() + more,
                                      [this](uint32_t i) { return std::string_view(m_states[i].name); });
}

void Animation::RemoveClips() {
    m_states.Shrink(0);
    if (Seldom* seldom = m_seldom.Find()) seldom->stateIndex.Clear();
    // The places kept would point past the end of the emptied list.
    KeepPlaying(0);
    m_marks.bFilled = false;
}

AnimationState* Animation::GetState(std::string_view stateName) {
    return const_cast<AnimationState*>(std::as_const(*this).GetState(stateName));
}

const AnimationState* Animation::GetState(std::string_view stateName) const {
    const int32_t found =
        m_seldom.Read().stateIndex.Find(stateName, [this](uint32_t i) { return std::string_view(m_states[i].name); });
    return found >= 0 ? &m_states[static_cast<std::size_t>(found)] : nullptr;
}

const std::shared_ptr<AnimationClip>& Animation::clip() const { return m_seldom.Read().clip; }

const std::vector<Animation::CrossFadeCall>& Animation::crossFades() const { return m_seldom.Read().crossFades; }

// The switch is immediate: the target gets full weight and the stopped states none, while
// fadeLength is only recorded. With states 0 and 1 playing on layers 0 and 1, fading to state 2 on
// layer 0 leaves 1 and 2 playing, or just 2 with StopAll.
bool Animation::CrossFade(std::string_view stateName, float fadeLength, PlayMode mode) {
    AnimationState* target = GetState(stateName);
    if (!target) return false;
    // Only the latest few cross-fades are kept: a model lives as long as its
    // creature, and a creature cross-fades at every action.
    constexpr std::size_t kKeptCrossFades = 8;
    std::vector<CrossFadeCall>& crossFades = m_seldom.Get().crossFades;
    if (crossFades.size() == kKeptCrossFades) crossFades.erase(crossFades.begin());
    // Their room is taken at once, not grown through four sizes by the
    // first actions of every model of a crowd.
    if (crossFades.capacity() < kKeptCrossFades) crossFades.reserve(kKeptCrossFades);
    crossFades.push_back({std::string(stateName), fadeLength, mode});
    target->enabled = true;
    target->weight = 1.0f;
    // The list is rebuilt from nothing, as a state listed twice would advance twice a frame.
    KeepPlaying(0);
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& state = m_states[i];
        if (&state != target && (mode == PlayMode::StopAll || state.layer == target->layer)) {
            state.enabled = false;
            state.weight = 0.0f;
        }
        if (state.enabled) AddPlaying(static_cast<uint32_t>(i));
    }
    return true;
}

void Animation::Stop() {
    // Goes over all states, not just the playing ones, because a state stopped by a cross-fade
    // still keeps its time.
    for (auto& state : m_states) {
        state.enabled = false;
        state.weight = 0.0f;
        state.time = 0.0f;
    }
    KeepPlaying(0);
}

bool Animation::IsPlaying(std::string_view stateName) const {
    const AnimationState* state = GetState(stateName);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    const std::span<const uint32_t> playing = Playing();
    // The switch is public, so a listed state may have been turned off since the last Update.
    return std::any_of(playing.begin(), playing.end(), [this](uint32_t i) { return m_states[i].enabled; });
}

void Animation::Update(float dt) {
    if (!enabled) return;
    // A state that stops leaves the playing list, which keeps its order.
    std::size_t nKept = 0;
    const std::span<uint32_t> playing = Playing();
    for (const uint32_t i : playing) {
        AnimationState& state = m_states[i];
        if (!state.enabled) continue;
        // Only Once and Default are cut off at the end; for the other modes time counts on past
        // length without wrapping.
        state.time += dt * state.speed;
        const bool once = state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Default;
        if (once && state.time >= state.length) {
            state.time = 0.0f;
            state.enabled = false;
            state.weight = 0.0f;
            continue;
        }
        // Compacts in place: nKept never overtakes the reading place. If 5 ends in the list 3, 5,
        // 7, then 7 moves to the second slot and KeepPlaying(2) leaves 3, 7.
        playing[nKept++] = i;
    }
    KeepPlaying(nKept);
}

std::span<const uint32_t> Animation::Playing() const {
    if (m_nPlaying < kSeveralPlaying) return {&m_uFirstPlaying, m_nPlaying};
    // The block exists here, since AddPlaying made it before setting kSeveralPlaying.
    const std::vector<uint32_t>& playing = m_seldom.Find()->playing;
    return {playing.data(), playing.size()};
}

std::span<uint32_t> Animation::Playing() {
    const std::span<const uint32_t> playing = std::as_const(*this).Playing();
    return {const_cast<uint32_t*>(playing.data()), playing.size()};
}

void Animation::AddPlaying(uint32_t uPlace) {
    if (m_nPlaying == 0) {
        m_uFirstPlaying = uPlace;
        m_nPlaying = 1;
        return;
    }
    std::vector<uint32_t>& playing = m_seldom.Get().playing;
    // The second place moves the list into the block: 4 held alone, then 6 added, gives 4, 6
    // there. From then on m_uFirstPlaying is not read.
    if (m_nPlaying == 1) playing.assign(1, m_uFirstPlaying);
    playing.push_back(uPlace);
    m_nPlaying = kSeveralPlaying;
}

void Animation::KeepPlaying(std::size_t count) {
    if (count >= Playing().size()) return;
    if (m_nPlaying == kSeveralPlaying) {
        std::vector<uint32_t>& playing = m_seldom.Find()->playing;
        // Taken before the resize empties the list; a single place left goes back into the
        // component.
        if (count == 1) m_uFirstPlaying = playing.front();
        playing.resize(count <= 1 ? 0 : count);
    }
    m_nPlaying = count <= 1 ? static_cast<uint8_t>(count) : kSeveralPlaying;
}

// The header declares this instantiation extern, so the other units link against the one made
// here.
template class CloneableComponent<Animation>;

}  // namespace tolvane::platform
