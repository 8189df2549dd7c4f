// The main role's map records (unlock state and explored fog per world map)
// and the positions the next login starts from.

#include <cstdint>

#include "attributes/DataWeight.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "environment/FogOfWar3D.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// A missing table and an unknown map id both give null, so callers have one case to test.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

// An unknown map counts as no fight map, so ChangeMapIDAndPos records its id as the current map.
bool IsFightMap(int32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(nMapID);
    return row && row->IsFightMap();
}

}  // namespace

// ---- map records ----------------------------------------------------------------------

std::shared_ptr<CMapInfo> CMainRole::GetMapInfoByID(int32_t nMapID) const {
    const WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo;
    return fog ? fog->GetMapInfoPair(nMapID) : nullptr;
}

std::shared_ptr<CMapInfo> CMainRole::GetMapInfoByIndex(int32_t nIndex) const {
    const WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo;
    // The index is a place in the iteration order of m_MapData, not a map id. The walk starts from
    // the front on each call, and an index past the end gives null.
    if (!fog || nIndex < 0) return nullptr;
    int32_t i = 0;
    for (const auto& [nMapID, info] : fog->m_MapData)
        if (i++ == nIndex) return info;
    return nullptr;
}

int32_t CMainRole::GetMapInfoCount() const {
    const WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo;
    return fog ? fog->m_MapData.Count() : 0;
}

void CMainRole::UpdateMapInfo(int32_t nMapID, const std::shared_ptr<CMapInfo>& pMapInfo, bool bDictiveSetting) {
    WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo;
    if (!fog) return;
    // An empty record is first given the table's first map, already unlocked. This comes before
    // the arguments are tested, so a call with map id 0 or a null record still does this much.
    if (fog->m_MapData.Count() == 0) {
        const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
        if (const CWorldMapCfgPair* first = table ? table->GetFirstWorldMapCfgPair() : nullptr) {
            auto info = std::make_shared<CMapInfo>();
            // The record holds the id in 16 bits, while the dictionary key keeps the full number.
            info->m_ustMapID = static_cast<uint16_t>(first->m_nMapId);
            info->m_bUnLock = true;
            fog->m_MapData.Add(first->m_nMapId, std::move(info));
        }
    }
    if (nMapID <= 0 || !pMapInfo) return;
    // A known map keeps its record unless bDictiveSetting is set. This covers the map added just
    // above: if the first map is 1 and the call brings a record for map 1, the new unlocked entry
    // stays and the given record is used only with the flag.
    if (!fog->m_MapData.ContainsKey(nMapID)) fog->m_MapData.Add(nMapID, pMapInfo);
    else if (bDictiveSetting) fog->m_MapData.Set(nMapID, pMapInfo);
}

void CMainRole::UnLockMap(int32_t nMapID) {
    WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo;
    // Maps without a table row are refused, and a map already unlocked is left alone.
    if (!fog || !MapRow(nMapID) || fog->IsUnLock(nMapID)) return;
    fog->UnLock(nMapID);
}

void CMainRole::SaveExploredMapData(bool bClear, int32_t nMapID) {
    // The work is done on the role GameMain holds, not on this object.
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const CWorldMapCfgPair* row = MapRow(nMapID);
    WarOfFogDataInfo* fog = role->m_charinfo->m_waroffoginfo;
    // Fight maps and the adventure map keep no explored record. Leaving here also skips the clear,
    // so bClear has no effect on them.
    if (!row || !fog || row->IsFightMap() || GameLogicManager::GetInstance().IsAdventureMap()) return;
    // The fog of war rides on the main game camera; without it there is no
    // explored texture to keep.
    const auto owner = platform::SceneObjects::Find("GameMainCamera");
    FogOfWar3D* war = owner ? owner->GetComponent<FogOfWar3D>() : nullptr;
    if (!war) return;
    // The save must come before the clear, or the explored state would be gone before it reached
    // the record. The clear does not depend on a record being found.
    if (const auto record = fog->GetMapInfoPair(row->m_nMapId)) war->Save(record->m_byte, false);
    if (bClear) war->ClearRTT();
}

// ---- map and position -----------------------------------------------------------------

void CMainRole::ChangeMapIDAndPos(int32_t nCurMapID, float vecPos_x, float vecPos_y, float vecPos_z) {
    BaseDataInfo* base = GetBaseInfo();
    // While the first game flag is set, neither the map id nor the position is changed.
    if (base && base->m_bFirstGame) return;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    platform::Vector3 pos{vecPos_x, vecPos_y, vecPos_z};
    // A login cannot start from a fight or adventure map, so the last fly map and its position are
    // stored and the position passed in is dropped.
    if (IsFightMap(nCurMapID) || hub.IsAdventureMap()) {
        // The stored word is read first and changed through Set_iVal instead of being built anew,
        // so whatever that call leaves alone is kept.
        DataWeight::SingleUnion word{GetCharAttr(eCharAttr_LastMapID)};
        word.Set_iVal(hub.m_nLastFlyMapID);
        SetCharAttr(eCharAttr_LastMapID, word._lVal);
        pos = hub.m_vLastFlyPos;
    } else {
        DataWeight::SingleUnion word{GetCharAttr(eCharAttr_CurMapID)};
        word.Set_iVal(nCurMapID);
        SetCharAttr(eCharAttr_CurMapID, word._lVal);
    }
    // The position needs the base block, but the map id above is written even without it.
    if (base) base->m_vecPos = pos;
}

void CMainRole::SavePos() {
    if (BaseDataInfo* base = GetBaseInfo()) base->m_vecPos = GetPos();
}

platform::Vector3 CMainRole::GetLastPos() const {
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->m_vecLastPos : platform::Vector3{};
}

void CMainRole::SetLastPos() {
    if (BaseDataInfo* base = GetBaseInfo()) base->m_vecLastPos = GetPos();
    // The request follows the assignment so that the new position is in place when it is made. It
    // goes out even when there is no base block.
    GameMainNet::GetInstance().ReqSynCharLastPos();
}

platform::Vector3 CMainRole::GetLastExpPos() const {
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->m_vecLastExpPos : platform::Vector3{};
}

void CMainRole::SetLastExpPos() {
    if (BaseDataInfo* base = GetBaseInfo()) base->m_vecLastExpPos = GetPos();
    // The sync carries the last position, not this one: the server keeps
    // only that.
    GameMainNet::GetInstance().ReqSynCharLastPos();
}

// ---- place tests ------------------------------------------------------------------------

bool CMainRole::IsInMainCity() { return GameLogicManager::GetInstance().m_nCurMapID < 2; }

bool CMainRole::IsInExploreMap() { return GameLogicManager::GetInstance().m_bIsInExploreMap; }

bool CMainRole::IsInDistance(float fX, float fY) const {
    const platform::Vector3 pos = GetPos();
    const float dx = fX - pos.x;
    // The distance lies on the ground plane: fY is matched with the role's z, and height plays no
    // part.
    const float dy = fY - pos.z;
    const float fView = CommonXML::Instance().m_fViewDistance;
    // Comparing squares saves a root, and the edge counts as inside. With a view distance of 10,
    // offsets of 6 and 8 give 36 + 64 = 100, which still passes.
    return dx * dx + dy * dy <= fView * fView;
}

}  // namespace tolvane
