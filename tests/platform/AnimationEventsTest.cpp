#include "platform/AnimationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {
namespace {

// What an animated object's component hears of its clips' events.
class EventEar : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.functionName + "(" + event.stringParameter + ")");
    }
    std::vector<std::string> heard;
};

// A model with a one-second strike whose events are given out of order (the
// clip keeps them by time) and one at the clip's very end.
Animation& StrikingModel(GameObject& object) {
    auto& animation = object.AddComponent<Animation>();
    object.AddComponent<EventEar>();
    animation.AddClip("attack_1", 1.0f);
    animation.AddClip("stand", 1.0f);
    object.AddComponent<AnimationClipEvents>().Set(
        "attack_1", {{0.5f, "HitPoint", "hit"}, {0.2f, "FXStart", "fx_hit"}, {1.0f, "SearchPoint", "end"}});
    return animation;
}

TEST(AnimationEvents, APlayedClipCallsEachEventOnceWhenItsTimeIsPassed) {
    auto object = GameObject::Create("bandit");
    Animation& animation = StrikingModel(*object);
    const auto& heard = object->GetComponent<EventEar>()->heard;
    AnimationLoop::Play(animation, 1.0f);  // nothing plays yet
    animation.CrossFade("stand", 0.0f);
    AnimationLoop::Play(animation, 1.0f);  // a clip without events
    EXPECT_TRUE(heard.empty());

    animation.CrossFade("attack_1", 0.2f);
    AnimationLoop::Play(animation, 0.1f);
    EXPECT_TRUE(heard.empty());
    AnimationLoop::Play(animation, 0.15f);
    EXPECT_EQ(heard, (std::vector<std::string>{"FXStart(fx_hit)"}));
    // One long frame passes the hit and the end: both, in time order.
    AnimationLoop::Play(animation, 2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"FXStart(fx_hit)", "HitPoint(hit)", "SearchPoint(end)"}));
    EXPECT_FALSE(animation.IsPlaying("attack_1"));
    AnimationLoop::Play(animation, 1.0f);
    EXPECT_EQ(heard.size(), 3u);

    // Played again, it calls them again from its start.
    animation.CrossFade("attack_1", 0.2f);
    AnimationLoop::Play(animation, 0.6f);
    EXPECT_EQ(heard.size(), 5u);
}

TEST(AnimationEvents, ALoopingClipCallsItsEventsOnEveryTurnAndADisabledOneNone) {
    auto object = GameObject::Create("wolf");
    auto& animation = object->AddComponent<Animation>();
    const auto& heard = object->AddComponent<EventEar>().heard;
    animation.AddClip("run", 1.0f);
    object->AddComponent<AnimationClipEvents>().Set("run", {{0.5f, "RightFootOnGround", ""}});
    animation.GetState("run")->wrapMode = WrapMode::Loop;
    animation.CrossFade("run", 0.0f);
    AnimationLoop::Play(animation, 0.25f);
    AnimationLoop::Play(animation, 2.5f);  // from 0.25 to 2.75: three feet down
    EXPECT_EQ(heard.size(), 3u);
    AnimationLoop::Play(animation, 1.0f);  // 2.75 to 3.75: the fourth turn's
    EXPECT_EQ(heard.size(), 4u);
    animation.enabled = false;
    AnimationLoop::Play(animation, 5.0f);
    EXPECT_EQ(heard.size(), 4u);
}

TEST(AnimationEvents, TheFramesAnimationPassPlaysTheActiveObjectsOfTheScene) {
    SceneObjects::Reset();
    auto shown = GameObject::Create("shown");
    auto hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    for (const auto& object : {shown, hidden}) {
        StrikingModel(*object).CrossFade("attack_1", 0.0f);
        SceneObjects::Add(object);
    }
    AnimationLoop::Tick(0.6f);
    EXPECT_EQ(shown->GetComponent<EventEar>()->heard, (std::vector<std::string>{"FXStart(fx_hit)", "HitPoint(hit)"}));
    EXPECT_TRUE(hidden->GetComponent<EventEar>()->heard.empty());
    SceneObjects::Reset();
}

}  // namespace
}  // namespace tolvane::platform
