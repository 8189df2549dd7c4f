#pragma once

#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

namespace tolvane::platform {

// A minimum-priority queue with float priorities that releases equal
// priorities in the order they were queued (a plain heap does not), so that
// searches over equal-cost alternatives take the same route every run.
template <class T>
class PriorityQueue {
public:
    void Enqueue(T item, float priority) { m_heap.push(Entry{priority, m_serial++, std::move(item)}); }
    // The item of the lowest priority, the first queued among equals.
    // Unchecked: the caller tests Count first.
    T Dequeue() {
        T item = m_heap.top().item;
        m_heap.pop();
        return item;
    }
    int32_t Count() const { return static_cast<int32_t>(m_heap.size()); }
    void Clear() {
        m_heap = {};
        m_serial = 0;
    }

private:
    struct Entry {
        float priority;
        uint64_t serial;
        T item;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            if (a.priority != b.priority) return a.priority > b.priority;
            return a.serial > b.serial;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> m_heap;
    uint64_t m_serial = 0;
};

}  // namespace tolvane::platform
