#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "tables/CAchievementTables.h"

namespace tolvane {

// Achievement progress: each achievement row names one of the role's 500
// achievement counters, which the server keeps. A change is a set-counter
// request; the counter itself changes only with the server's answer. Without
// a main role or a row every operation does nothing and reads 0.
class GameAchieveMgr : public StaticInstance<GameAchieveMgr> {
public:
    static constexpr int32_t kCounterCount = 500;

    // The counter of the row's progress index.
    int32_t GetAchieve(int32_t nAchID) const;
    // The counter at index nQuestID (0 to 499; others are logged and read 0).
    int32_t GetAchieveQuest(int32_t nQuestID) const;
    // The first row in table order of that type and second value sets
    // (bSet) or adds nValue to its counter.
    void CheckAchieve(eAchievement_Type eType, int32_t nValue, int32_t nValue2, bool bSet);
    // Asks the server to set the row's counter to nValue and redraws the
    // windows.
    void SetAchieve(int32_t nAchID, int32_t nValue);
    // Asks the server to add nValue to the row's counter; the windows redraw
    // when the counter as stored had already reached the row's target.
    void AddAchieve(int32_t nAchID, int32_t nValue);
    // Asks the server for the row's reward when it is due and not claimed
    // yet. A row whose counter or claim mark lies past the counters is
    // logged and claims nothing.
    void DoneAchieve(int32_t nAchID);
};

extern template class StaticInstance<GameAchieveMgr>;

}  // namespace tolvane
