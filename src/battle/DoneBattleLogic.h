#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// What the fight result window gathers while a fight runs: the items won,
// listed by the bags as they receive them, shown when the result arrives.
class DoneBattleLogic : public StaticInstance<DoneBattleLogic> {
public:
    // Adds a positive count to the drop list of the item; no item (65535)
    // and counts of 0 or less are ignored.
    void AddDropItemTips(int32_t nItemID, int32_t nCount);
    // Item id -> count, in the order first listed.
    const DictionaryView<int32_t, int32_t>& GetDropItems() const { return m_dicDropItem; }
    void ClearDropItems() { m_dicDropItem.Clear(); }

    // Set before a fight map loads: the end cut plays when the fight ends.
    bool PlayEndCut = false;
    bool m_bWaitServerResult = false;

private:
    DictionaryView<int32_t, int32_t> m_dicDropItem;
};

}  // namespace tolvane
