#pragma once

#include <list>
#include <vector>

namespace tolvane {

class Util {
public:
    // The items of a linked list as an array, in list order.
    template <class T>
    static std::vector<T> LnkLst2Arr(const std::list<T>& coll) {
        return std::vector<T>(coll.begin(), coll.end());
    }
};

}  // namespace tolvane
