#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// A window view's widgets by name, bound once when the view is made: the
// first object of each name carrying the window's tag "UI/<window>", in
// hierarchy order, inactive ones and row templates' children included, held
// weakly. Making it also localises the labels under the root.
class WindowWidgets {
public:
    WindowWidgets(platform::GameObject& root, const std::string& window);

    // The widget of that name, or none (with the missing-widget warning,
    // once, naming the window, its root and the widget: the code asks for a
    // widget its layout does not declare).
    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;
    // Its component of that kind, or none.
    template <class T>
    T* Get(std::string_view name) const {
        const auto obj = Get(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    // Every label under root (inactive ones too) with a design-time text
    // shows the UI text row keyed by that text, when there is one.
    static void LocaliseLabels(platform::GameObject& root);

private:
    std::string m_window;
    std::string m_root;
    std::map<std::string, std::weak_ptr<platform::GameObject>, std::less<>> m_widgets;
};

// Declares an item slot under the parent, with every part the item icon
// routines fill: its quality frame, icon, count, name, glow effect,
// strengthening level, fragment badge and lock text.
void DeclareItemSlot(UIWindowLayout& layout, const std::string& name, const std::string& parent,
                     UIWidgetKind kind = UIWidgetKind::Button, bool active = true);
// The same from the slot's own declaration, which may carry a mark (a slot
// that only shows an item takes no click).
void DeclareItemSlot(UIWindowLayout& layout, const UIWidgetDecl& slot);
// The parts of an item slot the layout already declares at that path ("A"
// or "A/B", as a declaration names its parent), each one it does not declare
// there yet.
void DeclareItemSlotParts(std::vector<UIWidgetDecl>& widgets, const std::string& path);
inline void DeclareItemSlotParts(UIWindowLayout& layout, const std::string& path) {
    DeclareItemSlotParts(layout.widgets, path);
}

}  // namespace tolvane
