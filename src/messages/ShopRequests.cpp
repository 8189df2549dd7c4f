/*
 * Registers the shop, market, arena, tower and cart requests with the message registry, and holds
 * the one compiled copy of the JsonMsg template code for each of them. The header declares these
 * specializations extern, so files that include it rely on the definitions below. A new request
 * therefore needs its class and extern line in the header, plus an AddMessage call and an
 * instantiation here.
 */
#include "messages/ShopRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Nothing here runs by itself, so the types are added only when this is called. Each name is a
// hand-written literal beside its type; the compiler does not check that the two agree.
void RegisterShopRequests() {
    AddMessage<Msg_C_S_ReqTryByShopItem>("Msg_C_S_ReqTryByShopItem");
    AddMessage<Msg_C_S_ReqTryByShopItemEx>("Msg_C_S_ReqTryByShopItemEx");
    AddMessage<Msg_C_S_ReqTryUpdateMarket>("Msg_C_S_ReqTryUpdateMarket");
    AddMessage<Msg_C_S_ByMarketItem>("Msg_C_S_ByMarketItem");
    AddMessage<Msg_C_S_ReqNpcShopBy>("Msg_C_S_ReqNpcShopBy");
    AddMessage<Msg_C_S_ReqPickBoxShop>("Msg_C_S_ReqPickBoxShop");
    AddMessage<Msg_C_S_ReqCreateBoxShop>("Msg_C_S_ReqCreateBoxShop");
    AddMessage<Msg_C_S_ReqByGiftItem>("Msg_C_S_ReqByGiftItem");
    AddMessage<Msg_C_S_ReqArenaShopItem>("Msg_C_S_ReqArenaShopItem");
    AddMessage<Msg_C_S_ReqArenaData>("Msg_C_S_ReqArenaData");
    AddMessage<Msg_C_S_ReqArenaReward>("Msg_C_S_ReqArenaReward");
    AddMessage<Msg_C_S_ReqArenaReplace>("Msg_C_S_ReqArenaReplace");
    AddMessage<Msg_C_S_ReqArenaTopData>("Msg_C_S_ReqArenaTopData");
    AddMessage<Msg_C_S_ReqArenaFight>("Msg_C_S_ReqArenaFight");
    AddMessage<Msg_C_S_Req_PaTaFightWin>("Msg_C_S_Req_PaTaFightWin");
    AddMessage<Msg_C_S_Req_SaoDang>("Msg_C_S_Req_SaoDang");
    AddMessage<Msg_C_S_ReqPaTaGiftReward>("Msg_C_S_ReqPaTaGiftReward");
    AddMessage<Msg_C_S_ReqCreateCart>("Msg_C_S_ReqCreateCart");
    AddMessage<Msg_C_S_ReqCartQuality>("Msg_C_S_ReqCartQuality");
    AddMessage<Msg_C_S_ReqCartData>("Msg_C_S_ReqCartData");
    AddMessage<Msg_C_S_ReqCartReward>("Msg_C_S_ReqCartReward");
    AddMessage<Msg_C_S_ReqCartSpeed>("Msg_C_S_ReqCartSpeed");
    AddMessage<Msg_C_S_ReqCartList>("Msg_C_S_ReqCartList");
    AddMessage<Msg_C_S_ReqCartFight>("Msg_C_S_ReqCartFight");
}

template class JsonMsg<Msg_C_S_ReqTryByShopItem, 30>;
// The id is part of the type and must equal the one in the class's base and in the extern line.
// With 317 here, JsonMsg<..., 316> would stay declared extern but undefined, and linking could
// fail.
template class JsonMsg<Msg_C_S_ReqTryByShopItemEx, 316>;
template class JsonMsg<Msg_C_S_ReqTryUpdateMarket, 29>;
template class JsonMsg<Msg_C_S_ByMarketItem, 54>;
template class JsonMsg<Msg_C_S_ReqNpcShopBy, 103>;
template class JsonMsg<Msg_C_S_ReqPickBoxShop, 104>;
template class JsonMsg<Msg_C_S_ReqCreateBoxShop, 89>;
template class JsonMsg<Msg_C_S_ReqByGiftItem, 340>;
template class JsonMsg<Msg_C_S_ReqArenaShopItem, 337>;
template class JsonMsg<Msg_C_S_ReqArenaData, 77>;
template class JsonMsg<Msg_C_S_ReqArenaReward, 78>;
template class JsonMsg<Msg_C_S_ReqArenaReplace, 79>;
template class JsonMsg<Msg_C_S_ReqArenaTopData, 80>;
template class JsonMsg<Msg_C_S_ReqArenaFight, 81>;
template class JsonMsg<Msg_C_S_Req_PaTaFightWin, 69>;
template class JsonMsg<Msg_C_S_Req_SaoDang, 70>;
template class JsonMsg<Msg_C_S_ReqPaTaGiftReward, 344>;
// Ids need not ascend: 310 precedes 309 because the list follows the registration order.
template class JsonMsg<Msg_C_S_ReqCreateCart, 310>;
template class JsonMsg<Msg_C_S_ReqCartQuality, 309>;
template class JsonMsg<Msg_C_S_ReqCartData, 311>;
template class JsonMsg<Msg_C_S_ReqCartReward, 312>;
template class JsonMsg<Msg_C_S_ReqCartSpeed, 313>;
template class JsonMsg<Msg_C_S_ReqCartList, 314>;
template class JsonMsg<Msg_C_S_ReqCartFight, 315>;

}  // namespace tolvane
