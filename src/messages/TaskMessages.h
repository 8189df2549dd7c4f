#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

// The server's answers about the task pool and its rewards, quests and
// achievements. The router hands them to TaskPoolNet, the achievement ones to
// AchievementNet; a result code is 0 for success.

namespace tolvane {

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

}  // namespace tolvane
