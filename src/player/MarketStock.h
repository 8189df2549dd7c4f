#pragma once

#include <cstdint>
#include <optional>

#include "player/CPack.h"

namespace tolvane {

// The local roll of the market's six offers. The main role runs it over its
// market bag with today's refresh count of that market and the main hero's
// level (none without a main hero).
struct MarketRollInput {
    bool bIsMoney = false;      // the money market, else the silver market
    int32_t nRefreshCount = 0;  // today's refreshes of that market
    std::optional<int32_t> nMainHeroLevel;
};

// Empties the market bag and rolls it again.
void ResetMarketPack(CPack& marketBag, const MarketRollInput& input);
// Adds up to six priced offers to the market bag and asks for a window
// refresh.
void RandMarketPackItem(CPack& marketBag, const MarketRollInput& input);

}  // namespace tolvane
