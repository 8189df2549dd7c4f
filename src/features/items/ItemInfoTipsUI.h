#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the item info window: every widget tagged "UI/ItemInfoTips"
// that it knows by name, kept by that name. A widget the layout lacks gives
// none, and every use of it is skipped.
class ItemInfoTipsUI : public WindowWidgets {
public:
    explicit ItemInfoTipsUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
