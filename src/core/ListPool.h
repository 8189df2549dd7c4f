#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Errors.h"
#include "platform/ProcessState.h"

namespace tolvane {

// Emptied lists of one element type kept for reuse: claim one for short-lived
// work and release it afterwards. Last released, first claimed; no size
// limit; giving the same list back twice is refused. Main thread only.
//
// Lists are shared objects so that the pool can tell a list it already holds
// from another one with the same contents.
template <class T>
class ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    ListPool() = delete;

    static List Claim() {
        auto& pool = Pool();
        if (pool.empty()) return std::make_shared<std::vector<T>>();
        List list = std::move(pool.back());
        pool.pop_back();
        return list;
    }

    // A list with room for at least `capacity` elements.
    static List Claim(int32_t capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
        List list = Claim();
        list->reserve(static_cast<size_t>(capacity));
        return list;
    }

    // Claims `count` lists of room `size`, then releases them all: the pool
    // then holds at least `count` lists.
    static void Warmup(int32_t count, int32_t size) {
        if (count < 0) throw ArgumentOutOfRangeError("count");
        if (size < 0) throw ArgumentOutOfRangeError("capacity");
        std::vector<List> claimed;
        claimed.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) claimed.push_back(Claim(size));
        for (List& list : claimed) Release(list);
    }

    // Empties the list (its room stays) and pools it. Throws
    // InvalidOperationError when this very list is already pooled.
    static void Release(const List& list) {
        if (!list) throw ArgumentError("list");
        auto& pool = Pool();
        for (const List& pooled : pool)
            if (pooled == list) throw InvalidOperationError("The List is released even though it is in the pool");
        list->clear();
        pool.push_back(list);
    }

    static void Clear() { Pool().clear(); }
    static int32_t GetSize() { return static_cast<int32_t>(Pool().size()); }

private:
    static std::vector<List>& Pool() {
        static std::vector<List> pool;
        static const bool registered = platform::RegisterProcessReset(&Clear);
        (void)registered;
        return pool;
    }
};

}  // namespace tolvane
