#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace tolvane {

class CBiology;

// A balance candidate with its distance.
struct CBiologyCanBlance {
    float m_fCanBlanceDistance = 9999.0f;
    std::weak_ptr<CBiology> m_pBiology;
};

struct CBiologyCanBlanceCompare {
    // The distance difference cut toward zero: candidates less than one unit
    // apart compare equal. That is no strict order, so Sort does not use it.
    static int32_t Compare(const CBiologyCanBlance& lhs, const CBiologyCanBlance& rhs) {
        return static_cast<int32_t>(lhs.m_fCanBlanceDistance - rhs.m_fCanBlanceDistance);
    }
    // Nearest first by the distances themselves; equal distances keep their
    // order.
    static void Sort(std::vector<CBiologyCanBlance>& list) {
        std::stable_sort(list.begin(), list.end(), [](const CBiologyCanBlance& a, const CBiologyCanBlance& b) {
            return a.m_fCanBlanceDistance < b.m_fCanBlanceDistance;
        });
    }
};

}  // namespace tolvane
