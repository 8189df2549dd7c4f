#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/GameModules.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UILayout.h"
#include "ui/UIMessageManager.h"
#include "ui/WindowWidgets.h"

namespace tolvane::test {
namespace {

using K = UIWidgetKind;

// The widget's path below the window root ("Grid/Cell/Button").
std::string PathBelow(const platform::GameObject& root, const platform::GameObject& widget) {
    std::string path = widget.name;
    for (const platform::Transform* at = widget.transform().parent(); at && &at->gameObject() != &root;
         at = at->parent())
        path = at->gameObject().name + "/" + path;
    return path;
}

// The first object named `name` at or under root, where "A/B" is the first B
// under the first A: a declared parent, found as the layout finds it.
platform::GameObject* Declared(platform::GameObject& root, const std::string& name) {
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        platform::GameObject* head = Declared(root, name.substr(0, slash));
        return head ? Declared(*head, name.substr(slash + 1)) : nullptr;
    }
    platform::GameObject* hit = nullptr;
    root.ForEachInHierarchy([&hit, &name](platform::GameObject& obj) {
        if (!hit && obj.name == name) hit = &obj;
    });
    return hit;
}

// The first object named `name` below parent: the object the layout placed
// for a declaration under that parent.
platform::GameObject* DeclaredBelow(platform::GameObject& parent, const std::string& name) {
    platform::GameObject* hit = nullptr;
    parent.ForEachInHierarchy([&hit, &name, &parent](platform::GameObject& obj) {
        if (!hit && &obj != &parent && obj.name == name) hit = &obj;
    });
    return hit;
}

// The widgets of the window's layout declared as taking no click, and
// everything under them.
std::set<const platform::GameObject*> NoClickWidgets(platform::GameObject& root, const std::string& window) {
    std::set<const platform::GameObject*> marked;
    const UIWindowLayout* layout = UILayouts::Find(window);
    if (!layout) return marked;
    for (const UIWidgetDecl& decl : layout->widgets) {
        if (!decl.noClick) continue;
        platform::GameObject* parent = decl.parent.empty() ? &root : Declared(root, decl.parent);
        if (platform::GameObject* widget = parent ? DeclaredBelow(*parent, decl.name) : nullptr)
            widget->ForEachInHierarchy([&marked](platform::GameObject& obj) { marked.insert(&obj); });
    }
    return marked;
}

// A widget a touch can reach: a button, a toggle, or a touch area that is
// not a text input (an input takes typing, not a click).
bool Clickable(const platform::GameObject& obj) {
    if (obj.GetComponent<platform::UIButton>() || obj.GetComponent<platform::UIToggle>()) return true;
    return obj.GetComponent<platform::UICollider>() && !obj.GetComponent<platform::UIInput>();
}

// A click, a toggle's change, or a press of its own: a window binds a button
// with its click and its press sound together, so a press without a click is
// a widget that acts while held (an attribute tip shown while pressed).
bool ClickBound(const platform::GameObject& obj) {
    const UIMessageManager& events = UIMessageManager::GetInstance();
    if (events.HasClickNotify(obj) || events.HasPressNotify(obj)) return true;
    const auto* toggle = obj.GetComponent<platform::UIToggle>();
    return toggle && !toggle->onChange.empty();
}

// Every clickable widget of the window without a click or a no-click mark,
// as "Window/Path: no click bound".
std::vector<std::string> UnboundControls(const Logic& window) {
    std::vector<std::string> unbound;
    const auto& root = window.GetRootObj();
    if (!root) return {window.GetRootName() + ": no root"};
    const std::set<const platform::GameObject*> marked = NoClickWidgets(*root, window.GetRootName());
    root->ForEachInHierarchy([&](platform::GameObject& obj) {
        if (&obj == root.get() || !Clickable(obj) || marked.contains(&obj) || ClickBound(obj)) return;
        unbound.push_back(window.GetRootName() + "/" + PathBelow(*root, obj) + ": no click bound");
    });
    return unbound;
}

// Every widget a window's code looked up that its layout lacks, as
// "Window/Widget: looked up, not in the layout", from the missing-widget
// warnings ("UI widget missing: window W, cell C, widget N").
std::vector<std::string> MissingWidgets(const CapturedLog& log) {
    std::vector<std::string> missing;
    const std::string prefix = std::string(platform::kMissingWidgetWarning) + " window ";
    const std::string marker = ", widget ";
    for (const std::string& line : log.Texts(platform::LogLevel::Warning)) {
        const size_t window = line.rfind(prefix, 0) == 0 ? prefix.size() : std::string::npos;
        const size_t cell = window == std::string::npos ? window : line.find(", cell ", window);
        const size_t widget = line.rfind(marker);
        if (cell == std::string::npos || widget == std::string::npos) continue;
        const std::string entry = line.substr(window, cell - window) + "/" + line.substr(widget + marker.size()) +
                                  ": looked up, not in the layout";
        if (std::find(missing.begin(), missing.end(), entry) == missing.end()) missing.push_back(entry);
    }
    return missing;
}

// Every window of the table, made on its declared layout as the client makes
// it: the modules installed as the game installs them, then the UI template
// and the window table built from it.
class BoundControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        InstallGameModules();
    }

    // Every failure of every window, in the table's order.
    std::vector<std::string> Failures() {
        std::vector<std::string> failures = MissingWidgets(log);
        for (const auto& entry : Table().Logics())
            for (std::string& failure : UnboundControls(*entry.Value)) failures.push_back(std::move(failure));
        return failures;
    }
};

TEST_F(BoundControlsTest, EveryClickableWidgetOfEveryWindowHasItsClick) {
    StartUI();
    ASSERT_TRUE(Hub().m_pAllUIDefines);
    EXPECT_EQ(Table().Logics().Count(), kAllUIWindowCount);
    const std::vector<std::string> failures = Failures();
    std::string list;
    for (const std::string& failure : failures) list += "\n  " + failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " faults:" << list;
}

// A window standing in for the help window (its id and root name): one
// button bound, one left unbound, one marked as taking no click, and one
// widget looked up that its layout does not declare.
class FixtureWindow : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Help;
    FixtureWindow() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override {
        Logic::InitLogic(rootName);
        if (!m_RootObj) return;
        m_widgets = std::make_unique<WindowWidgets>(*m_RootObj, rootName);
        if (const auto bound = m_widgets->Get("Button_Bound"))
            RegisterButton(
                *bound, [this](platform::GameObject&) { SetVisible(false); }, *this);
        if (lookUpMissing) m_widgets->Get("Label_NotDeclared");
    }

    static inline bool lookUpMissing = false;

private:
    std::unique_ptr<WindowWidgets> m_widgets;
};

struct FixtureCase {
    const char* what;
    bool markTheSecondButton;
    bool lookUpMissing;
    std::vector<std::string> failures;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.what; }

class BoundControlsFixtureTest : public BoundControlsTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(BoundControlsFixtureTest, TheCheckNamesTheWindowAndTheWidgetOfEachFault) {
    const FixtureCase& c = GetParam();
    UIWidgetDecl unbound = DeclWidget("Button_Unbound", K::Button, "Panel");
    UILayouts::Declare({"Help",
                        {
                            DeclWidget("Panel", K::Object, ""),
                            DeclWidget("Button_Bound", K::Button, "Panel"),
                            c.markTheSecondButton ? NoClick(unbound) : unbound,
                            DeclWidget("Label_Title", K::Label, "Panel"),
                        }});
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Help, [] { return std::make_shared<FixtureWindow>(); });
    FixtureWindow::lookUpMissing = c.lookUpMissing;
    StartUI();
    ASSERT_TRUE(Hub().m_pAllUIDefines);
    std::vector<std::string> help;
    for (const std::string& failure : Failures())
        if (failure.rfind("Help/", 0) == 0) help.push_back(failure);
    EXPECT_EQ(help, c.failures);
}

INSTANTIATE_TEST_SUITE_P(FixtureWindows, BoundControlsFixtureTest,
                         ::testing::Values(FixtureCase{"one button left unbound",
                                                       false,
                                                       false,
                                                       {"Help/Panel/Button_Unbound: no click bound"}},
                                           FixtureCase{"the unbound button marked as taking no click", true, false, {}},
                                           FixtureCase{"a widget looked up that the layout lacks",
                                                       true,
                                                       true,
                                                       {"Help/Label_NotDeclared: looked up, not in the layout"}}));

}  // namespace
}  // namespace tolvane::test
