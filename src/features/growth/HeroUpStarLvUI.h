#pragma once

#include "features/growth/GrowthView.h"

namespace tolvane {

// The view of the star-up window: the widgets tagged "UI/HeroUpStarLv",
// the star row, the material list with its hero card template and the
// quick-selection panel.
class HeroUpStarLvUI : public GrowthView {
public:
    explicit HeroUpStarLvUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
