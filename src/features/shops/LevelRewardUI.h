#pragma once

#include "features/shops/ShopWindowView.h"
#include "ui/UILayout.h"

namespace tolvane {

// The level-gift window's widgets under the tag "UI/LevelReward".
class LevelRewardUI : public ShopWindowView {
public:
    explicit LevelRewardUI(platform::GameObject& root);
    static UIWindowLayout Layout();
};

}  // namespace tolvane
