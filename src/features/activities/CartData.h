#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "messages/SoloArenaCartRecords.h"

namespace tolvane {

enum class eCartState : int32_t {
    eCartState_None = 0,
    eCartState_Create = 1,     // travelling
    eCartStateWaitReward = 2,  // arrived, reward not taken
    eCartState_Reward = 3,     // reward taken
    eCartState_Max = 4,
};

// The cart escort as the client knows it: the own cart, the carts shown (own
// cart first), the selected cart, the target of a running cart fight and the
// queued cart tips; a cart's progress, time left and reward on the server
// clock.
class CartData : public StaticInstance<CartData> {
public:
    // A cart fight runs while the main role's cart switch is on and a target
    // is set.
    static bool IsCartFight();

    // The cart fought in the cart fight being entered.
    int64_t m_lTargetCartDBID = 0;
    // Set when the player leaves a cart fight or closes its line-up: the cart
    // window shows again.
    bool m_bNeedShowCart = false;
    bool IsNeedShowCart() const { return m_bNeedShowCart; }
    void IsNeedShowCart(bool bShow) { m_bNeedShowCart = bShow; }
    void SetCartTargetDBID(int64_t lDBID) { m_lTargetCartDBID = lDBID; }
    // Forgets the target cart: no cart fight is pending or running.
    void ClearCartFightData() { m_lTargetCartDBID = 0; }

    // ---- the carts ----
    // The carts of the array with a cart id above 0, in order.
    void SetCartList(const std::vector<SCartDataServer>* pArray);
    // The own cart; it heads a non-empty list (in front of another player's
    // cart, or in place of its own older record).
    void SetMyCartData(const SCartDataServer& cart);
    // Replaces the first listed cart of the same owner.
    void SetCartData(const SCartDataServer& cart);
    const SCartDataServer& GetMyCartData() const { return m_sMyCartData; }
    const std::vector<SCartDataServer>& GetCartDataList() const { return m_lstCartData; }
    const SCartDataServer* GetCartData(int64_t lDBID) const;
    bool IsMyCart(int64_t lDBID) const { return m_sMyCartData.sDataBase.m_nDBID == lDBID; }
    SCartDataServer& SelCartData() { return m_sSelCartData; }

    // ---- time and reward ----
    // Share of the escort time passed, speed-ups counted; not capped at 1.
    float GetCartSliderValue(const SCartDataServer* pCart) const;
    // Seconds to the end (negative after it); the text says the minutes left
    // or that the escort is over. 0 and the text untouched without a cart row.
    int64_t GetCartLeftTime(const SCartDataServer* pCart, std::string& strOut) const;
    // The money paid at the end: the reward scale raises it, every attack
    // suffered lowers it; never below 0.
    static int32_t GetRewardMoney(int32_t nBase, int32_t nBeFightCnt, int32_t nRewardScale);
    // The own cart of that owner has arrived; the first time the player is
    // told so.
    void FinishCartData(int64_t lDBID);
    void CheckMyFinish();
    // The reward was taken: the own cart is gone and its history kept.
    void SetCartReward(const SCartHistory& history, int32_t nAddMoney);

    // Whether the escort is open to the player; with bShowTips says why not.
    static bool CanOpenCart(bool bShowTips, bool bFight);
    // The quality of the next cart (today's cart-quality counter, at least 1).
    static int32_t GetCurCartID();

    // ---- queued tips ----
    void AddCartTips(const std::string& strText) { m_lstCartTips.push_back(strText); }
    const std::vector<std::string>& GetCartShowTips() const { return m_lstCartTips; }
    void ClearShowTips() { m_lstCartTips.clear(); }

private:
    SCartDataServer m_sMyCartData;
    std::vector<SCartDataServer> m_lstCartData;
    SCartDataServer m_sSelCartData;
    bool m_bFirstInitMyCart = true;
    bool m_bFirstTips = true;
    std::vector<std::string> m_lstCartTips;
};

extern template class StaticInstance<CartData>;

}  // namespace tolvane
