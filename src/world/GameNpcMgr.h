#pragma once

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CNpc.h"

namespace tolvane {

// The registry of the NPCs of the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameNpcMgr : public StaticInstance<GameNpcMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }

    // ---- the registry: NPCs by unique id, map points by point id ----

    // The NPC of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CNpc> Create(uint64_t uId, bool bIsArea, int32_t nFateType);
    std::shared_ptr<CNpc> Get(uint64_t uId) const;
    // False when the point holds an NPC already; the point keeps only the
    // NPC's unique id.
    bool AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID);
    std::shared_ptr<CNpc> FindMapPointNpc(int32_t nPointID) const;
    void ClearPointNpc() { m_dicMapPoint.Clear(); }
    int32_t Count() const { return m_dicNpc.Count(); }
    void CleanUp(bool bNative) {
        (void)bNative;
        m_dicNpc.Clear();
        m_dicMapPoint.Clear();
    }
    // The answer to a transporter's confirmation box. Only counted until the
    // map change through transporters is built.
    void TransportCallBack(bool bPressedOk) {
        if (bPressedOk) ++m_nTransportCalls;
    }
    int32_t TransportCalls() const { return m_nTransportCalls; }

private:
    DictionaryView<uint64_t, std::shared_ptr<CNpc>> m_dicNpc;
    DictionaryView<int32_t, uint64_t> m_dicMapPoint;
    int32_t m_nTransportCalls = 0;
};

}  // namespace tolvane
