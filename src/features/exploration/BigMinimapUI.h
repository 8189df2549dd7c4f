#pragma once

#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The minimap's widgets, bound by name under the window's tag. A widget the
// layout lacks answers none, and the step that needs it is skipped.
class BigMinimapUI {
public:
    explicit BigMinimapUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;
    // The window's root object (the alternate skin hides it).
    std::shared_ptr<platform::GameObject> GetBigMinimapObject() const { return Get("BigMinimap"); }

private:
    DictionaryView<std::string, std::weak_ptr<platform::GameObject>> m_widgets;
};

}  // namespace tolvane
