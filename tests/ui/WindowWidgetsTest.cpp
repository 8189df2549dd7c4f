/*
 * Checks how a window finds its widgets by name and how its buttons are wired up. The fixture
 * gives each test a root, to which the test adds tagged children before building a WindowWidgets
 * over the tree and asking it for names. The last test registers two buttons, sends them presses
 * and clicks through UIEventSystem, and compares what the callback and the window's press handlers
 * recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/Logic.h"
#include "ui/WindowWidgets.h"

namespace tolvane::test {
namespace {

using platform::GameObject;
using platform::UIEventSystem;

// A small window tree "Win": widgets tagged "UI/Win" (some of one name,
// some under a hidden panel), one of another window and one untagged.
class WindowWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = Add("Win", nullptr, "UI/Win");
        // Only the root is entered in the scene; the other objects hang below it.
        platform::SceneObjects::Add(root);
    }

    std::shared_ptr<GameObject> Add(const std::string& name, GameObject* parent, const std::string& tag) {
        auto obj = GameObject::Create(name);
        obj->tag = tag;
        obj->AddComponent<platform::UICollider>();
        if (parent) obj->transform().SetParent(&parent->transform());
        return obj;
    }

    std::shared_ptr<GameObject> root;
};

TEST_F(WindowWidgetsTest, EachNameIsTheFirstObjectOfTheWindowsTagInHierarchyOrder) {
    const auto panel = Add("Panel", root.get(), "UI/Win");
    const auto hidden = Add("Label_Title", panel.get(), "UI/Win");
    hidden->AddComponent<platform::UILabel>();
    panel->SetActive(false);
    // Nearer to the root than the hidden label but later in the walk, which finishes the panel's
    // children before it moves on. A level-by-level search would find this one first.
    const auto later = Add("Label_Title", root.get(), "UI/Win");
    Add("Button_Other", root.get(), "UI/Else");
    Add("Button_Plain", root.get(), "Untagged");

    const WindowWidgets widgets(*root, "Win");
    EXPECT_EQ(widgets.Get("Win"), root);
    EXPECT_EQ(widgets.Get("Label_Title"), hidden) << "the first of the name, though its panel is hidden";
    EXPECT_EQ(widgets.Get<platform::UILabel>("Label_Title"), hidden->GetComponent<platform::UILabel>());
    EXPECT_EQ(widgets.Get<platform::UILabel>("Panel"), nullptr) << "a widget without that component";
    // Three ways to miss: a tag of another window, a tag of no window, and a name that no object
    // has.
    for (const char* none : {"Button_Other", "Button_Plain", "Button_Missing"})
        EXPECT_EQ(widgets.Get(none), nullptr) << none;
}

TEST_F(WindowWidgetsTest, AWidgetTakenOutOfTheWindowIsNoLongerFound) {
    auto close = Add("Button_Close", root.get(), "UI/Win");
    const WindowWidgets widgets(*root, "Win");
    ASSERT_EQ(widgets.Get("Button_Close"), close);
    GameObject::Destroy(close);
    // The test's own reference goes too, so the button is not kept alive from here when the lookup
    // is repeated.
    close.reset();
    EXPECT_EQ(widgets.Get("Button_Close"), nullptr);
}

// A window whose press handlers say which sound a press would make.
class SoundingWindow : public Logic {
public:
    SoundingWindow() : Logic(eAllUIs::eUI_Help) {}
    // Neither override calls the base, so the list holds just the calls that reached this window,
    // in order.
    void OnBtnPress(GameObject& obj, bool bDown) override { heard.push_back("click " + Line(obj, bDown)); }
    void OnBtnCloseWindowPress(GameObject& obj, bool bDown) override { heard.push_back("close " + Line(obj, bDown)); }

    std::vector<std::string> heard;

private:
    static std::string Line(const GameObject& obj, bool bDown) { return obj.name + (bDown ? " down" : " up"); }
};

TEST_F(WindowWidgetsTest, AButtonClicksIntoItsCallbackAndPressesIntoTheHandlerItNames) {
    const auto buy = Add("Button_Buy", root.get(), "UI/Win");
    const auto close = Add("Button_Close", root.get(), "UI/Win");
    SoundingWindow window;
    std::vector<std::string> clicked;
    const auto record = [&clicked](GameObject& obj) { clicked.push_back(obj.name); };
    RegisterButton(*buy, record, window);
    // The pointer names the method of Logic, but a call through it is still virtual and lands in
    // the override above. The button registered without a handler falls back to OnBtnPress.
    RegisterButton(*close, record, window, &Logic::OnBtnCloseWindowPress);

    for (const auto& button : {buy, close}) {
        // Both edges of the press and the click are sent separately, so two buttons give four
        // press lines but only two clicks.
        UIEventSystem::Press(*button, true);
        UIEventSystem::Press(*button, false);
        UIEventSystem::Click(*button);
    }
    EXPECT_EQ(window.heard, (std::vector<std::string>{"click Button_Buy down", "click Button_Buy up",
                                                      "close Button_Close down", "close Button_Close up"}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button_Buy", "Button_Close"}));
}

}  // namespace
}  // namespace tolvane::test
