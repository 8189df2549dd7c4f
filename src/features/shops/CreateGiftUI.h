#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The new-role gift window's widgets under the tag "UI/CreateGift".
class CreateGiftUI : public ShopWindowView {
public:
    explicit CreateGiftUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

// The side-bar entry reward window's widgets under the tag
// "UI/SideBarReward".
class SideBarRewardUI : public ShopWindowView {
public:
    explicit SideBarRewardUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
