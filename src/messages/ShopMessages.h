#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FullExplore.h"
#include "messages/ItemRecords.h"
#include "messages/WireMessage.h"

// Buying in the shop and the market, the NPC and box shops, recharge with its
// VIP, first-charge and fund rewards, the second store's order messages and
// the store review prompt. The router hands the shop answers to the shop hub,
// the market answers to the market hub and the recharge answers to the
// recharge hub, and drops the NPC and box shop answers; the payment orders
// (MsgAckAliOrder, Msg_P_C_Order, Msg_P_C_HWOrder) have their own files. A
// result code is 0 for success.

namespace tolvane {

// Tells the server a second-store order has been handled.
class Msg_C_P_HWOrderEnd : public ClientJsonMsg<Msg_C_P_HWOrderEnd, 157> {
public:
    std::string m_szHWOrderID;

    static constexpr auto Wire() {
        using S = Msg_C_P_HWOrderEnd;
        return wire::Fields(wire::Text("1HD", &S::m_szHWOrderID));
    }
};

// Asks the server to restore a second-store purchase. No feature sends it.
class Msg_C_P_HWP_Restore : public ClientJsonMsg<Msg_C_P_HWP_Restore, 158> {
public:
    std::string m_szToken;
    std::string m_szProductId;
    std::string m_szCurrency;
    std::string m_szHWOrderID;
    int32_t m_nPrice = 0;
    std::string m_szAccountName;
    std::string m_szSign;

    static constexpr auto Wire() {
        using S = Msg_C_P_HWP_Restore;
        using namespace wire;
        return Fields(Text("1TN", &S::m_szToken), Text("2PD", &S::m_szProductId), Text("3CY", &S::m_szCurrency),
                      Text("4HD", &S::m_szHWOrderID), Text("5PE", &S::m_nPrice), Text("6AE", &S::m_szAccountName),
                      Text("7SN", &S::m_szSign));
    }
};

// The market's new items, in the order they came; a decoded message always
// has the list.
class MSG_S_C_AckTryUpdateMarket : public ServerJsonMsg<MSG_S_C_AckTryUpdateMarket, 1029> {
public:
    int32_t m_nResult = 0;
    std::optional<std::vector<S_CharItem>> lstItems;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTryUpdateMarket;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Records("2IM", &S::lstItems).CreateWhenAbsent());
    }
};

// Result of buying a shop entry.
class MSG_S_C_AckTryByShopItem : public ServerJsonMsg<MSG_S_C_AckTryByShopItem, 1030> {
public:
    int32_t m_nShopID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTryByShopItem;
        using namespace wire;
        return Fields(Text("1SD", &S::m_nShopID), Text("2RT", &S::m_nResult));
    }
};

// Result of buying a market item.
class Msg_S_C_ByMarketItem : public ServerJsonMsg<Msg_S_C_ByMarketItem, 1088> {
public:
    int64_t nOnlyInt = 0;
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_ByMarketItem;
        using namespace wire;
        return Fields(Text("1OT", &S::nOnlyInt), Text("2RT", &S::nResult));
    }
};

// Result of a recharge. The further items are at most five (item id, count)
// pairs whose halves are both above 0; a decoded message always has the list.
// The last five members feed the purchase report of the attribution service.
class Msg_S_C_Rc : public ServerJsonMsg<Msg_S_C_Rc, 1091> {
public:
    static constexpr std::size_t kMaxGetItems = 5;

    int32_t m_nResult = 0;
    bool m_bBy = false;  // a purchase, not a restored one
    bool m_bCDCard = false;
    int64_t m_n64OrderID = 0;
    int32_t m_nPairID = 0;
    int32_t m_nGetSilver = 0;
    int32_t m_nGetMoney = 0;
    int32_t m_nGetItemID = 0;
    int32_t m_nGetItemCount = 0;
    int32_t m_nExtraItemID = 0;
    int32_t m_nExtraItemCnt = 0;
    std::optional<std::vector<FullExplore>> m_lstGetItem;
    bool bRep = false;
    int32_t nRepNumber = 0;
    int32_t nRepGet = 0;
    int32_t nRepID = 0;
    std::string strRepName;

    static constexpr auto Wire() {
        using S = Msg_S_C_Rc;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2BY", &S::m_bBy), Text("3CD", &S::m_bCDCard),
                      Text("4OD", &S::m_n64OrderID), Text("5PD", &S::m_nPairID), Text("6GR", &S::m_nGetSilver),
                      Text("7GY", &S::m_nGetMoney), Text("8GD", &S::m_nGetItemID), Text("9GT", &S::m_nGetItemCount),
                      Text("10ED", &S::m_nExtraItemID), Text("11ET", &S::m_nExtraItemCnt),
                      NumberPairs("12GM", &S::m_lstGetItem)
                          .Cap(kMaxGetItems)
                          .KeepPositive()
                          .CreateWhenAbsent()
                          .Into(&FullExplore::nItemID, &FullExplore::nCnt),
                      Text("13RP", &S::bRep), Text("14RR", &S::nRepNumber), Text("15RT", &S::nRepGet),
                      Text("16RD", &S::nRepID), Text("17RE", &S::strRepName));
    }
};

// The VIP reward of a recharge pack.
class Msg_S_C_VIPReward : public ServerJsonMsg<Msg_S_C_VIPReward, 1092> {
public:
    int32_t m_nPairID = 0;
    int32_t m_nGetSilver = 0;
    int32_t m_nGetMoney = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_VIPReward;
        using namespace wire;
        return Fields(Text("1PD", &S::m_nPairID), Text("2GR", &S::m_nGetSilver), Text("3GY", &S::m_nGetMoney));
    }
};

// Result of claiming the first-recharge reward.
class Msg_S_C_FirstChReward : public ServerJsonMsg<Msg_S_C_FirstChReward, 1093> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_FirstChReward;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of buying from an NPC shop; the router drops it.
class Msg_S_C_AckNpcShopBy : public ServerJsonMsg<Msg_S_C_AckNpcShopBy, 1204> {
public:
    int32_t nResult = 0;
    int32_t nNpcID = 0;
    int32_t nIndex = 0;
    int32_t nItemID = 0;
    int32_t nSellCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckNpcShopBy;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ND", &S::nNpcID), Text("3IX", &S::nIndex),
                      Text("4ID", &S::nItemID), Text("5ST", &S::nSellCount));
    }
};

// Result of taking from a box shop; the router drops it.
class Msg_S_C_AckPickBoxShop : public ServerJsonMsg<Msg_S_C_AckPickBoxShop, 1205> {
public:
    int32_t nResult = 0;
    int32_t nNpcID = 0;
    int32_t nItemID = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckPickBoxShop;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ND", &S::nNpcID), Text("3ID", &S::nItemID),
                      Text("4CT", &S::nCount));
    }
};

// Result of claiming a growth-fund reward.
class Msg_S_C_Ack_ReqDoneFund : public ServerJsonMsg<Msg_S_C_Ack_ReqDoneFund, 1332> {
public:
    int32_t nResult = 0;
    int32_t nID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ReqDoneFund;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ID", &S::nID));
    }
};

// The server asks for the store review prompt. It does not go through the
// router: it asks the purchase service to show the review (which shows
// nothing) and always succeeds; its two fields are not passed on.
class Msg_S_C_ShowReviews : public ServerJsonMsg<Msg_S_C_ShowReviews, 2101> {
public:
    int32_t nShowType = 0;
    std::string szShowText;

    bool ProcessMsg() override;

    static constexpr auto Wire() {
        using S = Msg_S_C_ShowReviews;
        using namespace wire;
        return Fields(Text("1SE", &S::nShowType), Text("2ST", &S::szShowText));
    }
};

// Result of buying a shop entry of a given shop type.
class MSG_S_C_AckTryByShopItemEx : public ServerJsonMsg<MSG_S_C_AckTryByShopItemEx, 2333> {
public:
    int32_t m_nShopID = 0;
    int32_t m_nResult = 0;
    int32_t m_nShopType = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTryByShopItemEx;
        using namespace wire;
        return Fields(Text("1SD", &S::m_nShopID), Text("2RT", &S::m_nResult), Text("3SE", &S::m_nShopType));
    }
};

void RegisterShopMessages();

extern template class JsonMsg<Msg_C_P_HWOrderEnd, 157>;
extern template class JsonMsg<Msg_C_P_HWP_Restore, 158>;
extern template class JsonMsg<MSG_S_C_AckTryUpdateMarket, 1029>;
extern template class JsonMsg<MSG_S_C_AckTryByShopItem, 1030>;
extern template class JsonMsg<Msg_S_C_ByMarketItem, 1088>;
extern template class JsonMsg<Msg_S_C_Rc, 1091>;
extern template class JsonMsg<Msg_S_C_VIPReward, 1092>;
extern template class JsonMsg<Msg_S_C_FirstChReward, 1093>;
extern template class JsonMsg<Msg_S_C_AckNpcShopBy, 1204>;
extern template class JsonMsg<Msg_S_C_AckPickBoxShop, 1205>;
extern template class JsonMsg<Msg_S_C_Ack_ReqDoneFund, 1332>;
extern template class JsonMsg<Msg_S_C_ShowReviews, 2101>;
extern template class JsonMsg<MSG_S_C_AckTryByShopItemEx, 2333>;

}  // namespace tolvane
