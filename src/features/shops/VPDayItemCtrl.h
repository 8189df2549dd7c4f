#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/WidgetLookup.h"

namespace tolvane {

struct CDiamondPair;
class VPRcLogic;

// A daily-pack cell: name, price, icon and the pack's rewards; its buy
// button refuses a second click within 3 server seconds.
class VPDayItemCtrl : public platform::Component {
public:
    void Init(VPRcLogic& window);
    void UpdateRcItem(const CDiamondPair* pack, int32_t nIndex);
    void SetLine(int32_t nIndex);
    void RefreshRewardItem(const CDiamondPair& pack);
    void Button_ByOnButtonClick();

    const CDiamondPair* GetDiamondPair() const { return m_pRcItemPair; }
    platform::GameObject* GetButton_ByObj() const { return platform::FindOwnChild(*this, "Button_Buy"); }

private:
    platform::GameObject* InScroll(const char* name) const;

    const CDiamondPair* m_pRcItemPair = nullptr;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstShowObj;
    int64_t m_lLastClickTime = 0;
    bool m_bClicked = false;
};

}  // namespace tolvane
