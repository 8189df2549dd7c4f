#pragma once

#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the cultivation window: the widgets tagged "UI/HeroWuXing"
// that it knows by name, the comprehension and the aptitude panel; a missing
// one gives none.
class HeroWuXingUI : public WindowWidgets {
public:
    explicit HeroWuXingUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
