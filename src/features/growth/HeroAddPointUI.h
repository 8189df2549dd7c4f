#pragma once

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the attribute point window: the widgets tagged
// "UI/HeroAddPoint" that it knows by name (the panel, the buttons of the five
// attributes, the labels of the thirteen fight values and the seven
// cultivation values, and the point effects). A missing one gives none.
class HeroAddPointUI : public WindowWidgets {
public:
    explicit HeroAddPointUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
