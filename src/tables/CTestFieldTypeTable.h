#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

struct eTestFieldType_HardTypeScope {
    enum eTestFieldType_HardType : int32_t {
        eHardType_None = 0,
        eHardType_PuTong = 1,    // normal
        eHardType_JingYing = 2,  // elite
        eHardType_KunNan = 3,    // hard
        eHardType_EMeng = 4,     // nightmare
        eHardType_DiYu = 5,      // hell
        eHardType_Max = 6,
    };
};
using eTestFieldType_HardType = eTestFieldType_HardTypeScope::eTestFieldType_HardType;

// One difficulty tier of the big world map: a range of map ids of which
// every tenth, counted from the first, is a map shown for the tier.
struct CTestFieldTypePair {
    int32_t m_nIndex = 0;
    std::string m_strHardType;  // difficulty key
    std::string m_strHardName;
    std::string m_strHardNameES;
    std::string m_strHardDesc;
    std::string m_strHardDescES;
    int32_t m_nstartMapID = 0;
    int32_t m_nEndMapID = 0;
    std::string m_strNeedLv;  // level|level|... one per shown map

    std::vector<int32_t> m_lstNeedLv;

    const std::string& strHardName() const { return m_strHardName; }
    const std::string& strHardDesc() const { return m_strHardDesc; }

    // The number of shown maps: (E - S + 1) / 10, not below 0.
    int32_t GetShowMapCount() const;
    // Appends the need levels (the column's parser); a list that does not match the shown-map
    // count is logged and kept as parsed.
    void InitData();
};

class CTestFieldTypeTable : public CsvTable<CTestFieldTypeTable, CTestFieldTypePair, &CTestFieldTypePair::m_nIndex> {
public:
    enum eTestFieldTypeCSV_Enum : int32_t {
        eTes_Index = 0,
        eTes_HardType,
        eTes_HardName,
        eTes_HardNameES,
        eTes_HardDesc,
        eTes_HardDescES,
        eTes_startMapID,
        eTes_EndMapID,
        eTes_NeedLv,
    };
    static constexpr eAllTables kTableId = eTable_TestFieldType;
    static const std::vector<CTableColumn<CTestFieldTypePair>>& Columns();
    static CEnumKeys& HardTypeKeys();

    static eTestFieldType_HardType GetHardType(NullableText str) {
        return static_cast<eTestFieldType_HardType>(HardTypeKeys().GetType(str));
    }
    static bool GetHardTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return HardTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CTestFieldTypePair* GetTestFieldTypePair(int32_t nID) const { return GetPair(nID); }
    // The shown-map count of the tier; 0 for a tier without a row.
    int32_t GetShowMapCountByType(int32_t nTypeID) const;
    // S + 10 * nIndex while that id is below E (the index is not compared
    // with the count); 0 otherwise or for a tier without a row.
    int32_t GetShowMapID(int32_t nTypeID, int32_t nIndex) const;
    // The first tier, in load order, whose range holds the map id (both ends
    // inclusive); 0 when none does.
    int32_t GetShowMapType(int32_t nMapID) const;
    // nMapID - S + 1 in the tier that holds the map, not below 0; 0 when that
    // tier has no row.
    int32_t GetCurMapShowCount(int32_t nMapID) const;
    // The need level at that position of the tier; 0 past the list, before
    // it or for a tier without a row.
    int32_t GetShowMapNeedLv(int32_t nTypeID, int32_t nIndex) const;
};

}  // namespace tolvane
