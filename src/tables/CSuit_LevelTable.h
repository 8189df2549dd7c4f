#pragma once

#include <cstdint>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One suit quality: the experience to reach it and what consuming a suit
// item of it gives.
struct CSuit_LevelPair {
    int32_t m_nID = 0;
    int32_t m_nSuit_Quality = 0;
    int32_t m_nNeedExp = 0;
    int32_t m_nGetExp = 0;
};

class CSuit_LevelTable : public CsvTable<CSuit_LevelTable, CSuit_LevelPair, &CSuit_LevelPair::m_nID> {
public:
    enum eSuit_LevelCSV_Enum : int32_t {
        eSui_ID = 0,
        eSui_Suit_Quality = 1,
        eSui_NeedExp = 2,
        eSui_GetExp = 3,
    };

    static constexpr eAllTables kTableId = eTable_Suit_Level;
    static const std::vector<CTableColumn<CSuit_LevelPair>>& Columns() {
        using C = CTableColumn<CSuit_LevelPair>;
        using P = CSuit_LevelPair;
        static const std::vector<C> columns{C::Int(eSui_ID, &P::m_nID), C::Int(eSui_Suit_Quality, &P::m_nSuit_Quality),
                                            C::Int(eSui_NeedExp, &P::m_nNeedExp), C::Int(eSui_GetExp, &P::m_nGetExp)};
        return columns;
    }

    const CSuit_LevelPair* GetSuit_LevelPair(int32_t nID) const { return GetPair(nID); }
    // The first row of that suit quality.
    const CSuit_LevelPair* GetSuit_LevelPairByQuality(int32_t nQuality) const {
        for (const auto& pair : m_lst)
            if (pair->m_nSuit_Quality == nQuality) return pair.get();
        return nullptr;
    }
};

}  // namespace tolvane
