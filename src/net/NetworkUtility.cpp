#include "net/NetworkUtility.h"

#include <cstring>
#include <map>

#include "net/CNetworkDLL.h"

namespace tolvane {

namespace {

struct Transport {
    DictionaryView<int32_t, NetworkUtility::ProcessHandler> m_mapProcessMsg;
    std::function<bool(int32_t)> CanDoProcessMsg;
    std::function<bool(int32_t)> JsonMsgCcallback;
    std::function<void()> RegisterProcessMsg;
    std::function<std::unique_ptr<MsgBase>(int32_t)> GetMsgByType;
    std::function<void(int16_t)> CheckCacheMsg;
    std::map<int32_t, std::set<int32_t>> allowLists;
};

Transport& T() {
    static Transport transport;
    return transport;
}

template <class F>
void SetOnce(F& slot, F callback) {
    if (!slot) slot = std::move(callback);
}

int16_t ReadInt16(const uint8_t* at) {
    int16_t value;
    std::memcpy(&value, at, sizeof value);  // the wire and the host are both little-endian
    return value;
}

}  // namespace

void NetworkUtility::SetCanDoProcessCallBack(std::function<bool(int32_t)> callback) {
    SetOnce(T().CanDoProcessMsg, std::move(callback));
}
void NetworkUtility::SetIsJsonMsgCallBack(std::function<bool(int32_t)> callback) {
    SetOnce(T().JsonMsgCcallback, std::move(callback));
}
void NetworkUtility::SetRegisterProcessMsgCallBack(std::function<void()> callback) {
    SetOnce(T().RegisterProcessMsg, std::move(callback));
}
void NetworkUtility::SetGetMsgByTypeCallBack(std::function<std::unique_ptr<MsgBase>(int32_t)> callback) {
    SetOnce(T().GetMsgByType, std::move(callback));
}
void NetworkUtility::SetCheckCacheMsgCallBack(std::function<void(int16_t)> callback) {
    SetOnce(T().CheckCacheMsg, std::move(callback));
}

const std::function<bool(int32_t)>& NetworkUtility::CanDoProcessMsg() { return T().CanDoProcessMsg; }
const std::function<bool(int32_t)>& NetworkUtility::JsonMsgCcallback() { return T().JsonMsgCcallback; }
const std::function<std::unique_ptr<MsgBase>(int32_t)>& NetworkUtility::GetMsgByType() { return T().GetMsgByType; }
const std::function<void(int16_t)>& NetworkUtility::CheckCacheMsg() { return T().CheckCacheMsg; }

void NetworkUtility::InitSocket() {
    CNetworkDLL::CInterface_SocketInit();
    if (T().RegisterProcessMsg) T().RegisterProcessMsg();
}

bool NetworkUtility::RecvMessage(int32_t channel) {
    uint8_t* buffer = channel == 0 ? NetworkBuffer::RecvBuffer() : channel == 1 ? NetworkBuffer::RecvBufferBack() : nullptr;
    if (!buffer) return false;
    bool any = false;
    while (CNetworkDLL::CInterface_RecvMsg(buffer, channel) == 1) {
        any = true;
        ProcessMsg(buffer, channel);
    }
    return any;
}

bool NetworkUtility::ProcessMsg(uint8_t* buffer) { return ProcessMsg(buffer, 0); }

bool NetworkUtility::ProcessMsg(uint8_t* buffer, int32_t channel) {
    if (!buffer) return false;
    const int32_t code = ReadInt16(buffer + 9);
    const auto allowed = T().allowLists.find(channel);
    if (allowed != T().allowLists.end() && !allowed->second.contains(code)) {
        DebugCustom::LogWarning(IntToString(code) + " Not Expected On Channel " + IntToString(channel));
        return false;
    }
    if (T().CheckCacheMsg) T().CheckCacheMsg(ReadInt16(buffer + 11));
    if (T().m_mapProcessMsg.Count() == 0) return false;
    const ProcessHandler* handler = T().m_mapProcessMsg.Find(code);
    if (!handler || !*handler) {
        DebugCustom::LogWarning(IntToString(code) + " Not Find The Msg DoProcessMsg Funs!");
        return false;
    }
    try {
        return (*handler)(buffer, code);
    } catch (const std::exception& e) {
        LogDropped("handler", code, e.what());
    } catch (...) {
        LogDropped("handler", code, "unknown error");
    }
    return false;
}

void NetworkUtility::AddProcessMsg(int32_t code, ProcessHandler handler) { T().m_mapProcessMsg.Add(code, handler); }

const DictionaryView<int32_t, NetworkUtility::ProcessHandler>& NetworkUtility::ProcessMsgMap() {
    return T().m_mapProcessMsg;
}

void NetworkUtility::SetChannelAllowList(int32_t channel, std::set<int32_t> codes) {
    T().allowLists[channel] = std::move(codes);
}

void NetworkUtility::ClearChannelAllowList(int32_t channel) { T().allowLists.erase(channel); }

void NetworkUtility::LogDropped(const std::string& className, int32_t code, const char* what) {
    DebugCustom::LogError(className + " " + (what ? what : "") + ",Type = " + IntToString(code) +
                          " (message dropped)");
}

void NetworkUtility::Reset() { T() = Transport{}; }

}  // namespace tolvane
