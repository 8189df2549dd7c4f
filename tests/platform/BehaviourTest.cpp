#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ImageCodec.h"
#include "platform/Physics.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/TriggerContacts.h"
#include "platform/TriggerListener.h"

namespace tolvane::platform {
namespace {

// Writes every event it hears into a shared journal.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void Start() override { m_journal.push_back(m_name + ".Start"); }
    void Update() override { m_journal.push_back(m_name + ".Update"); }
    void LateUpdate() override { m_journal.push_back(m_name + ".LateUpdate"); }
    void OnTriggerEnter(GameObject& other) override { m_journal.push_back(m_name + ".Enter " + other.name); }
    void OnPostRender() override { m_journal.push_back(m_name + ".PostRender"); }
    bool ReceiveMessage(std::string_view name, bool value) override {
        if (name != "Ping") return false;
        m_journal.push_back(m_name + (value ? ".Ping true" : ".Ping false"));
        return true;
    }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

class BehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    std::vector<std::string> journal;
};

TEST_F(BehaviourTest, AFrameStartsThenUpdatesRunsDueInvokesAndEndsWithLateUpdates) {
    auto root = GameObject::Create("root");
    SceneObjects::Add(root);
    auto& a = root->AddComponent<Recorder>(journal, "a");
    auto child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Recorder>(journal, "b");
    a.Invoke([this] { journal.push_back("invoke"); }, 0.0f);
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "invoke", "a.LateUpdate",
                                                 "b.LateUpdate"}));
    journal.clear();
    child->SetActive(false);
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

// Builds the scene from its Start: a child with a behaviour of its own, and
// its sibling hidden.
class Builder : public Recorder {
public:
    Builder(std::vector<std::string>& journal, std::vector<std::string>& built, GameObject& hide)
        : Recorder(journal, "builder"), m_journal(journal), m_built(built), m_hide(hide) {}
    void Start() override {
        Recorder::Start();
        auto child = GameObject::Create("built");
        child->transform().SetParent(&gameObject().transform());
        child->AddComponent<Recorder>(m_journal, "built");
        m_hide.SetActive(false);
        m_built.push_back("built");
    }

private:
    std::vector<std::string>& m_journal;
    std::vector<std::string>& m_built;
    GameObject& m_hide;
};

// The update pass meets the scene as the starts of the frame left it: a
// behaviour made by a Start updates in the same frame and starts in the
// next; one hidden by a Start does not update. Behaviours deep below hidden
// or shown objects are found as the object tree says.
TEST_F(BehaviourTest, TheUpdatePassMeetsTheSceneAsTheFramesStartsLeftIt) {
    auto root = GameObject::Create("root");
    SceneObjects::Add(root);
    auto sibling = GameObject::Create("sibling");
    std::vector<std::string> built;
    root->AddComponent<Builder>(journal, built, *sibling);
    sibling->transform().SetParent(&root->transform());
    sibling->AddComponent<Recorder>(journal, "sibling");
    auto hidden = GameObject::Create("hidden");
    hidden->transform().SetParent(&root->transform());
    hidden->SetActive(false);
    auto deep = GameObject::Create("deep");
    deep->transform().SetParent(&hidden->transform());
    deep->AddComponent<Recorder>(journal, "deep");

    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"builder.Start", "sibling.Start", "builder.Update", "built.Update",
                                                 "builder.LateUpdate", "built.LateUpdate"}));
    journal.clear();
    hidden->SetActive(true);
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"deep.Start", "built.Start", "builder.Update", "deep.Update", "built.Update",
                                        "builder.LateUpdate", "deep.LateUpdate", "built.LateUpdate"}));
    EXPECT_EQ(built.size(), 1u);
}

// Runs a call of the test's from its Update, after journaling it.
class Acting : public Recorder {
public:
    Acting(std::vector<std::string>& journal, std::string name, std::function<void()> act)
        : Recorder(journal, std::move(name)), m_act(std::move(act)) {}
    void Update() override {
        Recorder::Update();
        if (m_act) m_act();
    }

private:
    std::function<void()> m_act;
};

// The late pass meets the scene as the updates and the invokes of the frame
// left it: an object hidden by an update and a behaviour switched off by one
// get no late update, one shown by an invoke gets it in the same frame, and
// an invoke still waiting on a hidden object shows nothing.
TEST_F(BehaviourTest, TheLatePassMeetsTheSceneAsTheUpdatesAndInvokesLeftIt) {
    auto root = GameObject::Create("root");
    SceneObjects::Add(root);
    auto hiddenByUpdate = GameObject::Create("hiddenByUpdate");
    auto waiting = GameObject::Create("waiting");
    auto shownByInvoke = GameObject::Create("shownByInvoke");
    Recorder* switchedOff = nullptr;
    auto& actor = root->AddComponent<Acting>(journal, "actor", [&] {
        hiddenByUpdate->SetActive(false);
        switchedOff->enabled = false;
    });
    for (const auto& child : {hiddenByUpdate, waiting, shownByInvoke}) child->transform().SetParent(&root->transform());
    hiddenByUpdate->AddComponent<Recorder>(journal, "hiddenByUpdate");
    switchedOff = &root->AddComponent<Recorder>(journal, "switchedOff");
    waiting->AddComponent<Recorder>(journal, "waiting").Invoke([] {}, 5.0f);
    waiting->SetActive(false);
    shownByInvoke->AddComponent<Recorder>(journal, "shownByInvoke");
    shownByInvoke->SetActive(false);
    BehaviourLoop::StartAll(*root);
    journal.clear();

    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"actor.Update", "switchedOff.Update", "hiddenByUpdate.Update",
                                                 "actor.LateUpdate"}));
    journal.clear();
    actor.Invoke([&] { shownByInvoke->SetActive(true); }, 0.0f);
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"actor.Update", "actor.LateUpdate", "shownByInvoke.LateUpdate"}));
}

// The frame leaves out the branches without behaviours; a branch moved in
// by an update runs from the next frame in its new place in child order,
// one moved out runs no more, and behaviours removed or added on an object
// deep below plain ones are missed or met as the object now holds them.
// A behaviour may run a whole frame of another hierarchy from its Update
// (a preview drawn off the scene): that frame plays out inside, and the outer
// frame goes on with its own behaviours, in two frames running.
TEST_F(BehaviourTest, AFrameRunInsideAnUpdateLeavesTheOuterFrameAsItWas) {
    auto preview = GameObject::Create("preview");
    preview->AddComponent<Recorder>(journal, "inner");
    auto root = GameObject::Create("root");
    root->AddComponent<Acting>(journal, "outer", [&preview] { BehaviourLoop::Tick(*preview, 0.1f); });
    auto child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Recorder>(journal, "after");
    BehaviourLoop::Tick(*root, 0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"outer.Start", "after.Start", "outer.Update", "inner.Start", "inner.Update",
                                        "inner.LateUpdate", "after.Update", "outer.LateUpdate", "after.LateUpdate"}));
    journal.clear();
    BehaviourLoop::Tick(*root, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer.Update", "inner.Update", "inner.LateUpdate", "after.Update",
                                                 "outer.LateUpdate", "after.LateUpdate"}));
}

TEST_F(BehaviourTest, TheFrameMeetsTheBehavioursWhereTheTreeNowHasThem) {
    auto root = GameObject::Create("root");
    SceneObjects::Add(root);
    auto plain = GameObject::Create("plain");
    plain->transform().SetParent(&root->transform());
    auto deep = GameObject::Create("deep");
    deep->transform().SetParent(&plain->transform());
    for (const char* name : {"leaf_a", "leaf_b"}) GameObject::Create(name)->transform().SetParent(&deep->transform());
    auto outside = GameObject::Create("outside");
    auto carried = GameObject::Create("carried");
    carried->transform().SetParent(&outside->transform());
    carried->AddComponent<Recorder>(journal, "carried");
    auto& mover = root->AddComponent<Acting>(journal, "mover",
                                             [&] { carried->transform().SetParent(&deep->transform().GetChild(0)); });
    BehaviourLoop::StartAll(*root);
    journal.clear();

    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"mover.Update", "mover.LateUpdate", "carried.LateUpdate"}));
    journal.clear();
    mover.enabled = false;
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"carried.Start", "carried.Update", "carried.LateUpdate"}));

    journal.clear();
    deep->transform().GetChild(1).gameObject().AddComponent<Recorder>(journal, "late");
    EXPECT_EQ(carried->RemoveComponents<Recorder>(), 1);
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));

    journal.clear();
    carried->AddComponent<Recorder>(journal, "again");
    deep->transform().SetParent(nullptr);
    BehaviourLoop::Tick(0.1f);
    EXPECT_TRUE(journal.empty());
    deep->transform().SetParent(&root->transform());
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"again.Start", "again.Update", "late.Update", "again.LateUpdate",
                                                 "late.LateUpdate"}));
}

TEST_F(BehaviourTest, RepeatingInvokesKeepTheirPaceAndRunForHiddenObjectsUntilCancelled) {
    auto root = GameObject::Create("root");
    auto& a = root->AddComponent<Recorder>(journal, "a");
    int calls = 0;
    a.InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    root->SetActive(false);
    for (int i = 0; i < 8; ++i) BehaviourLoop::Tick(*root, 0.125f);
    // Due at 0.5, 0.75 and 1.0 s.
    EXPECT_EQ(calls, 3);
    a.CancelInvoke();
    BehaviourLoop::Tick(*root, 1.0f);
    EXPECT_EQ(calls, 3);
}

// Due calls run in the order of a walk of the tree in child order, an
// object's own behaviours before its children's, hidden and disabled ones
// too, whatever order they were asked in; a call cancelled by an earlier one
// in the same frame does not run, and a behaviour that goes with its object
// takes its calls with it. Another root's calls wait for its own frame.
TEST_F(BehaviourTest, DueCallsRunInTreeOrderWhateverOrderTheyWereAskedIn) {
    auto root = GameObject::Create("root");
    auto hidden = GameObject::Create("hidden");
    auto deep = GameObject::Create("deep");
    auto last = GameObject::Create("last");
    hidden->transform().SetParent(&root->transform());
    deep->transform().SetParent(&hidden->transform());
    last->transform().SetParent(&root->transform());
    auto& a = root->AddComponent<Recorder>(journal, "a");
    auto& b = hidden->AddComponent<Recorder>(journal, "b");
    auto& c = deep->AddComponent<Recorder>(journal, "c");
    auto& d = last->AddComponent<Recorder>(journal, "d");
    auto& e = last->AddComponent<Recorder>(journal, "e");
    hidden->SetActive(false);
    e.enabled = false;
    auto other = GameObject::Create("other");
    auto& o = other->AddComponent<Recorder>(journal, "o");
    BehaviourLoop::StartAll(*root);
    journal.clear();
    const auto call = [this](const char* what) { return [this, what] { journal.push_back(what); }; };
    o.Invoke(call("o"), 0.0f);
    e.Invoke(call("e"), 0.0f);
    c.Invoke(call("c"), 0.0f);
    d.Invoke(call("d"), 0.0f);
    a.Invoke(call("a"), 0.0f);
    b.Invoke(call("b"), 0.0f);
    BehaviourLoop::Tick(*root, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "d.Update", "a", "b", "c", "d", "e", "a.LateUpdate",
                                                 "d.LateUpdate"}));

    journal.clear();
    a.Invoke([&] { d.CancelInvoke(); }, 0.0f);
    d.Invoke(call("d"), 0.0f);
    e.Invoke(call("e"), 0.0f);
    c.Invoke(call("c"), 0.5f);
    GameObject::Destroy(deep);
    deep.reset();
    BehaviourLoop::Tick(*root, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "d.Update", "e", "a.LateUpdate", "d.LateUpdate"}));

    journal.clear();
    BehaviourLoop::Tick(*other, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.Start", "o.Update", "o", "o.LateUpdate"}));

    // An earlier call that destroys a later behaviour's object takes that
    // behaviour's calls with it.
    journal.clear();
    a.Invoke(
        [&] {
            GameObject::Destroy(last);
            last.reset();
        },
        0.0f);
    d.Invoke(call("d"), 0.0f);
    BehaviourLoop::Tick(*root, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "d.Update", "a.LateUpdate"}));
}

TEST_F(BehaviourTest, TriggersMessagesAndRendersReachTheObjectsOwnBehaviours) {
    auto root = GameObject::Create("door");
    auto& a = root->AddComponent<Recorder>(journal, "a");
    auto child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    child->AddComponent<Recorder>(journal, "b");
    auto other = GameObject::Create("hero");
    BehaviourLoop::TriggerEnter(*root, *other);
    BehaviourLoop::PostRender(*root);
    a.enabled = false;
    BehaviourLoop::TriggerEnter(*root, *other);
    root->SetActive(false);
    // Messages reach hidden and disabled behaviours too.
    EXPECT_TRUE(BehaviourLoop::SendMessage(*root, "Ping", true));
    EXPECT_FALSE(BehaviourLoop::SendMessage(*root, "Pong", true));
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Enter hero", "a.PostRender", "a.Ping true"}));
}

// A plain component that hears its object's trigger contacts.
class ContactListener : public Component, public TriggerListener {
public:
    explicit ContactListener(std::vector<std::string>& journal) : m_journal(journal) {}
    void OnTriggerEnter(GameObject& other) override { m_journal.push_back("in " + other.name); }
    void OnTriggerExit(GameObject& other) override { m_journal.push_back("out " + other.name); }

private:
    std::vector<std::string>& m_journal;
};

// A mover walking into and out of a trigger hears it on its own side, the
// trigger's object named, and so do its trigger listeners.
TEST_F(BehaviourTest, AMoverHearsTheTriggersItEntersAndLeaves) {
    auto gate = GameObject::Create("gate");
    auto trigger = std::make_shared<BoxCollider>(Vector3{5.0f, 0.0f, 0.0f}, Vector3{2.0f, 2.0f, 2.0f});
    trigger->isTrigger = true;
    trigger->gameObject = gate;
    std::vector<std::string> entered;
    trigger->onTriggerEnter = [&](GameObject& mover) { entered.push_back(mover.name); };
    Physics::AddCollider(trigger);
    auto hero = GameObject::Create("hero");
    hero->AddComponent<Recorder>(journal, "h");
    hero->AddComponent<ContactListener>(journal);
    for (const float x : {0.0f, 5.0f, 5.5f, 9.0f}) TriggerContacts::Update(*hero, {x, 0.0f, 0.0f});
    EXPECT_EQ(entered, (std::vector<std::string>{"hero"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"h.Enter gate", "in gate", "out gate"}));
}

TEST_F(BehaviourTest, ImagesSurviveAPngRoundTripAndBadBytesDecodeToNothing) {
    Texture2D texture(3, 2, TextureFormat::RGBA32, false);
    texture.SetPixel(0, 0, Color{1.0f, 0.0f, 0.0f, 1.0f});
    texture.SetPixel(2, 1, Color{0.0f, 0.0f, 1.0f, 0.0f});
    const auto png = ImageCodec::EncodeToPNG(texture);
    const auto back = ImageCodec::Decode(png);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    const auto expected = texture.GetPixels32();
    const auto got = back->GetPixels32();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin(), got.end()));
    EXPECT_EQ(ImageCodec::Decode(png, 2), nullptr);  // wider than allowed

    const auto jpg = ImageCodec::EncodeToJPG(texture);
    const auto fromJpg = ImageCodec::Decode(jpg);
    ASSERT_NE(fromJpg, nullptr);
    EXPECT_EQ(fromJpg->width(), 3);
    EXPECT_EQ(fromJpg->GetPixels32()[5].a, 255);

    for (const std::vector<uint8_t>& bad :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}, std::vector<uint8_t>(png.begin(), png.begin() + 20),
          std::vector<uint8_t>(jpg.begin(), jpg.begin() + 10)})
        EXPECT_EQ(ImageCodec::Decode(bad), nullptr);
}

}  // namespace
}  // namespace tolvane::platform
