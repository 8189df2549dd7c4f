#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/Vector3.h"

namespace tolvane {

class MsgBase;

// The task request hub: completing a task of the task pool, the score gifts,
// the bounties and the quest requests, and the answers to all of them. Only
// the completion takes the common request lock; the quest check only looks
// at it. Several answers release the lock whichever request took it.
class TaskPoolNet : public StaticInstance<TaskPoolNet> {
public:
    static TaskPoolNet& Instance() { return GetInstance(); }

    // ---- the task pool ----

    // Dropped silently while the lock is held; otherwise takes it and sends
    // the completion of the task row (31).
    void ReqDoneTask(int32_t nTaskIndex);
    // The score gift of that id (342).
    void ReqTaskScoreReward(int32_t nID);

    // ---- bounties ----

    // Hands in the held bounty (341).
    void ReqTaskReward(int32_t nTaskID);
    // Exchanges the held bounty for another (348); the server takes the cost.
    void ReqTaskRewardRef();

    // ---- quests ----

    // Reports progress for the server to check (105): dropped while the lock
    // is held, which it does not take. The position goes as x and the
    // ground-plane z.
    void ReqCheckQuest(int32_t nType, int32_t nTargetID, int32_t nCount, const platform::Vector3& vecPos,
                       bool bCheckRequire, bool bCheckAch);
    void ReqChangeQuest(int32_t nQuestID);
    void ReqCheckRequire(int32_t nType, int32_t nTargetID, int32_t nCount, const platform::Vector3& vecPos);
    void ReqQuestProcess(int32_t nID);
    // Accepts the quest (the NPC chat dialog's ask button).
    void ReqAddQuest(int32_t nID);
    void ReqAreaCollider(int32_t nAreaEventID, int32_t nTriggerType);

    // Hands an answer to its handler by the header's code; false only for
    // none, true also for a code it does not handle.
    bool ProcessMsg(MsgBase* msg);
    // Installs ProcessMsg with the router.
    static void InstallMsgHandlers();

    // ---- answers ----

    void AckDoneTask(MsgBase& msg);
    void AckTaskPool(MsgBase& msg);
    void AckTaskScoreReward(MsgBase& msg);
    void AckTaskReward(MsgBase& msg);
    void AckTaskRewardRef(MsgBase& msg);
    void AckCheckQuest(MsgBase& msg);
    void AckFinishQuest(MsgBase& msg);
    void AckShowGuideArrow(MsgBase& msg);
    void AckAddTaskMonster(MsgBase& msg);
    void AckCreateTaskMonster(MsgBase& msg);
    void AckMapPointNpcShow(MsgBase& msg);
    void AckShowTalkOrTips(MsgBase& msg);
    void AckDeleteQuest(MsgBase& msg);
    void AckChangeState(MsgBase& msg);
};

extern template class StaticInstance<TaskPoolNet>;

}  // namespace tolvane
