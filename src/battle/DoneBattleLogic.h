#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// The fight result window. So far a head: the result the fight end hands it,
// the element that was beaten, and the items won (listed by the bags as they
// receive them), which the window shows once it is built.
class DoneBattleLogic : public StaticInstance<DoneBattleLogic> {
public:
    static DoneBattleLogic& Instance() { return GetInstance(); }

    // 0 won, 1 lost; -1 before any fight ended.
    void DoneBattleType(int32_t nType) { m_nDoneBattleType = nType; }
    int32_t DoneBattleType() const { return m_nDoneBattleType; }
    void ClearAllItemObj() { ++m_nClears; }
    void ClearDropEquip() {}
    void ClearDropItem() { m_dicDropItem.Clear(); }

    // Adds a positive count to the drop list of the item; no item (65535)
    // and counts of 0 or less are ignored.
    void AddDropItemTips(int32_t nItemID, int32_t nCount);
    // Item id -> count, in the order first listed.
    const DictionaryView<int32_t, int32_t>& GetDropItems() const { return m_dicDropItem; }

    int32_t m_nDoneBattleType = -1;
    int32_t m_nClears = 0;
    bool m_bBoomFight = false;
    // The beaten element: its unique id and map point.
    uint64_t m_lElementOnlyID = 0;
    int32_t m_nElementPointID = 0;
    // Set before a fight map loads: the end cut plays when the fight ends.
    bool PlayEndCut = false;
    bool m_bWaitServerResult = false;

    // Shows the pending gain tips of the last fight and clears them (so far
    // counted only: the window is not built).
    void ShowDropTips() {
        ++m_nDropTipsShown;
        m_dicDropItem.Clear();
    }
    int32_t m_nDropTipsShown = 0;

private:
    DictionaryView<int32_t, int32_t> m_dicDropItem;
};

}  // namespace tolvane
