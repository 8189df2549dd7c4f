/*
 * Tests audio sources, mixers with their groups and snapshots, and the stored preferences against
 * a clock that the tests move by hand. Nothing here waits in real time: each BeginFrame passes a
 * step in seconds, and playing states and fade levels are read after it. A source is tied to a
 * mixer through its output group, while a snapshot names its mixer and changes the group levels
 * that the source's output volume is then worked out from. The clock and the process state are
 * shared, so the fixture resets both around every test.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"

namespace tolvane::platform {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after a test, so that neither a moved clock nor stored preferences pass from
    // one test to the next.
    static void Reset() {
        ResetProcessState();
        Time::ResetInstance();
    }
};

TEST_F(AudioTest, ASourcePlaysOnAwakeForItsClipsLengthUnlessItLoops) {
    auto original = GameObject::Create("snd");
    auto& source = original->AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{"click", 0.5f});
    EXPECT_FALSE(source.isPlaying());  // the template itself never plays

    // The clip lasts 0.5 s from the moment the copy is made: 0.3 s later it still plays, and at
    // 0.6 s it has run out.
    Time::GetInstance().BeginFrame(0.1f);
    auto copy = GameObject::Instantiate(*original);
    auto* playing = copy->GetComponent<AudioSource>();
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->isPlaying());
    Time::GetInstance().BeginFrame(0.3f);
    EXPECT_TRUE(playing->isPlaying());
    Time::GetInstance().BeginFrame(0.3f);
    EXPECT_FALSE(playing->isPlaying());
    // The source has already stopped by itself, so it takes a new Play as well as the loop flag; 5
    // s is then ten clip lengths.
    playing->loop = true;
    playing->Play();
    Time::GetInstance().BeginFrame(5.0f);
    EXPECT_TRUE(playing->isPlaying());
    playing->Stop();
    EXPECT_FALSE(playing->isPlaying());

    original->GetComponent<AudioSource>()->playOnAwake = false;
    EXPECT_FALSE(GameObject::Instantiate(*original)->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioTest, MixersMatchGroupsByPathAndRecordSnapshotMoves) {
    auto mixer = std::make_shared<AudioMixer>();
    // Two of the three paths contain "UI", and the matches come back in the order of this list, so
    // index 1 is "UI2".
    mixer->groups = {std::make_shared<AudioMixerGroup>(AudioMixerGroup{"UI", "Master/UI", mixer}),
                     std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Bg", "Master/Bg", mixer}),
                     std::make_shared<AudioMixerGroup>(AudioMixerGroup{"UI2", "Master/UI/Click", mixer})};
    const auto ui = mixer->FindMatchingGroups("UI");
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[1]->name, "UI2");
    EXPECT_TRUE(mixer->FindMatchingGroups("Env").empty());
    // A parameter that was never set reads as NaN, which is unequal even to itself, hence isnan
    // and not a comparison.
    EXPECT_TRUE(std::isnan(mixer->GetFloat("pitch")));
    mixer->SetFloat("pitch", 2.0f);
    EXPECT_EQ(mixer->GetFloat("pitch"), 2.0f);
    AudioMixerSnapshot snapshot{"quiet", mixer, {}};
    snapshot.TransitionTo(0.5f);
    ASSERT_EQ(mixer->transitions.size(), 1u);
    EXPECT_EQ(mixer->transitions[0].snapshot, "quiet");
}

// A snapshot moves the levels of its mixer's groups evenly over its time,
// and a source routed through a group is heard at the group's level.
TEST_F(AudioTest, ASnapshotFadesItsGroupsAndTheSourcesRoutedThroughThem) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->groups = {std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Bg", "Master/Bg", mixer}),
                     std::make_shared<AudioMixerGroup>(AudioMixerGroup{"UI", "Master/UI", mixer})};
    auto object = GameObject::Create("music");
    auto& music = object->AddComponent<AudioSource>();
    music.volume = 0.8f;
    music.outputAudioMixerGroup = mixer->groups[0];
    auto& click = object->AddComponent<AudioSource>();
    click.outputAudioMixerGroup = mixer->groups[1];
    EXPECT_FLOAT_EQ(music.outputVolume(), 0.8f);

    AudioMixerSnapshot onlySound{"OnlySound", mixer, {{"Bg", 0.0f}}};
    onlySound.TransitionTo(0.5f);
    struct Case {
        float dt;
        float bg;
    };
    // The steps add up to 0, 0.25, 0.5 and 1.5 s of a 0.5 s fade. The level goes 1, 0.5, 0 and
    // then stays at 0, so the music is at 0.8 * 0.5 = 0.4 halfway. The zero step shows that
    // starting a transition does not make the level jump.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.25f, 0.5f}, Case{0.25f, 0.0f}, Case{1.0f, 0.0f}}) {
        Time::GetInstance().BeginFrame(c.dt);
        EXPECT_NEAR(mixer->GroupLevel("Bg"), c.bg, 1e-5f);
        EXPECT_NEAR(music.outputVolume(), 0.8f * c.bg, 1e-5f);
        EXPECT_FLOAT_EQ(click.outputVolume(), 1.0f);  // a group the snapshot does not name plays on
    }
    // Back to normal from where the fade left the group; a muted source is
    // silent whatever its group.
    AudioMixerSnapshot normal{"Normal", mixer, {}};
    // With a time of zero the change is there without another frame, and a group the snapshot does
    // not list goes back to level 1, which gives 0.8 again.
    normal.TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(music.outputVolume(), 0.8f);
    music.mute = true;
    EXPECT_FLOAT_EQ(music.outputVolume(), 0.0f);
}

TEST_F(AudioTest, PreferencesKeepTextsByKeyUntilTheProcessResets) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_EQ(PlayerPrefs::GetString("Sound", "dflt"), "dflt");
    PlayerPrefs::SetString("Sound", "True");
    PlayerPrefs::SetString("Sound", "False");
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    PlayerPrefs::DeleteKey("Sound");
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    // This key is still stored when the reset comes, so only the reset can account for its
    // absence.
    PlayerPrefs::SetString("Name", "x");
    ResetProcessState();
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

}  // namespace
}  // namespace tolvane::platform
