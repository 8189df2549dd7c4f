#pragma once

#include <cstdint>
#include <limits>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "scene/EntityDefines.h"
#include "scene/SoundEntity.h"

namespace tolvane {

// The settings of one sound group.
struct SoundGroupConfig {
    float fVolumn = 1.0f;  // a sound's output volume is its own times this
    bool bMute = false;    // a sound's output is muted by its own flag or this
};

// The one place where sounds start and stop. Every sound is a sound entity
// of the registry in one of five groups. It keeps how many sounds of a group
// and how many copies of one sound may play at once (by evicting the oldest
// entry), the player's three sound switches with the stored "Sound"
// preference, the mixer's main state, and after every frame it deletes the
// sounds that have finished.
//
// The sets below hold entity handles; the registry owns the entities. A
// set enumerates in insertion order except that an entry added after a
// removal takes the most recently vacated place: which sound is evicted
// depends on that order.
class SoundManager : public Singleton, public StaticInstance<SoundManager> {
public:
    static constexpr uint32_t kNoSound = kInvalidEntityHandle;
    static constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

    SoundManager() : Singleton(true) {}

    // The five group settings, then the stored switch (a stored "Sound"
    // other than exactly "True" closes all three switches).
    void InitModule();
    void UnInitModule();

    // The new sound's handle; kNoSound when its group is closed or no entity
    // was made. notify is told when the sound's object has loaded.
    uint32_t PlaySound(uint32_t uResID, SoundGroup eSG, EntityInitNotify notify, float fValue, bool bLoop);
    void StopSound(uint32_t uEntityID, bool bCache, bool bTransition);
    void StopSound(SoundGroup eSG);
    bool IsPlaying(uint32_t uID) const;
    // The sound exists and has not finished: its object is still loading or
    // it is playing (what the map music waits on).
    bool IsLoadingOrPlaying(uint32_t uID) const;

    void SetGroupVolumn(SoundGroup eSG, float fValue);
    float GetGroupVolumn(SoundGroup eSG) const;
    void SetGroupMute(SoundGroup eSG, bool bMute);
    bool GetGroupMute(SoundGroup eSG) const;
    int32_t GroupCondition(SoundGroup eSG) const;

    // The all-sound switch, stored as the "Sound" preference.
    void SetSoundSwitch(bool bClose);
    bool IsCloseMusic() const { return m_bCloseMusic; }
    void IsCloseMusic(bool value);
    bool IsCloseBgMusic() const { return m_bCloseBgMusic; }
    void IsCloseBgMusic(bool value);
    bool IsCloseSoundEffect() const { return m_bCloseSoundEffect; }
    void IsCloseSoundEffect(bool value);
    // Applies the stored switch once the tables and start-up resources are
    // in and no necessary resource is missing.
    void UpdateSystemData(bool& bInitAllResOk, bool& bCloseMusic, int32_t nNecessaryCnt);

    // Deletes the sounds that are neither looped nor playing.
    void SingletonAfterUpdate(float fTime, float fDTime) override;

    int32_t nEffectMaxPlayCountAtSameTime = 3;
    int32_t nBgMaxPlayCount = 1;
    int32_t nSpeakMaxPlayCount = 1;
    int32_t nUIMaxPlayCount = 2;
    int32_t nEnvMaxPlayCount = 3;
    using SoundSet = DictionaryView<uint32_t, uint32_t>;
    SoundSet ents;
    bool m_bCloseMusic = false;
    bool m_bCloseBgMusic = false;
    bool m_bCloseSoundEffect = false;
    DictionaryView<int32_t, SoundGroupConfig> m_SoundConfigs;
    DictionaryView<uint32_t, SoundSet> m_mapResSound;
    DictionaryView<int32_t, SoundSet> m_GroupSound;
    // When not -1, the resource every PlaySound plays instead (a skin's own
    // music).
    static int32_t m_iSkinBgMusicID;
    static void ResetSkinMusic() { m_iSkinBgMusicID = -1; }

private:
    void Evict(SoundSet& set);
    void TransMainSnap() const;
    static SoundEntity* Sound(uint32_t handle);
};

extern template class StaticInstance<SoundManager>;

}  // namespace tolvane
