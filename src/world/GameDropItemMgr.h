#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CItem.h"

namespace tolvane {

// The items dropped into the world that can be picked up, and the pick
// rules: who may pick, the automatic pick distance and the request that
// picks. Every entry is also registered in the item registry, which owns it;
// this table holds it weakly. Nothing ticks it.
class GameDropItemMgr : public StaticInstance<GameDropItemMgr> {
public:
    // The main role picks an item automatically within this distance.
    int32_t nAutoPickDis = 2;
    // Speed of the pick effect; the effect does not read it.
    uint32_t uAutoPickEffectFlySpeed = 10;

    // Registers the item (an item already in the item registry under that id
    // is reused) at ground position (x, 0, y); none, logged, when the drop
    // table has the id already.
    std::shared_ptr<CItem> AddDropItem(uint64_t uId, uint16_t uItemID, uint16_t ustCount, float x, float y,
                                       uint64_t owner, bool bSingleOwner, float fProtectTime, int32_t nQuality,
                                       int32_t nStrengthen);
    std::shared_ptr<CItem> Get(uint64_t uId) const;
    bool Contains(uint64_t uId) const { return m_dicItem.ContainsKey(uId); }
    int32_t Count() const { return m_dicItem.Count(); }

    // The automatic pick: true when the main role stands within the pick
    // distance and the pick was sent.
    bool CheckPickItem(uint64_t uId);
    // 0 when the pick was sent; 1 for an id not in the table or a dead main
    // role; otherwise the item's own refusal code.
    int32_t PickItem(uint64_t uId, uint64_t uMasterID, bool bWalkPick, uint32_t uItemID, uint32_t uCount);
    // Sends the pick as the removal of the map element (nothing for item id
    // 0 or 65535, nor for a box while the bag is full).
    void ProcessPickItemResult(uint64_t uId, uint32_t uItemID, uint32_t uCount, float f1, float f2);
    // Marks the item killed and takes it out of the table at once; the item
    // registry destroys it at its next pass.
    void RemoveItem(uint64_t uId);
    // Destroys every dropped item and empties the table.
    void CleanUp(bool bNative);

    uint16_t UseItemID() const { return m_nUseItemID; }
    void UseItemID(uint16_t v) { m_nUseItemID = v; }

    // Kept for their callers; they do nothing.
    void AutoPickItem() {}
    void AutoPickAllItem() {}
    void PlayBindEffect(int32_t nEffectID, uint64_t uTarget) {
        (void)nEffectID;
        (void)uTarget;
    }

private:
    DictionaryView<uint64_t, std::weak_ptr<CItem>> m_dicItem;
    uint16_t m_nUseItemID = 65535;
};

extern template class StaticInstance<GameDropItemMgr>;

}  // namespace tolvane
