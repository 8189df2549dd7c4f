/*
 * Hands out shared stacks from a per-type pool and takes them back emptied. Claim transfers the
 * pool's reference to the caller, and Release puts one back, after which the caller should no
 * longer use its own copy.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stack>
#include <vector>

#include "core/DebugCustom.h"
#include "core/Errors.h"
#include "platform/ProcessState.h"

namespace tolvane {

// Emptied stacks of one element type kept for reuse, like ListPool; a stack
// given back twice is reported to the error log and otherwise ignored.
template <class T>
class StackPool {
public:
    using Stack = std::shared_ptr<std::stack<T>>;

    StackPool() = delete;

    static Stack Claim() {
        auto& pool = Pool();
        if (pool.empty()) return std::make_shared<std::stack<T>>();
        Stack stack = std::move(pool.back());
        pool.pop_back();
        return stack;
    }

    // All stacks are claimed before the first is released; releasing inside the first loop would
    // hand out the same stack again and again. The count is a total, not an addition: with 2
    // pooled, Warmup(5) makes 3 new ones and leaves 5.
    static void Warmup(int32_t count) {
        if (count < 0) throw ArgumentOutOfRangeError("count");
        std::vector<Stack> claimed;
        claimed.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) claimed.push_back(Claim());
        for (Stack& stack : claimed) Release(stack);
    }

    static void Release(const Stack& stack) {
        if (!stack) throw ArgumentError("stack");
        auto& pool = Pool();
        for (const Stack& pooled : pool) {
            if (pooled == stack) {
                DebugCustom::LogError("The Stack is released even though it is inside the pool");
                return;
            }
        }
        *stack = std::stack<T>();
        pool.push_back(stack);
    }

    static void Clear() { Pool().clear(); }
    static int32_t GetSize() { return static_cast<int32_t>(Pool().size()); }

private:
    static std::vector<Stack>& Pool() {
        static std::vector<Stack> pool;
        // Runs once for each element type, on the first use of its pool, so that a process reset
        // empties it.
        static const bool registered = platform::RegisterProcessReset(&Clear);
        (void)registered;
        return pool;
    }
};

}  // namespace tolvane
