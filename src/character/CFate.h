#pragma once

#include <cstdint>

namespace tolvane {

// A fate card: its unique id, its fate row, its level and the experience
// gathered towards the next level. An empty slot has unique id 0.
class CFate {
public:
    int64_t m_nOnlyInt = 0;
    int32_t m_nFateID = 0;
    int32_t m_nLevel = 1;
    int32_t m_nExp = 0;

    int32_t GetLevel() const { return m_nLevel; }
    int32_t GetExp() const { return m_nExp; }
    bool IsNull() const { return m_nOnlyInt == 0; }
    void InitData(const CFate& other) { *this = other; }
};

}  // namespace tolvane
