#pragma once

#include <memory>
#include <vector>

#include "features/shops/LevelRewardUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The level-gift window (18): the server's time-limited offer with its
// rewards, hero, price and count-down. The server's announcement never
// opens it; a gift that is gone or done closes it.
class LevelRewardLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LevelReward;
    LevelRewardLogic() : Logic(kWindowID) {}
    ~LevelRewardLogic() override;

    // true opens the window when it is not shown, false closes it when it
    // is; otherwise nothing.
    static void ShowLevelReward(bool bShowUI);

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}
    // Log-out drops the offer (the role is already gone).
    void ClearUIData() override;

    void Refresh();
    void RefreshTime();
    // Buys the gift's pack when the bag has room for its rewards, else
    // closes the window.
    void TryByLevelGift();

    LevelRewardUI* GetLevelRewardUI() const { return m_LevelRewardUI.get(); }

private:
    void RefreshRewardItem();
    void Button_ShowItemOnButtonClick(platform::GameObject& obj);
    void Button_ShowHeroOnButtonClick(platform::GameObject& obj);

    std::unique_ptr<LevelRewardUI> m_LevelRewardUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstShowItemObj;
    std::weak_ptr<platform::GameObject> m_pShowHeroObj;
};

}  // namespace tolvane
