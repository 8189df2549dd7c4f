#pragma once

#include <string>

namespace tolvane {

// The latest animation event of an object: when and which, and whether the
// combo window is open.
struct ActionRecord {
    float m_fActionProcessTime = 0.0f;
    std::string m_strActionFuncName;
    bool m_bCombPointStart = false;

    // Equal time and equal action.
    bool IsSame(const ActionRecord& other) const {
        return m_fActionProcessTime == other.m_fActionProcessTime && m_strActionFuncName == other.m_strActionFuncName;
    }
};

}  // namespace tolvane
