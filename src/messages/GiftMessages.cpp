/*
 * Registers the gift and reward answers by class name and compiles their JsonMsg bases, which the
 * header only declares extern.
 */
#include "messages/GiftMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// The name is a literal apart from the template argument, so the compiler cannot notice when the
// two disagree.
void RegisterGiftMessages() {
    AddMessage<MsgAckCardItem>("MsgAckCardItem");
    AddMessage<Msg_S_C_AckUsePropsCard>("Msg_S_C_AckUsePropsCard");
    AddMessage<Msg_S_C_Ack_ActiveRewardInfo>("Msg_S_C_Ack_ActiveRewardInfo");
    AddMessage<Msg_S_C_Ack_ByGiftItem>("Msg_S_C_Ack_ByGiftItem");
    AddMessage<Msg_S_C_Ack_GiftInfo>("Msg_S_C_Ack_GiftInfo");
    AddMessage<Msg_S_C_Ack_Signin>("Msg_S_C_Ack_Signin");
    AddMessage<Msg_S_C_Ack_CreateGiftResult>("Msg_S_C_Ack_CreateGiftResult");
    AddMessage<Msg_S_C_Ack_RewardCreateGift>("Msg_S_C_Ack_RewardCreateGift");
}

// Pairs with the header's extern template line, same type and number; without it, units including
// the header can fail to link.
template class JsonMsg<MsgAckCardItem, 1004>;
template class JsonMsg<Msg_S_C_AckUsePropsCard, 1005>;
template class JsonMsg<Msg_S_C_Ack_ActiveRewardInfo, 1278>;
template class JsonMsg<Msg_S_C_Ack_ByGiftItem, 1559>;
template class JsonMsg<Msg_S_C_Ack_GiftInfo, 1560>;
template class JsonMsg<Msg_S_C_Ack_Signin, 1563>;
template class JsonMsg<Msg_S_C_Ack_CreateGiftResult, 2339>;
template class JsonMsg<Msg_S_C_Ack_RewardCreateGift, 2340>;

}  // namespace tolvane
