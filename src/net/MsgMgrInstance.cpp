/*
 * Holds the outgoing queues of both channels and drains them at different rates. Channel 0 is
 * pumped from the message manager's frame tick and asks for its connection through a callback.
 * Channel 1 is pumped by a routine that the constructor starts on a helper object, and that pump
 * also receives for the channel. Each channel pairs a flag with a time stamp to space out
 * connection attempts made while messages wait. A version text parser sits beside them and shares
 * no state with the queues.
 */
#include "net/MsgMgrInstance.h"

#include <vector>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

platform::Routine UpdateMsg() {
    // Waiting first keeps the loop from asking for the instance while its constructor is still
    // starting this routine.
    co_await platform::WaitSeconds{MsgMgrInstance::kAutoPumpPeriod};
    for (;;) {
        const platform::Time& time = platform::Time::GetInstance();
        MsgMgrInstance::GetInstance().UpdateCheckMsg(time.time, time.deltaTime);
        co_await platform::WaitSeconds{MsgMgrInstance::kAutoPumpPeriod};
    }
}

platform::Routine ConnectAuto() {
    MsgMgrInstance::GetInstance().ConnectServer();
    co_return;
}

}  // namespace

// The pump routine never ends by itself, so it has to be stopped with its component.
Help::~Help() { platform::RoutineScheduler::GetInstance().Stop(m_update); }

void Help::Start() {
    if (!m_update) m_update = platform::RoutineScheduler::GetInstance().Start(UpdateMsg());
}

void Help::StartConnect() { platform::RoutineScheduler::GetInstance().Start(ConnectAuto()); }

MsgMgrInstance::MsgMgrInstance() : m_helperObject(platform::GameObject::Create("helper")) {
    helper = &m_helperObject->AddComponent<Help>();
    helper->Start();  // what the engine does when the object starts
}

MsgMgrInstance::~MsgMgrInstance() = default;

void MsgMgrInstance::InsertMsg(std::shared_ptr<MsgBase> msg, bool bCheck, int32_t iChannel) {
    if (!msg) return;
    // The scan covers the whole queue, and the newer message is the one discarded: the waiting one
    // keeps its place and its content.
    if (bCheck && HasWaitingMsg(msg->m_sMsgHead.m_stMsgType)) return;
    if (iChannel == 1 && !HasAutoServer()) {
        // Nowhere to send them: queueing would only grow the queue and start
        // a failing connection every retry for the whole session.
        if (!m_bAutoServerMissingLogged) {
            DebugCustom::LogWarning("MsgMgr: no auxiliary server address is set; channel 1 messages are dropped");
            m_bAutoServerMissingLogged = true;
        }
        return;
    }
    (iChannel == 1 ? m_lstCheckMsg : m_lstMsg).push_back(std::move(msg));
}

bool MsgMgrInstance::HasWaitingMsg(int32_t code) const {
    for (const auto& m : m_lstMsg)
        if (m->m_sMsgHead.m_stMsgType == code) return true;
    return false;
}

void MsgMgrInstance::SingletonBeforeUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // With nothing to send, no connection is requested, even when the channel is down.
    if (m_lstMsg.empty()) return;
    if (!NetworkUtility::IsConnected(0)) {
        if (m_bCanReqConnect) {
            if (OnConnectServer) OnConnectServer();
            m_bCanReqConnect = false;
        } else if (UnManagedHelper::SteadyTimeMs() - m_dwReqTime >= kConnectRetryMs) {
            // This frame only re-arms the flag; the next one makes the attempt. The interval runs
            // from m_dwReqTime, which ConnectServerTime sets, so attempts started elsewhere
            // through the message manager also push the next one back.
            m_bCanReqConnect = true;
        }
    }
    if (NetworkUtility::IsConnected(0) && CanSendMsg) {
        // A counted copy keeps the message alive through the send, even if the queue changes
        // meanwhile.
        const std::shared_ptr<MsgBase> first = m_lstMsg.front();
        if (NetworkUtility::TrySendMessage(first.get(), 0) == NetworkUtility::SendResult::Failed) return;
        // The head is compared again before the pop, so a queue changed during the send does not
        // lose a message that was never sent.
        if (!m_lstMsg.empty() && m_lstMsg.front() == first) m_lstMsg.pop_front();
    }
}

void MsgMgrInstance::UpdateCheckMsg(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!m_lstCheckMsg.empty()) {
        if (NetworkUtility::IsConnected(1)) {
            const std::shared_ptr<MsgBase> first = m_lstCheckMsg.front();
            // Removed before the send, so unlike on channel 0 a message is tried once and does not
            // return to the queue.
            m_lstCheckMsg.pop_front();
            NetworkUtility::SendMessage(first.get(), 1);
        } else if (!HasAutoServer()) {
            m_lstCheckMsg.clear();  // queued before the address was taken away
        } else if (m_bCanReqConnectAuto) {
            if (helper) helper->StartConnect();
            m_dwReqTimeAuto = UnManagedHelper::SteadyTimeMs();
            m_bCanReqConnectAuto = false;
        } else if (UnManagedHelper::SteadyTimeMs() - m_dwReqTimeAuto >= kAutoConnectRetryMs) {
            // As on channel 0, re-arming takes one pump and connecting the next, so the real gap
            // is the 300 ms plus at least one further pump.
            m_bCanReqConnectAuto = true;
        }
    }
    // Runs on every pump, even with an empty queue, because answers can arrive when nothing is
    // left to send.
    NetworkUtility::RecvMessage(1);
}

void MsgMgrInstance::ConnectServer() {
    NetworkUtility::ConnectServer(s_strAutoServerHost, s_nAutoServerPort, s_strAutoServerIP, s_nAutoServerPort, 1);
}

void MsgMgrInstance::ResetAutoServer() {
    s_strAutoServerHost.clear();
    s_strAutoServerIP.clear();
    s_nAutoServerPort = 10001;
    PlatForm = 0;
}

namespace {
const bool kResetAutoServer = platform::RegisterProcessReset(&MsgMgrInstance::ResetAutoServer);
}  // namespace

void MsgMgrInstance::ConnectServerTime() { m_dwReqTime = UnManagedHelper::SteadyTimeMs(); }

// Walks the parts from last to first. "1.2.3" gives 3 + 2*10 + (1+4)*100 = 523. With a middle part
// that does not parse, "1.x.3" gives 3 + (1+4)*10 = 53, since the weight grows only after a parsed
// part.
int32_t MsgMgrInstance::ParseVersion(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? text.npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Computed in unsigned: a long text wraps modulo 2^32, which is the number
    // the servers and the stored version files were made with.
    uint32_t sum = 0;
    uint32_t weight = 1;
    bool any = false;
    for (std::size_t i = parts.size(); i-- > 0;) {
        int32_t value = 0;
        if (!TryParseInt32(parts[i], value)) continue;
        uint32_t part = static_cast<uint32_t>(value);
        // Tied to position, not to parsing order: if the first part does not parse, the 4 is not
        // added to any other part.
        if (i == 0) part += 4u;
        sum += part * weight;
        weight *= 10u;
        any = true;
    }
    return any ? static_cast<int32_t>(sum) : -1;
}

namespace {
const bool kResetMsgMgrInstance = platform::RegisterProcessReset([] {
    MsgMgrInstance::s_strAutoServerHost.clear();
    MsgMgrInstance::s_strAutoServerIP.clear();
    MsgMgrInstance::s_nAutoServerPort = 10001;
});
}  // namespace

template class StaticInstance<MsgMgrInstance>;

}  // namespace tolvane
