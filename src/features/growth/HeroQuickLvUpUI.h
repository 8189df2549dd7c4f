#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the quick level-up window: the widgets tagged
// "UI/HeroQuickLvUp" that it knows by name; a missing one gives none.
class HeroQuickLvUpUI : public WindowWidgets {
public:
    explicit HeroQuickLvUpUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
