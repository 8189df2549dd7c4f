#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The gift window's widgets under the tag "UI/Gift".
class GiftUI : public ShopWindowView {
public:
    explicit GiftUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
