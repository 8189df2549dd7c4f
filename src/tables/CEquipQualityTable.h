/*
 * Holds one row per equipment quality and finds it by the quality number. The row is looked up
 * while an item's base values are scaled, which is where its factor takes effect. Cells are stored
 * as read, with no further parser attached to a column.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One equipment quality: the scale of base values and the counts of random
// properties and gem holes.
struct CEquipQualityPair {
    int32_t m_nQuality = 0;
    std::string m_strColorInfo;
    // A base value of 100 at 1.5 becomes 150 before the intensify scale is applied; a quality with
    // no row is scaled by 1 instead.
    float m_fQiHuaScale = 0;
    float m_fAddProScale = 0;
    int32_t m_nRandProCount = 0;
    int32_t m_nGemMaxCount = 0;
};

class CEquipQualityTable : public CsvTable<CEquipQualityTable, CEquipQualityPair, &CEquipQualityPair::m_nQuality> {
public:
    enum eEquipQualityCSV_Enum : int32_t {
        eEqu_Quality = 0,
        eEqu_ColorInfo = 1,
        eEqu_QiHuaScale = 2,
        eEqu_AddProScale = 3,
        eEqu_RandProCount = 4,
        eEqu_GemMaxCount = 5,
        eEqu_ = 6,  // a column without a name, neither read nor written
    };

    static constexpr eAllTables kTableId = eTable_EquipQuality;
    static const std::vector<CTableColumn<CEquipQualityPair>>& Columns() {
        using C = CTableColumn<CEquipQualityPair>;
        using P = CEquipQualityPair;
        static const std::vector<C> columns{
            C::Int(eEqu_Quality, &P::m_nQuality),           C::Text(eEqu_ColorInfo, &P::m_strColorInfo),
            C::Float(eEqu_QiHuaScale, &P::m_fQiHuaScale),   C::Float(eEqu_AddProScale, &P::m_fAddProScale),
            C::Int(eEqu_RandProCount, &P::m_nRandProCount), C::Int(eEqu_GemMaxCount, &P::m_nGemMaxCount),
        };
        return columns;
    }

    const CEquipQualityPair* GetEquipQualityPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
