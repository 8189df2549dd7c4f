#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CItem.h"

namespace tolvane {

// The registry of the items lying on the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameItemMgr : public StaticInstance<GameItemMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    // Drops every registered creature (bNative: also the native ones).
    void CleanUp(bool bNative) {
        (void)bNative;
        m_dicItem.Clear();
    }

    // ---- the registry: items by unique id ----

    // The item of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CItem> Create(uint64_t uId, uint16_t uItemID, uint16_t ustCount, uint64_t owner, bool bSingleOwner,
                                  float fProtectTime, int32_t nQuality, int32_t nStrengthen);
    std::shared_ptr<CItem> Get(uint64_t uId) const;
    int32_t Count() const { return m_dicItem.Count(); }

private:
    DictionaryView<uint64_t, std::shared_ptr<CItem>> m_dicItem;
};

}  // namespace tolvane
