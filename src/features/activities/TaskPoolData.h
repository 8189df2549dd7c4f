#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

struct CTaskPoolExPair;

// The task pool's read-only checks, which the main city's task badge and
// the achievement window's tab badges ask. The pool keeps no state: which
// tasks are offered comes from the table and the offered level, progress
// and claim marks from the server's counters (task-pool counters and the
// main role's map records for main tasks, day counters for day tasks).
class TaskPoolData : public StaticInstance<TaskPoolData> {
public:
    // A day task whose day counter has reached the target; never a main
    // task nor one without a counter.
    static bool IsDoneTaskPair(const CTaskPoolExPair* pPair);

    // An offered main task is finished and its reward not taken.
    bool IsHaveFinishTaskPool() const;
    // An offered day task is finished and its reward not taken.
    bool IsHaveFinishTaskDay() const;
    // Either, once the main hero stands at level 1 or more.
    bool IsHaveFinishTask() const;

    // The level the offered rows are chosen by: the main hero's, or the main
    // quest counter the settings name instead; 0 without a main role or
    // main hero.
    static int32_t GetOfferedLevel();
};

extern template class StaticInstance<TaskPoolData>;

}  // namespace tolvane
