#include "features/shops/ShopWindowView.h"

#include "features/shops/ShopTexts.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

ShopWindowView::ShopWindowView(platform::GameObject& root, const std::string& window,
                               std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto obj = window == name ? ShopTexts::FindTop(root, window, name) : UIView::FindTagged(root, window, name);
        m_widgets.emplace_back(name, obj);
    }
    WindowWidgets::LocaliseLabels(root);
}

std::shared_ptr<platform::GameObject> ShopWindowView::GetShared(const std::string& name) const {
    for (const auto& [known, obj] : m_widgets)
        if (known == name) return obj.lock();
    return nullptr;
}

}  // namespace tolvane
