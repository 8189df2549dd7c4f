#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CNpc.h"
#include "tables/NpcRecords.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

class CBiology;
struct CNpcOperatePair;
struct CNpcPair;
struct CQuestPair;

// The registry of the NPCs of the current map and the place where talking to
// an NPC turns into an action: the routing of a talk by NPC type, the entries
// of the operations panel with their money and silver checks, the answers to
// a transporter's boxes, and the map-point NPCs the task server shows and
// hides. The game main driver runs its update pass while a main role
// exists; NPCs whose entity has not been notified are not updated.
class GameNpcMgr : public StaticInstance<GameNpcMgr> {
public:
    // Radius around the main role within which head-up displays switch on.
    static constexpr float fRadiaus = 6.0f;

    // The update pass; with no NPC registered nothing runs, the quest-marker
    // refresh included (it waits for an NPC).
    void Update(float fTime, float fElsp);

    // ---- the registry: NPCs by unique id, map points by point id ----

    // The NPC of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CNpc> Create(uint64_t uId, bool bIsArea, int32_t nFateType);
    std::shared_ptr<CNpc> Get(uint64_t uId) const { return m_registry.Get(uId); }
    std::shared_ptr<CNpc> Get(std::string_view strName) const { return m_registry.Get(strName); }
    // Marks it killed; destroyed at the end of the next update pass.
    void RemoveNpc(uint64_t uId) { m_registry.Remove(uId); }
    void RemoveNpc(const std::shared_ptr<CNpc>& pNpc) { m_registry.Remove(pNpc); }
    int32_t GetNpcCount() const { return m_registry.Count(); }
    int32_t Count() const { return m_registry.Count(); }
    const DictionaryView<uint64_t, std::shared_ptr<CNpc>>& NpcMgr() const { return m_registry.Map(); }
    // False when the point holds an NPC already. A point stays taken for
    // the whole session (only ClearPointNpc frees it), also after its NPC was
    // destroyed; it keeps only the NPC's unique id, so a destroyed NPC reads
    // as none.
    bool AddMapPointNpc(const std::shared_ptr<CNpc>& pNpc, int32_t nPointID);
    std::shared_ptr<CNpc> FindMapPointNpc(int32_t nPointID) const;
    void ClearPointNpc() { m_dicMapPoint.Clear(); }
    // Destroys every NPC and empties the registry; the map-point table stays.
    void CleanUp(bool bNative) {
        (void)bNative;
        m_registry.CleanUp();
    }
    void SetHide(bool bHide);
    bool IsHide() const { return sbHide; }
    // The map-table point of that NPC id when it holds an NPC or task NPC,
    // as (x, 0, y); else zero.
    platform::Vector3 GetNpcPos(int32_t nNpcID) const;
    void ClearTemp() { m_nTmpTaskID = 0; }

    // ---- talking to NPCs ----

    // Talks when the main role stands within the dialog radius, else walks
    // it in front of the NPC. Transporters and hidden-map entrances do
    // nothing here.
    void TryTalkWithNpc(const std::shared_ptr<CBiology>& pCreature);
    void CheckNpcDialog(const std::shared_ptr<CNpc>& pNpc);
    // The dialog of an NPC by its type (eNpc_NPCType): the operations panel,
    // an encounter, a plot or gambling; other types do nothing.
    void RouteNpcDialog(const std::shared_ptr<CNpc>& pNpc, const CNpcPair& row, int32_t nType);
    void CheckNpcDialogByID(int32_t nNpcID);
    // An entry of the operations panel was clicked.
    void CheckNpcAsk(const CNpcEventInfo& info, int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc);
    void StartMapFight(int32_t nOpeID, int32_t nMapID);
    void TryOpeAltar(const CNpcOperatePair* pRow, const std::shared_ptr<CNpc>& pNpc);
    void ClickAltar(const std::shared_ptr<CNpc>& pNpc);
    // The cost of a refreshable operation: false when it is in money, true
    // in silver; the need in nNeed.
    bool GetMapLevelNeedMoney(int32_t& nNeed) const;
    // The task server's quest talk; its end hands the task back to the map
    // plots.
    void ShowTalk(int32_t nTaskID, const CQuestPair* pQuest);

    // ---- transporters and the task server ----

    // The answer to a transporter's confirmation box.
    void TransportCallBack(bool bPressedOk);
    void TransportQiYuCallBack(bool bPressedOk);
    // Map-point id -> shown: hides registered ones (marked killed) and
    // spawns the shown ones missing.
    void UpdateMapPointNpcShow(const DictionaryView<int32_t, bool>& dicShow);

    int32_t m_nTmpTaskID = 0;
    bool m_bUpdateNpcQuest = true;
    int32_t m_pFateEnterPointID = 0;
    int32_t FateEnterPointID() const { return m_pFateEnterPointID; }
    void FateEnterPointID(int32_t n) { m_pFateEnterPointID = n; }
    std::weak_ptr<CNpc> m_pHideMapEnter;

private:
    // The shortage tip: "{0}X{1}" of the text and the amount missing.
    static void ShowShortage(int32_t nText, int32_t nMissing);
    // Money first, then silver; true when the role holds both.
    static bool HasMoneyAndSliver(const CNpcOperatePair& row);
    static bool CheckFightReady();

    CreatureRegistry<CNpc> m_registry{RegistryTraits{true, RegistryTraits::eAfterPass::None}};
    DictionaryView<int32_t, uint64_t> m_dicMapPoint;
    bool sbHide = false;
};

extern template class StaticInstance<GameNpcMgr>;

}  // namespace tolvane
