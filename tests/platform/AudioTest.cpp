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

    Time::GetInstance().BeginFrame(0.1f);
    auto copy = GameObject::Instantiate(*original);
    auto* playing = copy->GetComponent<AudioSource>();
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->isPlaying());
    Time::GetInstance().BeginFrame(0.3f);
    EXPECT_TRUE(playing->isPlaying());
    Time::GetInstance().BeginFrame(0.3f);
    EXPECT_FALSE(playing->isPlaying());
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
    mixer->groups = {std::make_shared<AudioMixerGroup>(AudioMixerGroup{"UI", "Master/UI", mixer}),
                     std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Bg", "Master/Bg", mixer}),
                     std::make_shared<AudioMixerGroup>(AudioMixerGroup{"UI2", "Master/UI/Click", mixer})};
    const auto ui = mixer->FindMatchingGroups("UI");
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[1]->name, "UI2");
    EXPECT_TRUE(mixer->FindMatchingGroups("Env").empty());
    EXPECT_TRUE(std::isnan(mixer->GetFloat("pitch")));
    mixer->SetFloat("pitch", 2.0f);
    EXPECT_EQ(mixer->GetFloat("pitch"), 2.0f);
    AudioMixerSnapshot snapshot{"quiet", mixer};
    snapshot.TransitionTo(0.5f);
    ASSERT_EQ(mixer->transitions.size(), 1u);
    EXPECT_EQ(mixer->transitions[0].snapshot, "quiet");
}

TEST_F(AudioTest, PreferencesKeepTextsByKeyUntilTheProcessResets) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_EQ(PlayerPrefs::GetString("Sound", "dflt"), "dflt");
    PlayerPrefs::SetString("Sound", "True");
    PlayerPrefs::SetString("Sound", "False");
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    PlayerPrefs::DeleteKey("Sound");
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    PlayerPrefs::SetString("Name", "x");
    ResetProcessState();
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

}  // namespace
}  // namespace tolvane::platform
