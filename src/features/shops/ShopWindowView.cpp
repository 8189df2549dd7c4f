/*
 * Answers widget lookups by name: the window's own name gives the top object found at
 * construction, any other name goes to the widget table.
 */
#include "features/shops/ShopWindowView.h"

#include "features/shops/ShopTexts.h"

namespace tolvane {

ShopWindowView::ShopWindowView(platform::GameObject& root, const std::string& window)
    : m_widgets(root, window), m_strWindow(window), m_top(ShopTexts::FindTop(root, window, window)) {}

std::shared_ptr<platform::GameObject> ShopWindowView::GetShared(std::string_view name) const {
    return name == m_strWindow ? m_top.lock() : m_widgets.Get(name);
}

}  // namespace tolvane
