#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace tolvane {

enum eMainState : int32_t {
    eState_Normal = 0,
    eState_Mute = 1,
    eState_OnlyMusic = 2,
    eState_OnlySound = 3,
    eState_Decrease = 4,
    eStateMax = 5,
};

// The music and sound states share the main states' names for their first
// values; they are numbered on their own lists.
enum class eMusicState : int32_t { eState_Normal = 0, eState_OnlyEnv = 1, Snapshot_Music_Mix = 2, eStateMax = 3 };
enum class eSoundState : int32_t { eState_Normal = 0, eStateMax = 1 };

// A snapshot and the seconds of the move to it.
struct SnapInfo {
    std::shared_ptr<platform::AudioMixerSnapshot> snapshots;
    float transitionTimes = 0.0f;
};

// The component that holds the four mixers sounds are routed to and moves
// the audio mixer between snapshots by state: the main state follows the
// player's sound switches, the music and sound states are for scenes and
// events. The one that started last is the instance the sounds use.
class AudioMixerManager : public platform::Behaviour {
public:
    AudioMixerManager();
    ~AudioMixerManager() override;

    // The component starts: it becomes the instance.
    void Start() override { m_instance = this; }
    // Null while none has started.
    static AudioMixerManager* GetInstance() { return m_instance; }
    static void Reset() { m_instance = nullptr; }

    void TransMainSnap(eMainState state);
    void RestoreMainSnap();
    void TranMusicSnap(eMusicState state);
    void RestoreMusicSnap();
    void TranSoundSnap(eSoundState state);
    void RestoreSoundSnap();

    std::vector<SnapInfo> MainMixerSnaps;
    std::vector<SnapInfo> MusicMixerSnaps;
    std::vector<SnapInfo> SoundMixerSnaps;
    std::shared_ptr<platform::AudioMixer> BgMixer;
    std::shared_ptr<platform::AudioMixer> UIMixer;
    std::shared_ptr<platform::AudioMixer> EnvMixer;
    std::shared_ptr<platform::AudioMixer> EffectMixer;
    eMainState m_CurMainState = eState_Normal;
    eMainState m_RestoreMainState = eState_Normal;
    eMusicState m_CurMusicState = eMusicState::eState_Normal;
    eMusicState m_RestoreMusicState = eMusicState::eState_Normal;
    eSoundState m_CurSoundState = eSoundState::eState_Normal;
    eSoundState m_RestoreSoundState = eSoundState::eState_Normal;

private:
    static AudioMixerManager* m_instance;
};

// Keeps an audio source in step with the game's time scale: its pitch
// follows the scale and the mixer's pitch shifter on its group gets the
// reciprocal, so the sound plays faster without sounding higher.
class TimeStretchWithMixer : public platform::Behaviour {
public:
    platform::AudioSource* audioSource = nullptr;
    std::shared_ptr<platform::AudioMixer> mixer;
    std::string strPitchName = "PitchShifterPitch";
    float playbackSpeed = 1.0f;

    void Start() override;
    // The frame step.
    void Update() override;
};

}  // namespace tolvane
