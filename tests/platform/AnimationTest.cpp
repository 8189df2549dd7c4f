#include "platform/Animation.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::platform {
namespace {

TEST(Animation, CrossFadesStopTheirLayerOrEverything) {
    Animation animation;
    animation.AddClip("lower", 1.0f);
    animation.AddClip("upper", 1.0f);
    animation.AddClip("idle", 1.0f);
    animation.AddClip("idle", 9.0f);  // a name is added once
    EXPECT_EQ(animation.GetClipCount(), 3);
    animation.GetState("upper")->layer = 1;

    EXPECT_TRUE(animation.CrossFade("idle", 0.1f, PlayMode::StopAll));
    EXPECT_TRUE(animation.CrossFade("lower", 0.2f, PlayMode::StopAll));
    EXPECT_FALSE(animation.IsPlaying("idle"));
    EXPECT_TRUE(animation.CrossFade("upper", 0.2f, PlayMode::StopSameLayer));
    EXPECT_TRUE(animation.IsPlaying("lower"));
    EXPECT_TRUE(animation.IsPlaying("upper"));
    EXPECT_FALSE(animation.CrossFade("jump", 0.2f));
    EXPECT_EQ(animation.crossFades().size(), 3u);

    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
}

// The states are found by name among many, stay in the order they were
// added, and a cleared animation starts its names over.
TEST(Animation, ManyClipsAreFoundByNameInTheOrderAddedUntilCleared) {
    Animation animation;
    constexpr int kClips = 5000;
    for (int i = kClips - 1; i >= 0; --i) animation.AddClip("clip" + std::to_string(i), static_cast<float>(i));
    animation.AddClip("clip7", 99.0f);  // a name is added once
    ASSERT_EQ(animation.GetClipCount(), kClips);
    EXPECT_EQ(animation.states().front().name, "clip" + std::to_string(kClips - 1));
    for (const int i : {0, 7, kClips - 1}) {
        const AnimationState* state = animation.GetState("clip" + std::to_string(i));
        ASSERT_NE(state, nullptr) << i;
        EXPECT_EQ(state->length, static_cast<float>(i));
    }
    EXPECT_EQ(animation.GetState("clip"), nullptr);
    const Animation copy = animation;
    EXPECT_TRUE(copy.GetState("clip42") == &copy.states()[static_cast<size_t>(kClips - 1 - 42)]);

    animation.RemoveClips();
    EXPECT_EQ(animation.GetState("clip7"), nullptr);
    animation.AddClip("clip7", 1.0f);
    EXPECT_EQ(animation.GetClipCount(), 1);
    EXPECT_EQ(animation.GetState("clip7")->length, 1.0f);
}

TEST(Animation, ALongLifeKeepsOnlyTheLatestCrossFades) {
    Animation animation;
    animation.AddClip("stand", 1.0f);
    animation.AddClip("walk", 1.0f);
    animation.AddClip("attack_1", 1.0f);
    const char* const kCycle[] = {"stand", "walk", "attack_1"};
    constexpr int kActions = 30000;
    // The latest eight are kept.
    constexpr std::size_t kKept = 8;
    for (int i = 0; i < kActions; ++i) {
        ASSERT_TRUE(animation.CrossFade(kCycle[i % 3], 0.01f * static_cast<float>(i % 7)));
        ASSERT_LE(animation.crossFades().size(), kKept);
    }
    EXPECT_FALSE(animation.CrossFade("jump", 0.2f));
    const auto& kept = animation.crossFades();
    ASSERT_EQ(kept.size(), kKept);
    // Oldest first, ending with the last call that found its state.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int i = kActions - static_cast<int>(kept.size()) + static_cast<int>(k);
        EXPECT_EQ(kept[k].state, kCycle[i % 3]);
        EXPECT_FLOAT_EQ(kept[k].fadeLength, 0.01f * static_cast<float>(i % 7));
    }
    EXPECT_TRUE(animation.IsPlaying(kCycle[(kActions - 1) % 3]));
}

TEST(Animation, AClipThatDoesNotLoopStopsAtItsEnd) {
    Animation animation;
    animation.AddClip("hit", 1.0f);
    animation.AddClip("walk", 1.0f);
    animation.GetState("hit")->wrapMode = WrapMode::Once;
    animation.GetState("walk")->wrapMode = WrapMode::Loop;
    animation.GetState("walk")->layer = 1;
    animation.CrossFade("hit", 0.0f);
    animation.CrossFade("walk", 0.0f);
    animation.Update(0.6f);
    EXPECT_FLOAT_EQ(animation.GetState("hit")->normalizedTime(), 0.6f);
    animation.GetState("walk")->setNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(animation.GetState("walk")->time, 0.25f);
    animation.Update(0.6f);
    EXPECT_FALSE(animation.IsPlaying("hit"));
    EXPECT_TRUE(animation.IsPlaying("walk"));
    // A disabled component does not advance.
    animation.enabled = false;
    const float before = animation.GetState("walk")->time;
    animation.Update(0.5f);
    EXPECT_EQ(animation.GetState("walk")->time, before);
}

// Each layer plays a clip of its own: more at once than a model usually
// plays, and clips ending one after another bring the list back down.
TEST(Animation, ManyLayersPlayTogetherUntilTheirClipsEnd) {
    Animation animation;
    constexpr int kLayers = 6;
    for (int i = 0; i < kLayers; ++i) {
        const std::string name = "layer" + std::to_string(i);
        animation.AddClip(name, 1.0f + static_cast<float>(i));
        animation.GetState(name)->layer = i;
        animation.GetState(name)->wrapMode = i == 2 ? WrapMode::Loop : WrapMode::Once;
    }
    for (int i = kLayers - 1; i >= 0; --i) ASSERT_TRUE(animation.CrossFade("layer" + std::to_string(i), 0.1f));
    // After each second the clip of that length has ended; the looping one
    // plays on.
    for (int second = 1; second <= kLayers; ++second) {
        animation.Update(1.0f);
        for (int i = 0; i < kLayers; ++i) {
            const AnimationState& state = *animation.GetState("layer" + std::to_string(i));
            const bool bPlays = i == 2 || i + 1 > second;
            EXPECT_EQ(state.enabled, bPlays) << second << " " << i;
            EXPECT_FLOAT_EQ(state.time, bPlays ? static_cast<float>(second) : 0.0f) << second << " " << i;
        }
    }
    EXPECT_TRUE(animation.isPlaying());
    // Cross-fades fill the list again past its room, and a stop empties it.
    for (int i = 0; i < kLayers; ++i) ASSERT_TRUE(animation.CrossFade("layer" + std::to_string(i), 0.0f));
    animation.Update(0.5f);
    EXPECT_FLOAT_EQ(animation.GetState("layer5")->time, 0.5f);
    EXPECT_FLOAT_EQ(animation.GetState("layer2")->time, 6.5f);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    animation.Update(0.5f);
    EXPECT_EQ(animation.GetState("layer2")->time, 0.0f);
}

}  // namespace
}  // namespace tolvane::platform
