#pragma once

#include <cstdint>
#include <functional>

#include "core/DictionaryView.h"

namespace tolvane {

// The walk state's table of stop callbacks: a creature that was ordered to
// walk with a callback gets it run (once) when its walk ends. So far the
// table; the state itself comes with the state machine.
class MoveState {
public:
    using StopFindPathFun = std::function<void()>;

    // Replaces the creature's callback.
    static void SetStopFindPathFun(uint64_t uId, StopFindPathFun fun);
    static bool HasStopFindPathFun(uint64_t uId);
    // Runs and removes the creature's callback; nothing without one.
    static void StopMove(uint64_t uId);
    static void Reset();
};

}  // namespace tolvane
