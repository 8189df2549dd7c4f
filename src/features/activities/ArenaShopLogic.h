#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The arena shop's widgets: the player's arena score, the time left in the
// shop week and the grid of offers made from its row template.
class ArenaShopUI : public WindowWidgets {
public:
    explicit ArenaShopUI(platform::GameObject& root) : WindowWidgets(root, "ArenaShop") {}
    static UIWindowLayout Layout();
};

// The arena shop (72): the rows of the arena-shop table sold for arena
// score, some of them a limited number of times a week. Purchases are
// requests (337); the answers change the score and the counts, and the
// window redraws from them.
class ArenaShopLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ArenaShop;
    static constexpr int64_t kWeekSeconds = 604800;

    ArenaShopLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh(bool bReset);
    void RefreshInfo();
    void RefreshShopList(bool bReset);
    // The time left in the shop week, while shown.
    void UpDateTime();
    // Checks the purchase of the row and asks for it.
    static void TryByArenaShop(int32_t nShopID);
    // The icon of the arena-score currency; "" without one.
    static std::string ScoreIconName();

private:
    std::unique_ptr<ArenaShopUI> m_ArenaShopUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstShopObj;
};

}  // namespace tolvane
