/*
 * Finds a window's widgets by tag and name once, when the view is made, and hands them out later
 * from a map that doesn't keep them alive.
 */
#include "features/growth/GrowthView.h"

#include <utility>

#include "ui/UIView.h"

namespace tolvane {

GrowthView::GrowthView(platform::GameObject& root, std::string strWindow, const std::vector<UIWidgetDecl>& declared) {
    m_widgets.emplace(strWindow, UIView::FindTagged(root, strWindow, strWindow));
    // A name declared twice keeps its first entry.
    for (const UIWidgetDecl& decl : declared)
        if (!m_widgets.contains(decl.name))
            m_widgets.emplace(decl.name, UIView::FindTagged(root, strWindow, decl.name));
}

std::shared_ptr<platform::GameObject> GrowthView::Get(std::string_view name) const {
    const auto found = m_widgets.find(name);
    // Null both for an unknown name and for an object destroyed since the view was made.
    return found == m_widgets.end() ? nullptr : found->second.lock();
}

}  // namespace tolvane
