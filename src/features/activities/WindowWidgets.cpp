/*
 * Collects a window's tagged objects by name for later lookup, and declares item slots in a window
 * layout.
 */
#include "features/activities/WindowWidgets.h"

#include "ui/GameMainLogic.h"
#include "ui/UICommon.h"

namespace tolvane {

// For window "Shop" the objects tagged "UI/Shop" are kept; a later object of a name already held
// is passed over.
WindowWidgets::WindowWidgets(platform::GameObject& root, const std::string& window) {
    const std::string tag = "UI/" + window;
    root.ForEachInHierarchy([this, &tag](platform::GameObject& obj) {
        if (obj.tag == tag && !m_dicWidget.ContainsKey(obj.name)) m_dicWidget.Add(obj.name, obj.weak_from_this());
    });
    GameMainUI::LocaliseLabels(root);
}

std::shared_ptr<platform::GameObject> WindowWidgets::Get(const std::string& name) const {
    const auto* held = m_dicWidget.Find(name);
    // Locking gives null once the object is gone.
    return held ? held->lock() : nullptr;
}

void DeclareItemSlot(UIWindowLayout& layout, const std::string& name, const std::string& parent, UIWidgetKind kind,
                     bool active) {
    // Slot "Item" under "Panel" gives its three children the parent path "Panel/Item".
    const std::string path = parent.empty() ? name : parent + "/" + name;
    layout.widgets.push_back({name, kind, parent, "", active});
    layout.widgets.push_back({UICommon::s_strGround, UIWidgetKind::Sprite, path, ""});
    layout.widgets.push_back({UICommon::s_strIcon, UIWidgetKind::Sprite, path, ""});
    layout.widgets.push_back({UICommon::s_strCount, UIWidgetKind::Label, path, ""});
}

}  // namespace tolvane
