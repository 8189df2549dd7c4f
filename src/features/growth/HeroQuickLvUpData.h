#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class CHero;

// The quick level-up window's state: the experience item chosen, kept
// across openings.
class HeroQuickLvUpData : public StaticInstance<HeroQuickLvUpData> {
public:
    static HeroQuickLvUpData& Instance() { return GetInstance(); }

    int32_t CurSelItemID() const { return m_nCurSelItemID; }
    void CurSelItemID(int32_t nItemID) { m_nCurSelItemID = nItemID; }
    // Writes the answered level and experience; true when the level rose.
    bool HeroQuickLvUp(CHero* pHero, int32_t nLevel, int64_t nExp);

private:
    friend class StaticInstance<HeroQuickLvUpData>;
    HeroQuickLvUpData() = default;

    int32_t m_nCurSelItemID = 0;
};

extern template class StaticInstance<HeroQuickLvUpData>;

}  // namespace tolvane
