/*
 * Enters the login, account and character-creation requests in the message registry and
 * instantiates their JsonMsg bases once for the program.
 */
#include "messages/LoginRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

void RegisterLoginRequests() {
    // The text repeats the class name by hand; the compiler does not check that the two agree.
    AddMessage<Msg_C_S_Login>("Msg_C_S_Login");
    AddMessage<Msg_C_S_VefiryCode>("Msg_C_S_VefiryCode");
    AddMessage<Msg_C_S_ServerTime>("Msg_C_S_ServerTime");
    AddMessage<Msg_C_S_ChangeAccount>("Msg_C_S_ChangeAccount");
    AddMessage<Msg_C_S_Req_IDCard_Check>("Msg_C_S_Req_IDCard_Check");
    AddMessage<Msg_C_S_Req_Delete_Account>("Msg_C_S_Req_Delete_Account");
    AddMessage<Msg_C_S_ReqCreate>("Msg_C_S_ReqCreate");
    AddMessage<Msg_C_S_ReqReName>("Msg_C_S_ReqReName");
    AddMessage<Msg_C_S_ReqServerTime>("Msg_C_S_ReqServerTime");
}

// Class and number must match the header's extern line, here 3; otherwise that declaration has no
// definition to link to.
template class JsonMsg<Msg_C_S_VefiryCode, 3>;
template class JsonMsg<Msg_C_S_Login, 2>;
template class JsonMsg<Msg_C_S_ReqServerTime, 90>;
template class JsonMsg<Msg_C_S_ServerTime, 5>;
template class JsonMsg<Msg_C_S_ChangeAccount, 61>;
template class JsonMsg<Msg_C_S_Req_IDCard_Check, 302>;
template class JsonMsg<Msg_C_S_Req_Delete_Account, 185>;
template class JsonMsg<Msg_C_S_ReqCreate, 88>;
template class JsonMsg<Msg_C_S_ReqReName, 76>;

}  // namespace tolvane
