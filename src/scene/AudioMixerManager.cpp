/*
 * Switches mixer snapshots by state and keeps an audio source's pitch in step with the time scale.
 * The public Trans and Restore methods just pick a list with its current and previous state;
 * Transit and Return do the work, so main, music and sound follow the same rules without affecting
 * each other's state. A state's number is its index in its list, so the order of the snapshots
 * must match the enum.
 */
#include "scene/AudioMixerManager.h"

#include <limits>

#include "platform/ProcessState.h"
#include "platform/Time.h"

namespace tolvane {

AudioMixerManager* AudioMixerManager::m_instance = nullptr;

namespace {

const bool kResetAudioMixerManager = platform::RegisterProcessReset(&AudioMixerManager::Reset);

// One list's move to state s: nothing for the current state or a state
// without a snapshot.
template <class State>
void Transit(const std::vector<SnapInfo>& snaps, State& current, State& previous, State s) {
    // Without this return, asking twice for one state would overwrite the previous state with the
    // current one, and a later restore would lead nowhere.
    if (s == current) return;
    const auto index = static_cast<size_t>(s);
    // A refused state leaves current and previous as they were, so a restore still works.
    if (static_cast<int32_t>(s) < 0 || index >= snaps.size() || !snaps[index].snapshots) return;
    snaps[index].snapshots->TransitionTo(snaps[index].transitionTimes);
    previous = current;
    current = s;
}

// Back to the previous state; the previous state itself stays.
template <class State>
void Return(const std::vector<SnapInfo>& snaps, State& current, State previous) {
    const auto index = static_cast<size_t>(previous);
    if (index >= snaps.size() || !snaps[index].snapshots) return;
    snaps[index].snapshots->TransitionTo(snaps[index].transitionTimes);
    // One step of history: after Normal, Mute, OnlyMusic, a return leads to Mute, and a second
    // return plays Mute's snapshot again.
    current = previous;
}

}  // namespace

AudioMixerManager::AudioMixerManager()
    : MainMixerSnaps(static_cast<size_t>(eStateMax)),
      MusicMixerSnaps(static_cast<size_t>(eMusicState::eStateMax)),
      SoundMixerSnaps(static_cast<size_t>(eSoundState::eStateMax)) {}

AudioMixerManager::~AudioMixerManager() {
    // An older component destroyed late must not clear the pointer to a newer instance.
    if (m_instance == this) m_instance = nullptr;
}

void AudioMixerManager::TransMainSnap(eMainState state) {
    Transit(MainMixerSnaps, m_CurMainState, m_RestoreMainState, state);
}
void AudioMixerManager::RestoreMainSnap() { Return(MainMixerSnaps, m_CurMainState, m_RestoreMainState); }
void AudioMixerManager::TranMusicSnap(eMusicState state) {
    Transit(MusicMixerSnaps, m_CurMusicState, m_RestoreMusicState, state);
}
void AudioMixerManager::RestoreMusicSnap() { Return(MusicMixerSnaps, m_CurMusicState, m_RestoreMusicState); }
void AudioMixerManager::TranSoundSnap(eSoundState state) {
    Transit(SoundMixerSnaps, m_CurSoundState, m_RestoreSoundState, state);
}
void AudioMixerManager::RestoreSoundSnap() { Return(SoundMixerSnaps, m_CurSoundState, m_RestoreSoundState); }

void TimeStretchWithMixer::Start() {
    if (!audioSource && hasGameObject()) audioSource = gameObject().GetComponent<platform::AudioSource>();
}

void TimeStretchWithMixer::Update() {
    if (!audioSource || !audioSource->outputAudioMixerGroup) return;
    auto owner = audioSource->outputAudioMixerGroup->audioMixer.lock();
    if (!owner) return;
    mixer = owner;
    playbackSpeed = platform::Time::GetInstance().timeScale;
    audioSource->pitch = playbackSpeed;
    // The group's name doubles as the mixer parameter's name, so the two must match. At time scale
    // 2 the pitch is 2 and the parameter gets 0.5.
    strPitchName = audioSource->outputAudioMixerGroup->name;
    // A stopped clock would need an infinite shift: the largest finite one
    // is given instead.
    const float shift = playbackSpeed > 0.0f ? 1.0f / playbackSpeed : std::numeric_limits<float>::max();
    mixer->SetFloat(strPitchName, shift);
}

}  // namespace tolvane
