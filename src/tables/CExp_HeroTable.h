#pragma once

#include <cstdint>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One hero level: the experience to the next level and the caps of the level.
struct CExp_HeroPair {
    int32_t m_nLevel = 0;
    int64_t m_lNeedExp = 0;
    int32_t m_nAddEffect = 0;
    int32_t m_nMaxSkillLv = 0;
    int32_t m_nWoodExp = 0;  // from the wooden stakes
};

class CExp_HeroTable : public CsvTable<CExp_HeroTable, CExp_HeroPair, &CExp_HeroPair::m_nLevel> {
public:
    enum eExp_HeroCSV_Enum : int32_t {
        eExp_Level = 0,
        eExp_NeedExp = 1,
        eExp_AddEffect = 2,
        eExp_MaxSkillLv = 3,
        eExp_WoodExp = 4,
    };

    static constexpr eAllTables kTableId = eTable_Exp_Hero;
    static const std::vector<CTableColumn<CExp_HeroPair>>& Columns();

    const CExp_HeroPair* GetExp_HeroPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
