#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

// What every window view does when it comes alive: it collects the objects
// tagged "UI/" plus the window name and keeps those it knows by name.
class UIView {
public:
    // The active objects of the window, in scene order.
    static std::vector<std::shared_ptr<platform::GameObject>> CollectWidgets(const std::string& window);
    // The first collected widget of that name, or none.
    static std::shared_ptr<platform::GameObject> FindWidget(
        const std::vector<std::shared_ptr<platform::GameObject>>& widgets, const std::string& name);
};

}  // namespace tolvane
