#include "platform/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tolvane::platform {

void Animation::AddClip(std::string_view clipName, float clipLength) {
    const auto [at, added] =
        m_seldom.Get().stateIndex.try_emplace(std::string(clipName), static_cast<uint32_t>(m_states.size()));
    if (!added) return;
    AnimationState state;
    state.name = at->first;
    state.length = clipLength;
    m_states.push_back(std::move(state));
    m_marks.bFilled = false;
}

void Animation::RemoveClips() {
    m_states.Shrink(0);
    if (Seldom* seldom = m_seldom.Find()) seldom->stateIndex.clear();
    m_playing.Shrink(0);
    m_marks.bFilled = false;
}

AnimationState* Animation::GetState(std::string_view stateName) {
    return const_cast<AnimationState*>(std::as_const(*this).GetState(stateName));
}

const AnimationState* Animation::GetState(std::string_view stateName) const {
    const auto& index = m_seldom.Read().stateIndex;
    const auto found = index.find(stateName);
    return found != index.end() ? &m_states[found->second] : nullptr;
}

const std::shared_ptr<AnimationClip>& Animation::clip() const { return m_seldom.Read().clip; }

const std::vector<Animation::CrossFadeCall>& Animation::crossFades() const { return m_seldom.Read().crossFades; }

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
    m_playing.Shrink(0);
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& state = m_states[i];
        if (&state != target && (mode == PlayMode::StopAll || state.layer == target->layer)) {
            state.enabled = false;
            state.weight = 0.0f;
        }
        if (state.enabled) m_playing.push_back(static_cast<uint32_t>(i));
    }
    return true;
}

void Animation::Stop() {
    for (auto& state : m_states) {
        state.enabled = false;
        state.weight = 0.0f;
        state.time = 0.0f;
    }
    m_playing.Shrink(0);
}

bool Animation::IsPlaying(std::string_view stateName) const {
    const AnimationState* state = GetState(stateName);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(m_playing.begin(), m_playing.end(), [this](uint32_t i) { return m_states[i].enabled; });
}

void Animation::Update(float dt) {
    if (!enabled) return;
    // A state that stops leaves the playing list, which keeps its order.
    std::size_t nKept = 0;
    for (const uint32_t i : m_playing) {
        AnimationState& state = m_states[i];
        if (!state.enabled) continue;
        state.time += dt * state.speed;
        const bool once = state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Default;
        if (once && state.time >= state.length) {
            state.time = 0.0f;
            state.enabled = false;
            state.weight = 0.0f;
            continue;
        }
        m_playing[nKept++] = i;
    }
    m_playing.Shrink(nKept);
}

}  // namespace tolvane::platform
