#pragma once

#include <string>
#include <vector>

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the fate level-up window: the widgets tagged "UI/FateLevelUp",
// the fed fate's panel and the material list with its cell template.
class FateLevelUpUI : public WindowWidgets {
public:
    explicit FateLevelUpUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
