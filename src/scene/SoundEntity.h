#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "scene/DynamicEntity.h"

namespace tolvane {

namespace platform {
class AudioSource;
}  // namespace platform

// The groups sounds belong to; each has its own play limit, switch and mixer.
enum SoundGroup : int32_t {
    eSG_Effect = 0,
    eSG_Speak = 1,
    eSG_Env = 2,
    eSG_UI = 3,
    eSG_BG = 4,
    eSG_Max = 5,
};

// One playing sound: the object of a sound resource with its audio source.
// Its own volume, mute and loop are kept until the object has loaded, then
// combined with its group's settings; its output goes to a group of the
// mixer of its sound group. Made and deleted only by the sound manager.
class SoundEntity : public DynamicEntity {
public:
    static constexpr int32_t eLayer_Sound = 22;

    using DynamicEntity::DynamicEntity;

    platform::Vector3 GetBindPos(const std::string& boneName) const override;
    void LoadGameObjectByRes(const std::shared_ptr<Resource>& res) override;

    void SetMute(bool bMute);
    void SetVolumn(float fValue);
    void SetLoop(bool bLoop);
    void SetAudioMixGroup();
    void SetAudioMixerGroupSlot(int32_t slot) { m_iAudioMixSlot = slot; }
    float GetVolumn() const { return m_fValue; }
    bool GetMute() const { return m_bMute; }
    bool GetLoop() const { return m_bLoop; }
    bool IsLoop() const { return m_bLoop; }
    // True until the object and its audio source exist; the named-clip
    // question stays the dynamic entity's.
    using DynamicEntity::IsPlaying;
    bool IsPlaying() const;
    bool Play(bool bLoop);
    bool Stop();
    float GetSoundLength() const;

    int32_t m_iAudioMixSlot = 0;
    float m_fValue = 1.0f;
    bool m_bLoop = false;
    bool m_bMute = false;
    SoundGroup eSG = eSG_BG;

private:
    platform::AudioSource* Source() const;
};

}  // namespace tolvane
