#pragma once

#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// What the views of the activity windows share: the widgets of the window,
// bound by name when the view is made (the first tagged object of each name,
// row templates' children included), held weakly, and the labels that name a
// UI-text key localised.
class WindowWidgets {
public:
    WindowWidgets(platform::GameObject& root, const std::string& window);

    // The widget of that name, or none.
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;
    // Its component of that kind, or none.
    template <class T>
    T* Get(const std::string& name) const {
        const auto obj = Get(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

private:
    DictionaryView<std::string, std::weak_ptr<platform::GameObject>> m_dicWidget;
};

// Declares an item slot (its icon, quality frame and count, as the item
// icon routine fills them) under the parent.
void DeclareItemSlot(UIWindowLayout& layout, const std::string& name, const std::string& parent,
                     UIWidgetKind kind = UIWidgetKind::Button, bool active = true);

}  // namespace tolvane
