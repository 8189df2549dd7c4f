#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DictionaryView.h"
#include "creatures/ObjectState.h"

namespace tolvane {

// The walking state. So far its number, its aim and the table of stop
// callbacks: a creature that was ordered to walk with a callback gets it run
// (once) when its walk ends. The walk itself comes later.
class MoveState : public StateOfKind<StateID_Move> {
public:
    using StopFindPathFun = std::function<void()>;

    using StateOfKind::StateOfKind;

    // Replaces the creature's callback.
    static void SetStopFindPathFun(uint64_t uId, StopFindPathFun fun);
    static bool HasStopFindPathFun(uint64_t uId);
    // Runs and removes the creature's callback; nothing without one.
    static void StopMove(uint64_t uId);
    static void Reset();
};

}  // namespace tolvane
