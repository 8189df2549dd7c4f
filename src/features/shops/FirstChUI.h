#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The first-charge window's widgets under the tag "UI/FirstCh".
class FirstChUI : public ShopWindowView {
public:
    explicit FirstChUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
