#pragma once

#include <cstdint>
#include <vector>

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
    void ClearDropEquip() { m_lstDropEquip.clear(); }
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

    // ---- leaving the map and locally drawn drops (recorded until the window
    // is built) ----
    // Leaves the current map; bReturnMainCity goes back to the main city.
    void ChangeMap(bool bReturnMainCity) {
        m_bLastChangeMapToCity = bReturnMainCity;
        ++m_nChangeMaps;
    }
    void ReturnMainCtiy() { ++m_nReturnMainCitys; }
    int32_t m_nChangeMaps = 0;
    bool m_bLastChangeMapToCity = false;
    int32_t m_nReturnMainCitys = 0;
    // Equipment won, by the new item's unique id, in the order listed.
    void AddDropEquip(int64_t lOnlyID) { m_lstDropEquip.push_back(lOnlyID); }
    const std::vector<int64_t>& GetDropEquips() const { return m_lstDropEquip; }
    void AddDropItem(int32_t nItemID, int32_t nCount, int32_t nQuality) {
        (void)nQuality;
        AddDropItemTips(nItemID, nCount);
    }
    // The hero unit a test field rewards; 0 or less for none pending.
    int32_t m_TestFieldRewardHero = 0;
    void CerateRewardHero() { ++m_nRewardHeroes; }
    int32_t m_nRewardHeroes = 0;

    // Shows the pending gain tips of the last fight and clears them (so far
    // counted only: the window is not built).
    void ShowDropTips() {
        ++m_nDropTipsShown;
        m_dicDropItem.Clear();
    }
    int32_t m_nDropTipsShown = 0;

private:
    std::vector<int64_t> m_lstDropEquip;
    DictionaryView<int32_t, int32_t> m_dicDropItem;
};

}  // namespace tolvane
