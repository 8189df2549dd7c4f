/*
 * Finds a window's widgets by tag and name, either in a list collected beforehand or by walking
 * the hierarchy under a root. The tag is "UI/" plus the window name, so equal widget names in
 * different windows do not collide.
 */
#include "ui/UIView.h"

#include "platform/UIObjectLookup.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

std::vector<std::shared_ptr<platform::GameObject>> UIView::CollectWidgets(const std::string& window) {
    return platform::FindGameObjectsWithTag("UI/" + window);
}

std::shared_ptr<platform::GameObject> UIView::FindWidget(
    const std::vector<std::shared_ptr<platform::GameObject>>& widgets, const std::string& name) {
    for (const auto& widget : widgets)
        if (widget->name == name) return widget;
    // The report needs a widget to refer to, so a search in an empty list returns null without
    // logging.
    if (!widgets.empty()) platform::ReportMissingWidget(*widgets.front(), name);
    return nullptr;
}

std::shared_ptr<platform::GameObject> UIView::SearchTagged(platform::GameObject& root, const std::string& window,
                                                           const std::string& name) {
    const std::string tag = "UI/" + window;
    platform::GameObject* hit = nullptr;
    // The walk visits the remaining objects after a match too; the !hit test is what keeps the
    // first one.
    root.ForEachInHierarchy([&](platform::GameObject& obj) {
        if (!hit && obj.tag == tag && obj.name == name) hit = &obj;
    });
    return hit ? hit->shared_from_this() : nullptr;
}

std::shared_ptr<platform::GameObject> UIView::FindTagged(platform::GameObject& root, const std::string& window,
                                                         const std::string& name) {
    if (auto hit = SearchTagged(root, window, name)) return hit;
    platform::ReportMissingWidget(window, root.name, name);
    return nullptr;
}

}  // namespace tolvane
