#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CDiamondPair;
class VPRcLogic;

// A month card of the recharge window, drawn from the card pack of its key:
// days left, today's reward or the price, and the card's daily rewards.
class CardIconCtrl : public platform::Component {
public:
    void Init(VPRcLogic& window);
    void InitData(int32_t nCardKey);
    void RefreshCardReward(const CDiamondPair* pack);
    void ClearAllCard();
    // The price button buys at once: the card has no click guard.
    void Button_ByOnButtonClick();
    void Button_RewardOnButtonClick();

    platform::GameObject* GetButton_PriceObject() const { return platform::FindOwnChild(*this, "Button_Price"); }
    platform::GameObject* GetButton_RewardObject() const { return platform::FindOwnChild(*this, "Button_Reward"); }
    int32_t m_nDiamondID = 0;

private:
    platform::GameObject* InScroll(const char* name) const;

    std::vector<std::weak_ptr<platform::GameObject>> m_lstShowCardObj;
};

}  // namespace tolvane
