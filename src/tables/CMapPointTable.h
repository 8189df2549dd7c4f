#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/eMapPoint_MatchType.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One fixed point of a field map: what stands there (m_nNpcID: the NPC of
// an NPC point, the scene map point row of a monster point, ...), where and
// facing which way, and the talks it starts.
struct CMapPointPair {
    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nSceneID = 0;
    int32_t m_nStationID = 0;
    int32_t m_nFlyMapID = 0;
    float m_fX = 0;
    float m_fY = 0;
    std::string m_strMatchType;
    int32_t m_nNpcID = 0;
    int32_t m_nRefTime = 0;
    std::string m_strDesc;
    std::string m_strPointName;
    int32_t m_nFaceDir = 0;
    int32_t m_nPrePointID = 0;
    int32_t m_nTalkID = 0;
    int32_t m_nLeaveTalkID = 0;
};

// A point id with a position value, ordered by the value.
struct CSortPosElement {
    int32_t m_nID = 0;
    int32_t m_nPosValue = 0;
    int32_t m_nCount = 0;
};

struct CSortPosElementComparer {
    int32_t Compare(const CSortPosElement& lhs, const CSortPosElement& rhs) const {
        return static_cast<int32_t>(static_cast<uint32_t>(lhs.m_nPosValue) - static_cast<uint32_t>(rhs.m_nPosValue));
    }
};

// The fixed map points, with indexes by NPC id, by station and by fly map.
class CMapPointTable : public CsvTable<CMapPointTable, CMapPointPair, &CMapPointPair::m_nID> {
public:
    enum eMapPointCSV_Enum : int32_t {
        eMap_ID = 0,
        eMap_Name = 1,
        eMap_SceneID = 2,
        eMap_StationID = 3,
        eMap_FlyMapID = 4,
        eMap_X = 5,
        eMap_Y = 6,
        eMap_MatchType = 7,
        eMap_NpcID = 8,
        eMap_RefTime = 9,
        eMap_Desc = 10,
        eMap_PointName = 11,
        eMap_FaceDir = 12,
        eMap_PrePointID = 13,
        eMap_TalkID = 14,
        eMap_LeaveTalkID = 15,
    };

    static constexpr eAllTables kTableId = eTable_MapPoint;
    static const std::vector<CTableColumn<CMapPointPair>>& Columns();

    static CEnumKeys& MatchTypeKeys();
    static eMapPoint_MatchType GetMatchType(NullableText str) {
        return static_cast<eMapPoint_MatchType>(MatchTypeKeys().GetType(str));
    }
    static bool GetMatchTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return MatchTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CMapPointPair* GetMapPointPair(int32_t nID) const { return GetPair(nID); }
    // The NPC point of an NPC id (the first one loaded).
    const CMapPointPair* GetMapPointPairByNpcID(int32_t nNpcID) const;
    const std::vector<int32_t>& GetTaskNpcList() const { return m_lstTaskNpc; }
    // The monster (NPC) point ids of a fly map: an empty list for a fly map
    // below 1 or while no point has one; null for a fly map without points.
    const std::vector<int32_t>* GetEnterMonsterList(int32_t nFlyMapID) const;
    const std::vector<int32_t>* GetEnterNpcList(int32_t nFlyMapID) const;
    // The NPC points of a station; null below 1 or for a station without.
    const std::vector<CMapPointPair*>* GetPointStation(int32_t nStationID) const;
    // Puts the row in place of the row of its id, or adds it; the indexes
    // are not touched. False in every case.
    bool ChangePair(std::unique_ptr<CMapPointPair> pair);

    // The map id in the high 16 bits, the index with its type's offset in
    // the low 16 bits.
    static uint32_t MakeOnlyID(uint32_t nMapID, uint32_t nIndex, eMapPoint_MatchType eType);
    static void ParseOnlyID(uint32_t uOnlyID, uint16_t& nMapID, uint16_t& nIndex);

    // Empties the rows, the replaced rows and every index built from them.
    void ClearData() override;

protected:
    void LoadPair(CMapPointPair& pair) override;

private:
    static const std::vector<int32_t>* EnterList(const DictionaryView<int32_t, std::vector<int32_t>>& index,
                                                 int32_t nFlyMapID);

    std::vector<int32_t> m_lstTaskNpc;
    DictionaryView<int32_t, CMapPointPair*> m_dicNpcPoint;
    DictionaryView<int32_t, std::vector<CMapPointPair*>> m_dicPointStation;
    DictionaryView<int32_t, std::vector<int32_t>> m_dicEnterMonster;
    DictionaryView<int32_t, std::vector<int32_t>> m_dicEnterNpc;
    // Rows that ChangePair replaced: the indexes may still name them.
    std::vector<std::unique_ptr<CMapPointPair>> m_lstReplaced;
};

}  // namespace tolvane
