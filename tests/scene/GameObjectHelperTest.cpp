/*
 * Drives the helper component that takes animation events on an object and hands them to
 * registered receivers. An event is recorded, passed to the general receivers and, when its name
 * fits exactly, to a special one as well. Other tests cover the processed-record check, the combo
 * window and trigger contacts of a live entity, and two small components that shift or turn an
 * object while they are enabled.
 */
#include "scene/GameObjectHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "scene/AnimatorHasID.h"
#include "testsupport/AnimatedEntityTestKit.h"

namespace tolvane {
namespace {

// What each receiver was handed.
struct Received {
    // One list for each kind of receiver, so a test can compare which events arrived and in what
    // order.
    std::vector<std::string> hit, freeze, search, general, shake;
    std::vector<bool> interrupts;
    std::vector<float> shakeSeconds;
};

// The receivers hold got by reference, so it must outlive the last event sent to the helper.
void Install(GameObjectHelper& helper, Received& got) {
    helper.SetCallBackOnHitPoint([&](float, float, const std::string& a, bool interrupt) {
        got.hit.push_back(a);
        got.interrupts.push_back(interrupt);
    });
    helper.SetCallBackOnFreezePoint([&](float, float, const std::string& a) { got.freeze.push_back(a); });
    helper.SetCallBackOnSearchAnimPoint([&](float, float, const std::string& a) { got.search.push_back(a); });
    helper.SetCallBackOnGeneralAnimPoint([&](float, float, const std::string& a) { got.general.push_back(a); });
    // The second argument is kept here because for this receiver it carries a frame length.
    helper.SetCallBackOnShakeCameraAnimPoint([&](float, float frame, const std::string& a) {
        got.shake.push_back(a);
        got.shakeSeconds.push_back(frame);
    });
}

class GameObjectHelperTest : public test::AnimatedEntityTest {};

TEST_F(GameObjectHelperTest, EveryEventReachesTheGeneralReceiversAndOnlyExactNamesTheSpecialOnes) {
    auto object = platform::GameObject::Create("actor");
    auto& helper = object->AddComponent<GameObjectHelper>();
    Received got;
    Install(helper, got);
    // Sets a known frame length, which the shake receiver is expected to report.
    platform::Time::GetInstance().BeginFrame(0.04f);
    // The text with "|0.3" is no exact match, so the freeze receiver skips it while the general
    // ones still get it.
    helper.FreezeAnim("FreezeAnim|0.3");
    helper.FreezeAnim("FreezeAnim");
    helper.SearchPoint("SearchPoint");
    helper.InterruptState("skill01");
    helper.HitPoint2("attack01");
    EXPECT_EQ(got.freeze, (std::vector<std::string>{"FreezeAnim"}));
    EXPECT_EQ(got.search, (std::vector<std::string>{"SearchPoint"}));
    const std::vector<std::string> all{"FreezeAnim|0.3", "FreezeAnim", "SearchPoint", "skill01", "attack01"};
    EXPECT_EQ(got.hit, all);
    EXPECT_EQ(got.general, all);
    EXPECT_EQ(got.shake, all);
    // Only InterruptState raises the flag, so the fourth event alone is true.
    EXPECT_EQ(got.interrupts, (std::vector<bool>{false, false, false, true, false}));
    // The camera shake gets the frame's length, not a time stamp.
    EXPECT_FLOAT_EQ(got.shakeSeconds.back(), 0.04f);
    // The action record holds the latest event only, stamped with unscaled time.
    EXPECT_EQ(helper.GetActionRecord().m_strActionFuncName, "attack01");
    EXPECT_FLOAT_EQ(helper.GetActionRecord().m_fActionProcessTime, platform::Time::GetInstance().unscaledTime);
}

// A receiver taken away hears nothing more while the others go on, and the
// helper says which are missing until it is given one again.
TEST_F(GameObjectHelperTest, AReceiverTakenAwayIsMissingUntilItIsGivenAgain) {
    auto object = platform::GameObject::Create("actor");
    auto& helper = object->AddComponent<GameObjectHelper>();
    using AnimPoint = GameObjectHelper::AnimPoint;
    // A fresh helper has no receivers; Install sets the five that the next check asks for.
    EXPECT_FALSE(helper.HasEveryAnimPointCallBack());
    Received got;
    Install(helper, got);
    EXPECT_TRUE(helper.HasEveryAnimPointCallBack());
    // Passing a null function is how a receiver is removed. The event sent afterwards must skip
    // the empty slot and not call it.
    helper.SetCallBackOnSearchAnimPoint(nullptr);
    EXPECT_FALSE(helper.HasEveryAnimPointCallBack());
    EXPECT_FALSE(helper.HasCallBackOn(AnimPoint::Search));
    for (const AnimPoint kept : {AnimPoint::Freeze, AnimPoint::General, AnimPoint::ShakeCamera})
        EXPECT_TRUE(helper.HasCallBackOn(kept));
    helper.SearchPoint("SearchPoint");
    EXPECT_TRUE(got.search.empty());
    EXPECT_EQ(got.general, std::vector<std::string>{"SearchPoint"});
    helper.SetCallBackOnSearchAnimPoint([&](float, float, const std::string& a) { got.search.push_back(a); });
    EXPECT_TRUE(helper.HasEveryAnimPointCallBack());
    helper.SearchPoint("SearchPoint");
    EXPECT_EQ(got.search, std::vector<std::string>{"SearchPoint"});
}

// A record is new when it differs from the last processed one. Two empty records are equal, so a
// fresh helper has nothing to process.
TEST_F(GameObjectHelperTest, AProcessedRecordIsNotProcessedAgain) {
    auto object = platform::GameObject::Create("actor");
    auto& helper = object->AddComponent<GameObjectHelper>();
    EXPECT_FALSE(helper.NeedProcessNewRecord());  // both empty
    helper.SetActionRecord(2.0f, "HitPoint", false);
    EXPECT_TRUE(helper.NeedProcessNewRecord());
    helper.SetLastProcessedActionRecord(2.0f, "HitPoint");
    // The same time and name are set again after being marked as processed, so the repeat is not
    // taken for a new action.
    helper.SetActionRecord(2.0f, "HitPoint", false);
    EXPECT_FALSE(helper.NeedProcessNewRecord());
    helper.story_effect(12);
    EXPECT_EQ(helper.story_effectid(), 12);
    helper.story_clear();
    EXPECT_EQ(helper.story_effectid(), 0);
    int steps = 0;
    // No foot receiver is set yet, so this step must pass quietly. The count of 1 comes from the
    // left foot alone.
    helper.RightFootOnGround();
    helper.SetCallBackFootOnGround([&] { ++steps; });
    helper.LeftFootOnGround();
    EXPECT_EQ(steps, 1);
}

// The combo point needs an entity with an animator, so the hero is made from a template with a
// controller instead of a bare object.
TEST_F(GameObjectHelperTest, TheComboPointOpensTheWindowOnlyOnAnActiveAnimatedEntity) {
    auto& animator = Template("mdl_hero").AddComponent<platform::Animator>();
    animator.runtimeAnimatorController = std::make_shared<platform::RuntimeAnimatorController>();
    auto hero = Make<DynamicEntity>(eDynamicEntity, "mdl_hero");
    ASSERT_TRUE(hero && hero->GetObjectHelper());
    GameObjectHelper* helper = hero->GetObjectHelper();
    EXPECT_EQ(helper->GetHelpObject(), hero);

    // While the object is inactive the event is still recorded, but neither the combo flag nor the
    // animator parameter may be set.
    hero->GetObject()->SetActive(false);
    helper->ComboPoint("attack01");
    EXPECT_FALSE(helper->IsComboPointStarted());
    EXPECT_EQ(helper->GetActionRecord().m_strActionFuncName, "attack01");
    hero->GetObject()->SetActive(true);
    helper->ComboPoint("attack01");
    EXPECT_TRUE(helper->IsComboPointStarted());
    EXPECT_TRUE(hero->GetAnimator()->GetBool(AnimatorHasID::g_strComboxParmHashID));

    // Contacts reach the entity's callbacks.
    int in = 0;
    // Only evtIn is given; the exit event that follows finds no receiver and must not raise the
    // count.
    hero->evtIn = [&](platform::GameObject&) { ++in; };
    auto other = platform::GameObject::Create("other");
    helper->OnTriggerEnter(*other);
    helper->OnTriggerExit(*other);
    EXPECT_EQ(in, 1);
}

// Both components take the placement held when they are enabled as the resting one, and disabling
// puts it back.
TEST_F(GameObjectHelperTest, LocalHelpersMoveAndTurnAboutTheRestingPlacement) {
    auto object = platform::GameObject::Create("door");
    object->transform().position = {1, 2, 3};
    object->transform().rotation = platform::Quaternion::Euler(0, 90, 0);
    auto& position = object->AddComponent<CLocalAnimationHelperPosition>();
    auto& rotation = object->AddComponent<CLocalAnimationHelperRotation>();
    // The offset is added to the resting position, {1, 2, 3} to {1, 3, 3}. The rotation is not
    // added: the object ends at 30 degrees, not at 90 plus 30.
    position.vOffset = {0, 1, 0};
    rotation.qRotation = platform::Quaternion::Euler(0, 30, 0);
    position.SetEnabled(true);
    rotation.SetEnabled(true);
    position.Update();
    rotation.Update();
    EXPECT_EQ(object->transform().position, (platform::Vector3{1, 3, 3}));
    EXPECT_EQ(object->transform().rotation, platform::Quaternion::Euler(0, 30, 0));
    position.SetEnabled(false);
    rotation.SetEnabled(false);
    EXPECT_EQ(object->transform().position, (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(object->transform().rotation, platform::Quaternion::Euler(0, 90, 0));
}

}  // namespace
}  // namespace tolvane
