#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class CHero;

// The item-tips window. So far its suit texts, which the item records and
// the equipment windows show too.
class ItemInfoTipsLogic : public StaticInstance<ItemInfoTipsLogic> {
public:
    static ItemInfoTipsLogic& Instance() { return GetInstance(); }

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
};

}  // namespace tolvane
