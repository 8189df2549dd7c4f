#include "features/growth/AddjingMainInfoUI.h"

#include <string>
#include <vector>

#include "ui/UIView.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "AddjingMainInfo";

}  // namespace

AddjingMainInfoUI::AddjingMainInfoUI(platform::GameObject& root) {
    for (size_t i = 0; i < kNames.size(); ++i) m_widgets[i] = UIView::FindTagged(root, kWindow, std::string(kNames[i]));
}

std::shared_ptr<platform::GameObject> AddjingMainInfoUI::Get(std::string_view name) const {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return m_widgets[i].lock();
    return nullptr;
}

UIWindowLayout AddjingMainInfoUI::Layout() {
    using K = UIWidgetKind;
    return {kWindow,
            {DeclWidget("Button_Close", K::Button, ""), DeclWidget("Label_AddJingMaiInfo", K::Label, ""),
             DeclWidget("Label_AddJingMaiInfo1", K::Label, "")}};
}

}  // namespace tolvane
