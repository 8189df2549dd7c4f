#pragma once

#include "features/growth/GrowthView.h"

namespace tolvane {

// The view of the fate level-up window: the widgets tagged "UI/FateLevelUp",
// the fed fate's panel and the material list with its cell template.
class FateLevelUpUI : public GrowthView {
public:
    explicit FateLevelUpUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
