#pragma once

#include <cstdint>
#include <optional>

#include "messages/MainRoleRecords.h"
#include "messages/QuestRecords.h"
#include "messages/WireMessage.h"
#include "messages/WorldRecords.h"

// The server's answers about the task pool and its rewards, quests and
// achievements. The router hands them to TaskPoolNet, the achievement ones to
// AchievementNet; a result code is 0 for success.

namespace tolvane {

// Result of completing a task of the task pool (answers request 31). The task
// record is required: a body without it goes nowhere.
class MSG_S_C_AckDoneTask : public ServerJsonMsg<MSG_S_C_AckDoneTask, 1031> {
public:
    std::optional<S_TaskInfo> m_taskinfo;
    int32_t m_nTaskIndex = 0;  // task-pool slot
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckDoneTask;
        using namespace wire;
        return Fields(Record("1TO", &S::m_taskinfo).Required(), Text("2TX", &S::m_nTaskIndex),
                      Text("3RT", &S::m_nResult));
    }
};

// Result of claiming an achievement (answers request 38).
class MSG_S_C_AckDoneAchieve : public ServerJsonMsg<MSG_S_C_AckDoneAchieve, 1038> {
public:
    int32_t m_nAchiID = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckDoneAchieve;
        using namespace wire;
        return Fields(Text("1AD", &S::m_nAchiID), Text("2RT", &S::m_nResult));
    }
};

// One slot of the task pool has changed; the task now in it is required.
class Msg_S_C_AckTaskPool : public ServerJsonMsg<Msg_S_C_AckTaskPool, 1086> {
public:
    int32_t nTaskIndex = 0;
    std::optional<S_TaskInfo> sTaskInfo;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTaskPool;
        using namespace wire;
        return Fields(Text("1TX", &S::nTaskIndex), Record("2TO", &S::sTaskInfo).Required());
    }
};

// Result of a quest check (answers request 105).
class MSG_S_C_AckCheckQuest : public ServerJsonMsg<MSG_S_C_AckCheckQuest, 1206> {
public:
    int32_t m_nResult = 0;
    int32_t m_nQuestID = 0;
    int32_t m_nReqType = 0;  // the kind of check asked for, not a result

    static constexpr auto Wire() {
        using S = MSG_S_C_AckCheckQuest;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2QD", &S::m_nQuestID), Text("3RT", &S::m_nReqType));
    }
};

// Result of finishing a quest.
class MSG_S_C_AckFinishQuest : public ServerJsonMsg<MSG_S_C_AckFinishQuest, 1209> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckFinishQuest;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// Shows the guide arrow of a quest.
class MSG_S_C_AckShowGuideArrow : public ServerJsonMsg<MSG_S_C_AckShowGuideArrow, 1210> {
public:
    int32_t m_nID = 0;  // quest id

    static constexpr auto Wire() {
        using S = MSG_S_C_AckShowGuideArrow;
        return wire::Fields(wire::Text("1ID", &S::m_nID));
    }
};

// Adds a task monster to a map; the monster is required.
class MSG_S_C_AckAddTaskMonster : public ServerJsonMsg<MSG_S_C_AckAddTaskMonster, 1211> {
public:
    int32_t m_nMapID = 0;
    std::optional<S_TaskMonster> pInfo;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckAddTaskMonster;
        using namespace wire;
        return Fields(Text("1MD", &S::m_nMapID), Record("2TM", &S::pInfo).Required());
    }
};

// Result of creating task monsters.
class MSG_S_C_AckCreateTaskMonster : public ServerJsonMsg<MSG_S_C_AckCreateTaskMonster, 1212> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckCreateTaskMonster;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// Shows the talk or the tip of a quest. Both members are declared with the
// same Order.
class MSG_S_C_AckShowTalkOrTips : public ServerJsonMsg<MSG_S_C_AckShowTalkOrTips, 1214> {
public:
    int32_t m_nID = 0;  // quest id
    bool m_bAutoTalk = false;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckShowTalkOrTips;
        using namespace wire;
        return Fields(Text("1ID", &S::m_nID), Text("2AT", &S::m_bAutoTalk).Order(1));
    }
};

// Deletes a quest.
class MSG_S_C_AckDeleteQuest : public ServerJsonMsg<MSG_S_C_AckDeleteQuest, 1215> {
public:
    int32_t m_nID = 0;  // quest id

    static constexpr auto Wire() {
        using S = MSG_S_C_AckDeleteQuest;
        return wire::Fields(wire::Text("1ID", &S::m_nID));
    }
};

// Result of entering an area event (answers request 118); TaskPoolNet takes
// no action on it.
class Msg_S_C_AckAreaCollider : public ServerJsonMsg<Msg_S_C_AckAreaCollider, 1226> {
public:
    int32_t nResult = 0;
    int32_t nAreaEventID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAreaCollider;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2AD", &S::nAreaEventID));
    }
};

// A quest has changed its state.
class Msg_S_C_SendChangeState : public ServerJsonMsg<Msg_S_C_SendChangeState, 1227> {
public:
    int32_t m_nResult = 0;
    int32_t nQuestID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_SendChangeState;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2QD", &S::nQuestID));
    }
};

// Adds a quest NPC as a map element. The client has no receiver for it: the
// factory makes nothing for its code and the transport never decodes it.
class Msg_S_C_AckAddQuestNpc : public ServerJsonMsg<Msg_S_C_AckAddQuestNpc, 1258> {
public:
    std::optional<S_SceneItemPoint> scenePoint;
    int32_t nTypeID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAddQuestNpc;
        using namespace wire;
        return Fields(Record("1PT", &S::scenePoint).CreateWhenAbsent(), Text("2TD", &S::nTypeID));
    }
};

// The achievement level after claiming a level reward (answers request 336).
class Msg_S_C_Ack_AchLevelExp : public ServerJsonMsg<Msg_S_C_Ack_AchLevelExp, 1554> {
public:
    int32_t nResult = 0;
    int32_t nAchLevel = 0;
    int32_t nAchRewardLevel = 0;
    int32_t nAchExp = 0;
    int32_t nAddExp = 0;  // experience this claim added

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AchLevelExp;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2AL", &S::nAchLevel), Text("3AR", &S::nAchRewardLevel),
                      Text("4AP", &S::nAchExp), Text("5AP", &S::nAddExp));
    }
};

// Result of taking a reward task (answers request 341); without the task
// record the answer carries an empty one.
class Msg_S_C_Ack_TaskReward : public ServerJsonMsg<Msg_S_C_Ack_TaskReward, 1561> {
public:
    int32_t nResult = 0;
    std::optional<S_RewardTaskInfo> sRewardTask;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TaskReward;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Record("2RK", &S::sRewardTask).CreateWhenAbsent());
    }
};

// Result of claiming a task-score reward (answers request 342); without the
// score record the answer carries an empty one.
class Msg_S_C_Ack_TaskScoreReward : public ServerJsonMsg<Msg_S_C_Ack_TaskScoreReward, 1562> {
public:
    int32_t nResult = 0;
    std::optional<S_TaskScoreInfo> sTaskScore;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TaskScoreReward;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Record("2TS", &S::sTaskScore).CreateWhenAbsent());
    }
};

// Result of refreshing the reward tasks (answers request 348).
class Msg_S_C_Ack_TaskRewardRef : public ServerJsonMsg<Msg_S_C_Ack_TaskRewardRef, 1570> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TaskRewardRef;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

void RegisterTaskMessages();

extern template class JsonMsg<MSG_S_C_AckDoneTask, 1031>;
extern template class JsonMsg<MSG_S_C_AckDoneAchieve, 1038>;
extern template class JsonMsg<Msg_S_C_AckTaskPool, 1086>;
extern template class JsonMsg<MSG_S_C_AckCheckQuest, 1206>;
extern template class JsonMsg<MSG_S_C_AckFinishQuest, 1209>;
extern template class JsonMsg<MSG_S_C_AckShowGuideArrow, 1210>;
extern template class JsonMsg<MSG_S_C_AckAddTaskMonster, 1211>;
extern template class JsonMsg<MSG_S_C_AckCreateTaskMonster, 1212>;
extern template class JsonMsg<MSG_S_C_AckShowTalkOrTips, 1214>;
extern template class JsonMsg<MSG_S_C_AckDeleteQuest, 1215>;
extern template class JsonMsg<Msg_S_C_AckAreaCollider, 1226>;
extern template class JsonMsg<Msg_S_C_SendChangeState, 1227>;
extern template class JsonMsg<Msg_S_C_AckAddQuestNpc, 1258>;
extern template class JsonMsg<Msg_S_C_Ack_AchLevelExp, 1554>;
extern template class JsonMsg<Msg_S_C_Ack_TaskReward, 1561>;
extern template class JsonMsg<Msg_S_C_Ack_TaskScoreReward, 1562>;
extern template class JsonMsg<Msg_S_C_Ack_TaskRewardRef, 1570>;

}  // namespace tolvane
