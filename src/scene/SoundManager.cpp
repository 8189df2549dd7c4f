/*
 * Starts, limits and stops sounds, which are registry entities tracked here by handle in two
 * indexes: a set per group and a set per resource. PlaySound checks the switches, evicts a sound
 * when a limit is reached, creates the entity and files its handle in both indexes. StopSound and
 * Evict take the handle out of both before they delete the entity, and finished sounds are
 * collected after each update and stopped the same way. InitModule comes first: without its group
 * settings PlaySound skips the mute check and group volumes read as 0.
 */
#include "scene/SoundManager.h"

#include <vector>

#include "core/GlobleConfig.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "scene/AudioMixerManager.h"
#include "scene/EntityManager.h"

namespace tolvane {

int32_t SoundManager::m_iSkinBgMusicID = -1;

namespace {

// The constant exists for the side effect of its initialiser, which registers the reset during
// static initialisation. The skin music id is static, so it is not tied to the life of a manager
// instance.
const bool kResetSoundManager = platform::RegisterProcessReset(&SoundManager::ResetSkinMusic);

constexpr const char* kSoundPref = "Sound";

// Returns a copy of the keys in the set's own order, so a caller can remove entries from the set
// while it walks the result.
std::vector<uint32_t> Handles(const SoundManager::SoundSet& set) {
    std::vector<uint32_t> handles;
    for (const auto& entry : set) handles.push_back(entry.Key);
    return handles;
}

// The main mixer state of the two switches.
eMainState MainState(bool closeBg, bool closeEffect) {
    // The test for both must come first: with both closed, the next line alone would already
    // answer eState_OnlyMusic.
    if (closeBg && closeEffect) return eState_Mute;
    if (closeEffect) return eState_OnlyMusic;
    if (closeBg) return eState_OnlySound;
    return eState_Normal;
}

}  // namespace

// An entity of another kind gives null through the cast, so callers test the result before using
// it.
SoundEntity* SoundManager::Sound(uint32_t handle) {
    return dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
}

// ---- Set-up --------------------------------------------------------------------

void SoundManager::InitModule() {
    for (int32_t group = eSG_Effect; group < eSG_Max; ++group) m_SoundConfigs.Add(group, SoundGroupConfig{});
    if (platform::PlayerPrefs::HasKey(kSoundPref)) {
        // Only the exact text closes nothing: what was stored by another
        // build or by hand counts as closed.
        m_bCloseMusic = platform::PlayerPrefs::GetString(kSoundPref) != "True";
        // A closed main switch implies both part switches. PlaySound reads only those two, so
        // without this line sounds would still start.
        if (m_bCloseMusic) m_bCloseBgMusic = m_bCloseSoundEffect = true;
    } else {
        platform::PlayerPrefs::SetString(kSoundPref, "True");
    }
}

void SoundManager::UnInitModule() {
    // The handles are gathered first, so the walk over the sets is over before any Destroy runs.
    std::vector<uint32_t> all;
    for (const auto& entry : m_mapResSound)
        for (const uint32_t handle : Handles(entry.Value)) all.push_back(handle);
    for (const uint32_t handle : all)
        if (SoundEntity* sound = Sound(handle)) sound->Destroy();
    m_GroupSound.Clear();
}

// ---- Playing -------------------------------------------------------------------

void SoundManager::Evict(SoundSet& set) {
    if (set.Count() == 0) return;
    // The handle is copied before anything is removed, because the set passed in is itself one of
    // the sets emptied of it below.
    const uint32_t victim = set.begin()->Key;
    // A handle is in one group set and one resource set.
    std::vector<int32_t> groups;
    for (const auto& entry : m_GroupSound) groups.push_back(entry.Key);
    for (const int32_t group : groups) m_GroupSound.Find(group)->Remove(victim);
    std::vector<uint32_t> resources;
    for (const auto& entry : m_mapResSound) resources.push_back(entry.Key);
    for (const uint32_t res : resources) m_mapResSound.Find(res)->Remove(victim);
    EntityManager::DeleteEntity(victim, false, false);
}

uint32_t SoundManager::PlaySound(uint32_t uResID, SoundGroup eSG, EntityInitNotify notify, float fValue, bool bLoop) {
    if (SoundGroupConfig* config = m_SoundConfigs.Find(eSG)) {
        // The group's mute is refreshed from the switches at every start. Effect, speech,
        // environment and UI sounds follow the effect switch, background sounds the music switch,
        // and a closed group makes no entity at all.
        if (eSG >= eSG_Effect && eSG <= eSG_UI) config->bMute = m_bCloseSoundEffect;
        else if (eSG == eSG_BG) config->bMute = m_bCloseBgMusic;
        if (config->bMute) return kNoSound;
    }
    int32_t count = 0;
    if (SoundSet* group = m_GroupSound.Find(eSG)) {
        count = group->Count();
        // The limit is tested before the new sound is added. With nBgMaxPlayCount at 1, one
        // playing music gives 1 >= 1, so it is evicted and the new one takes its place.
        if (count >= GroupCondition(eSG)) {
            Evict(*group);
            count = 0;
        }
    } else {
        m_GroupSound.Add(eSG, SoundSet{});
    }
    // The id is replaced before the resource set is looked up, so copies are counted under the
    // resource that really plays.
    if (m_iSkinBgMusicID != -1) uResID = static_cast<uint32_t>(m_iSkinBgMusicID);
    if (SoundSet* copies = m_mapResSound.Find(uResID)) {
        // Four copies of one effect sound may sound together: the fifth
        // start evicts one.
        if (eSG == eSG_Effect && copies->Count() > nEffectMaxPlayCountAtSameTime) Evict(*copies);
    } else {
        m_mapResSound.Add(uResID, SoundSet{});
    }

    auto info = std::make_shared<EntityBaseInfo>();
    info->m_bStatic = false;
    info->m_nResID = uResID;
    const uint32_t handle = EntityManager::CreateEntity(eSoundEntity, std::move(notify), info);
    SoundEntity* sound = Sound(handle);
    // Without a sound entity there is nothing to set up, and the handle is returned without
    // entering either index.
    if (!sound) return handle;
    // The group is set before volume and mute, since those are combined with the settings of the
    // sound's group and a new entity starts as eSG_BG.
    sound->eSG = eSG;
    sound->SetVolumn(fValue);
    sound->SetLoop(bLoop);
    sound->SetMute(false);
    sound->SetAudioMixerGroupSlot(count);
    // Both sets are looked up again because either may have been added only in this call. The two
    // entries must be made together, as StopSound and Evict clear both.
    m_mapResSound.Find(uResID)->Add(handle, handle);
    m_GroupSound.Find(eSG)->Add(handle, handle);
    return handle;
}

void SoundManager::StopSound(uint32_t uEntityID, bool bCache, bool bTransition) {
    (void)bTransition;
    if (SoundEntity* sound = Sound(uEntityID)) {
        sound->SetMute(true);
        // The group and the resource id are read from the entity, so the indexes have to be
        // cleaned before it is deleted.
        if (SoundSet* group = m_GroupSound.Find(sound->eSG)) group->Remove(uEntityID);
        if (const auto& info = sound->GetEntityBaseInfo())
            if (SoundSet* copies = m_mapResSound.Find(info->m_nResID)) copies->Remove(uEntityID);
    }
    EntityManager::DeleteEntity(uEntityID, false, bCache);
}

void SoundManager::StopSound(SoundGroup eSG) {
    const SoundSet* group = m_GroupSound.Find(eSG);
    if (!group || group->Count() == 0) return;
    // Walks a copy, because each StopSound removes its handle from this very set.
    for (const uint32_t handle : Handles(*group)) StopSound(handle, false, false);
}

bool SoundManager::IsPlaying(uint32_t uID) const {
    const SoundEntity* sound = Sound(uID);
    return sound && sound->IsPlaying();
}

bool SoundManager::IsLoadingOrPlaying(uint32_t uID) const {
    const SoundEntity* sound = Sound(uID);
    return sound && (!sound->IsNotified() || sound->IsPlaying());
}

void SoundManager::SingletonAfterUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Finished sounds are first collected in ents, because stopping them here would change the
    // sets being walked. A sound still loading reports that it is playing, so it is not taken.
    for (const auto& group : m_GroupSound)
        for (const uint32_t handle : Handles(group.Value))
            if (SoundEntity* sound = Sound(handle); sound && !sound->IsLoop() && !sound->IsPlaying())
                ents.Add(handle, handle);
    if (ents.Count() == 0) return;
    for (const uint32_t handle : Handles(ents)) StopSound(handle, false, false);
    ents.Clear();
}

// ---- Groups --------------------------------------------------------------------

void SoundManager::SetGroupVolumn(SoundGroup eSG, float fValue) {
    if (SoundGroupConfig* config = m_SoundConfigs.Find(eSG)) config->fVolumn = fValue;
    // Each sound is given its own volume again so that the new group factor reaches its output: an
    // own volume of 0.5 in a group set to 0.5 plays at 0.25.
    if (const SoundSet* group = m_GroupSound.Find(eSG))
        for (const uint32_t handle : Handles(*group))
            if (SoundEntity* sound = Sound(handle)) sound->SetVolumn(sound->GetVolumn());
}

float SoundManager::GetGroupVolumn(SoundGroup eSG) const {
    const SoundGroupConfig* config = m_SoundConfigs.Find(eSG);
    return config ? config->fVolumn : 0.0f;
}

void SoundManager::SetGroupMute(SoundGroup eSG, bool bMute) {
    if (SoundGroupConfig* config = m_SoundConfigs.Find(eSG)) config->bMute = bMute;
    // Passing back each sound's own flag recomputes its output with the new group mute, and a
    // sound muted by itself stays muted when the group opens.
    if (const SoundSet* group = m_GroupSound.Find(eSG))
        for (const uint32_t handle : Handles(*group))
            if (SoundEntity* sound = Sound(handle)) sound->SetMute(sound->GetMute());
}

bool SoundManager::GetGroupMute(SoundGroup eSG) const {
    const SoundGroupConfig* config = m_SoundConfigs.Find(eSG);
    return config && config->bMute;
}

int32_t SoundManager::GroupCondition(SoundGroup eSG) const {
    switch (eSG) {
        case eSG_Speak: return nSpeakMaxPlayCount;
        case eSG_Env: return nEnvMaxPlayCount;
        case eSG_UI: return nUIMaxPlayCount;
        case eSG_BG: return nBgMaxPlayCount;
        // Effects have no group limit; PlaySound limits them by copies of one resource instead.
        default: return kUnlimited;
    }
}

// ---- Switches ------------------------------------------------------------------

void SoundManager::TransMainSnap() const {
    if (AudioMixerManager* mixers = AudioMixerManager::GetInstance())
        mixers->TransMainSnap(MainState(m_bCloseBgMusic, m_bCloseSoundEffect));
}

void SoundManager::IsCloseMusic(bool value) {
    m_bCloseMusic = value;
    if (value) m_bCloseBgMusic = m_bCloseSoundEffect = true;
}

void SoundManager::IsCloseBgMusic(bool value) {
    m_bCloseBgMusic = value;
    // The main switch counts as closed only when both parts are: closing music while effects stay
    // open leaves it false.
    m_bCloseMusic = value && m_bCloseSoundEffect;
    TransMainSnap();
}

void SoundManager::IsCloseSoundEffect(bool value) {
    m_bCloseSoundEffect = value;
    m_bCloseMusic = value && m_bCloseBgMusic;
    TransMainSnap();
}

void SoundManager::SetSoundSwitch(bool bClose) {
    m_bCloseMusic = bClose;
    if (bClose) m_bCloseBgMusic = m_bCloseSoundEffect = true;
    for (int32_t group = eSG_Effect; group < eSG_Max; ++group)
        SetGroupMute(static_cast<SoundGroup>(group), m_bCloseMusic);
    // The text says whether sound is on, so it is the inverse of the flag; InitModule reads it
    // back the same way.
    platform::PlayerPrefs::SetString(kSoundPref, m_bCloseMusic ? "False" : "True");
}

void SoundManager::UpdateSystemData(bool& bInitAllResOk, bool& bCloseMusic, int32_t nNecessaryCnt) {
    // Works once: the caller's flag is set at the end, and later calls return here without
    // touching the switches.
    if (bInitAllResOk) return;
    if (!GlobleConfig::m_bInitCsvOk || !GlobleConfig::m_bInitResOk || nNecessaryCnt > 0) return;
    bCloseMusic = m_bCloseMusic;
    SetSoundSwitch(m_bCloseMusic);
    bInitAllResOk = true;
}

template class StaticInstance<SoundManager>;

}  // namespace tolvane
