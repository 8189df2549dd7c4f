/*
 * Creates players through the registry and keeps the side tables that refer to them in step with
 * it. The registry holds the owning pointers, while the database-id index holds unique ids and the
 * render and dance lists hold weak pointers, so a lookup through any of them can come back empty.
 * Create fills the index and its reverse table together, and the removal callback in Update takes
 * a player out of both and out of the lists.
 */
#include "world/GamePlayerMgr.h"

#include <algorithm>

#include "player/CMainRole.h"
#include "scene/BoneEntity.h"

namespace tolvane {

namespace {

// The dance team every removal looks in: no team feature numbers teams.
constexpr int32_t kDanceTeam = 0;

// Matches by address through lock(), so the player must still be owned by a shared_ptr when this
// runs. An expired entry locks to null, equals no player and stays in the list.
template <class List>
void EraseHeld(List& list, const CPlayer& player) {
    std::erase_if(list, [&player](const std::weak_ptr<CPlayer>& held) { return held.lock().get() == &player; });
}

}  // namespace

std::shared_ptr<CPlayer> GamePlayerMgr::Create(tEntity_Class eType, uint64_t uId, uint32_t uDBid) {
    auto player = m_registry.Create(uId, [&] { return std::make_shared<CPlayer>(eType, uId); });
    // Both tables are written together or not at all. If id 7 was indexed for player 100, creating
    // player 200 with id 7 changes neither, so removing 200 later leaves 7 pointing at 100.
    if (uDBid != 0 && !m_dicDBIDPlayer.ContainsKey(uDBid)) {
        m_dicDBIDPlayer.Set(uDBid, uId);
        m_dicDBIDsOfPlayer[uId].push_back(uDBid);
    }
    return player;
}

std::shared_ptr<CMainRole> GamePlayerMgr::CreateMaster(uint64_t uId) {
    m_masterId = uId;
    auto player =
        m_registry.Create(uId, [&]() -> std::shared_ptr<CPlayer> { return std::make_shared<CMainRole>(uId); });
    // Null when the id was already registered to a player that is not a CMainRole, since the
    // registered one is handed back.
    return std::dynamic_pointer_cast<CMainRole>(player);
}

std::shared_ptr<CMainRole> GamePlayerMgr::GetMaster() const {
    return std::dynamic_pointer_cast<CMainRole>(m_registry.Get(m_masterId));
}

std::shared_ptr<CPlayer> GamePlayerMgr::GetByDBID(uint32_t uDBid) const {
    const uint64_t* uId = m_dicDBIDPlayer.Find(uDBid);
    return uId ? m_registry.Get(*uId) : nullptr;
}

// Walks the registry and asks each player for its own id, so it does not depend on what Create
// indexed.
std::shared_ptr<CPlayer> GamePlayerMgr::GetDB(int32_t nDBid) const {
    for (const auto& pair : m_registry.Map())
        if (pair.Value && pair.Value->GetDBid() == nDBid) return pair.Value;
    return nullptr;
}

void GamePlayerMgr::Update(float fTime, float fElsp) {
    m_registry.Update(
        fTime, fElsp, [](CPlayer&) {},
        [this](CPlayer& player) {
            // These steps need the live player: the lists are matched by its address and the index
            // by its unique id. An emptied dance team loses its key as well.
            DropFromRenderList(player);
            if (auto* team = m_dicDanceTeamPlayer.Find(kDanceTeam)) {
                EraseHeld(*team, player);
                if (team->empty()) m_dicDanceTeamPlayer.Remove(kDanceTeam);
            }
            DropFromIndex(player.GetUId());
        });
}

void GamePlayerMgr::CleanUp(bool bNative) {
    auto& table = m_registry.Map();
    // Works on a copy, so the table is not being walked while players are destroyed, and the
    // copied pointers keep each player alive until the function returns.
    std::vector<std::shared_ptr<CPlayer>> all;
    all.reserve(static_cast<std::size_t>(table.Count()));
    for (const auto& pair : table) all.push_back(pair.Value);
    std::vector<std::shared_ptr<CPlayer>> kept;
    for (const auto& player : all) {
        if (!player) continue;
        if (bNative && player->IsNative()) {
            kept.push_back(player);
        } else {
            player->Destroy();
        }
    }
    table.Clear();
    for (const auto& player : kept) table.Set(player->GetUId(), player);
    m_dicDanceTeamPlayer.Clear();
    m_listRender.clear();
}

void GamePlayerMgr::SetHide(bool bHide, bool bNative) {
    m_bShield = bHide;
    m_registry.ForEach([bHide, bNative](CPlayer& player) { player.SetHide(bHide, bNative); });
}

// ---- The render limit ----------------------------------------------------------------

void GamePlayerMgr::SetPlayerMeshRender(const std::shared_ptr<CPlayer>& pPlayer, bool bAdd) {
    if (bAdd) {
        AddRenderPlayer(pPlayer);
    } else {
        DecreaseRenderPlayer(pPlayer);
    }
}

void GamePlayerMgr::AddRenderPlayer(const std::shared_ptr<CPlayer>& pPlayer) {
    if (!pPlayer) return;
    if (static_cast<int32_t>(m_listRender.size()) > m_iPlayerRenderMax) {
        // A null entity or one that is not a BoneEntity fails the cast, and the player is then
        // refused without any mesh change.
        if (auto* bones = dynamic_cast<BoneEntity*>(pPlayer->GetEntity())) bones->SetRenderMesh(false);
        return;
    }
    if (!IsRendered(pPlayer)) m_listRender.push_back(pPlayer);
}

void GamePlayerMgr::DecreaseRenderPlayer(const std::shared_ptr<CPlayer>& pPlayer) {
    if (pPlayer) DropFromRenderList(*pPlayer);
}

bool GamePlayerMgr::IsRendered(const std::shared_ptr<CPlayer>& pPlayer) const {
    return std::any_of(m_listRender.begin(), m_listRender.end(),
                       [&pPlayer](const std::weak_ptr<CPlayer>& held) { return held.lock() == pPlayer; });
}

void GamePlayerMgr::DropFromRenderList(const CPlayer& player) { EraseHeld(m_listRender, player); }

// A player leaves the index by the entries that name it: an entry of the same
// database id made for an earlier player stays.
void GamePlayerMgr::DropFromIndex(uint64_t uId) {
    const auto held = m_dicDBIDsOfPlayer.find(uId);
    if (held == m_dicDBIDsOfPlayer.end()) return;
    // The reverse entry is erased last because the loop reads its vector.
    for (uint32_t key : held->second) m_dicDBIDPlayer.Remove(key);
    m_dicDBIDsOfPlayer.erase(held);
}

// ---- Dance teams -------------------------------------------------------------------------

void GamePlayerMgr::RemoveDance(const std::shared_ptr<CPlayer>& pPlayer) {
    auto* team = m_dicDanceTeamPlayer.Find(kDanceTeam);
    if (!team || !pPlayer) return;
    EraseHeld(*team, *pPlayer);
    if (team->empty()) m_dicDanceTeamPlayer.Remove(kDanceTeam);
}

std::shared_ptr<CPlayer> GamePlayerMgr::GetDanceTeamer(int32_t nTeamID) const {
    const auto* team = m_dicDanceTeamPlayer.Find(nTeamID);
    return team && !team->empty() ? team->front().lock() : nullptr;
}

template class StaticInstance<GamePlayerMgr>;

}  // namespace tolvane
