/*
 * Checks which sounds may play together, how switches, group settings and a sound's own settings
 * combine, and how the mixers follow. PlaySound creates an entity and enters its handle under both
 * its group and its resource; the audio source exists only some frames later, so settings made
 * before that are stored and applied on load. SingletonAfterUpdate then sweeps out sounds that
 * have finished. Stored preferences and the mixer component are shared through globals, so a test
 * sets them up before the sound manager is first used. The last two tests run without the fixture
 * and cover the mixer states and the pitch correction alone.
 */
#include "scene/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/PlayerPrefs.h"
#include "scene/AudioMixerManager.h"
#include "testsupport/AnimatedEntityTestKit.h"

namespace tolvane {
namespace {

using platform::PlayerPrefs;

class SoundManagerTest : public test::AnimatedEntityTest {
protected:
    void SetUp() override {
        AnimatedEntityTest::SetUp();
        // Kept by the fixture so that Clip can add templates after the manager has been
        // registered.
        sounds = std::make_shared<test::TemplateManager>(eRT_Sound);
        ResourceManagerFactory::RegManager(eRT_Sound, sounds);
    }
    // A sound resource whose source plays a clip of that length.
    uint32_t Clip(const std::string& name, float length) {
        auto entry = PartEntry(name, eRT_Sound);
        auto object = platform::GameObject::Create(name);
        auto& source = object->AddComponent<platform::AudioSource>();
        source.clip = std::make_shared<platform::AudioClip>(platform::AudioClip{name, length});
        // The template's key equals the entry's name, which is how the object with the audio
        // source is found for the id returned.
        sounds->templates[name] = object;
        return entry->nResID;
    }
    SoundManager& Manager() {
        auto& manager = SoundManager::GetInstance();
        // Initialised on first use and not in SetUp, so that a test can store a preference or
        // start a mixer first. Filled configurations mark the work as done and keep later calls
        // from repeating it.
        if (manager.m_SoundConfigs.Count() == 0) manager.InitModule();
        return manager;
    }
    std::vector<uint32_t> Group(SoundGroup group) {
        std::vector<uint32_t> handles;
        // Handles come in the set's own order, which the eviction tests rely on, and a group
        // without a set gives an empty list.
        if (const auto* set = Manager().m_GroupSound.Find(group))
            for (const auto& entry : *set) handles.push_back(entry.Key);
        return handles;
    }
    static SoundEntity* Sound(uint32_t handle) {
        // Null when the handle is unknown or belongs to an entity of another kind.
        return dynamic_cast<SoundEntity*>(EntityManager::GetEntity(handle, false));
    }
    // One frame with the sound manager's sweep after the entity ticks.
    void SoundFrame(float dt = 0.1f) {
        Frame(dt);
        Manager().SingletonAfterUpdate(platform::Time::GetInstance().time, dt);
    }

    // Frames until the sound's object exists (three at most).
    void UntilLoaded(uint32_t handle) {
        // The loop also ends if the sound disappears; the assertion then reports it instead of
        // following a null pointer.
        for (int i = 0; i < 3 && Sound(handle) && !Sound(handle)->IsInited(); ++i) SoundFrame();
        ASSERT_TRUE(Sound(handle) && Sound(handle)->IsInited());
    }

    std::shared_ptr<test::TemplateManager> sounds;
};

// Two UI sounds may play at once. The newcomer takes over the mixer slot of the one it pushes out,
// so slots stay within 0 and 1.
TEST_F(SoundManagerTest, AThirdUISoundEvictsTheFirstAndTakesSlotZero) {
    const uint32_t click = Clip("snd_click", 1.0f);
    auto& manager = Manager();
    const uint32_t a = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    const uint32_t b = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    EXPECT_EQ(Sound(a)->m_iAudioMixSlot, 0);
    EXPECT_EQ(Sound(b)->m_iAudioMixSlot, 1);
    const uint32_t c = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    EXPECT_EQ(Sound(c)->m_iAudioMixSlot, 0);
    EXPECT_EQ(Group(eSG_UI), (std::vector<uint32_t>{c, b}));  // c took a's vacated place
    EXPECT_EQ(Sound(c)->eSG, eSG_UI);
    // The next eviction takes the first enumerated: c.
    const uint32_t d = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    // By now b has been playing longest, yet c has to go: the victim is the first in the set's
    // order and not the oldest, and each newcomer moves into that front place.
    EXPECT_EQ(Group(eSG_UI), (std::vector<uint32_t>{d, b}));
    EXPECT_EQ(manager.m_mapResSound.Find(click)->Count(), 2);
}

// The group as a whole is unlimited, but one resource may have four copies in it, so the fifth
// evicts a copy of itself.
TEST_F(SoundManagerTest, FourCopiesOfAnEffectSoundPlayAndTheFifthEvictsOne) {
    const uint32_t hit = Clip("snd_hit", 1.0f);
    auto& manager = Manager();
    std::vector<uint32_t> handles;
    for (int i = 0; i < 4; ++i) handles.push_back(manager.PlaySound(hit, eSG_Effect, {}, 1.0f, false));
    EXPECT_EQ(manager.m_mapResSound.Find(hit)->Count(), 4);
    const uint32_t fifth = manager.PlaySound(hit, eSG_Effect, {}, 1.0f, false);
    EXPECT_EQ(manager.m_mapResSound.Find(hit)->Count(), 4);
    EXPECT_EQ(Group(eSG_Effect).size(), 4u);
    EXPECT_EQ(Group(eSG_Effect).front(), fifth);  // in the first copy's place
    // A vacated place in the set is not a vacated slot here: the fifth sound gets slot 4, where a
    // UI sound would have taken over slot 0.
    EXPECT_EQ(Sound(fifth)->m_iAudioMixSlot, 4);  // the effect group has no limit

    // Elsewhere copies count only against the group's limit.
    const uint32_t wind = Clip("snd_wind", 1.0f);
    for (int i = 0; i < 3; ++i) manager.PlaySound(wind, eSG_Env, {}, 1.0f, false);
    EXPECT_EQ(manager.m_mapResSound.Find(wind)->Count(), 3);
}

TEST_F(SoundManagerTest, TheStoredSwitchMustBeExactlyTrueToLeaveSoundOn) {
    struct Case {
        const char* stored;  // null: no preference yet
        bool closed;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"True", false}, Case{"False", true}, Case{"true", true},
                          Case{"True ", true}, Case{"", true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Preferences and manager are both cleared for each case. InitModule reads the stored
        // text, and an instance left from the case before would still carry its switches.
        PlayerPrefs::DeleteAll();
        SoundManager::ResetInstance();
        if (c.stored) PlayerPrefs::SetString("Sound", c.stored);
        auto& manager = SoundManager::GetInstance();
        manager.InitModule();
        EXPECT_EQ(manager.IsCloseMusic(), c.closed);
        EXPECT_EQ(manager.IsCloseBgMusic(), c.closed);
        EXPECT_EQ(manager.IsCloseSoundEffect(), c.closed);
        // When nothing was stored, initialising writes True. A text that is already there is left
        // as it is, even one that only counts as closed because of its case or a trailing space.
        EXPECT_EQ(PlayerPrefs::GetString("Sound"), c.stored ? c.stored : "True");
    }
}

TEST_F(SoundManagerTest, SwitchesPickTheMixerStateAndRefuseNewSoundsOfClosedGroups) {
    auto holder = platform::GameObject::Create("audio");
    auto& mixers = holder->AddComponent<AudioMixerManager>();
    auto mixer = std::make_shared<platform::AudioMixer>();
    for (int32_t s = 0; s < eStateMax; ++s) {
        auto snapshot = std::make_shared<platform::AudioMixerSnapshot>();
        snapshot->name = "main" + std::to_string(s);
        // The state's number goes into the snapshot's name, so a recorded transition tells which
        // state it led to.
        snapshot->audioMixer = mixer;
        mixers.MainMixerSnaps[static_cast<size_t>(s)] = {snapshot, 0.5f};
    }
    // Start makes this component the current mixer manager, which has to happen before the
    // switches below try to move it.
    mixers.Start();
    auto& manager = Manager();
    // Two independent switches select among the mixer states: effects closed leaves only music,
    // both closed is mute, and music closed leaves only sound. IsCloseMusic is true only while
    // both are closed.
    manager.IsCloseSoundEffect(true);
    EXPECT_EQ(mixers.m_CurMainState, eState_OnlyMusic);
    EXPECT_FALSE(manager.IsCloseMusic());
    manager.IsCloseBgMusic(true);
    EXPECT_EQ(mixers.m_CurMainState, eState_Mute);
    EXPECT_TRUE(manager.IsCloseMusic());
    manager.IsCloseSoundEffect(false);
    EXPECT_EQ(mixers.m_CurMainState, eState_OnlySound);
    EXPECT_EQ(mixer->transitions.back().snapshot, "main3");

    const uint32_t music = Clip("bgm_town", 60.0f);
    const uint32_t click = Clip("snd_click", 1.0f);
    // A refused sound gives kNoSound; the open group still accepts one.
    EXPECT_EQ(manager.PlaySound(music, eSG_BG, {}, 1.0f, true), SoundManager::kNoSound);
    EXPECT_NE(manager.PlaySound(click, eSG_UI, {}, 1.0f, false), SoundManager::kNoSound);

    // Opening all sound keeps the background music closed.
    manager.SetSoundSwitch(false);
    // The argument of SetSoundSwitch means closed, so false opens the sound and stores True. It
    // does not undo the separate switch for background music.
    EXPECT_TRUE(manager.IsCloseBgMusic());
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "True");
    EXPECT_EQ(manager.PlaySound(music, eSG_BG, {}, 1.0f, true), SoundManager::kNoSound);
    manager.SetSoundSwitch(true);
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    EXPECT_TRUE(manager.IsCloseSoundEffect());
    EXPECT_EQ(manager.PlaySound(click, eSG_UI, {}, 1.0f, false), SoundManager::kNoSound);
}

TEST_F(SoundManagerTest, FinishedSoundsAreSweptLoopedOnesStay) {
    const uint32_t click = Clip("snd_click", 1.0f);
    auto& manager = Manager();
    const uint32_t once = manager.PlaySound(click, eSG_Effect, {}, 1.0f, false);
    const uint32_t looped = manager.PlaySound(click, eSG_Effect, {}, 1.0f, true);
    // Not loaded yet: counts as playing.
    EXPECT_TRUE(manager.IsPlaying(once));
    // Sweeping before the object exists must leave both sounds alone. If a sound still loading
    // counted as finished, it would be removed before it was ever heard.
    manager.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(Group(eSG_Effect).size(), 2u);
    UntilLoaded(once);  // the clip starts with its object
    EXPECT_EQ(Group(eSG_Effect).size(), 2u);
    // 12 frames of 0.1 s last longer than the clip of 1 s, so the single play has ended while the
    // looped one goes on.
    for (int i = 0; i < 12; ++i) SoundFrame();
    EXPECT_EQ(Group(eSG_Effect), (std::vector<uint32_t>{looped}));
    EXPECT_FALSE(manager.IsPlaying(once));
    EXPECT_FALSE(manager.IsPlaying(12345));
}

TEST_F(SoundManagerTest, ASkinsMusicReplacesEverySound) {
    const uint32_t skin = Clip("bgm_skin", 10.0f);
    const uint32_t click = Clip("snd_click", 1.0f);
    auto& manager = Manager();
    // While this id is set, a request for any clip plays the skin's music instead. The bookkeeping
    // follows the replacement: the count stands under the skin's id and nothing is entered for the
    // click.
    SoundManager::m_iSkinBgMusicID = static_cast<int32_t>(skin);
    const uint32_t handle = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    EXPECT_EQ(Sound(handle)->GetEntityBaseInfo()->m_nResID, skin);
    EXPECT_EQ(manager.m_mapResSound.Find(skin)->Count(), 1);
    EXPECT_EQ(manager.m_mapResSound.Find(click), nullptr);
}

TEST_F(SoundManagerTest, StoppingAGroupStopsEverySoundOfIt) {
    const uint32_t wind = Clip("snd_wind", 5.0f);
    auto& manager = Manager();
    for (int i = 0; i < 3; ++i) manager.PlaySound(wind, eSG_Env, {}, 1.0f, true);
    // The same clip in another group: stopping goes by group and not by resource. All of these
    // sounds loop, so none can leave by finishing.
    const uint32_t kept = manager.PlaySound(wind, eSG_Effect, {}, 1.0f, true);
    manager.StopSound(eSG_Env);
    EXPECT_TRUE(Group(eSG_Env).empty());
    EXPECT_EQ(manager.m_mapResSound.Find(wind)->Count(), 1);
    EXPECT_EQ(Group(eSG_Effect), (std::vector<uint32_t>{kept}));
    manager.StopSound(999999u, false, false);  // unknown: only the registry is asked
}

TEST_F(SoundManagerTest, ASoundCombinesItsOwnSettingsWithItsGroupsOnLoad) {
    const uint32_t talk = Clip("snd_talk", 5.0f);
    auto& manager = Manager();
    manager.SetGroupVolumn(eSG_Speak, 0.5f);
    const uint32_t handle = manager.PlaySound(talk, eSG_Speak, {}, 0.8f, false);
    SoundEntity* sound = Sound(handle);
    // This replaces the 0.8 given to PlaySound. On load the sound's own volume is multiplied by
    // its group's: 0.6 * 0.5 = 0.3, where the old value would have given 0.4.
    sound->SetVolumn(0.6f);  // before the object exists: stored
    UntilLoaded(handle);
    auto* source = sound->GetObject()->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_EQ(sound->GetObject()->layer, SoundEntity::eLayer_Sound);
    EXPECT_FLOAT_EQ(sound->GetSoundLength(), 5.0f);

    // Once the source exists, a change to the group reaches it at once.
    manager.SetGroupMute(eSG_Speak, true);
    EXPECT_TRUE(source->mute);
    manager.SetGroupMute(eSG_Speak, false);
    EXPECT_FALSE(source->mute);
    // A sound is silent if either it or its group is muted, so opening the group does not undo the
    // sound's own mute.
    sound->SetMute(true);
    manager.SetGroupMute(eSG_Speak, false);
    EXPECT_TRUE(source->mute);
    // A group number without settings gives a volume of 0.
    EXPECT_EQ(manager.GetGroupVolumn(static_cast<SoundGroup>(7)), 0.0f);
    EXPECT_EQ(manager.GroupCondition(eSG_Effect), SoundManager::kUnlimited);
}

TEST_F(SoundManagerTest, SpeakAndUISoundsShareTheUIGroupsBySlot) {
    auto holder = platform::GameObject::Create("audio");
    auto& mixers = holder->AddComponent<AudioMixerManager>();
    mixers.UIMixer = std::make_shared<platform::AudioMixer>();
    auto ui = std::make_shared<platform::AudioMixerGroup>(platform::AudioMixerGroup{"UI", "Master/UI", mixers.UIMixer});
    auto other =
        std::make_shared<platform::AudioMixerGroup>(platform::AudioMixerGroup{"Bg", "Master/Bg", mixers.UIMixer});
    // The unrelated group comes first, so the right one cannot be found by taking the first in the
    // list.
    mixers.UIMixer->groups = {other, ui};
    mixers.Start();
    const uint32_t click = Clip("snd_click", 5.0f);
    auto& manager = Manager();
    const uint32_t first = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    const uint32_t second = manager.PlaySound(click, eSG_UI, {}, 1.0f, false);
    const uint32_t speech = manager.PlaySound(click, eSG_Speak, {}, 1.0f, false);
    UntilLoaded(speech);
    auto output = [](uint32_t h) {
        // The lambda follows the sound's object without a check, so it is called only after
        // loading.
        return Sound(h)->GetObject()->GetComponent<platform::AudioSource>()->outputAudioMixerGroup;
    };
    EXPECT_EQ(output(first), ui);
    EXPECT_EQ(output(second), nullptr);  // slot 1: no second UI group
    // Speech counts its slots in its own group, so it starts at slot 0 again and arrives at the
    // same mixer group as the first UI sound.
    EXPECT_EQ(output(speech), ui);
}

TEST_F(SoundManagerTest, TheStoredSwitchIsAppliedOnceLoadingIsFarEnough) {
    PlayerPrefs::SetString("Sound", "False");
    auto& manager = Manager();
    bool ready = false;
    bool closed = false;
    // Neither start-up flag is set yet, so the call reports not ready.
    manager.UpdateSystemData(ready, closed, 0);
    EXPECT_FALSE(ready);
    GlobleConfig::m_bInitCsvOk = GlobleConfig::m_bInitResOk = true;
    // Both flags are set now, but the last argument of 2 still holds the result back; with 0 it
    // comes through.
    manager.UpdateSystemData(ready, closed, 2);
    EXPECT_FALSE(ready);
    manager.UpdateSystemData(ready, closed, 0);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(closed);
    // Applying a closed switch mutes each group, from eSG_Effect up to but not including eSG_Max.
    for (int32_t g = eSG_Effect; g < eSG_Max; ++g) EXPECT_TRUE(manager.GetGroupMute(static_cast<SoundGroup>(g)));
}

TEST(AudioMixerManager, TransitionsMoveOnlyToNewStatesWithSnapshots) {
    auto holder = platform::GameObject::Create("audio");
    auto& mixers = holder->AddComponent<AudioMixerManager>();
    auto mixer = std::make_shared<platform::AudioMixer>();
    // Only two states get a snapshot, so the test can also ask for a state that has none.
    for (int32_t s : {1, 3}) {
        auto snapshot = std::make_shared<platform::AudioMixerSnapshot>();
        snapshot->name = "s" + std::to_string(s);
        snapshot->audioMixer = mixer;
        mixers.MainMixerSnaps[static_cast<size_t>(s)] = {snapshot, 0.25f * static_cast<float>(s)};
    }
    mixers.TransMainSnap(eState_Normal);  // already there
    EXPECT_TRUE(mixer->transitions.empty());
    mixers.TransMainSnap(eState_OnlyMusic);  // no snapshot
    // Without a snapshot the move is refused and the current state stays, so state and mixer
    // cannot drift apart.
    EXPECT_EQ(mixers.m_CurMainState, eState_Normal);
    mixers.TransMainSnap(eState_OnlySound);
    mixers.TransMainSnap(eState_OnlySound);
    // Asking for the current state again adds no second transition. The time belongs to the
    // snapshot: 0.25 * 3 = 0.75.
    EXPECT_EQ(mixer->transitions.size(), 1u);
    EXPECT_FLOAT_EQ(mixer->transitions[0].time, 0.75f);
    mixers.TransMainSnap(eState_Mute);
    mixers.RestoreMainSnap();
    EXPECT_EQ(mixers.m_CurMainState, eState_OnlySound);
    // After the first restore the current state and the state to restore are the same, so another
    // one changes nothing.
    mixers.RestoreMainSnap();
    EXPECT_EQ(mixers.m_CurMainState, eState_OnlySound);
    EXPECT_EQ(mixers.m_RestoreMainState, eState_OnlySound);
    EXPECT_EQ(mixer->transitions.back().snapshot, "s3");
    EXPECT_EQ(AudioMixerManager::GetInstance(), nullptr);  // never started
    mixers.Start();
    EXPECT_EQ(AudioMixerManager::GetInstance(), &mixers);
    // The component goes with its object, and the global access must then give null instead of a
    // dangling pointer.
    holder.reset();
    EXPECT_EQ(AudioMixerManager::GetInstance(), nullptr);
}

TEST(TimeStretchWithMixer, PitchFollowsTheTimeScaleAndTheMixerGetsTheReciprocal) {
    // There is no fixture here to reset the platform's globals, so the test does it at both ends.
    platform::ResetProcessState();
    auto object = platform::GameObject::Create("music");
    auto& source = object->AddComponent<platform::AudioSource>();
    auto mixer = std::make_shared<platform::AudioMixer>();
    // The group's name doubles as the name of the mixer parameter that receives the correction.
    source.outputAudioMixerGroup =
        std::make_shared<platform::AudioMixerGroup>(platform::AudioMixerGroup{"BgPitch", "Master/Bg", mixer});
    auto& stretch = object->AddComponent<TimeStretchWithMixer>();
    stretch.Start();
    // The source slows down with the game at 0.5, and the mixer gets 1 / 0.5 = 2 to bring the
    // pitch back up.
    platform::Time::GetInstance().timeScale = 0.5f;
    stretch.Update();
    EXPECT_FLOAT_EQ(source.pitch, 0.5f);
    EXPECT_FLOAT_EQ(mixer->GetFloat("BgPitch"), 2.0f);
    EXPECT_EQ(stretch.strPitchName, "BgPitch");
    // The time scale lives in a singleton; left at 0.5 it would slow the tests that run
    // afterwards.
    platform::Time::ResetInstance();
    platform::ResetProcessState();
}

}  // namespace
}  // namespace tolvane
