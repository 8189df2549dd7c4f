#include "platform/Animator.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolvane::platform {
namespace {

TEST(Animator, StateHashIsFnv1a) {
    EXPECT_EQ(StringToHash(""), static_cast<int32_t>(0x811C9DC5u));
    EXPECT_EQ(StringToHash("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(StringToHash("foobar"), static_cast<int32_t>(0xBF9CF968u));
}

}  // namespace
}  // namespace tolvane::platform

namespace tolvane::platform {
namespace {

std::shared_ptr<RuntimeAnimatorController> TwoLayerController() {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->name = "hero";
    controller->layerCount = 2;
    controller->parameters = {{"fBlend", AnimatorControllerParameterType::Float, true},
                              {"iState", AnimatorControllerParameterType::Int, false}};
    controller->states = {{"Base Layer.stand", 0, {{"stand_a", 2.0f}, {"stand_b", 2.0f, 0.5f}}, 2.0f},
                          {"Base Layer.run", 0, {{"run", 0.5f}}, 0.5f},
                          {"Upper.wave", 1, {{"wave", 1.0f}}, 1.0f}};
    return controller;
}

TEST(Animator, StatesArePlayedByPathOrNameAndReportedByBoth) {
    Animator animator;
    EXPECT_EQ(animator.layerCount(), 0);
    animator.runtimeAnimatorController = TwoLayerController();
    animator.Play("stand");
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.stand"));
    EXPECT_TRUE(info.IsName("stand"));
    EXPECT_TRUE(info.IsName("Base Layer.stand"));
    EXPECT_FALSE(info.IsName("run"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).size(), 2u);

    // A state's own layer when none is named.
    animator.Play("wave");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("wave"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("stand"));

    // Time runs with speed; replaying the current state keeps its time
    // unless a time is given.
    animator.speed = 2.0f;
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.Play("stand", 0);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.Play("stand", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(animator.plays().size(), 4u);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).fullPathHash, 0);  // no such layer
}

TEST(Animator, TransitionsAndParameters) {
    Animator animator;
    animator.runtimeAnimatorController = TwoLayerController();
    animator.Play("Base Layer.stand");
    EXPECT_FALSE(animator.IsInTransition(0));
    animator.BeginTransition(0, "run");
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Base Layer.run"));
    EXPECT_EQ(animator.GetAnimatorTransitionInfo(0).nameHash, StringToHash("Base Layer.run"));
    animator.FinishTransition(0);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("run"));

    const int32_t state = StringToHash("iState");
    EXPECT_FALSE(animator.HasValue(state));
    animator.SetInteger(state, 18);
    animator.SetBool(StringToHash("bComBox"), true);
    animator.SetTrigger(StringToHash("tHit"));
    EXPECT_EQ(animator.GetInteger(state), 18);
    EXPECT_TRUE(animator.GetBool(StringToHash("bComBox")));
    EXPECT_TRUE(animator.GetBool(StringToHash("tHit")));
    animator.ResetTrigger(StringToHash("tHit"));
    EXPECT_FALSE(animator.GetBool(StringToHash("tHit")));
    EXPECT_TRUE(animator.IsParameterControlledByCurve(StringToHash("fBlend")));
    EXPECT_FALSE(animator.IsParameterControlledByCurve(state));
}

}  // namespace
}  // namespace tolvane::platform
