/*
 * Registers the shop, market, recharge and store-order messages and holds the one compiled copy of
 * their JsonMsg code. RegisterShopMessages makes the types known to the registry, while ProcessMsg
 * handles the review prompt here by passing it to a hook.
 */
#include "messages/ShopMessages.h"

#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgAckAliOrder.h"
#include "messages/Msg_P_C_HWOrder.h"
#include "messages/Msg_P_C_Order.h"

namespace tolvane {

// A failed decode returns false before the hook runs; after a good decode the result is true,
// whatever the hook did.
bool Msg_S_C_ShowReviews::ProcessMsg() {
    if (DecodeFailed()) return false;
    MessagesHooks::Review();
    return true;
}

void RegisterShopMessages() {
    // The payment side's answers.
    MsgAckAliOrder::Register();
    Msg_P_C_Order::Register();
    Msg_P_C_HWOrder::Register();
    // Both client requests are registered beside the answers, each under its class name as text.
    AddMessage<Msg_C_P_HWOrderEnd>("Msg_C_P_HWOrderEnd");
    AddMessage<Msg_C_P_HWP_Restore>("Msg_C_P_HWP_Restore");
    AddMessage<MSG_S_C_AckTryUpdateMarket>("MSG_S_C_AckTryUpdateMarket");
    AddMessage<MSG_S_C_AckTryByShopItem>("MSG_S_C_AckTryByShopItem");
    AddMessage<Msg_S_C_ByMarketItem>("Msg_S_C_ByMarketItem");
    AddMessage<Msg_S_C_Rc>("Msg_S_C_Rc");
    AddMessage<Msg_S_C_VIPReward>("Msg_S_C_VIPReward");
    AddMessage<Msg_S_C_FirstChReward>("Msg_S_C_FirstChReward");
    AddMessage<Msg_S_C_AckNpcShopBy>("Msg_S_C_AckNpcShopBy");
    AddMessage<Msg_S_C_AckPickBoxShop>("Msg_S_C_AckPickBoxShop");
    AddMessage<Msg_S_C_Ack_ReqDoneFund>("Msg_S_C_Ack_ReqDoneFund");
    AddMessage<Msg_S_C_ShowReviews>("Msg_S_C_ShowReviews");
    AddMessage<MSG_S_C_AckTryByShopItemEx>("MSG_S_C_AckTryByShopItemEx");
}

// Type and number must match the header's extern template line: JsonMsg with 157 and with 158 are
// different classes, so a mismatch leaves the declared one without its instantiation and can break
// linking.
template class JsonMsg<Msg_C_P_HWOrderEnd, 157>;
template class JsonMsg<Msg_C_P_HWP_Restore, 158>;
template class JsonMsg<MSG_S_C_AckTryUpdateMarket, 1029>;
template class JsonMsg<MSG_S_C_AckTryByShopItem, 1030>;
template class JsonMsg<Msg_S_C_ByMarketItem, 1088>;
template class JsonMsg<Msg_S_C_Rc, 1091>;
template class JsonMsg<Msg_S_C_VIPReward, 1092>;
template class JsonMsg<Msg_S_C_FirstChReward, 1093>;
template class JsonMsg<Msg_S_C_AckNpcShopBy, 1204>;
template class JsonMsg<Msg_S_C_AckPickBoxShop, 1205>;
template class JsonMsg<Msg_S_C_Ack_ReqDoneFund, 1332>;
template class JsonMsg<Msg_S_C_ShowReviews, 2101>;
template class JsonMsg<MSG_S_C_AckTryByShopItemEx, 2333>;

}  // namespace tolvane
