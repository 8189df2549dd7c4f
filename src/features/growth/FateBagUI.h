#pragma once

#include <string>
#include <vector>

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the fate bag window: the widgets tagged "UI/FateBag", the
// change-info panel of slot mode and the fate list with its cell template.
class FateBagUI : public WindowWidgets {
public:
    explicit FateBagUI(platform::GameObject& root);
    static UIWindowLayout Layout();
    // The children of a fate cell, under the named parent.
    static void DeclareFateCell(std::vector<UIWidgetDecl>& widgets, const std::string& parent);
};

}  // namespace tolvane
