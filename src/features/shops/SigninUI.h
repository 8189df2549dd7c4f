#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The sign-in window's widgets under the tag "UI/Signin".
class SigninUI : public ShopWindowView {
public:
    explicit SigninUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
