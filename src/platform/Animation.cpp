#include "platform/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tolvane::platform {

void Animation::AddClip(std::string_view clipName, float clipLength) {
    if (GetState(clipName)) return;
    AnimationState& state = m_states.emplace_back();
    state.name = std::string(clipName);
    state.length = clipLength;
}

AnimationState* Animation::GetState(std::string_view stateName) {
    for (auto& state : m_states)
        if (state.name == stateName) return &state;
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view stateName) const {
    for (const auto& state : m_states)
        if (state.name == stateName) return &state;
    return nullptr;
}

bool Animation::CrossFade(std::string_view stateName, float fadeLength, PlayMode mode) {
    AnimationState* target = GetState(stateName);
    if (!target) return false;
    // Only the latest few cross-fades are kept: a model lives as long as its
    // creature, and a creature cross-fades at every action.
    constexpr std::size_t kKeptCrossFades = 8;
    if (m_crossFades.size() == kKeptCrossFades) m_crossFades.erase(m_crossFades.begin());
    m_crossFades.push_back({std::string(stateName), fadeLength, mode});
    for (auto& state : m_states) {
        if (&state == target) continue;
        if (mode == PlayMode::StopAll || state.layer == target->layer) {
            state.enabled = false;
            state.weight = 0.0f;
        }
    }
    target->enabled = true;
    target->weight = 1.0f;
    return true;
}

void Animation::Stop() {
    for (auto& state : m_states) {
        state.enabled = false;
        state.weight = 0.0f;
        state.time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view stateName) const {
    const AnimationState* state = GetState(stateName);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Update(float dt) {
    if (!enabled) return;
    for (auto& state : m_states) {
        if (!state.enabled) continue;
        state.time += dt * state.speed;
        const bool once = state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Default;
        if (once && state.time >= state.length) {
            state.time = 0.0f;
            state.enabled = false;
            state.weight = 0.0f;
        }
    }
}

}  // namespace tolvane::platform
