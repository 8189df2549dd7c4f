/*
 * Starts states of small hand-built controllers and checks the state, time, parameters and clip
 * events that an Animator then reports. The first tests drive a single Animator directly through
 * Play and Update, with no scene. The later ones put objects into SceneObjects and let
 * AnimatorLoop::Tick advance them, while an AnimatorEar on the same object records the events
 * raised. A state has to be started with Play before ticks move its time or raise its events.
 * SceneObjects is shared by the whole program, so the tests that use it reset it before and after.
 */
#include "platform/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationEvents.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {
namespace {

// The expected hashes have their top bit set, so they are negative as int32_t; the casts bring the
// unsigned literals to the signed type in which hashes are kept and compared.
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
    // The last field is what IsParameterControlledByCurve reports: true for fBlend, false for
    // iState.
    controller->parameters = {{"fBlend", AnimatorControllerParameterType::Float, true},
                              {"iState", AnimatorControllerParameterType::Int, false}};
    // A state's path is its layer's name, a dot and its own name, followed by the layer index. The
    // two clips of stand are what GetCurrentAnimatorClipInfo(0) counts, and its length of 2 s is
    // the divisor for normalised time.
    controller->states = {{"Base Layer.stand", 0, {{"stand_a", 2.0f}, {"stand_b", 2.0f, 0.5f}}, 2.0f},
                          {"Base Layer.run", 0, {{"run", 0.5f}}, 0.5f},
                          {"Upper.wave", 1, {{"wave", 1.0f}}, 1.0f}};
    return controller;
}

TEST(Animator, StatesArePlayedByPathOrNameAndReportedByBoth) {
    Animator animator;
    // Without a controller there are no layers; the count comes from the controller, not from the
    // animator itself.
    EXPECT_EQ(animator.layerCount(), 0);
    animator.runtimeAnimatorController = TwoLayerController();
    animator.Play("stand");
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // Played by its short name, the state still reports the hash of its full path, so code
    // comparing fullPathHash must hash "Base Layer.stand" and not "stand".
    EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.stand"));
    EXPECT_TRUE(info.IsName("stand"));
    EXPECT_TRUE(info.IsName("Base Layer.stand"));
    EXPECT_FALSE(info.IsName("run"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).size(), 2u);

    // A state's own layer when none is named.
    animator.Play("wave");
    // The controller puts wave on layer 1, so playing it leaves layer 0 in stand: each layer keeps
    // a current state of its own.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("wave"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("stand"));

    // Time runs with speed; replaying the current state keeps its time
    // unless a time is given.
    animator.speed = 2.0f;
    // 0.5 s at speed 2 is 1 s of clip, and 1 s of a 2 s state is a normalised time of 0.5.
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.Play("stand", 0);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.Play("stand", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Stand, wave and the two replays of stand make four: a replay that changes nothing is
    // recorded too.
    EXPECT_EQ(animator.plays().size(), 4u);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).fullPathHash, 0);  // no such layer
}

TEST(Animator, TransitionsAndParameters) {
    Animator animator;
    animator.runtimeAnimatorController = TwoLayerController();
    animator.Play("Base Layer.stand");
    EXPECT_FALSE(animator.IsInTransition(0));
    // The target becomes the next state and the transition stays open until FinishTransition makes
    // it the current one. The short name "run" is resolved to its full path here as well, and the
    // transition's nameHash is the hash of that path.
    animator.BeginTransition(0, "run");
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Base Layer.run"));
    EXPECT_EQ(animator.GetAnimatorTransitionInfo(0).nameHash, StringToHash("Base Layer.run"));
    animator.FinishTransition(0);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("run"));

    const int32_t state = StringToHash("iState");
    // Being declared by the controller gives iState no value; HasValue turns on what has been set
    // on this animator.
    EXPECT_FALSE(animator.HasValue(state));
    animator.SetInteger(state, 18);
    // The controller declares neither bComBox nor tHit, yet both can be set and read back. A
    // trigger is read through GetBool and stays true until it is reset.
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

// What an animated object's component hears of its clips' events.
class AnimatorEar : public Component, public AnimationEventReceiver {
public:
    // Function name and parameter go into one string, such as "Flash(fire)", so a single
    // comparison of the list checks the names, the parameters and their order.
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.functionName + "(" + event.stringParameter + ")");
    }
    std::vector<std::string> heard;
};

// A mine's animator: a looping half-second blink with an event at its
// start, and a one-second blast whose events come at 0.5 and at its very
// end.
Animator& MineAnimator(GameObject& object) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    AnimatorControllerState blink{"Base Layer.blink", 0, {{"blink", 0.5f}}, 0.5f};
    // Blast leaves this flag at its default, which the tests below rely on being a clip that does
    // not loop.
    blink.loop = true;
    blink.events = {{0.0f, "Blink", "on"}};
    AnimatorControllerState blast{"Base Layer.blast", 0, {{"blast", 1.0f}}, 1.0f};
    blast.events = {{0.5f, "Flash", "fire"}, {1.0f, "Gone", "end"}};
    controller->states = {blink, blast};
    // The reference is taken before AnimatorEar is added and returned afterwards, so adding a
    // component must leave the earlier ones where they are.
    auto& animator = object.AddComponent<Animator>();
    animator.runtimeAnimatorController = controller;
    object.AddComponent<AnimatorEar>();
    return animator;
}

using EarHeard = std::vector<std::string>;

TEST(AnimatorLoop, ALoopingClipComesRoundAndRaisesItsEventsOnEveryTurn) {
    SceneObjects::Reset();
    auto mine = GameObject::Create("mine");
    SceneObjects::Add(mine);
    Animator& animator = MineAnimator(*mine);
    // A reference to the component's own list, so later checks see the events of later ticks.
    const EarHeard& heard = mine->GetComponent<AnimatorEar>()->heard;
    AnimatorLoop::Tick(0.25f);  // no state yet
    EXPECT_TRUE(heard.empty());

    animator.Play("blink");
    AnimatorLoop::Tick(0.25f);
    EXPECT_EQ(heard, EarHeard{"Blink(on)"});
    // 0.25 s of a 0.5 s clip is half a turn. The event at 0 was raised because a tick includes the
    // moment it starts from.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // From 0.25 s to 1.5 s: the turns starting at 0.5 and 1.0 s; the one at
    // 1.5 s is the next frame's.
    AnimatorLoop::Tick(1.25f);
    EXPECT_EQ(heard, (EarHeard{"Blink(on)", "Blink(on)", "Blink(on)"}));
    // Normalised time counts the turns.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
    animator.speed = 2.0f;
    AnimatorLoop::Tick(0.5f);  // 1 s of clip: two more turns
    // The clip goes from 1.5 s to 2.5 s, which takes in the turns at 1.5 and 2.0 s and leaves the
    // one at 2.5 s for later: 3 + 2 = 5.
    EXPECT_EQ(heard.size(), 5u);
    SceneObjects::Reset();
}

TEST(AnimatorLoop, AClipThatDoesNotLoopRaisesItsEventsOnceAndStandsAtItsEnd) {
    SceneObjects::Reset();
    auto mine = GameObject::Create("mine");
    SceneObjects::Add(mine);
    Animator& animator = MineAnimator(*mine);
    const EarHeard& heard = mine->GetComponent<AnimatorEar>()->heard;
    animator.Play("blast");
    AnimatorLoop::Tick(0.4f);
    EXPECT_TRUE(heard.empty());
    AnimatorLoop::Tick(0.4f);
    EXPECT_EQ(heard, EarHeard{"Flash(fire)"});
    // Two ticks of 0.4 s make 0.8: past the event at 0.5 and short of the end.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f);
    // The end's event comes with the frame that reaches the end.
    AnimatorLoop::Tick(0.4f);
    EXPECT_EQ(heard, (EarHeard{"Flash(fire)", "Gone(end)"}));
    // Three ticks make 1.2, so normalised time may pass 1 here; callers can take a value above 1
    // as the sign that the clip has ended.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f);
    AnimatorLoop::Tick(5.0f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("blast"));

    // Played again from its start, it raises them again.
    animator.Play("blast", 0, 0.0f);
    // One tick lands exactly on the end at 1.0. For a clip that does not loop the end belongs to
    // that tick, unlike a turn's start in a looping clip, so both events are raised and the count
    // goes from 2 to 4.
    AnimatorLoop::Tick(1.0f);
    EXPECT_EQ(heard.size(), 4u);
    SceneObjects::Reset();
}

TEST(AnimatorLoop, OnlyEnabledAnimatorsOnActiveObjectsOfTheScenePlay) {
    SceneObjects::Reset();
    auto field = GameObject::Create("field");
    SceneObjects::Add(field);
    // The objects are not added to the scene themselves; they belong to it through their parent,
    // field.
    auto make = [&field](const char* name) {
        auto object = GameObject::Create(name);
        object->transform().SetParent(&field->transform());
        MineAnimator(*object).Play("blast");
        return object;
    };
    auto shown = make("shown");
    auto hidden = make("hidden");
    hidden->SetActive(false);
    auto disabled = make("disabled");
    disabled->GetComponent<Animator>()->enabled = false;
    auto outside = GameObject::Create("outside");  // in no scene
    MineAnimator(*outside).Play("blast");
    auto time = [](const std::shared_ptr<GameObject>& object) {
        return object->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    };
    AnimatorLoop::Tick(0.6f);
    EXPECT_FLOAT_EQ(time(shown), 0.6f);
    EXPECT_EQ(shown->GetComponent<AnimatorEar>()->heard, EarHeard{"Flash(fire)"});
    for (const auto& still : {hidden, disabled, outside}) {
        EXPECT_FLOAT_EQ(time(still), 0.0f) << still->name;
        EXPECT_TRUE(still->GetComponent<AnimatorEar>()->heard.empty()) << still->name;
    }
    // Shown again, it plays on from where it stood.
    hidden->SetActive(true);
    // Hidden goes from 0 to 0.6 and shown from 0.6 to 1.2: time spent hidden is not caught up.
    AnimatorLoop::Tick(0.6f);
    EXPECT_FLOAT_EQ(time(hidden), 0.6f);
    EXPECT_FLOAT_EQ(time(shown), 1.2f);
    SceneObjects::Reset();
}

// An event's taker may hide another animated object or take an animator
// away: that one waits; the pass goes on.
TEST(AnimatorLoop, AnEventThatHidesAnotherAnimatedObjectHoldsItsAnimator) {
    SceneObjects::Reset();
    auto field = GameObject::Create("field");
    SceneObjects::Add(field);
    auto first = GameObject::Create("first");
    auto second = GameObject::Create("second");
    auto third = GameObject::Create("third");
    for (const auto& object : {first, second, third}) {
        object->transform().SetParent(&field->transform());
        MineAnimator(*object).Play("blast");
    }
    class Clearer : public Component, public AnimationEventReceiver {
    public:
        // Plain pointers that own nothing; the shared pointers in the test keep both objects alive
        // through the tick.
        GameObject* hide = nullptr;
        GameObject* strip = nullptr;
        void OnAnimationEvent(const AnimationEvent&) override {
            hide->SetActive(false);
            // This takes an animator away while Tick is still going through the objects, so Tick
            // cannot rely on animators it looked up before the event was raised.
            strip->RemoveComponents<Animator>();
        }
    };
    auto& clearer = first->AddComponent<Clearer>();
    clearer.hide = second.get();
    clearer.strip = third.get();
    // First passes 0.5 and its event reaches Clearer. The checks need first to be ticked before
    // its siblings: had second or third moved 0.6 s before that, their own Flash would have been
    // heard.
    AnimatorLoop::Tick(0.6f);
    EXPECT_TRUE(second->GetComponent<AnimatorEar>()->heard.empty());
    EXPECT_TRUE(third->GetComponent<AnimatorEar>()->heard.empty());
    // Time is checked for second alone, as third has no Animator left to ask.
    EXPECT_FLOAT_EQ(second->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    SceneObjects::Reset();
}

}  // namespace
}  // namespace tolvane::platform
