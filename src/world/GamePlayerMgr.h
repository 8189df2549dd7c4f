#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CPlayer.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

class CBiology;
class CMainRole;

// The registry of the player-like creatures of the scene: the main role (the
// "master", registered as its player part) and the other players, the
// display players of arenas and fights. Beside the registry pattern it
// indexes players by database id, caps the list of players whose meshes are
// drawn and keeps two session values for the account. The game main driver
// runs its update pass while a main role exists.
class GamePlayerMgr : public Singleton, public StaticInstance<GamePlayerMgr> {
public:
    // Players whose meshes are drawn; the test is "more than", so the list
    // reaches one more.
    static constexpr int32_t m_iPlayerRenderMax = 30;

    // A new player of that type under the id unless the id is registered; a
    // database id other than 0 is indexed to the unique id unless indexed
    // already (the first entry stays). Returns the registered player.
    std::shared_ptr<CPlayer> Create(tEntity_Class eType, uint64_t uId, uint32_t uDBid);
    // The main role under the id (made unless the id is registered); the id
    // becomes the master id either way.
    std::shared_ptr<CMainRole> CreateMaster(uint64_t uId);
    std::shared_ptr<CMainRole> GetMaster() const;
    uint64_t GetMasterID() const { return m_masterId; }
    std::shared_ptr<CPlayer> Get(uint64_t uId) const { return m_registry.Get(uId); }
    std::shared_ptr<CPlayer> Get(std::string_view strName) const { return m_registry.Get(strName); }
    // None when the database id is not indexed or its player is gone.
    std::shared_ptr<CPlayer> GetByDBID(uint32_t uDBid) const;
    // The first player whose own database id is that one.
    std::shared_ptr<CPlayer> GetDB(int32_t nDBid) const;
    void RemovePlayer(const std::shared_ptr<CPlayer>& pPlayer) { m_registry.Remove(pPlayer); }
    void RemovePlayer(uint64_t uId) { m_registry.Remove(uId); }
    int32_t Count() const { return m_registry.Count(); }
    // The registry table itself.
    DictionaryView<uint64_t, std::shared_ptr<CPlayer>>& PlayerMgr() { return m_registry.Map(); }

    void Update(float fTime, float fElsp);
    void UpdateAfter(float fTime, float fElsp) { m_registry.UpdateAfter(fTime, fElsp); }
    // bNative: the native players (the main role) stay registered under their
    // ids and the rest are destroyed; otherwise everyone is. The dance teams
    // and the render list empty; the database-id index and the master id stay.
    void CleanUp(bool bNative);

    void SetHide(bool bHide, bool bNative);
    // The last hide value.
    bool IsShield() const { return m_bShield; }

    // ---- the render limit ----
    void SetPlayerMeshRender(const std::shared_ptr<CPlayer>& pPlayer, bool bAdd);
    // Listed unless the list is full; a refused player's bone mesh is
    // switched off, and nothing switches it on again when the list shrinks.
    void AddRenderPlayer(const std::shared_ptr<CPlayer>& pPlayer);
    void DecreaseRenderPlayer(const std::shared_ptr<CPlayer>& pPlayer);
    int32_t RenderCount() const { return static_cast<int32_t>(m_listRender.size()); }
    bool IsRendered(const std::shared_ptr<CPlayer>& pPlayer) const;

    // ---- dance teams (no team feature fills them) ----
    void AddDance(const std::shared_ptr<CPlayer>& /*pPlayer*/) {}
    void RemoveDance(const std::shared_ptr<CPlayer>& pPlayer);
    std::shared_ptr<CPlayer> GetDanceTeamer(int32_t nTeamID) const;

    std::shared_ptr<CPlayer> GetNearestBiology(const std::shared_ptr<CBiology>& /*pCreature*/, float /*fBound*/) const {
        return nullptr;
    }

    // Kept for the account; the client itself reads neither.
    uint32_t AccountID() const { return m_dwAccountID; }
    void AccountID(uint32_t dwAccountID) { m_dwAccountID = dwAccountID; }
    int64_t SessionKey() const { return m_dwSessionKey; }
    void SessionKey(int64_t dwSessionKey) { m_dwSessionKey = dwSessionKey; }

    // The three singleton ticks stay empty: the game main driver runs the
    // passes itself.
    GamePlayerMgr() : Singleton(true) {}

private:
    void DropFromRenderList(const CPlayer& player);
    void DropFromIndex(uint64_t uId);

    CreatureRegistry<CPlayer> m_registry{RegistryTraits{false, RegistryTraits::eAfterPass::Every}};
    DictionaryView<uint32_t, uint64_t> m_dicDBIDPlayer;
    // The database ids that name each player, so a removal drops its entries
    // without a walk over the whole index; never enumerated.
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_dicDBIDsOfPlayer;
    DictionaryView<int32_t, std::vector<std::weak_ptr<CPlayer>>> m_dicDanceTeamPlayer;
    uint64_t m_masterId = 0;
    uint32_t m_dwAccountID = 0;
    int64_t m_dwSessionKey = 0;
    // Back-references: the registry owns the players.
    std::vector<std::weak_ptr<CPlayer>> m_listRender;
    bool m_bShield = false;
};

extern template class StaticInstance<GamePlayerMgr>;

}  // namespace tolvane
