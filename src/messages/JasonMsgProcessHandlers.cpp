/*
 * Handles order results, the save-change answer and the server list, passing their contents on to
 * MessagesHooks. Install gives the handlers to the router; each one downcasts the message and
 * returns false only when the type is wrong. True therefore does not mean that a hook ran or that
 * the data was used. The server list alone keeps state between messages, gathering chunks until
 * the whole text can be handed over.
 */
#include "messages/JasonMsgProcessHandlers.h"

#include <span>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgAckAliOrder.h"
#include "messages/Msg_P_C_HWOrder.h"
#include "messages/Msg_P_C_Order.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "net/JasonMsgProcess.h"
#include "platform/ProcessState.h"

namespace tolvane {

bool JasonMsgProcessHandlers::OnMsgOrder(MsgBase& msg) {
    auto* order = dynamic_cast<Msg_P_C_Order*>(&msg);
    if (!order) return false;
    // With no hook set the order is dropped, yet the message still counts as handled. The last
    // argument is m_bBy inverted.
    if (auto& update = MessagesHooks::Get().UpdateReceiptInfo)
        update(order->m_n64OrderID, order->m_n64RealPoint, order->m_nItemID, order->m_bSuee, !order->m_bBy);
    return true;
}

bool JasonMsgProcessHandlers::OnMsgAliOrder(MsgBase& msg) {
    auto* order = dynamic_cast<MsgAckAliOrder*>(&msg);
    if (!order) return false;
    if (auto& recv = MessagesHooks::Get().RecvOrder) recv(order->m_szOrderInfo, order->m_nPayType, order->m_szOrderID);
    return true;
}

bool JasonMsgProcessHandlers::OnMsgHWOrder(MsgBase& msg) {
    auto* order = dynamic_cast<Msg_P_C_HWOrder*>(&msg);
    if (!order) return false;
    if (auto& update = MessagesHooks::Get().UpdateReceiptInfoHW)
        update(order->m_szOrderID, order->m_nItemID, order->m_bSuee, !order->m_bBy);
    return true;
}

bool JasonMsgProcessHandlers::OnMsgAckChangeSave(MsgBase& msg) {
    auto* ack = dynamic_cast<Msg_S_C_Ack_ChangeSave*>(&msg);
    if (!ack) return false;
    // Any code other than 0 or 1, such as 2, leaves the text null and shows no box.
    const char* text = ack->nResult == 0 ? "转换成功,请重启游戏" : ack->nResult == 1 ? "MD5错误" : nullptr;
    if (text) MessagesHooks::ConfirmBox("转档", text);
    return true;
}

bool JasonMsgProcessHandlers::OnMsgNetServerList(MsgBase& msg) {
    auto* chunk = dynamic_cast<Msg_S_C_Ack_ServerList*>(&msg);
    if (!chunk) return false;
    ServerListState& list = ServerList();
    // Once the list has been delivered, further chunks are ignored until the state is reset.
    if (list.m_bLoadNetServerList) return true;
    CClientData& data = list.m_pNetServerListData;
    // This must come before the span is built: a chunk claiming 100 bytes but holding 80 would
    // otherwise be read past its end.
    if (chunk->szDataInfo.size() < chunk->nDataLength) return true;  // the message ended early
    const std::span<const uint8_t> bytes(chunk->szDataInfo.data(), chunk->nDataLength);
    if (!data.AddChunk(chunk->nIndex, chunk->nMAXDataLength, bytes, kMaxServerListLength)) return true;
    if (data.IsComplete()) {
        const std::string xml(data.byServerData->begin(), data.byServerData->end());
        MessagesHooks::ServerListXML(xml);
        // Set only after the hook has received the complete text.
        list.m_bLoadNetServerList = true;
    }
    return true;
}

JasonMsgProcessHandlers::ServerListState& JasonMsgProcessHandlers::ServerList() {
    // Built on first call, so it is ready whenever the reset or a handler asks for it.
    static ServerListState state;
    return state;
}

namespace {
// Initialising this constant registers the reset, which drops gathered chunks and clears the
// loaded flag so a list can be received again.
const bool kResetJasonMsgProcessHandlers =
    platform::RegisterProcessReset([] { JasonMsgProcessHandlers::ServerList() = {}; });
}  // namespace

void JasonMsgProcessHandlers::Install() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    router.InstallHandler("OnMsgOrder", &OnMsgOrder);
    router.InstallHandler("OnMsgAliOrder", &OnMsgAliOrder);
    router.InstallHandler("OnMsgHWOrder", &OnMsgHWOrder);
    router.InstallHandler("OnMsgAckChangeSave", &OnMsgAckChangeSave);
    router.InstallHandler("OnMsgNetServerList", &OnMsgNetServerList);
}

}  // namespace tolvane
