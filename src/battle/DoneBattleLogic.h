#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The fight result window. So far a head: the result the fight end hands it
// and the element that was beaten, which the window shows once it is built.
class DoneBattleLogic : public StaticInstance<DoneBattleLogic> {
public:
    static DoneBattleLogic& Instance() { return GetInstance(); }

    // 0 won, 1 lost; -1 before any fight ended.
    void DoneBattleType(int32_t nType) { m_nDoneBattleType = nType; }
    int32_t DoneBattleType() const { return m_nDoneBattleType; }
    void ClearAllItemObj() { ++m_nClears; }
    void ClearDropEquip() {}
    void ClearDropItem() {}

    int32_t m_nDoneBattleType = -1;
    int32_t m_nClears = 0;
    bool m_bBoomFight = false;
    // The beaten element: its unique id and map point.
    uint64_t m_lElementOnlyID = 0;
    int32_t m_nElementPointID = 0;
};

}  // namespace tolvane
