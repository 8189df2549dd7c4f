#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CFundPair;
class VPRcLogic;

// A level-fund step cell: the free reward, up to three paid rewards, the
// level it opens at and its claim button.
class LvGiftRcItemCtrl : public platform::Component {
public:
    void Init(VPRcLogic& window);
    void UpdateItemInfo(const CFundPair* step);
    void Button_RewardOnBtnClick();
    void Item_Icon1OnBtnClick();
    // Positions 0 to 2 of the paid rewards.
    void ShowItemTips(int32_t nPosition);

    platform::GameObject* GetRewardItemByIndex(int32_t nPosition) const;
    platform::GameObject* GetFreeItem_IconObj() const { return platform::FindOwnChild(*this, "Item_Icon1"); }
    platform::GameObject* GetButton_RewardObj() const { return platform::FindOwnChild(*this, "Button_Reward"); }
    int32_t m_nID = 0;

private:
};

// The reward at a position of a step: with silver, position 0 is the silver
// (item 2) and 1 and 2 the first two entries; otherwise position p is entry
// p. False for a position without one.
bool FundRewardAt(const CFundPair& step, int32_t nPosition, int32_t& nItemID, int32_t& nCount);

}  // namespace tolvane
