#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CDiamondPair;
class CLevelGiftInfo;
class VPRcLogic;

// A currency-pack cell, and the pack detail panel's view. Its buy button
// refuses a second click within 3 server seconds.
class VPRcItemCtrl : public platform::Component {
public:
    static constexpr int64_t kClickGuardSeconds = 3;

    // Wires the buy button and the icon to the window.
    void Init(VPRcLogic& window);
    void UpdateRcItem(const CDiamondPair* pack, int32_t nIndex);
    // The level gift as a pack cell: its pack's icon, quality, price and
    // badges, the gift's own name and description.
    void UpdateRcItem(const CLevelGiftInfo* gift);
    void ShowTime(bool bShow);
    void RefreshLevelRewardTime();
    void Button_ByOnButtonClick();
    void Button_RcIconOnButtonClick();
    // The gift button opens the level-gift window.
    void Button_ByGiftOnButtonClick();

    const CDiamondPair* GetDiamondPair() const { return m_pRcItemPair; }
    platform::GameObject* GetButton_ByObj() const { return platform::FindOwnChild(*this, "Button_Buy"); }
    platform::GameObject* GetButton_IconObj() const { return platform::FindOwnChild(*this, "Item_Icon"); }

private:
    const CDiamondPair* m_pRcItemPair = nullptr;
    int64_t m_lLastClickTime = 0;
    bool m_bClicked = false;
};

// The guard the pack and daily cells share: false (with tip 153) within 3
// whole server seconds of the last accepted click.
bool AcceptBuyClick(int64_t& lLastClickTime, bool& bClicked);

}  // namespace tolvane
