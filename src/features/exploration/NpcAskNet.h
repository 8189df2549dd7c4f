#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_AckSleep;
class Msg_S_C_AckFlyMap;
class Msg_S_C_AckShowDialog;
class Msg_S_C_Ack_NpcOperation;

// The request hub of the NPC operations: rest at an inn (114), travel to an
// operation's place on the current map (211) and an operation done by the
// server (218), with their answers; and the server's order to show a quest
// talk (1325). It also holds the second half of the dice hand-shake: the
// bet's outcome has arrived.
class NpcAskNet : public StaticInstance<NpcAskNet> {
public:
    static NpcAskNet& Instance() { return GetInstance(); }
    // The router hands 1222, 1270, 1325 and 1333 to ProcessMsg.
    static void InstallMsgHandlers();

    // Dropped while the common request lock is held; takes it.
    void ReqSleep(int32_t nID);
    // Neither tests nor takes the lock; its answer releases it all the same.
    void ReqFlyMap(int32_t nOprateID);
    // Takes the lock without testing it.
    void ReqNpcOperation(int32_t nOpeID);

    // False only without a message; any other code is taken and ignored.
    bool ProcessMsg(MsgBase* msg);
    void OnMsgAckSleep(const Msg_S_C_AckSleep& msg);
    void OnMsgAckFlyMap(const Msg_S_C_AckFlyMap& msg);
    void OnMsgAckShowDialog(const Msg_S_C_AckShowDialog& msg);
    void AckNpcOperation(const Msg_S_C_Ack_NpcOperation& msg);

    // The dice outcome has arrived. The panel clears it when it opens and
    // when a roll starts, so a roll's end never shows an earlier bet's
    // outcome.
    bool IsFinishDuBo() const { return m_bIsFinishDoBu; }
    void IsFinishDuBo(bool bFinish) { m_bIsFinishDoBu = bFinish; }

private:
    bool m_bIsFinishDoBu = false;
};

extern template class StaticInstance<NpcAskNet>;

}  // namespace tolvane
