#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The day card window's widgets under the tag "UI/Card".
class CardUI : public ShopWindowView {
public:
    explicit CardUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
