#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class Msg_S_C_AckUpdateMonster;
struct SceneItemPoint;

// The kinds of value a set-quest request writes. In a scope holder: the
// quest manager's counter kinds share the name eQT_time.
struct eQuestSetTypeScope {
    enum eQuestSetType : int32_t {
        eQT_Quest = 0,
        eQT_TaskCnt = 1,
        eQT_time = 2,
    };
};
using eQuestSetType = eQuestSetTypeScope::eQuestSetType;

// The common request hub. So far the game-data error (the server found the
// client's data inconsistent) and the set-quest request; the requests queue
// as client message 48 once the hub sends them, and the server's answer
// writes the value back.
class LogicCommonNet : public StaticInstance<LogicCommonNet> {
public:
    static LogicCommonNet& Instance() { return GetInstance(); }

    struct SetQuest {
        int32_t nType = 0;
        int32_t nID = 0;
        int64_t lValue = 0;
        bool operator==(const SetQuest&) const = default;
    };

    // Marks the game as stopped (LogicCommon::m_bNotGame), so that fights and
    // requests stop touching the data; bReLogin is kept for the message box
    // that offers the way out, which the window layer shows.
    static void GameError(bool bReLogin);

    // Queues the request; it does not take the request lock.
    void ReqSetQuest(int32_t nType, int32_t nID, int64_t lValue) { m_lstSetQuest.push_back({nType, nID, lValue}); }

    std::vector<SetQuest> m_lstSetQuest;

    // ---- asked by the monster registry (first forms, LogicCommonNetMonsterHeads.cpp) ----
    // Asks the server to refresh the monsters of these map points (112);
    // nothing for an empty list.
    void ReqUpdateMonster(const std::vector<int64_t>& lstMonsterID);
    // Stores map elements on the server (45), one point record per point in
    // list order with the maximum count; nothing for an empty list.
    void ReqSaveMapElement(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint, int32_t nMaxCount,
                           bool bCheck);
    // Answer 1218: on result 0 every listed point is spawned again.
    void OnMsgAckUpdateMonster(const Msg_S_C_AckUpdateMonster& msg);
};

}  // namespace tolvane
