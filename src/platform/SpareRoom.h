#pragma once

#include <utility>
#include <vector>

namespace tolvane::platform {

// Emptied values of one kind whose room is kept for the next taker: a pass
// that runs every frame takes one at its start and gives it back at its end,
// so it asks the heap for nothing once the room has grown. A pass within a
// pass takes one of its own. Main thread only.
template <class T>
std::vector<T>& SpareRoom() {
    static std::vector<T> spare;
    return spare;
}

// A spare value (a fresh one when none is left).
template <class T>
T TakeSpare() {
    std::vector<T>& spare = SpareRoom<T>();
    if (spare.empty()) return T{};
    T value = std::move(spare.back());
    spare.pop_back();
    return value;
}

// Empties the value (its clear()) and keeps its room for the next taker.
template <class T>
void GiveBackSpare(T value) {
    value.clear();
    SpareRoom<T>().push_back(std::move(value));
}

}  // namespace tolvane::platform
