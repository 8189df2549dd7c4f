#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The battle screen. So far a head: the last attack notice asked for.
class MainBattleLogic : public StaticInstance<MainBattleLogic> {
public:
    static MainBattleLogic& Instance() { return GetInstance(); }

    void ShowBattleAnim(uint64_t uAttackerID, int32_t nSkillIndex) {
        m_uLastAnimAttacker = uAttackerID;
        m_nLastAnimSkillIndex = nSkillIndex;
        ++m_nBattleAnims;
    }

    uint64_t m_uLastAnimAttacker = 0;
    int32_t m_nLastAnimSkillIndex = 0;
    int32_t m_nBattleAnims = 0;

    // The unique id of the hero the battle view has selected.
    int64_t m_nOnlyID = 0;
};

}  // namespace tolvane
