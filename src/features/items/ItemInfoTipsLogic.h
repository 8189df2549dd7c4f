#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

class CHero;
class CCharItem;

// Where a shown item lives.
enum ItemShowType : int32_t {
    eType_StorePack = 0,
    eType_SpoilPack = 1,
    eType_HeroEquip = 2,
    eType_WishTreeEquip = 3,
    eType_SpoilExp = 4,
    eType_TuJian = 5,
    eType_ShowMax = 6,
};

// The item-tips window: its suit texts, which the item records and the
// equipment windows show too.
class ItemInfoTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ItemInfoTips;
    ItemInfoTipsLogic() : Logic(kWindowID) {}

    // A suit's bonus block (when bShowSuitAttr), its name line and its six
    // pieces; empty for a suit id below 1 or without a suit row. A bonus
    // shows as met when the hero's worn pieces activate it; without a hero
    // none is.
    static std::string GetSuitString(int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                     bool bShowTitle, bool bShowColor, bool bTuJian);
    // One piece: its name, in the worn colour when the hero wears exactly
    // this item in the piece's part (with bIsGods only at quality 6 or
    // more); empty without an item row.
    static std::string GetSuitPartString(int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                         bool bShowColor);

    // ---- the two ways other windows open it (recorded until the window's
    // view is built) ----
    struct ShownItem {
        int64_t lOnlyID = 0;  // 0 for an item template
        int32_t nItemID = 0;
        int32_t nItemCnt = 0;
        int32_t nQuality = 0;
        ItemShowType eShowType = eType_ShowMax;
        bool bShowStoreItem = false;
    };
    void ShowItemInfo(uint16_t ustItemID, int32_t nItemCnt, ItemShowType eShowType, const CHero* pHero, bool bReset,
                      bool bShowStoreItem, bool bRandQuality, bool bShowBagCount, bool bItemWarm, int32_t nQuality);
    void ShowItemInfo(const CCharItem* pItem, ItemShowType eShowType, const CHero* pHero, bool bReset,
                      bool bShowStoreItem, bool bShowStoreCount);
    std::vector<ShownItem> m_lstShown;
};

}  // namespace tolvane
