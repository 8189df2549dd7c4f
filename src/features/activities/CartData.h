#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The cart feature's data. So far the part the battle flow reads: whether the
// fight being played is a cart fight.
class CartData : public StaticInstance<CartData> {
public:
    static bool IsCartFight() { return GetInstance().m_bCartFight; }

    bool m_bCartFight = false;

    // ---- set by the battle result window when the player leaves a cart
    // fight: the feature reopens its window ----
    bool m_bNeedShowCart = false;
    // The fight is over: the feature no longer counts it as running.
    void ClearFightData() { m_bCartFight = false; }
    // The cart fought in the cart fight being entered.
    int64_t m_lTargetCartDBID = 0;

    // ---- additive (line-up): closing the line-up drops the pending cart
    // fight and asks the cart window to show again ----
    void ClearCartFightData() { m_bCartFight = false; }
    bool m_bNeedShowCart = false;
};

}  // namespace tolvane
