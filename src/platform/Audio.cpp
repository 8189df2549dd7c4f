#include "platform/Audio.h"

#include "platform/Time.h"

namespace tolvane::platform {

void AudioMixerSnapshot::TransitionTo(float timeToReach) const {
    if (auto mixer = audioMixer.lock()) mixer->transitions.push_back({name, timeToReach});
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups)
        if (group && group->path.find(subPath) != std::string::npos) found.push_back(group);
    return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    m_params.insert_or_assign(std::string(parameter), value);
    return true;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto it = m_params.find(parameter);
    return it != m_params.end() ? it->second : std::numeric_limits<float>::quiet_NaN();
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>(*this);
    copy->m_started = false;
    if (playOnAwake) copy->Play();
    return copy;
}

void AudioSource::Play() {
    m_started = true;
    m_startTime = Time::GetInstance().unscaledTime;
}

void AudioSource::Stop() { m_started = false; }

bool AudioSource::isPlaying() const {
    if (!m_started) return false;
    if (loop) return true;
    const float length = clip ? clip->length : 0.0f;
    return Time::GetInstance().unscaledTime - m_startTime < length;
}

}  // namespace tolvane::platform
