#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "net/MsgBase.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace tolvane {

// The component on the scene object "helper" that runs the channel 1 pump:
// a frame-driven routine that waits 0.1 s and then pumps every 0.1 s.
class Help : public platform::Component {
public:
    ~Help() override;
    // Starts the pump routine (once).
    void Start();
    // Starts the one-step routine that connects channel 1.
    void StartConnect();

private:
    platform::RoutineHandle m_update;
};

// The send queues of the two channels and the pumps that empty them. Channel
// 0 (the game server) sends at most one message per frame and connects on
// demand; channel 1 (the auxiliary server) is pumped by the helper's routine.
class MsgMgrInstance : public StaticInstance<MsgMgrInstance> {
public:
    static constexpr int64_t kConnectRetryMs = 10000;
    static constexpr int64_t kAutoConnectRetryMs = 300;
    static constexpr double kAutoPumpPeriod = 0.1;

    // The auxiliary server: host name first, numeric address as back-up.
    // Deployment settings (none by default); the port is the protocol's.
    // With neither address set, channel 1 is off: its messages are dropped
    // (one log line per session) and no connection is tried.
    static inline std::string s_strAutoServerHost;
    static inline std::string s_strAutoServerIP;
    static inline int32_t s_nAutoServerPort = 10001;
    // The boot object's platform type (ePLTType); the login's tip flow reads it.
    static inline int32_t PlatForm = 0;
    static bool HasAutoServer() { return !s_strAutoServerHost.empty() || !s_strAutoServerIP.empty(); }
    static void ResetAutoServer();

    ~MsgMgrInstance();

    std::deque<std::shared_ptr<MsgBase>> m_lstMsg;       // channel 0
    std::deque<std::shared_ptr<MsgBase>> m_lstCheckMsg;  // channel 1
    bool m_bCanReqConnect = true;
    int64_t m_dwReqTime = 0;
    bool CanSendMsg = true;
    Help* helper = nullptr;
    bool m_bCanReqConnectAuto = true;
    int64_t m_dwReqTimeAuto = 0;

    // Started when channel 0 must connect. A callback of the net layer's own
    // (the message manager sets it when it is made), not a hook: it goes
    // with this instance when the process state is reset.
    std::function<void()> OnConnectServer;
    void SetOnConnectServerCallBack(std::function<void()> callback) { OnConnectServer = std::move(callback); }

    // A message with bCheck is dropped while one of its code waits in the
    // channel 0 queue (whatever channel it is for). Channel 1 goes to the
    // channel 1 queue (or nowhere without an auxiliary server address), any
    // other value to channel 0's.
    void InsertMsg(std::shared_ptr<MsgBase> msg, bool bCheck, int32_t iChannel);
    bool HasWaitingMsg(int32_t code) const;

    // The channel 0 pump, once per frame. A message whose send fails in the
    // plug-in (the connection went) stays at the head of the queue and goes
    // out once the channel is connected again; one that cannot even be
    // written is dropped with its log line.
    void SingletonBeforeUpdate(float fTime, float fDTime);
    // The channel 1 pump, every 0.1 s.
    void UpdateCheckMsg(float fTime, float fDTime);
    // Connects channel 1 to the auxiliary server.
    void ConnectServer();
    // Marks the start of a channel 0 connection attempt.
    void ConnectServerTime();

    // The number of a dotted version text: the parts from the last to the
    // first, parsed as decimal (a part that does not parse is skipped and
    // takes no weight), weighted 1, 10, 100 ... by their place among the
    // parsed parts; the first part counts 4 more. -1 when nothing parsed.
    static int32_t ParseVersion(std::string_view text);

private:
    friend class StaticInstance<MsgMgrInstance>;
    MsgMgrInstance();

    std::shared_ptr<platform::GameObject> m_helperObject;
    bool m_bAutoServerMissingLogged = false;
};

extern template class StaticInstance<MsgMgrInstance>;

}  // namespace tolvane
