#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the bag window: the widgets tagged "UI/Store", kept by name;
// a widget the layout lacks gives none.
class StoreUI : public WindowWidgets {
public:
    explicit StoreUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
