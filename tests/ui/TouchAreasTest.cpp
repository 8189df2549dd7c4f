#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Rect.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

using TouchAreasTest = UiTest;

int32_t DepthOf(const platform::GameObject& obj) {
    const auto* drawn = obj.GetComponent<platform::UIWidget>();
    return drawn ? drawn->depth : 0;
}

// Every control every window declares has a touch area of its own: a size,
// and a centre that no other control of its window covers unless it is
// drawn below it; so a finger at its centre reaches it.
TEST_F(TouchAreasTest, EveryDeclaredControlHasATouchAreaOfItsOwn) {
    int32_t nControls = 0;
    std::vector<std::string> faults;
    for (const UIWindowLayout& layout : UILayouts::All()) {
        const auto root = UILayouts::Build(layout.window);
        std::vector<platform::GameObject*> controls;
        root->ForEachInHierarchy([&controls](platform::GameObject& obj) {
            if (obj.GetComponent<platform::UICollider>()) controls.push_back(&obj);
        });
        nControls += static_cast<int32_t>(controls.size());
        for (platform::GameObject* control : controls) {
            const platform::Rect area = platform::UIEventSystem::ScreenArea(*control);
            const std::string name = layout.window + "/" + control->name;
            if (area.width <= 0.0f || area.height <= 0.0f) {
                faults.push_back(name + ": no size");
                continue;
            }
            for (platform::GameObject* other : controls)
                if (other != control && DepthOf(*other) >= DepthOf(*control) &&
                    platform::UIEventSystem::ScreenArea(*other).Contains(area.center()))
                    faults.push_back(name + ": its centre under " + other->name);
        }
    }
    EXPECT_GT(nControls, 300);
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << list;
}

// Windows shown together (the main screen under a window opened over it)
// never hide each other's controls: no two controls the windows declare
// share a centre.
TEST_F(TouchAreasTest, NoTwoDeclaredControlsOfTheClientShareAPlace) {
    std::map<std::pair<float, float>, std::string> taken;
    std::vector<std::string> faults;
    for (const UIWindowLayout& layout : UILayouts::All()) {
        const auto root = UILayouts::Build(layout.window);
        root->ForEachInHierarchy([&](platform::GameObject& obj) {
            if (!obj.GetComponent<platform::UICollider>()) return;
            const platform::Vector2 centre = platform::UIEventSystem::ScreenArea(obj).center();
            const std::string name = layout.window + "/" + obj.name;
            const auto [at, bNew] = taken.try_emplace({centre.x, centre.y}, name);
            if (!bNew) faults.push_back(name + " where " + at->second + " stands");
        });
    }
    EXPECT_GT(taken.size(), 300u);
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " shared places of " << taken.size() << ":" << list;
}

}  // namespace
}  // namespace tolvane::test
