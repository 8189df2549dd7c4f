#pragma once

#include <string>
#include <vector>

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the star-up window: the widgets tagged "UI/HeroUpStarLv",
// the star row, the material list with its hero card template and the
// quick-selection panel.
class HeroUpStarLvUI : public WindowWidgets {
public:
    explicit HeroUpStarLvUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
