#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the warehouse window: the widgets tagged "UI/CangKu", kept by
// name; a widget the layout lacks gives none.
class CangKuUI : public WindowWidgets {
public:
    explicit CangKuUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
