/*
 * Reads the forge recipe table and answers which recipe uses a given material. Columns ties each
 * cell to a field of the row, and the CsvTable base uses that to fill the rows held in m_lst.
 * Lookups then go by recipe id through the base, or by material through a scan of the rows, which
 * hands back an id to look up in turn.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One forge recipe: two materials to one equipment.
struct CEquipMakePair {
    int32_t m_nID = 0;
    int32_t m_nNeedMat1 = 0;
    int32_t m_nNeedMat2 = 0;
    int32_t m_nEquipID = 0;
    int32_t m_nNeedItemID = 0;
    int32_t m_nNeedItemCount = 0;
    int32_t m_nNeedMoney = 0;
    std::string m_strSpeRate;

    // The two material slots are interchangeable: with 101 and 102 in the row, both ids match.
    bool IsMakeMat(int32_t nMatItemID) const { return nMatItemID == m_nNeedMat1 || nMatItemID == m_nNeedMat2; }
};

class CEquipMakeTable : public CsvTable<CEquipMakeTable, CEquipMakePair, &CEquipMakePair::m_nID> {
public:
    enum eEquipMakeCSV_Enum : int32_t {
        eEqu_ID = 0,
        eEqu_NeedMat1 = 1,
        eEqu_NeedMat2 = 2,
        eEqu_EquipID = 3,
        eEqu_NeedItemID = 4,
        eEqu_NeedItemCount = 5,
        eEqu_NeedMoney = 6,
        eEqu_SpeRate = 7,
    };

    static constexpr eAllTables kTableId = eTable_EquipMake;
    static const std::vector<CTableColumn<CEquipMakePair>>& Columns() {
        using C = CTableColumn<CEquipMakePair>;
        using P = CEquipMakePair;
        static const std::vector<C> columns{
            C::Int(eEqu_ID, &P::m_nID),
            C::Int(eEqu_NeedMat1, &P::m_nNeedMat1),
            C::Int(eEqu_NeedMat2, &P::m_nNeedMat2),
            C::Int(eEqu_EquipID, &P::m_nEquipID),
            C::Int(eEqu_NeedItemID, &P::m_nNeedItemID),
            C::Int(eEqu_NeedItemCount, &P::m_nNeedItemCount),
            C::Int(eEqu_NeedMoney, &P::m_nNeedMoney),
            C::Text(eEqu_SpeRate, &P::m_strSpeRate),
        };
        return columns;
    }

    const CEquipMakePair* GetEquipMakePair(int32_t nID) const { return GetPair(nID); }
    // The id of the first recipe using the material; 0 for none (and for an
    // id of 0 or less, without a search).
    int32_t GetEquipMakePairByMatID(int32_t nMatItemID) const {
        // An unset material field holds 0, so without this check a search for 0 could match such a
        // row.
        if (nMatItemID <= 0) return 0;
        for (const auto& pair : m_lst)
            if (pair->IsMakeMat(nMatItemID)) return pair->m_nID;
        return 0;
    }
};

}  // namespace tolvane
