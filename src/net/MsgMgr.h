#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Singleton.h"
#include "net/MsgBase.h"
#include "net/MsgMgrInstance.h"

namespace tolvane {

// The message manager: every request goes through InsertMsg. Once per frame
// its before-tick pumps channel 0, reconnects when a reconnect is pending,
// pings the game server and repeats the login while the server wants one.
// Intervals are measured on the steady clock; a stamp that was never set is
// due at once.
class MsgMgr : public Singleton, public StaticInstance<MsgMgr> {
public:
    static constexpr int64_t kPingIntervalMs = 10000;
    static constexpr int64_t kReLoginIntervalMs = 6000;
    // A ping unanswered this long (three ping intervals) means the game server
    // no longer answers on this connection: it is closed and made again,
    // with a new login, as a reconnect request would.
    static constexpr int64_t kPingAnswerTimeoutMs = 30000;

    // When the last ping was queued (the receive side measures the answer
    // against it).
    static inline int64_t s_lPingTime = 0;

    std::optional<int64_t> m_dwSendPingTime;
    // When the oldest ping still unanswered was queued; none while every
    // ping has its answer.
    std::optional<int64_t> m_dwPingUnanswered;
    // When the last repeated login request was made; none while no repeated
    // login is pending.
    std::optional<int64_t> m_dwSendLoginTime;
    int64_t m_lReConnectTime = 0;
    bool NeedReLogin = false;
    std::optional<int32_t> LastConnectServerID;
    bool LogOutLogin = false;

    // The only-once codes: a message of such a code (or of a cached code) is
    // not queued while another of its code waits.
    static bool IsOnlyMsg(int32_t code);
    static void InsertMsg(std::shared_ptr<MsgBase> msg, int32_t iChannel, bool bCheckCacheMsg);

    void SendPingMsg(bool bCheckNetwork);
    // A ping's answer came: the connection is alive.
    void OnPingAnswer() { m_dwPingUnanswered.reset(); }
    void SetCanSendMsg(bool value);
    void SetNeedReConnect();
    // The log-out of the login feature: stops repeated logins, and the
    // requests still waiting to be resent are forgotten with the session.
    void SetLogOutLogin(bool value);
    void OnConnectServer();
    void TryConnect() { OnConnectServer(); }
    // Connects channel 0 to the chosen server. Requests waiting to be resent
    // are forgotten when the server differs from the last one connected.
    void ConnectServer();

    void SingletonBeforeUpdate(float fTime, float fDTime) override;

private:
    friend class StaticInstance<MsgMgr>;
    MsgMgr();
};

extern template class StaticInstance<MsgMgr>;

}  // namespace tolvane
