#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// Where the line-up window was opened from; closing it returns there. In a
// scope holder: the item table's kinds share the name eType_None.
struct eOpenType_HeroBattleScope {
    enum eOpenType_HeroBattle : int32_t {
        eType_None = 0,
        eType_FromBigMap = 1,
        eType_FromProbe = 2,
        eType_FromSearch = 3,
        eType_FromJiangHu = 4,
        eType_FromArena = 5,
    };
};
using eOpenType_HeroBattle = eOpenType_HeroBattleScope::eOpenType_HeroBattle;

class HeroBattleData : public StaticInstance<HeroBattleData> {
public:
    eOpenType_HeroBattle CurOpenType() const { return m_eCurOpenType; }
    // Stores the type and opens the line-up: from the exploration window it
    // takes that window's place, from anywhere else it opens over it.
    void SetCurOpenType(eOpenType_HeroBattle eType);
    // Back to the exploration window, only hidden (map windows, arena), or
    // to the main screen.
    void CloseHeroBattle();

    eOpenType_HeroBattle m_eCurOpenType = eOpenType_HeroBattleScope::eType_None;
};

extern template class StaticInstance<HeroBattleData>;

}  // namespace tolvane
