#include "platform/Animation.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolvane::platform
