#pragma once

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The view of the forge window: the widgets tagged "UI/Equip" that it knows
// by name. A widget the layout lacks gives none, and every use of it is
// skipped.
class EquipUI : public WindowWidgets {
public:
    explicit EquipUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
