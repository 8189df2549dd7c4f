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
        widgets.clear();
        ResetProcessState();
    }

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
    widgets[7]->RemoveComponents<FrameListener>();
    widgets[8]->SetActive(false);
    widgets[kWidgets - 1]->RemoveComponents<FrameListener>();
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
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "fourth"}));
    journal.clear();
    UIEventSystem::Tick(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "fourth", "third, made again"}));
}

}  // namespace
}  // namespace tolvane::platform
