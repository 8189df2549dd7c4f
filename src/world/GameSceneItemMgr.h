#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"
#include "creatures/CSceneItem.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

// The objects of scripted scene animations, by unique id. Used through its
// class-level operations; the game main driver runs the update pass every
// frame while a main role exists (the pass runs even on an empty table).
class GameSceneItemMgr : public StaticInstance<GameSceneItemMgr> {
public:
    // The registered object of that id; else a new one of that kind.
    static std::shared_ptr<CSceneItem> CreateItem(uint64_t uId, int32_t nType);
    // Scene players are not made here: always none.
    static std::shared_ptr<CBiology> CreatePlayer(uint64_t uId) {
        (void)uId;
        return nullptr;
    }
    static std::shared_ptr<CSceneItem> Get(uint64_t uId) { return GetInstance().m_registry.Get(uId); }
    static void Remove(uint64_t uId) { GetInstance().m_registry.Remove(uId); }
    static int32_t Count() { return GetInstance().m_registry.Count(); }
    static void Update(float fTime, float fElsp) { GetInstance().m_registry.Update(fTime, fElsp); }
    // Destroys every object and empties the table.
    static void CleanUp(bool bNative) {
        (void)bNative;
        GetInstance().m_registry.CleanUp();
    }

private:
    CreatureRegistry<CSceneItem> m_registry{RegistryTraits{false, RegistryTraits::eAfterPass::None}};
};

}  // namespace tolvane
