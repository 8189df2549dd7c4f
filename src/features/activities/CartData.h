#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The cart feature's data that the battle flow reads: whether the fight being
// played is a cart fight.
class CartData : public StaticInstance<CartData> {
public:
    static bool IsCartFight() { return GetInstance().m_bCartFight; }

    bool m_bCartFight = false;

    // The cart fought in the cart fight being entered.
    int64_t m_lTargetCartDBID = 0;
    // Set when the player leaves a cart fight or closes its line-up: the cart
    // window shows again.
    bool m_bNeedShowCart = false;
    // Forgets the target cart: no cart fight is pending or running.
    void ClearCartFightData() {
        m_lTargetCartDBID = 0;
        m_bCartFight = false;
    }
};

}  // namespace tolvane
