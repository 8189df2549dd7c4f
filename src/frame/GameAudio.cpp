/*
 * Builds the scene's sound objects in a fixed order: first the mixer's groups, then the snapshots
 * that give those groups their levels, and last the looping music source. The four mixer fields
 * share one mixer, so a main snapshot sets the levels of music, interface, environment and effects
 * together. The music source is tied to that mixer through its Bg group.
 */
#include "frame/GameAudio.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/SceneObjects.h"
#include "scene/AudioMixerManager.h"

namespace tolvane {

namespace {

// Seconds of the move between two main states: a switch fades rather than
// cuts.
constexpr float kMainTransitionTime = 0.3f;

// The first group keeps the bare path and later ones append their index: "Env" with count 3 gives
// Env, Env1 and Env2, the last under "Master/Env/Env2".
void AddGroups(platform::AudioMixer& mixer, const std::shared_ptr<platform::AudioMixer>& self, const std::string& path,
               int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = i == 0 ? path : path + std::to_string(i);
        mixer.groups.push_back(std::make_shared<platform::AudioMixerGroup>(
            platform::AudioMixerGroup{name, "Master/" + path + "/" + name, self}));
    }
}

// Reads the groups present at the time of the call, so a group added afterwards would have no
// level in the snapshot; call it after the last AddGroups.
std::shared_ptr<platform::AudioMixerSnapshot> Snapshot(const std::shared_ptr<platform::AudioMixer>& mixer,
                                                       std::string name, float bgLevel, float otherLevel) {
    auto snapshot = std::make_shared<platform::AudioMixerSnapshot>();
    snapshot->name = std::move(name);
    snapshot->audioMixer = mixer;
    for (const auto& group : mixer->groups)
        snapshot->groupLevels[group->name] = group->name == "Bg" ? bgLevel : otherLevel;
    return snapshot;
}

}  // namespace

std::shared_ptr<platform::GameObject> MakeGameAudio() {
    auto mixer = std::make_shared<platform::AudioMixer>();
    mixer->name = "GameMixer";
    AddGroups(*mixer, mixer, "Bg", 1);
    AddGroups(*mixer, mixer, "UI", 2);
    AddGroups(*mixer, mixer, "Env", 3);
    AddGroups(*mixer, mixer, "Effect", 16);

    auto object = platform::GameObject::Create("GameAudioMixer");
    platform::SceneObjects::Add(object);
    auto& mixers = object->AddComponent<AudioMixerManager>();
    mixers.BgMixer = mixers.UIMixer = mixers.EnvMixer = mixers.EffectMixer = mixer;
    const struct {
        eMainState state;
        const char* name;
        float bg;
        float other;
    } mainSnaps[] = {
        {eState_Normal, "Normal", 1.0f, 1.0f},       {eState_Mute, "Mute", 0.0f, 0.0f},
        {eState_OnlyMusic, "OnlyMusic", 1.0f, 0.0f}, {eState_OnlySound, "OnlySound", 0.0f, 1.0f},
        {eState_Decrease, "Decrease", 0.5f, 0.5f},
    };
    // The state's value is the array index, so the order of the rows above does not matter.
    for (const auto& snap : mainSnaps)
        mixers.MainMixerSnaps[static_cast<size_t>(snap.state)] = {Snapshot(mixer, snap.name, snap.bg, snap.other),
                                                                  kMainTransitionTime};

    auto music = platform::GameObject::Create("GameMainAudioSource");
    platform::SceneObjects::Add(music);
    auto& source = music->AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    // front() needs a match, which the Bg group added above provides.
    source.outputAudioMixerGroup = mixer->FindMatchingGroups("Bg").front();
    music->AddComponent<TimeStretchWithMixer>().audioSource = &source;
    return object;
}

}  // namespace tolvane
