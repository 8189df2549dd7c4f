#include "messages/GiftMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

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

}  // namespace tolvane
