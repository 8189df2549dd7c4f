#pragma once

#include <cstdint>

namespace tolvane {

// One hero unit of the roster. So far its identity, level and experience;
// the fight values, equipment and skills grow here.
class CHero {
public:
    int32_t ID() const { return m_nID; }
    int64_t OnlyID() const { return m_lOnlyID; }
    int32_t GetLevel() const { return m_nLevel; }
    int64_t GetExp() const { return m_lExp; }
    bool IsMainHero() const { return m_bMainHero; }

    int32_t m_nID = 0;
    int64_t m_lOnlyID = 0;
    int32_t m_nLevel = 1;
    // Experience gathered towards the next level.
    int64_t m_lExp = 0;
    bool m_bMainHero = false;
};

}  // namespace tolvane
