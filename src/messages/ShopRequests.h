#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

// The requests of buying and of the competitive activities: the shop and its
// shelves, the market, NPC and box shops, gift packs and the arena shop; the
// arena; the tower; and the escort carts (which no feature sends yet).

namespace tolvane {

// Buys a shop item: shop id and count.
class Msg_C_S_ReqTryByShopItem : public ClientJsonMsg<Msg_C_S_ReqTryByShopItem, 30> {
public:
    int32_t m_nShopID = 0;
    int32_t m_nByCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryByShopItem;
        using namespace wire;
        return Fields(Text("1SD", &S::m_nShopID), Text("2BT", &S::m_nByCount));
    }
};

// Buys an item of a shop shelf: 1 shop, 2 cart, 3 secret, 4 tournament shelf.
class Msg_C_S_ReqTryByShopItemEx : public ClientJsonMsg<Msg_C_S_ReqTryByShopItemEx, 316> {
public:
    int32_t nShopID = 0;
    int32_t nBuyCount = 0;
    int32_t nShopType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryByShopItemEx;
        using namespace wire;
        return Fields(Text("1SD", &S::nShopID), Text("2BT", &S::nBuyCount), Text("3SE", &S::nShopType));
    }
};

// Refreshes the market; m_bMoney pays with money.
class Msg_C_S_ReqTryUpdateMarket : public ClientJsonMsg<Msg_C_S_ReqTryUpdateMarket, 29> {
public:
    bool m_bMoney = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryUpdateMarket;
        return wire::Fields(wire::Text("1MY", &S::m_bMoney));
    }
};

// Buys a market item by its unique id.
class Msg_C_S_ByMarketItem : public ClientJsonMsg<Msg_C_S_ByMarketItem, 54> {
public:
    int64_t nOnlyInt = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ByMarketItem;
        return wire::Fields(wire::Text("1OT", &S::nOnlyInt));
    }
};

// Buys from an NPC shop (developer message test only).
class Msg_C_S_ReqNpcShopBy : public ClientJsonMsg<Msg_C_S_ReqNpcShopBy, 103> {
public:
    int32_t nNpcID = 0;
    int32_t nIndex = 0;
    int32_t nItemID = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqNpcShopBy;
        using namespace wire;
        return Fields(Text("1ND", &S::nNpcID), Text("2IX", &S::nIndex), Text("3ID", &S::nItemID),
                      Text("4CT", &S::nCount));
    }
};

// Buys from a box shop (developer message test only).
class Msg_C_S_ReqPickBoxShop : public ClientJsonMsg<Msg_C_S_ReqPickBoxShop, 104> {
public:
    int32_t nNpcID = 0;
    int32_t nItemID = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqPickBoxShop;
        using namespace wire;
        return Fields(Text("1ND", &S::nNpcID), Text("2ID", &S::nItemID), Text("3CT", &S::nCount));
    }
};

// Opens a box shop for an NPC.
class Msg_C_S_ReqCreateBoxShop : public ClientJsonMsg<Msg_C_S_ReqCreateBoxShop, 89> {
public:
    int32_t nNpcID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCreateBoxShop;
        return wire::Fields(wire::Text("1ND", &S::nNpcID));
    }
};

// Buys a gift pack.
class Msg_C_S_ReqByGiftItem : public ClientJsonMsg<Msg_C_S_ReqByGiftItem, 340> {
public:
    int32_t nGiftID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqByGiftItem;
        return wire::Fields(wire::Text("1GD", &S::nGiftID));
    }
};

// Buys an arena shop item.
class Msg_C_S_ReqArenaShopItem : public ClientJsonMsg<Msg_C_S_ReqArenaShopItem, 337> {
public:
    int32_t nArenaShopID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqArenaShopItem;
        return wire::Fields(wire::Text("1AD", &S::nArenaShopID));
    }
};

// Asks for the character's arena data. No body.
class Msg_C_S_ReqArenaData : public ClientJsonMsg<Msg_C_S_ReqArenaData, 77> {};

// Claims the arena reward. No body.
class Msg_C_S_ReqArenaReward : public ClientJsonMsg<Msg_C_S_ReqArenaReward, 78> {};

// Refreshes the arena opponents. No body.
class Msg_C_S_ReqArenaReplace : public ClientJsonMsg<Msg_C_S_ReqArenaReplace, 79> {};

// Asks for the arena top list. No body.
class Msg_C_S_ReqArenaTopData : public ClientJsonMsg<Msg_C_S_ReqArenaTopData, 80> {};

// Challenges an arena opponent: its ranking and character id.
class Msg_C_S_ReqArenaFight : public ClientJsonMsg<Msg_C_S_ReqArenaFight, 81> {
public:
    int32_t nDstRanking = 0;
    int64_t nDstDBID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqArenaFight;
        using namespace wire;
        return Fields(Text("1DG", &S::nDstRanking), Text("2DD", &S::nDstDBID));
    }
};

// Reports a won tower layer.
class Msg_C_S_Req_PaTaFightWin : public ClientJsonMsg<Msg_C_S_Req_PaTaFightWin, 69> {
public:
    int32_t nLayer = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_PaTaFightWin;
        return wire::Fields(wire::Text("1LR", &S::nLayer));
    }
};

// Sweeps the tower up to the current layer.
class Msg_C_S_Req_SaoDang : public ClientJsonMsg<Msg_C_S_Req_SaoDang, 70> {
public:
    int32_t nCurLayer = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_Req_SaoDang;
        return wire::Fields(wire::Text("1CR", &S::nCurLayer));
    }
};

// Claims the next tower gift. No body.
class Msg_C_S_ReqPaTaGiftReward : public ClientJsonMsg<Msg_C_S_ReqPaTaGiftReward, 344> {};

// Creates an escort cart of a quality.
class Msg_C_S_ReqCreateCart : public ClientJsonMsg<Msg_C_S_ReqCreateCart, 310> {
public:
    int32_t nQuality = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCreateCart;
        return wire::Fields(wire::Text("1QY", &S::nQuality));
    }
};

// Escort-cart quality operation of a type.
class Msg_C_S_ReqCartQuality : public ClientJsonMsg<Msg_C_S_ReqCartQuality, 309> {
public:
    int32_t nType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCartQuality;
        return wire::Fields(wire::Text("1TE", &S::nType));
    }
};

// Asks for the escort-cart data; bRefresh refreshes it.
class Msg_C_S_ReqCartData : public ClientJsonMsg<Msg_C_S_ReqCartData, 311> {
public:
    bool bRefresh = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCartData;
        return wire::Fields(wire::Text("1RH", &S::bRefresh));
    }
};

// Claims the reward of an escort cart.
class Msg_C_S_ReqCartReward : public ClientJsonMsg<Msg_C_S_ReqCartReward, 312> {
public:
    int32_t nCartID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCartReward;
        return wire::Fields(wire::Text("1CD", &S::nCartID));
    }
};

// Speeds up an escort cart.
class Msg_C_S_ReqCartSpeed : public ClientJsonMsg<Msg_C_S_ReqCartSpeed, 313> {
public:
    int32_t nCartID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCartSpeed;
        return wire::Fields(wire::Text("1CD", &S::nCartID));
    }
};

// Asks for the escort-cart list. No body.
class Msg_C_S_ReqCartList : public ClientJsonMsg<Msg_C_S_ReqCartList, 314> {};

// Attacks another player's escort cart: that character's id and account id.
class Msg_C_S_ReqCartFight : public ClientJsonMsg<Msg_C_S_ReqCartFight, 315> {
public:
    int64_t lDBID = 0;
    int64_t lAccountID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCartFight;
        using namespace wire;
        return Fields(Text("1DD", &S::lDBID), Text("2AD", &S::lAccountID));
    }
};

void RegisterShopRequests();

extern template class JsonMsg<Msg_C_S_ReqTryByShopItem, 30>;
extern template class JsonMsg<Msg_C_S_ReqTryByShopItemEx, 316>;
extern template class JsonMsg<Msg_C_S_ReqTryUpdateMarket, 29>;
extern template class JsonMsg<Msg_C_S_ByMarketItem, 54>;
extern template class JsonMsg<Msg_C_S_ReqNpcShopBy, 103>;
extern template class JsonMsg<Msg_C_S_ReqPickBoxShop, 104>;
extern template class JsonMsg<Msg_C_S_ReqCreateBoxShop, 89>;
extern template class JsonMsg<Msg_C_S_ReqByGiftItem, 340>;
extern template class JsonMsg<Msg_C_S_ReqArenaShopItem, 337>;
extern template class JsonMsg<Msg_C_S_ReqArenaData, 77>;
extern template class JsonMsg<Msg_C_S_ReqArenaReward, 78>;
extern template class JsonMsg<Msg_C_S_ReqArenaReplace, 79>;
extern template class JsonMsg<Msg_C_S_ReqArenaTopData, 80>;
extern template class JsonMsg<Msg_C_S_ReqArenaFight, 81>;
extern template class JsonMsg<Msg_C_S_Req_PaTaFightWin, 69>;
extern template class JsonMsg<Msg_C_S_Req_SaoDang, 70>;
extern template class JsonMsg<Msg_C_S_ReqPaTaGiftReward, 344>;
extern template class JsonMsg<Msg_C_S_ReqCreateCart, 310>;
extern template class JsonMsg<Msg_C_S_ReqCartQuality, 309>;
extern template class JsonMsg<Msg_C_S_ReqCartData, 311>;
extern template class JsonMsg<Msg_C_S_ReqCartReward, 312>;
extern template class JsonMsg<Msg_C_S_ReqCartSpeed, 313>;
extern template class JsonMsg<Msg_C_S_ReqCartList, 314>;
extern template class JsonMsg<Msg_C_S_ReqCartFight, 315>;

}  // namespace tolvane
