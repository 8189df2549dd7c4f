#pragma once

#include <cstdint>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One star of one hero quality: the star-up experience, the quality limit
// and the bonuses of the star.
struct CExp_HeroStarPair {
    int32_t m_nIndex = 0;
    int32_t m_nQuality = 0;
    int32_t m_nStar = 0;
    int32_t m_nNeedExp = 0;
    int32_t m_nGetExp = 0;  // what consuming such a hero unit gives
    int32_t m_nQualityLimit = 0;
    float m_fAddAttack = 0;
    float m_fAddDef = 0;
    float m_fAddHP = 0;
};

class CExp_HeroStarTable : public CsvTable<CExp_HeroStarTable, CExp_HeroStarPair, &CExp_HeroStarPair::m_nIndex> {
public:
    enum eExp_HeroStarCSV_Enum : int32_t {
        eExp_Index = 0,
        eExp_Quality = 1,
        eExp_Star = 2,
        eExp_NeedExp = 3,
        eExp_GetExp = 4,
        eExp_QualityLimit = 5,
        eExp_AddAttack = 6,
        eExp_AddDef = 7,
        eExp_AddHP = 8,
    };

    // The quality limit of a quality and star the table does not list.
    static constexpr int32_t kDefaultQualityLimit = 7;

    static constexpr eAllTables kTableId = eTable_Exp_HeroStar;
    static const std::vector<CTableColumn<CExp_HeroStarPair>>& Columns();

    const CExp_HeroStarPair* GetExp_HeroStarPair(int32_t nID) const { return GetPair(nID); }
    // The first row in file order of that quality and star.
    const CExp_HeroStarPair* GetExp_HeroStarPair(int32_t nQuality, int32_t nStar) const;
    // That row's quality limit; 7 without one.
    int32_t GetQualityLimit(int32_t nQuality, int32_t nStar) const;
    // The star of the last row in file order of the quality (the highest
    // star only while the file lists them ascending); 0 without one.
    int32_t GetStarMax(int32_t nQuality) const;
};

}  // namespace tolvane
