/*
 * Enters the main role's messages in the message registry and instantiates their JsonMsg bases.
 * Registration has to run before the registry can know these classes; the instantiations only give
 * the linker the code that the header's extern lines keep out of other sources.
 */
#include "messages/MainRoleMessages.h"

#include "messages/MessageRegistry.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"

namespace tolvane {

void RegisterMainRoleMessages() {
    // The save-transfer answer comes from its own header and registers itself, so it has no
    // instantiation below.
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
    // Registered although nothing handles it: its ProcessMsg override just returns true, so a
    // received one is dropped after decoding.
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

// A new message needs its AddMessage line above, an extern line in the header and a definition
// here with the same number.
template class JsonMsg<Msg_C_S_ReqSendGyroData, 323>;
template class JsonMsg<Msg_C_S_Req_Delete_Role, 324>;
template class JsonMsg<Msg_S_C_ServerTime, 1003>;
template class JsonMsg<Msg_S_C_Warning, 1011>;
template class JsonMsg<Msg_S_C_Control_Model, 1013>;
template class JsonMsg<Msg_S_C_Control_ModelEX, 1014>;
template class JsonMsg<MSG_S_C_AckMoneyChange, 1044>;
template class JsonMsg<MSG_S_C_AckSetResetTaskCount, 1045>;
template class JsonMsg<MSG_S_C_AckAddItem, 1047>;
template class JsonMsg<MSG_S_C_AckRemoveItem, 1048>;
template class JsonMsg<Msg_S_C_Tips, 1089>;
template class JsonMsg<Msg_S_C_UpdateItem, 1097>;
template class JsonMsg<Msg_S_C_ComCore_Order, 1115>;
template class JsonMsg<Msg_S_C_Ack_ReName, 1152>;
// Uses the same wire keys as 1044, but m_eType is an enumCharAttr_Server here and an EMatType_Enum
// there, so the same received number means a different value in each.
template class JsonMsg<Msg_S_C_AckValueChange, 1186>;
template class JsonMsg<Msg_S_C_MoveBaseRate, 1235>;
template class JsonMsg<Msg_S_C_DataError, 1301>;
template class JsonMsg<Msg_S_C_Ack_GetWater, 1334>;
template class JsonMsg<Msg_S_C_UpdateItemCnt, 1358>;
template class JsonMsg<Msg_S_C_Ack_Delete_Account, 2301>;
template class JsonMsg<Msg_S_C_Ack_Delete_Role, 2353>;

}  // namespace tolvane
