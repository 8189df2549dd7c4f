#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CItem.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

// The registry of the items lying on the current map: drops, gathering
// materials, boxes and boss drop boxes. The game main driver runs its update
// pass while a main role exists; every item is updated, notified or not.
class GameItemMgr : public StaticInstance<GameItemMgr> {
public:
    void Update(float fTime, float fElsp) { m_registry.Update(fTime, fElsp); }
    // Destroys every item and empties the registry and the map-point table.
    void CleanUp(bool bNative) {
        (void)bNative;
        m_registry.CleanUp();
        m_dicMapPointInfo.Clear();
    }

    // ---- the registry: items by unique id ----

    // The item of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CItem> Create(uint64_t uId, uint16_t uItemID, uint16_t ustCount, uint64_t owner, bool bSingleOwner,
                                  float fProtectTime, int32_t nQuality, int32_t nStrengthen);
    std::shared_ptr<CItem> Get(uint64_t uId) const { return m_registry.Get(uId); }
    std::shared_ptr<CItem> Get(std::string_view strName) const { return m_registry.Get(strName); }
    // Marks it killed; destroyed at the end of the next update pass.
    void RemoveItem(uint64_t uId) { m_registry.Remove(uId); }
    void RemoveItem(const std::shared_ptr<CItem>& pItem) { m_registry.Remove(pItem); }
    int32_t Count() const { return m_registry.Count(); }
    DictionaryView<uint64_t, std::shared_ptr<CItem>>& ItemMgr() { return m_registry.Map(); }

    // The first registered item (registry order) standing on that map point.
    std::shared_ptr<CItem> GetByPointIndex(int32_t nPointIndex) const;

    // False when the point holds an item already. The point holds its item
    // weakly: a destroyed item reads as none.
    bool AddMapPointItem(const std::shared_ptr<CItem>& pItem, int32_t nPointID);
    std::shared_ptr<CItem> FindMapPointItem(int32_t nPointID) const;

    // ---- boss drop boxes ----

    // Destroys every boss drop box and takes it out of the registry at once;
    // the drop table is left alone. A running pass is not disturbed.
    void ClearBossDropBox();
    // Removes the boss drop boxes that no longer stand on one of the logic
    // hub's boss drop points: out of the drop table, marked and destroyed at
    // once; the next pass takes them out of the registry (their second
    // destruction finds nothing left to release). Nothing without points.
    void CheckBossDropItem();

private:
    CreatureRegistry<CItem> m_registry{RegistryTraits{false, RegistryTraits::eAfterPass::None}};
    DictionaryView<int32_t, std::weak_ptr<CItem>> m_dicMapPointInfo;
};

}  // namespace tolvane
