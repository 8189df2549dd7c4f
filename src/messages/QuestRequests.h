#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

// The requests of quests and tasks (counters, progress checks, the task pool
// and its rewards), achievements, sign-in, the new-character gift, the
// side-bar reward, prayer and the collection.

namespace tolvane {

// Asks the server to set one of the character's counters instead of changing
// the client's copy: stType 0 a quest counter (index 0 to 99), 1 a daily task
// counter (0 to 99), 2 a time stamp (time type 0 to 48); lValue the new value.
class Msg_C_S_SetQuest : public ClientJsonMsg<Msg_C_S_SetQuest, 48> {
public:
    int16_t stType = 0;
    int32_t nTaskID = 0;
    int64_t lValue = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_SetQuest;
        using namespace wire;
        return Fields(Text("1TE", &S::stType), Text("2TD", &S::nTaskID), Text("3VE", &S::lValue));
    }
};

// Resets a daily task counter.
class Msg_C_S_ResetTaskCount : public ClientJsonMsg<Msg_C_S_ResetTaskCount, 55> {
public:
    int32_t nTaskID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ResetTaskCount;
        return wire::Fields(wire::Text("1TD", &S::nTaskID));
    }
};

// Reports quest progress for the server to check. The position is on the
// ground plane: m_fPosX the world x, m_fPosY the world z; the height is not sent.
class Msg_C_S_ReqCheckQuest : public ClientJsonMsg<Msg_C_S_ReqCheckQuest, 105> {
public:
    int32_t m_nReqType = 0;
    int32_t m_nTargetID = 0;
    int32_t m_nCount = 1;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    bool m_bCheckRequire = false;
    bool m_bCheckAchieve = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCheckQuest;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nReqType), Text("2TD", &S::m_nTargetID), Text("3CT", &S::m_nCount),
                      Text("4PX", &S::m_fPosX), Text("5PY", &S::m_fPosY), Text("6CR", &S::m_bCheckRequire),
                      Text("7CA", &S::m_bCheckAchieve));
    }
};

// Reports a requirement for the server to check; the position as in 105.
class Msg_C_S_ReqCheckRequire : public ClientJsonMsg<Msg_C_S_ReqCheckRequire, 107> {
public:
    int32_t m_nReqType = 0;
    int32_t m_nTargetID = 0;
    int32_t m_nCount = 1;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCheckRequire;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nReqType), Text("2TD", &S::m_nTargetID), Text("3CT", &S::m_nCount),
                      Text("4PX", &S::m_fPosX), Text("5PY", &S::m_fPosY));
    }
};

// Changes the current quest.
class Msg_C_S_ReqChangeQuest : public ClientJsonMsg<Msg_C_S_ReqChangeQuest, 106> {
public:
    int32_t m_nQuestID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqChangeQuest;
        return wire::Fields(wire::Text("1QD", &S::m_nQuestID));
    }
};

// Advances a quest.
class Msg_C_S_ReqQuestProcess : public ClientJsonMsg<Msg_C_S_ReqQuestProcess, 108> {
public:
    int32_t m_nID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqQuestProcess;
        return wire::Fields(wire::Text("1ID", &S::m_nID));
    }
};

// Accepts a quest.
class Msg_C_S_ReqAddQuest : public ClientJsonMsg<Msg_C_S_ReqAddQuest, 109> {
public:
    int32_t m_nID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAddQuest;
        return wire::Fields(wire::Text("1ID", &S::m_nID));
    }
};

// Tells the server that an area trigger fired: area event id and trigger type.
class Msg_C_S_ReqAreaCollider : public ClientJsonMsg<Msg_C_S_ReqAreaCollider, 118> {
public:
    int32_t nAreaEventID = 0;
    int32_t nTriggerType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAreaCollider;
        using namespace wire;
        return Fields(Text("1AD", &S::nAreaEventID), Text("2TE", &S::nTriggerType));
    }
};

// Completes the task-pool task at an index.
class Msg_C_S_ReqDoneTask : public ClientJsonMsg<Msg_C_S_ReqDoneTask, 31> {
public:
    int32_t m_nTaskIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDoneTask;
        return wire::Fields(wire::Text("1TX", &S::m_nTaskIndex));
    }
};

// Claims a task reward.
class Msg_C_S_ReqTaskReward : public ClientJsonMsg<Msg_C_S_ReqTaskReward, 341> {
public:
    int32_t nTaskID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTaskReward;
        return wire::Fields(wire::Text("1TD", &S::nTaskID));
    }
};

// Claims a task-score reward.
class Msg_C_S_ReqTaskScoreReward : public ClientJsonMsg<Msg_C_S_ReqTaskScoreReward, 342> {
public:
    int32_t nID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTaskScoreReward;
        return wire::Fields(wire::Text("1ID", &S::nID));
    }
};

// Refreshes the task rewards. No body.
class Msg_C_S_ReqTaskRewardRef : public ClientJsonMsg<Msg_C_S_ReqTaskRewardRef, 348> {};

// Claims an achievement.
class Msg_C_S_ReqDoneAchieve : public ClientJsonMsg<Msg_C_S_ReqDoneAchieve, 38> {
public:
    int32_t m_nAchiID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDoneAchieve;
        return wire::Fields(wire::Text("1AD", &S::m_nAchiID));
    }
};

// Claims an achievement-level reward.
class Msg_C_S_ReqAchLevelReward : public ClientJsonMsg<Msg_C_S_ReqAchLevelReward, 336> {
public:
    int32_t nAchLevel = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAchLevelReward;
        return wire::Fields(wire::Text("1AL", &S::nAchLevel));
    }
};

// Signs in for a day's reward.
class Msg_C_S_ReqSignin : public ClientJsonMsg<Msg_C_S_ReqSignin, 343> {
public:
    int32_t nID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSignin;
        return wire::Fields(wire::Text("1ID", &S::nID));
    }
};

// Asks for the new-character gift at an index.
class Msg_C_S_ReqCreateGift : public ClientJsonMsg<Msg_C_S_ReqCreateGift, 318> {
public:
    int32_t nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCreateGift;
        return wire::Fields(wire::Text("1IX", &S::nIndex));
    }
};

// Claims the new-character gift at an index.
class Msg_C_S_ReqRewardCreateGift : public ClientJsonMsg<Msg_C_S_ReqRewardCreateGift, 319> {
public:
    int32_t nIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqRewardCreateGift;
        return wire::Fields(wire::Text("1IX", &S::nIndex));
    }
};

// Claims the side-bar reward. No body.
class Msg_C_S_ReqSideBarReward : public ClientJsonMsg<Msg_C_S_ReqSideBarReward, 321> {};

// Prayer operation: 1 pray, 2 accept the reward.
class Msg_C_S_ReqQiFuOpe : public ClientJsonMsg<Msg_C_S_ReqQiFuOpe, 345> {
public:
    int32_t nOpeType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqQiFuOpe;
        return wire::Fields(wire::Text("1OE", &S::nOpeType));
    }
};

// Claims a collection reward: type and reward id. No feature sends it.
class Msg_C_S_ReqTuJian : public ClientJsonMsg<Msg_C_S_ReqTuJian, 216> {
public:
    int32_t nTuJianType = 0;
    int32_t nTujianRewardID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTuJian;
        using namespace wire;
        return Fields(Text("1TE", &S::nTuJianType), Text("2TD", &S::nTujianRewardID));
    }
};

void RegisterQuestRequests();

extern template class JsonMsg<Msg_C_S_SetQuest, 48>;
extern template class JsonMsg<Msg_C_S_ResetTaskCount, 55>;
extern template class JsonMsg<Msg_C_S_ReqCheckQuest, 105>;
extern template class JsonMsg<Msg_C_S_ReqCheckRequire, 107>;
extern template class JsonMsg<Msg_C_S_ReqChangeQuest, 106>;
extern template class JsonMsg<Msg_C_S_ReqQuestProcess, 108>;
extern template class JsonMsg<Msg_C_S_ReqAddQuest, 109>;
extern template class JsonMsg<Msg_C_S_ReqAreaCollider, 118>;
extern template class JsonMsg<Msg_C_S_ReqDoneTask, 31>;
extern template class JsonMsg<Msg_C_S_ReqTaskReward, 341>;
extern template class JsonMsg<Msg_C_S_ReqTaskScoreReward, 342>;
extern template class JsonMsg<Msg_C_S_ReqTaskRewardRef, 348>;
extern template class JsonMsg<Msg_C_S_ReqDoneAchieve, 38>;
extern template class JsonMsg<Msg_C_S_ReqAchLevelReward, 336>;
extern template class JsonMsg<Msg_C_S_ReqSignin, 343>;
extern template class JsonMsg<Msg_C_S_ReqCreateGift, 318>;
extern template class JsonMsg<Msg_C_S_ReqRewardCreateGift, 319>;
extern template class JsonMsg<Msg_C_S_ReqSideBarReward, 321>;
extern template class JsonMsg<Msg_C_S_ReqQiFuOpe, 345>;
extern template class JsonMsg<Msg_C_S_ReqTuJian, 216>;

}  // namespace tolvane
