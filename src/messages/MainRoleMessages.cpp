#include "messages/MainRoleMessages.h"

#include "messages/MessageRegistry.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"

namespace tolvane {

void RegisterMainRoleMessages() {
    Msg_S_C_Ack_ChangeSave::Register();
    AddMessage<Msg_C_S_ReqSendGyroData>("Msg_C_S_ReqSendGyroData");
    AddMessage<Msg_C_S_Req_Delete_Role>("Msg_C_S_Req_Delete_Role");
    AddMessage<Msg_S_C_ServerTime>("Msg_S_C_ServerTime");
    AddMessage<Msg_S_C_Warning>("Msg_S_C_Warning");
    AddMessage<Msg_S_C_Control_Model>("Msg_S_C_Control_Model");
    AddMessage<Msg_S_C_Control_ModelEX>("Msg_S_C_Control_ModelEX");
    AddMessage<MSG_S_C_AckMoneyChange>("MSG_S_C_AckMoneyChange");
    AddMessage<MSG_S_C_AckSetResetTaskCount>("MSG_S_C_AckSetResetTaskCount");
    AddMessage<MSG_S_C_AckAddItem>("MSG_S_C_AckAddItem");
    AddMessage<MSG_S_C_AckRemoveItem>("MSG_S_C_AckRemoveItem");
    AddMessage<Msg_S_C_Tips>("Msg_S_C_Tips");
    AddMessage<Msg_S_C_UpdateItem>("Msg_S_C_UpdateItem");
    AddMessage<Msg_S_C_ComCore_Order>("Msg_S_C_ComCore_Order");
    AddMessage<Msg_S_C_Ack_ReName>("Msg_S_C_Ack_ReName");
    AddMessage<Msg_S_C_AckValueChange>("Msg_S_C_AckValueChange");
    AddMessage<Msg_S_C_MoveBaseRate>("Msg_S_C_MoveBaseRate");
    AddMessage<Msg_S_C_DataError>("Msg_S_C_DataError");
    AddMessage<Msg_S_C_Ack_GetWater>("Msg_S_C_Ack_GetWater");
    AddMessage<Msg_S_C_UpdateItemCnt>("Msg_S_C_UpdateItemCnt");
    AddMessage<Msg_S_C_Ack_Delete_Account>("Msg_S_C_Ack_Delete_Account");
    AddMessage<Msg_S_C_Ack_Delete_Role>("Msg_S_C_Ack_Delete_Role");
}

}  // namespace tolvane
