#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CItem.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

// The registry of the items lying on the current map. The game main driver
// runs its update pass while a main role exists; every item is updated,
// notified or not.
class GameItemMgr : public StaticInstance<GameItemMgr> {
public:
    void Update(float fTime, float fElsp) { m_registry.Update(fTime, fElsp); }
    // Destroys every item and empties the table.
    void CleanUp(bool bNative) {
        (void)bNative;
        m_registry.CleanUp();
    }

    // ---- the registry: items by unique id ----

    // The item of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CItem> Create(uint64_t uId, uint16_t uItemID, uint16_t ustCount, uint64_t owner, bool bSingleOwner,
                                  float fProtectTime, int32_t nQuality, int32_t nStrengthen);
    std::shared_ptr<CItem> Get(uint64_t uId) const { return m_registry.Get(uId); }
    // Marks it killed; destroyed at the end of the next update pass.
    void RemoveItem(uint64_t uId) { m_registry.Remove(uId); }
    int32_t Count() const { return m_registry.Count(); }

private:
    CreatureRegistry<CItem> m_registry{RegistryTraits{false, RegistryTraits::eAfterPass::None}};
};

}  // namespace tolvane
