#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The read-only item tip (window 23): an item template with a quality and a
// count, shown over the window that asked.
class ItemCommonTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ItemCommonTips;
    ItemCommonTipsLogic() : Logic(kWindowID) {}

    // Shows the tip of the item.
    void ShowItemDetail(int32_t nItemID, int32_t nQuality, int32_t nCount);

    int32_t m_nItemID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nCount = 0;
};

}  // namespace tolvane
