// Kept apart: the server list's receive state and the character data's
// receive buffer are two classes of one name in separate headers.
#include "account/LoginLogic.h"
#include "messages/JasonMsgProcessHandlers.h"

namespace tolvane {

bool IsNetServerListLoaded() { return JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList; }

}  // namespace tolvane
