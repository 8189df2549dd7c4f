#include "platform/AnimationEvents.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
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

// The pass leaves out the branches without models; what moves into the
// scene, is copied into it, leaves it or loses its animation is played as
// the tree now says.
TEST(AnimationEvents, TheFramesPassPlaysTheModelsWhereTheTreeNowHasThem) {
    SceneObjects::Reset();
    auto world = GameObject::Create("world");
    SceneObjects::Add(world);
    auto props = GameObject::Create("props");
    props->transform().SetParent(&world->transform());
    for (const char* name : {"rock", "tree", "well"})
        GameObject::Create(name)->transform().SetParent(&props->transform());
    auto bandit = GameObject::Create("bandit");
    StrikingModel(*bandit).CrossFade("attack_1", 0.0f);
    const auto& banditHeard = bandit->GetComponent<EventEar>()->heard;
    AnimationLoop::Tick(0.3f);
    EXPECT_TRUE(banditHeard.empty());  // not in the scene yet

    bandit->transform().SetParent(&props->transform().GetChild(1));
    AnimationLoop::Tick(0.3f);
    EXPECT_EQ(banditHeard, (std::vector<std::string>{"FXStart(fx_hit)"}));

    // A copy keeps its clips and their events; its ear is its own.
    auto copy = GameObject::Instantiate(*bandit);
    const auto& copyHeard = copy->AddComponent<EventEar>().heard;
    copy->GetComponent<Animation>()->GetState("attack_1")->time = 0.0f;
    copy->transform().SetParent(&props->transform());
    bandit->transform().SetParent(nullptr);
    AnimationLoop::Tick(0.3f);
    EXPECT_EQ(copyHeard, (std::vector<std::string>{"FXStart(fx_hit)"}));
    EXPECT_EQ(banditHeard.size(), 1u);

    EXPECT_EQ(copy->RemoveComponents<Animation>(), 1);
    AnimationLoop::Tick(0.3f);
    EXPECT_EQ(copyHeard.size(), 1u);
    SceneObjects::Reset();
}

// A crowd's models stand under one root that stays in the scene: what the
// pass plays follows every change made to that branch between frames
// (models hidden and shown, a hidden group, a model moved within the
// branch, a model made from an object already there, the root replaced).
TEST(AnimationEvents, TheFramesPassFollowsAKeptRootsBranchFromFrameToFrame) {
    SceneObjects::Reset();
    std::vector<std::string> heard;
    // A model that steps once a second and says who it is.
    class Stepper : public Component, public AnimationEventReceiver {
    public:
        explicit Stepper(std::vector<std::string>& log) : m_log(log) {}
        void OnAnimationEvent(const AnimationEvent& event) override { m_log.push_back(event.stringParameter); }

    private:
        std::vector<std::string>& m_log;
    };
    auto stepping = [&heard](GameObject& object) {
        auto& animation = object.AddComponent<Animation>();
        object.AddComponent<Stepper>(heard);
        animation.AddClip("walk", 1.0f);
        animation.GetState("walk")->wrapMode = WrapMode::Loop;
        object.AddComponent<AnimationClipEvents>().Set("walk", {{0.5f, "Step", object.name}});
        animation.CrossFade("walk", 0.0f);
    };
    auto frame = [&heard] {
        heard.clear();
        AnimationLoop::Tick(1.0f);
        return heard;
    };
    using Heard = std::vector<std::string>;
    auto root = GameObject::Create("BoneEntity");
    SceneObjects::Add(root);
    auto crowd = GameObject::Create("crowd");
    crowd->transform().SetParent(&root->transform());
    std::vector<std::shared_ptr<GameObject>> models;
    for (const char* name : {"a", "b", "c"}) {
        models.push_back(GameObject::Create(name));
        stepping(*models.back());
        models.back()->transform().SetParent(&crowd->transform());
    }
    EXPECT_EQ(frame(), (Heard{"a", "b", "c"}));
    EXPECT_EQ(frame(), (Heard{"a", "b", "c"}));

    models[1]->SetActive(false);
    EXPECT_EQ(frame(), (Heard{"a", "c"}));
    crowd->SetActive(false);
    models[1]->SetActive(true);
    EXPECT_EQ(frame(), Heard{});
    crowd->SetActive(true);
    EXPECT_EQ(frame(), (Heard{"a", "b", "c"}));

    // Moved to the end of its group: it now plays last.
    models[0]->transform().SetParent(&crowd->transform());
    EXPECT_EQ(frame(), (Heard{"b", "c", "a"}));
    // An object that comes in bare adds nothing; made a model where it
    // stands, it is heard.
    auto plain = GameObject::Create("d");
    plain->transform().SetParent(&root->transform());
    EXPECT_EQ(frame(), (Heard{"b", "c", "a"}));
    stepping(*plain);
    EXPECT_EQ(frame(), (Heard{"b", "c", "a", "d"}));
    models[2]->GetComponent<Animation>()->enabled = false;
    EXPECT_EQ(frame(), (Heard{"b", "a", "d"}));

    // Another root in the same place of the scene's list.
    SceneObjects::Reset();
    auto next = GameObject::Create("BoneEntity");
    SceneObjects::Add(next);
    models[1]->transform().SetParent(&next->transform());
    EXPECT_EQ(frame(), Heard{"b"});
    SceneObjects::Reset();
}

// Models that hold one animation and nothing else, each read as a leaf of
// the tree, are played wherever the tree has them: hidden and shown, a model
// hung under another, a model's animation taken and given again, a model
// made a root of its own, and other components joining it.
TEST(AnimationEvents, TheFramesPassPlaysModelsOfALoneAnimationWhereverTheyStand) {
    SceneObjects::Reset();
    std::vector<std::shared_ptr<GameObject>> models;
    const auto animate = [](GameObject& object) {
        auto& animation = object.AddComponent<Animation>();
        animation.AddClip("walk", 100.0f);
        animation.CrossFade("walk", 0.0f);
    };
    // The models whose clip moved on in one frame.
    const auto played = [&models] {
        std::vector<float> before;
        for (const auto& model : models) {
            const Animation* animation = model->GetComponent<Animation>();
            before.push_back(animation ? animation->states()[0].time : 0.0f);
        }
        AnimationLoop::Tick(0.5f);
        std::string names;
        for (std::size_t i = 0; i < models.size(); ++i) {
            const Animation* animation = models[i]->GetComponent<Animation>();
            if (animation && animation->states()[0].time != before[i]) names += models[i]->name + " ";
        }
        return names;
    };
    auto root = GameObject::Create("root");
    SceneObjects::Add(root);
    auto group = GameObject::Create("group");
    group->transform().SetParent(&root->transform());
    for (const char* name : {"a", "b", "c"}) {
        models.push_back(GameObject::Create(name));
        animate(*models.back());
        models.back()->transform().SetParent(name[0] == 'c' ? &root->transform() : &group->transform());
    }
    GameObject& a = *models[0];
    GameObject& b = *models[1];
    GameObject& c = *models[2];
    EXPECT_EQ(played(), "a b c ");

    b.SetActive(false);
    EXPECT_EQ(played(), "a c ");
    b.SetActive(true);
    EXPECT_EQ(played(), "a b c ");

    a.transform().SetParent(&c.transform());
    EXPECT_EQ(played(), "a b c ");
    EXPECT_EQ(c.RemoveComponents<Animation>(), 1);
    EXPECT_EQ(played(), "a b ");
    c.SetActive(false);
    EXPECT_EQ(played(), "b ");
    c.SetActive(true);
    animate(c);
    EXPECT_EQ(played(), "a b c ");

    a.transform().SetParent(nullptr);
    SceneObjects::Add(models[0]);
    EXPECT_EQ(played(), "a b c ");
    a.SetActive(false);
    EXPECT_EQ(played(), "b c ");
    a.SetActive(true);
    EXPECT_EQ(a.RemoveComponents<Animation>(), 1);
    EXPECT_EQ(played(), "b c ");
    a.AddComponent<EventEar>();
    animate(a);
    EXPECT_EQ(played(), "a b c ");
    b.AddComponent<EventEar>();
    EXPECT_EQ(b.RemoveComponents<Animation>(), 1);
    EXPECT_EQ(played(), "a c ");
    SceneObjects::Reset();
}

// Copies of a model share its clip events until one is given its own: each
// then hears its own, whichever was changed.
TEST(AnimationEvents, ACopysClipEventsStayItsOwnWhenEitherIsChanged) {
    auto original = GameObject::Create("bandit");
    Animation& animation = StrikingModel(*original);
    auto copy = GameObject::Instantiate(*original);
    auto* copyAnimation = copy->GetComponent<Animation>();
    const auto& copyHeard = copy->AddComponent<EventEar>().heard;
    const auto& heard = original->GetComponent<EventEar>()->heard;
    copy->GetComponent<AnimationClipEvents>()->Set("attack_1", {{0.1f, "FXStart", "copy"}});
    original->GetComponent<AnimationClipEvents>()->Set("stand", {{0.1f, "Breathe", "original"}});
    for (Animation* played : {&animation, copyAnimation}) {
        played->CrossFade("attack_1", 0.0f);
        AnimationLoop::Play(*played, 0.6f);
        played->CrossFade("stand", 0.0f);
        AnimationLoop::Play(*played, 0.6f);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"FXStart(fx_hit)", "HitPoint(hit)", "Breathe(original)"}));
    EXPECT_EQ(copyHeard, (std::vector<std::string>{"FXStart(copy)"}));
    EXPECT_EQ(copy->GetComponent<AnimationClipEvents>()->Of("stand").size(), 0u);
    EXPECT_EQ(original->GetComponent<AnimationClipEvents>()->clips().size(), 2u);
}

// Events set again for a clip replace its own, wherever it stands among
// many; the clips keep the order they were first given in.
TEST(AnimationEvents, EventsSetAgainReplaceTheirClipsAmongMany) {
    AnimationClipEvents events;
    constexpr int kClips = 3000;
    for (int i = 0; i < kClips; ++i) events.Set("clip" + std::to_string(i), {{0.5f, "Hit", std::to_string(i)}});
    events.Set("clip1500", {{0.2f, "Swing", "again"}, {0.1f, "Lift", "first"}});
    ASSERT_EQ(events.clips().size(), static_cast<size_t>(kClips));
    EXPECT_EQ(events.clips()[1500].first, "clip1500");
    ASSERT_EQ(events.Of("clip1500").size(), 2u);
    EXPECT_EQ(events.Of("clip1500")[0].functionName, "Lift") << "in time order";
    EXPECT_EQ(events.Of("clip2999")[0].stringParameter, "2999");
    EXPECT_TRUE(events.Of("clip3000").empty());
}

// What a model hears follows its clips and their events as they stand at
// each frame: events given or changed while a clip plays, a clip added
// while another plays, the events taken away and given back.
TEST(AnimationEvents, ClipsAndEventsChangedBetweenFramesAreHeardAsTheyNowStand) {
    auto object = GameObject::Create("monk");
    auto& animation = object->AddComponent<Animation>();
    const auto& heard = object->AddComponent<EventEar>().heard;
    animation.AddClip("stand", 1.0f);
    animation.GetState("stand")->wrapMode = WrapMode::Loop;
    animation.CrossFade("stand", 0.0f);
    AnimationLoop::Play(animation, 0.25f);
    EXPECT_TRUE(heard.empty());
    auto& breath = object->AddComponent<AnimationClipEvents>();
    breath.Set("stand", {{0.5f, "Breathe", "in"}});
    AnimationLoop::Play(animation, 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Breathe(in)"}));
    breath.Set("stand", {{0.9f, "Breathe", "out"}});
    AnimationLoop::Play(animation, 0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Breathe(in)", "Breathe(out)"}));

    breath.Set("bow", {{0.1f, "Bow", "low"}});
    for (const char* clip : {"walk", "run", "bow"}) animation.AddClip(clip, 1.0f);
    animation.CrossFade("bow", 0.0f);
    AnimationLoop::Play(animation, 0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Breathe(in)", "Breathe(out)", "Bow(low)"}));

    EXPECT_EQ(object->RemoveComponents<AnimationClipEvents>(), 1);
    AnimationLoop::Play(animation, 0.5f);
    EXPECT_EQ(heard.size(), 3u);
    object->AddComponent<AnimationClipEvents>().Set("bow", {{0.8f, "Rise", ""}});
    AnimationLoop::Play(animation, 0.2f);
    EXPECT_EQ(heard.back(), "Rise()");
    EXPECT_EQ(heard.size(), 4u);
    // The clip ends and the model stands still: nothing more is heard.
    AnimationLoop::Play(animation, 0.5f);
    EXPECT_FALSE(animation.isPlaying());
    AnimationLoop::Play(animation, 2.0f);
    EXPECT_EQ(heard.size(), 4u);
}

// A model playing many clips at once (one per layer) hears every one's
// events, in the order its clips were added.
TEST(AnimationEvents, EveryPlayingLayerCallsItsEvents) {
    auto object = GameObject::Create("dragon");
    auto& animation = object->AddComponent<Animation>();
    const auto& heard = object->AddComponent<EventEar>().heard;
    auto& events = object->AddComponent<AnimationClipEvents>();
    const std::vector<std::string> parts{"head", "tail", "wing_l", "wing_r", "claw_l", "claw_r"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        animation.AddClip(parts[i], 1.0f);
        animation.GetState(parts[i])->layer = static_cast<int32_t>(i);
        events.Set(parts[i], {{0.5f, "Move", parts[i]}});
    }
    for (const std::string& part : parts) animation.CrossFade(part, 0.0f);
    AnimationLoop::Play(animation, 0.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Move(head)", "Move(tail)", "Move(wing_l)", "Move(wing_r)",
                                               "Move(claw_l)", "Move(claw_r)"}));
}

// A receiver that gives the clip new events when it hears the first one.
class EventRewriter : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "FXStart") return;
        gameObject().GetComponent<AnimationClipEvents>()->Set("attack_1", {{0.3f, "Replaced", "new"}});
    }
};

// The events a frame passes are heard as they stood when it passed them,
// even when a receiver sets the clip's events anew while they are heard;
// the next frame hears the new ones.
TEST(AnimationEvents, EventsSetWhileAFramesEventsAreHeardTakeEffectTheFrameAfter) {
    auto object = GameObject::Create("bandit");
    Animation& animation = StrikingModel(*object);
    object->AddComponent<EventRewriter>();
    const auto& heard = object->GetComponent<EventEar>()->heard;
    animation.CrossFade("attack_1", 0.0f);
    AnimationLoop::Play(animation, 2.0f);  // the whole clip in one frame
    const std::vector<std::string> first{"FXStart(fx_hit)", "HitPoint(hit)", "SearchPoint(end)"};
    EXPECT_EQ(heard, first);
    animation.CrossFade("attack_1", 0.0f);
    AnimationLoop::Play(animation, 2.0f);
    std::vector<std::string> both = first;
    both.emplace_back("Replaced(new)");
    EXPECT_EQ(heard, both);
}

// A long frame of a quick looping clip passes many events, and a model may
// carry many receivers: each receiver hears all of them, in time order.
TEST(AnimationEvents, ManyEventsOfOneFrameReachEveryReceiverInTimeOrder) {
    auto object = GameObject::Create("spinner");
    auto& animation = object->AddComponent<Animation>();
    std::vector<EventEar*> ears;
    for (int i = 0; i < 6; ++i) ears.push_back(&object->AddComponent<EventEar>());
    animation.AddClip("spin", 1.0f);
    object->AddComponent<AnimationClipEvents>().Set("spin", {{0.1f, "A", ""}, {0.4f, "B", ""}, {0.7f, "C", ""}});
    animation.GetState("spin")->wrapMode = WrapMode::Loop;
    animation.CrossFade("spin", 0.0f);
    AnimationLoop::Play(animation, 4.0f);  // four turns: twelve events
    std::vector<std::string> expected;
    for (int turn = 0; turn < 4; ++turn)
        for (const char* name : {"A()", "B()", "C()"}) expected.emplace_back(name);
    for (const EventEar* ear : ears) EXPECT_EQ(ear->heard, expected);
}

}  // namespace
}  // namespace tolvane::platform
