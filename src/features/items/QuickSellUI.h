#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the quick sell window: the widgets tagged "UI/QuickSell",
// kept by name; a widget the layout lacks gives none.
class QuickSellUI : public WindowWidgets {
public:
    explicit QuickSellUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
