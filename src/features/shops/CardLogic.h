#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shops/CardUI.h"
#include "tables/CDiamondTable.h"
#include "ui/Logic.h"

namespace tolvane {

// The day card window (79): one time card of the recharge table, its daily
// rewards and either its buy button or the days it still runs. Buying goes
// through the recharge purchase flow; the window sends nothing itself.
class CardLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Card;
    CardLogic() : Logic(kWindowID) {}
    ~CardLogic() override;

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    // Shows the card of that card key; without one the window stays shut.
    void ShowCard(int32_t nIndex);
    void Refresh();

    const CDiamondPair* m_pCurDPair = nullptr;
    std::vector<FullExplore> m_lstReward;

private:
    void UpdateRewardItem();
    void RefreshRewardItem();
    void ButtonShowItemOnButtonClick(platform::GameObject& obj);

    std::unique_ptr<CardUI> m_CardUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstRewardObj;
};

}  // namespace tolvane
