#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CNpc.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

// The registry of the NPCs of the current map. The game main driver runs its
// update pass while a main role exists; NPCs whose entity has not been
// notified are not updated.
class GameNpcMgr : public StaticInstance<GameNpcMgr> {
public:
    void Update(float fTime, float fElsp) { m_registry.Update(fTime, fElsp); }

    // ---- the registry: NPCs by unique id, map points by point id ----

    // The NPC of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CNpc> Create(uint64_t uId, bool bIsArea, int32_t nFateType);
    std::shared_ptr<CNpc> Get(uint64_t uId) const { return m_registry.Get(uId); }
    std::shared_ptr<CNpc> Get(std::string_view strName) const { return m_registry.Get(strName); }
    // Marks it killed; destroyed at the end of the next update pass.
    void RemoveNpc(uint64_t uId) { m_registry.Remove(uId); }
    // False when the point holds an NPC already; the point keeps only the
    // NPC's unique id.
    bool AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID);
    std::shared_ptr<CNpc> FindMapPointNpc(int32_t nPointID) const;
    void ClearPointNpc() { m_dicMapPoint.Clear(); }
    int32_t Count() const { return m_registry.Count(); }
    // Destroys every NPC and empties the tables.
    void CleanUp(bool bNative) {
        (void)bNative;
        m_registry.CleanUp();
        m_dicMapPoint.Clear();
    }
    // The answer to a transporter's confirmation box. Only counted until the
    // map change through transporters is built.
    void TransportCallBack(bool bPressedOk) {
        if (bPressedOk) ++m_nTransportCalls;
    }
    int32_t TransportCalls() const { return m_nTransportCalls; }
    // ---- talking to an NPC from the pointer (counted until the NPC
    // interaction is built) ----
    void TryTalkWithNpc(const std::shared_ptr<CBiology>& pNpc) {
        if (pNpc) m_uLastTalkNpc = pNpc->GetUid();
        ++m_nTalkCalls;
    }
    int32_t TalkCalls() const { return m_nTalkCalls; }
    uint64_t LastTalkNpc() const { return m_uLastTalkNpc; }
    int32_t m_nTalkCalls = 0;
    uint64_t m_uLastTalkNpc = 0;

private:
    CreatureRegistry<CNpc> m_registry{RegistryTraits{true, RegistryTraits::eAfterPass::None}};
    DictionaryView<int32_t, uint64_t> m_dicMapPoint;
    int32_t m_nTransportCalls = 0;
};

}  // namespace tolvane
