#pragma once

#include <list>
#include <span>
#include <vector>

namespace tolvane {

class Util {
public:
    // The items of a linked list as an array, in list order.
    template <class T>
    static std::vector<T> LnkLst2Arr(const std::list<T>& coll) {
        return std::vector<T>(coll.begin(), coll.end());
    }

    // Base of objects sorted by a distance (ray hits and the like).
    struct DistanceWrapper {
        float distance = 0.0f;
        virtual ~DistanceWrapper() = default;
    };

    // Sorts in place by distance, largest first (bubble passes that also
    // move each pass's largest to the front). Null entries are not allowed.
    // Defined with the math helpers.
    static void QuickSort(std::span<DistanceWrapper*> arr);
};

}  // namespace tolvane
