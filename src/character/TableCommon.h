#pragma once

#include <cstdint>
#include <optional>

#include "core/Singleton.h"
#include "tables/CItemTable.h"

namespace tolvane {

// The table helpers of the common logic. So far the market's item pick.
class TableCommon : public StaticInstance<TableCommon> {
public:
    static TableCommon& Instance() { return GetInstance(); }

    // An item row for a market offer of that kind: a random skill manual of
    // the skill table for this market, equipment whose level lies around
    // the main hero's, or any row of the kind's list. Null without a main
    // hero (no level) or without the kind's list.
    CItemPair* RandMarketItem(eMarketType eType, bool bByMoney, std::optional<int32_t> nMainHeroLevel);
};

}  // namespace tolvane
