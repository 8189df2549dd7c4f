/*
 * Controls the audio source on a sound entity's object. Settings are stored in members first, so
 * calls made before the object exists are not lost: LoadGameObjectByRes applies them after the
 * base class has loaded it. Mute and volume are combined with those of the sound group.
 */
#include "scene/SoundEntity.h"

#include "platform/Audio.h"
#include "scene/AudioMixerManager.h"
#include "scene/SoundManager.h"

namespace tolvane {

// Looked up afresh at each use; null before loading or without the component, so callers must test
// it.
platform::AudioSource* SoundEntity::Source() const {
    return m_Object ? m_Object->GetComponent<platform::AudioSource>() : nullptr;
}

platform::Vector3 SoundEntity::GetBindPos(const std::string& boneName) const {
    (void)boneName;
    // The bone name has no effect. Before loading, the base info's position is used, and the
    // origin if there is none.
    if (m_Object) return m_Object->transform().position;
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vPos : platform::Vector3{0.0f, 0.0f, 0.0f};
}

void SoundEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    if (m_Object) SetLayer(eLayer_Sound);
    SetMute(m_bMute);
    SetVolumn(m_fValue);
    SetLoop(m_bLoop);
    SetAudioMixGroup();
}

void SoundEntity::SetMute(bool bMute) {
    m_bMute = bMute;
    // Just the entity's own wish is stored, so a changed group mute reaches the source at the next
    // call.
    if (auto* source = Source()) source->mute = m_bMute || SoundManager::GetInstance().GetGroupMute(eSG);
}

void SoundEntity::SetVolumn(float fValue) {
    m_fValue = fValue;
    // An own volume of 0.5 in a group at 0.4 plays at 0.2.
    if (auto* source = Source()) source->volume = m_fValue * SoundManager::GetInstance().GetGroupVolumn(eSG);
}

void SoundEntity::SetLoop(bool bLoop) {
    m_bLoop = bLoop;
    if (auto* source = Source()) source->loop = bLoop;
}

void SoundEntity::SetAudioMixGroup() {
    AudioMixerManager* mixers = AudioMixerManager::GetInstance();
    auto* source = Source();
    if (!mixers || !source) return;
    std::shared_ptr<platform::AudioMixer> mixer;
    const char* subPath = nullptr;
    switch (eSG) {
        case eSG_Effect:
            mixer = mixers->EffectMixer;
            subPath = "Effect";
            break;
        case eSG_Speak:
        case eSG_UI:
            mixer = mixers->UIMixer;
            subPath = "UI";
            break;
        case eSG_Env:
            mixer = mixers->EnvMixer;
            subPath = "Env";
            break;
        case eSG_BG:
            mixer = mixers->BgMixer;
            subPath = "Bg";
            break;
        default: return;
    }
    if (!mixer) return;
    const auto groups = mixer->FindMatchingGroups(subPath);
    // A slot that is negative or past the end leaves the source's output group as it was.
    if (m_iAudioMixSlot >= 0 && static_cast<size_t>(m_iAudioMixSlot) < groups.size())
        source->outputAudioMixerGroup = groups[static_cast<size_t>(m_iAudioMixSlot)];
}

bool SoundEntity::IsPlaying() const {
    const auto* source = Source();
    // Without a source the answer is true, so a sound still loading is not taken for a finished
    // one.
    return !source || source->isPlaying();
}

bool SoundEntity::Play(bool bLoop) {
    auto* source = Source();
    if (!source) return false;
    source->Play();
    // Set on the source alone; m_bLoop keeps its value and is what a later load applies.
    source->loop = bLoop;
    return true;
}

bool SoundEntity::Stop() {
    auto* source = Source();
    if (!source) return false;
    source->Stop();
    return true;
}

float SoundEntity::GetSoundLength() const {
    const auto* source = Source();
    return source && source->clip ? source->clip->length : 0.0f;
}

}  // namespace tolvane
