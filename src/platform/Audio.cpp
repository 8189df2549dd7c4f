/*
 * Works out sound and mixer state from the unscaled clock whenever it is asked, with no update
 * step. Play stamps a start time that isPlaying measures against. TransitionTo stores a start and
 * end level per group name, under one start time and duration for the whole mixer, and GroupLevel
 * interpolates between them. outputVolume joins the two sides by looking up its group's level by
 * name.
 */
#include "platform/Audio.h"

#include "platform/Time.h"

namespace tolvane::platform {

void AudioMixerSnapshot::TransitionTo(float timeToReach) const {
    auto mixer = audioMixer.lock();
    if (!mixer) return;
    mixer->transitions.push_back({name, timeToReach});
    // Every group starts from where it is now, also one a move had not
    // brought to its end yet.
    std::map<std::string, AudioMixer::LevelMove, std::less<>> levels;
    for (const auto& group : mixer->groups) {
        // When groups share a name, the first one sets the entry.
        if (!group || levels.contains(group->name)) continue;
        const auto target = groupLevels.find(group->name);
        levels[group->name] = {mixer->GroupLevel(group->name), target != groupLevels.end() ? target->second : 1.0f};
    }
    // Swapped in only after the loop, because GroupLevel still reads the old levels, start and
    // duration there.
    mixer->m_levels = std::move(levels);
    mixer->m_fMoveStart = Time::GetInstance().unscaledTime;
    mixer->m_fMoveTime = timeToReach;
}

float AudioMixer::GroupLevel(std::string_view group) const {
    const auto it = m_levels.find(group);
    if (it == m_levels.end()) return 1.0f;
    const float elapsed = Time::GetInstance().unscaledTime - m_fMoveStart;
    // A zero or negative duration lands on the target at once and keeps the division below from
    // dividing by zero.
    if (m_fMoveTime <= 0.0f || elapsed >= m_fMoveTime) return it->second.to;
    const float t = elapsed > 0.0f ? elapsed / m_fMoveTime : 0.0f;
    // Going from 1 to 0.2 over 2 seconds, 0.5 seconds in gives t = 0.25 and a level of 0.8.
    return it->second.from + (it->second.to - it->second.from) * t;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups)
        if (group && group->path.find(subPath) != std::string::npos) found.push_back(group);
    return found;
}

// Parameters are kept apart from the group levels, so setting one leaves GroupLevel unchanged.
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
    // The member copy also brings the template's running state, which must not carry over.
    copy->m_started = false;
    if (playOnAwake) copy->Play();
    return copy;
}

void AudioSource::Play() {
    m_started = true;
    m_startTime = Time::GetInstance().unscaledTime;
}

void AudioSource::Stop() { m_started = false; }

float AudioSource::outputVolume() const {
    if (mute) return 0.0f;
    float level = 1.0f;
    if (outputAudioMixerGroup)
        if (const auto mixer = outputAudioMixerGroup->audioMixer.lock())
            level = mixer->GroupLevel(outputAudioMixerGroup->name);
    return volume * level;
}

bool AudioSource::isPlaying() const {
    if (!m_started) return false;
    if (loop) return true;
    // Without a clip the length is 0, so a source that does not loop never counts as playing.
    const float length = clip ? clip->length : 0.0f;
    return Time::GetInstance().unscaledTime - m_startTime < length;
}

}  // namespace tolvane::platform
