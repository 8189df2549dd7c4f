#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/shops/ShopWindowView.h"
#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

struct CDiamondPair;

// The recharge window's widgets, found by name among the objects tagged
// "UI/VPRc"; labels that are keys of the window text table show that
// table's text. A widget the window lacks is none.
class VPRcUI : public ShopWindowView {
public:
    explicit VPRcUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // ---- what the cells of the window draw alike ----
    // String 1342 formatted with the pack's price.
    static std::string PriceText(const CDiamondPair& pack);
    // The pack icon from the item atlas that holds it, at the sprite's own
    // size; hidden when no atlas holds it.
    static void DrawPackIcon(platform::GameObject* icon, const std::string& strIcon);
    // Reward icons under the grid, copies of the template reused by
    // position and named by item id; an item the item table lacks keeps the
    // quality of the entry before it. Icons past the list hide.
    static void DrawRewardIcons(platform::GameObject* grid, platform::GameObject* templ,
                                std::vector<std::weak_ptr<platform::GameObject>>& icons,
                                const std::vector<std::pair<int32_t, int32_t>>& rewards);
};

}  // namespace tolvane
