#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the meridian bonus window: the widgets tagged
// "UI/AddjingMainInfo" that it knows by name; a missing one gives none.
class AddjingMainInfoUI : public WindowWidgets {
public:
    explicit AddjingMainInfoUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
