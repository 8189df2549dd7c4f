#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The counter tables of the character, by quest type.
enum eQuestType : int32_t {
    eQT_quest = 0,
    eQT_Diamond = 6,
};

// The quest manager. So far the counters other features read and the
// set-counter request: the quest counters (type 0, ids 0 to 99) and the
// diamond-pack counters (type 6, ids 0 to 49) of the main role's other block.
class GameQuestMgr : public StaticInstance<GameQuestMgr> {
public:
    // The counter of that id; 0 without a main role or for a type without a
    // table here. An id out of range is logged and counts as 0.
    int32_t GetQuestCount(int32_t nQuestID, eQuestType eType) const;
    // Quest counters only (type 0, ids 0 to 99). With bSend the server is
    // asked to set it and the local counter changes with its answer; without,
    // the counter is set here.
    void SetQuestCount(int32_t nQuestID, int32_t nValue, bool bSend);
};

}  // namespace tolvane
