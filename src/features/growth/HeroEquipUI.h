#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the hero equipment window: the widgets tagged "UI/HeroEquip"
// that it knows by name. A widget the layout lacks gives none, and every use
// of it is skipped.
class HeroEquipUI : public WindowWidgets {
public:
    explicit HeroEquipUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
