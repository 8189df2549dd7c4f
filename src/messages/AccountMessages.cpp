/*
 * Lists the account messages twice: as run-time registrations by name and as explicit template
 * instantiations. The header declares the same JsonMsg specializations extern, so files that
 * include it rely on the definitions emitted here. A new message therefore needs its class and
 * extern line in the header and both of its lines in this file.
 */
#include "messages/AccountMessages.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// Each name is passed as text spelled exactly like its type, odd spellings included. Nothing here
// runs during static initialization, so this file registers none of these types until the function
// is called.
void RegisterAccountMessages() {
    AddMessage<Msg_C_S_ReqBindAccount>("Msg_C_S_ReqBindAccount");
    AddMessage<Msg_C_S_ReqChangePassword>("Msg_C_S_ReqChangePassword");
    AddMessage<Msg_C_S_SendTTData>("Msg_C_S_SendTTData");
    AddMessage<Msg_C_S_Req_TapCert>("Msg_C_S_Req_TapCert");
    AddMessage<Msg_C_S_SendMergeASData>("Msg_C_S_SendMergeASData");
    AddMessage<Msg_C_S_VCodeResult>("Msg_C_S_VCodeResult");
    AddMessage<Msg_C_S_ReqResetVCode>("Msg_C_S_ReqResetVCode");
    AddMessage<Msg_C_S_Req_VCode_LookTips>("Msg_C_S_Req_VCode_LookTips");
    AddMessage<Msg_C_S_Send_Action>("Msg_C_S_Send_Action");
    // From here on the types derive from ServerJsonMsg; those above derive from ClientJsonMsg.
    AddMessage<MSG_D_L_AckAccount>("MSG_D_L_AckAccount");
    AddMessage<Msg_S_C_AckVefiryCode>("Msg_S_C_AckVefiryCode");
    AddMessage<Msg_S_C_VerifyCode>("Msg_S_C_VerifyCode");
    AddMessage<Msg_S_C_ChangeAccount>("Msg_S_C_ChangeAccount");
    AddMessage<Msg_S_C_Ack_Create>("Msg_S_C_Ack_Create");
    AddMessage<Msg_S_C_AckVersifyDataKey>("Msg_S_C_AckVersifyDataKey");
    AddMessage<Msg_S_C_AckBindAccount>("Msg_S_C_AckBindAccount");
    AddMessage<Msg_S_C_AckChangePassword>("Msg_S_C_AckChangePassword");
    AddMessage<MSG_S_C_AckLogin>("MSG_S_C_AckLogin");
    AddMessage<Msg_S_C_MustUpdate>("Msg_S_C_MustUpdate");
    AddMessage<Msg_S_C_Tell_IDCard_Status>("Msg_S_C_Tell_IDCard_Status");
    AddMessage<Msg_S_C_ShowVCode>("Msg_S_C_ShowVCode");
    AddMessage<Msg_S_C_Ack_VCodeResult>("Msg_S_C_Ack_VCodeResult");
    AddMessage<Msg_S_C_Ack_VCode_LookTips>("Msg_S_C_Ack_VCode_LookTips");
    AddMessage<Msg_S_C_Ack_TapCert>("Msg_S_C_Ack_TapCert");
    AddMessage<Msg_S_C_GetVCodeAssist>("Msg_S_C_GetVCodeAssist");
}

// The number is part of the specialization, so each pair must match its extern line in the header.
// Pairing Msg_C_S_ReqBindAccount with 150, for example, would name a different type and leave the
// declared one without a definition.
template class JsonMsg<Msg_C_S_ReqBindAccount, 149>;
template class JsonMsg<Msg_C_S_ReqChangePassword, 150>;
template class JsonMsg<Msg_C_S_SendTTData, 154>;
template class JsonMsg<Msg_C_S_Req_TapCert, 156>;
template class JsonMsg<Msg_C_S_SendMergeASData, 159>;
template class JsonMsg<Msg_C_S_VCodeResult, 186>;
// Declares no fields of its own, yet needs this line because the header makes the specialization
// extern.
template class JsonMsg<Msg_C_S_ReqResetVCode, 187>;
template class JsonMsg<Msg_C_S_Req_VCode_LookTips, 188>;
template class JsonMsg<Msg_C_S_Send_Action, 189>;
template class JsonMsg<MSG_D_L_AckAccount, 1052>;
template class JsonMsg<Msg_S_C_AckVefiryCode, 1057>;
template class JsonMsg<Msg_S_C_VerifyCode, 1058>;
template class JsonMsg<Msg_S_C_ChangeAccount, 1110>;
template class JsonMsg<Msg_S_C_Ack_Create, 1183>;
template class JsonMsg<Msg_S_C_AckVersifyDataKey, 1229>;
template class JsonMsg<Msg_S_C_AckBindAccount, 1264>;
template class JsonMsg<Msg_S_C_AckChangePassword, 1265>;
template class JsonMsg<MSG_S_C_AckLogin, 1272>;
template class JsonMsg<Msg_S_C_MustUpdate, 1300>;
template class JsonMsg<Msg_S_C_Tell_IDCard_Status, 1349>;
template class JsonMsg<Msg_S_C_ShowVCode, 1403>;
template class JsonMsg<Msg_S_C_Ack_VCodeResult, 1404>;
template class JsonMsg<Msg_S_C_Ack_VCode_LookTips, 1406>;
template class JsonMsg<Msg_S_C_Ack_TapCert, 1408>;
template class JsonMsg<Msg_S_C_GetVCodeAssist, 1411>;

}  // namespace tolvane
