/*
 * Keeps the game server session alive on channel 0: it queues requests, pings, reconnects and
 * repeats the login. Requests pass through InsertMsg into the queues of MsgMgrInstance, which
 * calls back into OnConnectServer when it needs a connection. The per-frame tick runs that queue's
 * pump first, then handles a pending reconnect, the ping timeout, the next ping and the login, in
 * that order. CanSendMsg is shared between the two classes: while it is false the pump holds the
 * channel 0 queue and the tick here keeps asking for a login.
 */
#include "net/MsgMgr.h"

#include <algorithm>
#include <string>

#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "net/CacheMsg.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

constexpr std::array kOnlyMsgCodes = {4, 59, 76, 77, 78, 79, 80, 81, 113, 116, 117};

// An empty stamp is due at once; otherwise the full interval must have passed, so with 10000 a
// stamp of 5000 is due from 15000 on.
bool Due(const std::optional<int64_t>& stamp, int64_t now, int64_t interval) {
    return !stamp || now - *stamp >= interval;
}

}  // namespace

MsgMgr::MsgMgr() : Singleton(true) {
    MsgMgrInstance::GetInstance().SetOnConnectServerCallBack([] { MsgMgr::GetInstance().OnConnectServer(); });
}

bool MsgMgr::IsOnlyMsg(int32_t code) {
    return std::find(kOnlyMsgCodes.begin(), kOnlyMsgCodes.end(), code) != kOnlyMsgCodes.end() ||
           CacheMsg::GetInstance().IsCacheMsg(code);
}

void MsgMgr::InsertMsg(std::shared_ptr<MsgBase> msg, int32_t iChannel, bool bCheckCacheMsg) {
    if (!msg) return;
    bool only = IsOnlyMsg(msg->m_sMsgHead.m_stMsgType);
    if (bCheckCacheMsg && CacheMsg::GetInstance().IsCacheMsg(msg->m_sMsgHead.m_stMsgType)) {
        // The cache sees the message before the queue does, so this happens even when the queue
        // then drops it as a duplicate.
        CacheMsg::GetInstance().CheckPushCacheMsg(msg);
        only = true;
    }
    MsgMgrInstance::GetInstance().InsertMsg(std::move(msg), only, iChannel);
}

void MsgMgr::SendPingMsg(bool bCheckNetwork) {
    if (bCheckNetwork && !NetworkUtility::IsConnected(0)) return;
    // The ping stamps its time when it is made.
    std::shared_ptr<MsgBase> ping = NetworkBuffer::GetMsg(4, "MsgPingMsg", true);
    // Code 4 is an only-once code, so at most one ping waits in the queue however long the channel
    // stays down.
    InsertMsg(std::move(ping), 0, false);
}

void MsgMgr::SetCanSendMsg(bool value) {
    MsgMgrInstance::GetInstance().CanSendMsg = value;
    NeedReLogin = false;
}

void MsgMgr::SetNeedReConnect() {
    NeedReLogin = true;
    m_lReConnectTime = UnManagedHelper::SteadyTimeMs() + 4000;
    if (m_lReConnectTime <= 0) m_lReConnectTime = 1;  // only whether it is set counts
}

void MsgMgr::SetLogOutLogin(bool value) {
    LogOutLogin = value;
    if (value) CacheMsg::GetInstance().ClearCacheMsg();
}

void MsgMgr::OnConnectServer() {
    ConnectServer();
    // Stamped even when ConnectServer found no server entry, so the queue pump still waits its
    // retry interval before asking again.
    MsgMgrInstance::GetInstance().ConnectServerTime();
}

void MsgMgr::ConnectServer() {
    if (NetworkHooks::ReLogin()) MsgMgrInstance::GetInstance().CanSendMsg = false;
    const auto& hooks = NetworkHooks::Get();
    std::optional<ServerEntry> entry = hooks.GetSelectServerInfo ? hooks.GetSelectServerInfo() : std::nullopt;
    if (!entry) return;
    // Must run before LastConnectServerID is overwritten below. On the first connection there is
    // no last server, and the cache is kept.
    if (LastConnectServerID && *LastConnectServerID != entry->nServerID) CacheMsg::GetInstance().ClearCacheMsg();
    if (CommonDefine::m_bComCore) {
        NetworkUtility::ConnectServer(entry->strComCoreIP, entry->nComCorePort, entry->strComCoreIP,
                                      entry->nComCorePort, 0);
    } else {
        NetworkUtility::ConnectServer(entry->strServerIP, entry->nServerPort, entry->strBackIP, entry->nBackPort, 0);
    }
    LastConnectServerID = entry->nServerID;
}

void MsgMgr::SingletonBeforeUpdate(float fTime, float fDTime) {
    if (GlobleConfig::m_bLocalVersion || NetworkHooks::NotGame()) return;
    MsgMgrInstance& instance = MsgMgrInstance::GetInstance();
    instance.SingletonBeforeUpdate(fTime, fDTime);
    // A pending reconnect waits until the channel reports closed, then is cleared before
    // connecting so that it starts one attempt only.
    if (m_lReConnectTime > 0 && NetworkUtility::IsClosed(0)) {
        m_lReConnectTime = 0;
        OnConnectServer();
        return;
    }
    const int64_t now = UnManagedHelper::SteadyTimeMs();
    const bool connected = NetworkUtility::IsConnected(0);
    // Time spent disconnected must not count against the server, so the wait for an answer starts
    // afresh with the next connection.
    if (!connected) m_dwPingUnanswered.reset();
    if (connected && m_dwPingUnanswered && now - *m_dwPingUnanswered >= kPingAnswerTimeoutMs) {
        DebugCustom::LogError("MsgMgr: the game server has not answered a ping for " +
                              std::to_string(kPingAnswerTimeoutMs / 1000) +
                              " s; the connection is closed and made again");
        m_dwPingUnanswered.reset();
        NetworkUtility::Close(0);
        SetNeedReConnect();
        return;
    }
    // Cached requests also trigger a ping while disconnected: the queue pump connects only when
    // something is queued, so the ping is what brings the channel back.
    if ((connected || CacheMsg::GetInstance().HaveCacheMsg()) && Due(m_dwSendPingTime, now, kPingIntervalMs)) {
        SendPingMsg(false);
        m_dwSendPingTime = now;
        s_lPingTime = now;
        // Only the oldest unanswered ping is stamped. With pings at 0, 10 and 20 s and no answer,
        // the timeout is reached at 30 s; restamping at each ping would keep it from ever being
        // reached.
        if (connected && !m_dwPingUnanswered) m_dwPingUnanswered = now;
    }
    if (connected && !LogOutLogin) {
        if (!instance.CanSendMsg || NeedReLogin) {
            if (Due(m_dwSendLoginTime, now, kReLoginIntervalMs)) {
                if (const auto& req = NetworkHooks::Get().ReqLogin) req(false, true);
                m_dwSendLoginTime = now;
            }
        } else if (m_dwSendLoginTime) {
            // Cleared once sending is allowed again, so the next lost login is repeated at once
            // instead of waiting out the rest of the old interval.
            m_dwSendLoginTime.reset();
        }
    }
}

namespace {
const bool kResetMsgMgr = platform::RegisterProcessReset([] { MsgMgr::s_lPingTime = 0; });
}  // namespace

template class StaticInstance<MsgMgr>;

}  // namespace tolvane
