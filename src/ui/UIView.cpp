#include "ui/UIView.h"

#include "platform/UIObjectLookup.h"

namespace tolvane {

std::vector<std::shared_ptr<platform::GameObject>> UIView::CollectWidgets(const std::string& window) {
    return platform::FindGameObjectsWithTag("UI/" + window);
}

std::shared_ptr<platform::GameObject> UIView::FindWidget(
    const std::vector<std::shared_ptr<platform::GameObject>>& widgets, const std::string& name) {
    for (const auto& widget : widgets)
        if (widget->name == name) return widget;
    return nullptr;
}

}  // namespace tolvane
