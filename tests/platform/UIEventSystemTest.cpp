/*
 * Checks which listeners UIEventSystem::Tick calls in a frame, and in what order. Listeners are
 * components that write their names into one shared journal, so comparing the journal with a list
 * tests both at once. A listener is heard while its object and all the ancestors are active, in
 * the order the listeners were made. Some listeners add, remove, show or hide others from within
 * the frame, which pins down what still counts in the running pass.
 */
#include "platform/UIEventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"

namespace tolvane::platform {
namespace {

// Notes each frame it hears in a shared journal, then does what it was given.
class FrameListener : public UIEventListener {
public:
    // Keeps a reference to the journal, which has to outlive the listener. In the fixture the
    // journal is declared before the widgets and so is destroyed after them.
    FrameListener(std::vector<std::string>& journal, std::string name, std::function<void()> then = {})
        : m_journal(journal), m_name(std::move(name)), m_then(std::move(then)) {}
    void OnFrame(float /*deltaTime*/) override {
        m_journal.push_back(m_name);
        if (m_then) m_then();
    }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
    std::function<void()> m_then;
};

class UIEventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override {
        // Drops the fixture's hold on the widgets while the process state they were made under
        // still stands.
        widgets.clear();
        ResetProcessState();
    }

    // The reference stays good as more widgets are added: the vector moves its shared pointers,
    // not the objects behind them.
    GameObject& Widget(const std::string& name) {
        widgets.push_back(GameObject::Create(name));
        return *widgets.back();
    }

    std::vector<std::string> journal;
    std::vector<std::shared_ptr<GameObject>> widgets;
};

TEST_F(UIEventSystemTest, EveryLiveListenerOnAShownWidgetHearsTheFrameOnceInTheOrderMade) {
    constexpr int kWidgets = 400;
    for (int i = 0; i < kWidgets; ++i) {
        const std::string name = "w" + std::to_string(i);
        Widget(name).AddComponent<FrameListener>(journal, name);
    }
    // Takes one listener from near the front, hides another and takes the very last, so gaps occur
    // both inside the order and at its end. That leaves 400 - 3 + 1 = 398 calls.
    widgets[7]->RemoveComponents<FrameListener>();
    widgets[8]->SetActive(false);
    widgets[kWidgets - 1]->RemoveComponents<FrameListener>();
    // Goes last although its widget is the fourth: the order is that of the listeners, not of the
    // objects.
    widgets[3]->AddComponent<FrameListener>(journal, "w3 again");

    UIEventSystem::Tick(0.1f);
    std::vector<std::string> expected;
    for (int i = 0; i < kWidgets; ++i)
        if (i != 7 && i != 8 && i != kWidgets - 1) expected.push_back("w" + std::to_string(i));
    expected.push_back("w3 again");
    EXPECT_EQ(journal, expected);
}

TEST_F(UIEventSystemTest, AListenerTakenAwayDuringTheFrameIsNotCalledAndOneMadeDuringItWaitsForTheNext) {
    GameObject& first = Widget("first");
    GameObject& second = Widget("second");
    GameObject& third = Widget("third");
    GameObject& fourth = Widget("fourth");
    bool bDone = false;
    first.AddComponent<FrameListener>(journal, "first", [&] {
        // Acts in the first frame alone; otherwise the second frame would again replace the
        // listener it is meant to hear.
        if (bDone) return;
        bDone = true;
        // The freed listener's place may go to the one made next.
        third.RemoveComponents<FrameListener>();
        third.AddComponent<FrameListener>(journal, "third, made again");
    });
    second.AddComponent<FrameListener>(journal, "second");
    third.AddComponent<FrameListener>(journal, "third");
    fourth.AddComponent<FrameListener>(journal, "fourth");

    UIEventSystem::Tick(0.1f);
    // Neither the removed listener nor its replacement may appear, even if the new one sits where
    // the old one was and the pass has yet to get there.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "fourth"}));
    journal.clear();
    UIEventSystem::Tick(0.1f);
    // The replacement comes after fourth because it was made later, whatever place in memory it
    // took.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "fourth", "third, made again"}));
}

TEST_F(UIEventSystemTest, AListenerHearsTheFrameExactlyWhileItsObjectIsActiveInTheHierarchy) {
    GameObject& window = Widget("window");
    GameObject& panel = Widget("panel");
    GameObject& hiddenWindow = Widget("hidden window");
    hiddenWindow.SetActive(false);
    panel.transform().SetParent(&window.transform());
    auto button = GameObject::Create("button");
    button->transform().SetParent(&panel.transform());
    button->AddComponent<FrameListener>(journal, "button");
    auto late = GameObject::Create("late");
    late->transform().SetParent(&hiddenWindow.transform());
    // Added while its window is hidden, so the listener has to be remembered now and become
    // audible later without being added again.
    late->AddComponent<FrameListener>(journal, "late");

    // Runs one frame on an empty journal and returns a copy, so each check sees that frame alone.
    const auto heard = [this] {
        journal.clear();
        UIEventSystem::Tick(0.1f);
        return journal;
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(heard(), (Heard{"button"})) << "made under a hidden window, late is not heard";
    window.SetActive(false);
    EXPECT_EQ(heard(), Heard{}) << "an ancestor hidden";
    // Both the object and its ancestor are now hidden, so showing the window lifts just one of the
    // two reasons for silence.
    button->SetActive(false);
    window.SetActive(true);
    EXPECT_EQ(heard(), Heard{}) << "its own flag still hides it";
    button->SetActive(true);
    EXPECT_EQ(heard(), (Heard{"button"}));
    // No active flag of the button or its panel changes here; the new parent alone silences them.
    panel.transform().SetParent(&hiddenWindow.transform());
    EXPECT_EQ(heard(), Heard{}) << "moved under a hidden window";
    hiddenWindow.SetActive(true);
    EXPECT_EQ(heard(), (Heard{"button", "late"})) << "the window shown, in the order made";
    hiddenWindow.SetActive(false);
    panel.transform().SetParent(nullptr);
    EXPECT_EQ(heard(), (Heard{"button"})) << "moved out to the root";
    // Puts the button under a shown window first, so showing the other window below can affect
    // late alone.
    panel.transform().SetParent(&window.transform());
    late->SetActive(false);
    hiddenWindow.SetActive(true);
    EXPECT_EQ(heard(), (Heard{"button"})) << "a hidden child stays hidden when its window is shown";

    // An object destroyed while someone else holds its child leaves the
    // child at the root, where it is active by its own flag.
    late->SetActive(true);
    hiddenWindow.SetActive(false);
    std::shared_ptr<GameObject> holder = GameObject::Create("holder");
    holder->SetActive(false);
    late->transform().SetParent(&holder->transform());
    EXPECT_EQ(heard(), (Heard{"button"}));
    // This was the only owner, so the object dies here, and late becomes audible without any call
    // on late itself.
    holder.reset();
    EXPECT_EQ(heard(), (Heard{"button", "late"}));
}

TEST_F(UIEventSystemTest, WhatAFrameShowsOrHidesCountsFromTheNextListenerOn) {
    GameObject& first = Widget("first");
    GameObject& second = Widget("second");
    GameObject& third = Widget("third");
    GameObject& fourth = Widget("fourth");
    second.SetActive(false);
    fourth.SetActive(false);
    bool bDone = false;
    first.AddComponent<FrameListener>(journal, "first");
    second.AddComponent<FrameListener>(journal, "second");
    third.AddComponent<FrameListener>(journal, "third", [&] {
        if (bDone) return;
        bDone = true;
        // One already passed waits for the next frame; one still to come
        // is heard in this one.
        second.SetActive(true);
        fourth.SetActive(true);
        first.SetActive(false);
    });
    // Hides a listener already heard in this frame, which shows only in the next one.
    fourth.AddComponent<FrameListener>(journal, "fourth", [&] { third.SetActive(false); });

    UIEventSystem::Tick(0.1f);
    // Second was passed before it was shown, and first had already been heard when it was hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "fourth"}));
    journal.clear();
    UIEventSystem::Tick(0.1f);
    // First and third are hidden by now, and second gets its turn at last.
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "fourth"}));
}

}  // namespace
}  // namespace tolvane::platform
