#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The minimap's widgets, bound by name under the window's tag. A widget the
// layout lacks answers none, and the step that needs it is skipped.
class BigMinimapUI : public WindowWidgets {
public:
    explicit BigMinimapUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // The window's root object (the alternate skin hides it).
    std::shared_ptr<platform::GameObject> GetBigMinimapObject() const { return Get("BigMinimap"); }
};

}  // namespace tolvane
