/*
 * Loads map points and answers lookups by NPC, by station and by m_nFlyMapID. LoadPair files NPC
 * and monster points into indexes that the getters later read. Some of these indexes hold raw
 * pointers to rows the table owns, so replacing or clearing rows must respect them. Two static
 * helpers pack a map id and a point index into one number and take it apart again.
 */
#include "tables/CMapPointTable.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "tables/TableFactory.h"

namespace tolvane {

CEnumKeys& CMapPointTable::MatchTypeKeys() {
    static CEnumKeys keys("eMatchType_", eMatchType_Max,
                          {{eMatchType_Monster, "Monster"},
                           {eMatchType_NPC, "NPC"},
                           {eMatchType_EventTreasureBox, "EventTreasureBox"},
                           {eMatchType_Transport, "Transport"},
                           {eMatchType_BOSS, "BOSS"},
                           {eMatchType_TreasureBox, "TreasureBox"},
                           {eMatchType_ExpNpc, "ExpNpc"},
                           {eMatchType_FateTransport, "FateTransport"},
                           {eMatchType_FateMonster, "FateMonster"},
                           EnumMember::Unkeyed(eMatchType_NavPoint, "NavPoint"),
                           EnumMember::Unkeyed(eMatchType_Stronghold, "Stronghold"),
                           EnumMember::Unkeyed(eMatchType_PickItem, "PickItem"),
                           EnumMember::Unkeyed(eMatchType_Material, "Material"),
                           EnumMember::Unkeyed(eMatchType_BornPoint, "BornPoint"),
                           EnumMember::Unkeyed(eMatchType_SpecialNPC, "SpecialNPC"),
                           EnumMember::Unkeyed(eMatchType_TreasureBoxBoss, "TreasureBoxBoss"),
                           EnumMember::Unkeyed(eMatchType_Adventure, "Adventure"),
                           EnumMember::Unkeyed(eMatchType_QuYu, "QuYu"),
                           EnumMember::Unkeyed(eMatchType_BoxShop, "BoxShop"),
                           EnumMember::Unkeyed(eMatchType_TaskNpc, "TaskNpc"),
                           EnumMember::Unkeyed(eMatchType_Area, "Area"),
                           EnumMember::Unkeyed(eMatchType_EventNPC, "EventNPC"),
                           EnumMember::Unkeyed(eMatchType_HideMap, "HideMap")});
    return keys;
}

const std::vector<CTableColumn<CMapPointPair>>& CMapPointTable::Columns() {
    using C = CTableColumn<CMapPointPair>;
    using P = CMapPointPair;
    static const std::vector<C> columns{
        C::Int(eMap_ID, &P::m_nID),
        C::Text(eMap_Name, &P::m_strName),
        C::Int(eMap_SceneID, &P::m_nSceneID),
        C::Int(eMap_StationID, &P::m_nStationID),
        C::Int(eMap_FlyMapID, &P::m_nFlyMapID),
        C::Float(eMap_X, &P::m_fX),
        C::Float(eMap_Y, &P::m_fY),
        C::EnumKey(eMap_MatchType, &P::m_strMatchType, MatchTypeKeys()),
        C::Int(eMap_NpcID, &P::m_nNpcID),
        C::Int(eMap_RefTime, &P::m_nRefTime),
        C::Text(eMap_Desc, &P::m_strDesc),
        C::Text(eMap_PointName, &P::m_strPointName),
        C::Int(eMap_FaceDir, &P::m_nFaceDir),
        C::Int(eMap_PrePointID, &P::m_nPrePointID),
        C::Int(eMap_TalkID, &P::m_nTalkID),
        C::Int(eMap_LeaveTalkID, &P::m_nLeaveTalkID),
    };
    return columns;
}

// The indexes go together with the rows they refer to; left filled, they would make a reload
// append to old lists and log its NPCs as duplicates.
void CMapPointTable::ClearData() {
    CsvTable::ClearData();
    m_lstTaskNpc.clear();
    m_dicNpcPoint.Clear();
    m_dicPointStation.Clear();
    m_dicEnterMonster.Clear();
    m_dicEnterNpc.Clear();
    m_lstReplaced.clear();
}

void CMapPointTable::LoadPair(CMapPointPair& pair) {
    const eMapPoint_MatchType type = GetMatchType(pair.m_strMatchType);
    if (type == eMatchType_NPC) {
        m_lstTaskNpc.push_back(pair.m_nID);
        // The first point of an NPC wins. A later one with the same m_nNpcID is logged and kept
        // out of m_dicNpcPoint, but still enters the task list and its station's list.
        if (m_dicNpcPoint.ContainsKey(pair.m_nNpcID))
            DebugCustom::LogError("重复的NpcID:" + IntToString(pair.m_nNpcID) + "  ID:" + IntToString(pair.m_nID));
        else m_dicNpcPoint.Add(pair.m_nNpcID, &pair);
        if (auto* station = m_dicPointStation.Find(pair.m_nStationID)) station->push_back(&pair);
        else m_dicPointStation.Add(pair.m_nStationID, {&pair});
    }
    // Points without a positive m_nFlyMapID join neither enter list. Monster points 11 and 12 with
    // fly map 3 give the list {11, 12} under key 3, in load order.
    if (pair.m_nFlyMapID < 1) return;
    auto enter = [&](DictionaryView<int32_t, std::vector<int32_t>>& index) {
        if (auto* list = index.Find(pair.m_nFlyMapID)) list->push_back(pair.m_nID);
        else index.Add(pair.m_nFlyMapID, {pair.m_nID});
    };
    if (type == eMatchType_Monster) enter(m_dicEnterMonster);
    if (type == eMatchType_NPC) enter(m_dicEnterNpc);
}

const CMapPointPair* CMapPointTable::GetMapPointPairByNpcID(int32_t nNpcID) const {
    CMapPointPair* const* found = m_dicNpcPoint.Find(nNpcID);
    return found ? *found : nullptr;
}

// Callers must handle both null and an empty list. An id of 0 or less, or an index with no
// entries, yields the shared empty list; a positive id missing from a filled index yields null.
const std::vector<int32_t>* CMapPointTable::EnterList(const DictionaryView<int32_t, std::vector<int32_t>>& index,
                                                      int32_t nFlyMapID) {
    static const std::vector<int32_t> kEmpty;
    if (nFlyMapID <= 0 || index.Count() == 0) return &kEmpty;
    return index.Find(nFlyMapID);
}

const std::vector<int32_t>* CMapPointTable::GetEnterMonsterList(int32_t nFlyMapID) const {
    return EnterList(m_dicEnterMonster, nFlyMapID);
}

const std::vector<int32_t>* CMapPointTable::GetEnterNpcList(int32_t nFlyMapID) const {
    return EnterList(m_dicEnterNpc, nFlyMapID);
}

const std::vector<CMapPointPair*>* CMapPointTable::GetPointStation(int32_t nStationID) const {
    // LoadPair also files NPC points whose station is 0 or less; this guard keeps those groups
    // from being returned.
    if (nStationID < 1) return nullptr;
    return m_dicPointStation.Find(nStationID);
}

bool CMapPointTable::ChangePair(std::unique_ptr<CMapPointPair> pair) {
    if (!pair) return false;
    if (CMapPointPair** old = m_dic.Find(pair->m_nID)) {
        const CMapPointPair* replaced = *old;
        const auto it =
            std::find_if(m_lst.begin(), m_lst.end(), [&](const auto& row) { return row.get() == replaced; });
        if (it != m_lst.end()) {
            // The old row is kept alive rather than destroyed, because m_dicNpcPoint and
            // m_dicPointStation may still point to it; this method does not update them.
            m_lstReplaced.push_back(std::move(*it));
            m_lst.erase(it);
        }
        m_dic.Remove(pair->m_nID);
    }
    // The id and address are read before the move below, which leaves pair null.
    m_dic.Add(pair->m_nID, pair.get());
    m_lst.push_back(std::move(pair));
    return false;
}

// The offset keeps equal indexes of different kinds apart within 16 bits: index 12 becomes 20012
// for a monster and 30012 for a pick item. Kinds not listed share offset 0.
uint32_t CMapPointTable::MakeOnlyID(uint32_t nMapID, uint32_t nIndex, eMapPoint_MatchType eType) {
    uint32_t offset = 0;
    if (eType == eMatchType_Stronghold) offset = 10000;
    if (eType == eMatchType_Monster) offset = 20000;
    if (eType == eMatchType_PickItem) offset = 30000;
    return Helper::_GEN_ID_UNION(static_cast<uint16_t>(nMapID), static_cast<uint16_t>(nIndex + offset));
}

void CMapPointTable::ParseOnlyID(uint32_t uOnlyID, uint16_t& nMapID, uint16_t& nIndex) {
    Helper::_GEN_ID_PARSE(uOnlyID, nMapID, nIndex);
    // Strips the kind offset, so 20012 comes back as 12 and the kind is lost. Only indexes below
    // 10000 survive the round trip.
    nIndex = static_cast<uint16_t>(nIndex % 10000);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CMapPointTable>();

}  // namespace tolvane
