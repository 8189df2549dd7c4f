#pragma once

#include <cstdint>
#include <string>

#include "messages/CClientData.h"
#include "net/MsgBase.h"

namespace tolvane {

// The router's own handlers: the payment and save-transfer answers and the
// chunked server list. They reach the payment flow, the shared message box
// and the server list loader through MessagesHooks; a hook that is missing
// means that service does not exist, and the answer has no effect.
class JasonMsgProcessHandlers {
public:
    // The longest server list accepted; a larger announced total is refused
    // rather than allocated.
    static constexpr int64_t kMaxServerListLength = 16 * 1024 * 1024;

    // Each is false for a message of another class.
    static bool OnMsgOrder(MsgBase& msg);
    static bool OnMsgAliOrder(MsgBase& msg);
    static bool OnMsgHWOrder(MsgBase& msg);
    static bool OnMsgAckChangeSave(MsgBase& msg);
    // Joins the server-list chunks (CClientData::AddChunk). Chunk 0 starts
    // the list afresh (a transfer that starts over completes); an announced
    // total of 0 or above kMaxServerListLength, a chunk out of order, one
    // that would overflow the announced total, or one shorter than it says is
    // ignored; once the list has loaded, further chunks change nothing.
    static bool OnMsgNetServerList(MsgBase& msg);

    // The server list being joined, and whether it has loaded; one per run
    // (registered with the process state).
    struct ServerListState {
        CClientData m_pNetServerListData;
        bool m_bLoadNetServerList = false;
    };
    static ServerListState& ServerList();

    // The message classes of the five join the factory with their groups:
    // the payment answers with RegisterShopMessages, the save transfer with
    // RegisterMainRoleMessages, the server list with RegisterBinaryMessages.
    // Installs the five into the router.
    static void Install();
};

}  // namespace tolvane
