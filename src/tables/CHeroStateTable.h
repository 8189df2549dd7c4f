#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One hero unit of that quality and state, consumed by a state-up.
struct CHeroStateMaterial {
    int32_t nHeroQuality = 0;
    int32_t nHeroState = 0;
    friend bool operator==(const CHeroStateMaterial&, const CHeroStateMaterial&) = default;
};

// One hero state: its cost in money and hero units and its bonuses.
struct CHeroStatePair {
    std::vector<CHeroStateMaterial> m_lstMaterial;  // from the three material cells
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    int32_t m_nNeedMoney = 0;
    std::string m_strNeedMaterial1;  // quality*state
    std::string m_strNeedMaterial2;
    std::string m_strNeedMaterial3;
    int32_t m_nAddAttackPer = 0;
    int32_t m_nAddDefPer = 0;
    int32_t m_nAddHpPer = 0;
    int32_t m_nAddDamPer = 0;
    int32_t m_nAddPilingExpPer = 0;

    const std::string& strName() const { return m_strName; }
    // The materials of the three cells in order; an empty cell or one of
    // another field count gives none.
    void PareMaterial();
};

class CHeroStateTable : public CsvTable<CHeroStateTable, CHeroStatePair, &CHeroStatePair::m_nID> {
public:
    enum eHeroStateCSV_Enum : int32_t {
        eHer_ID = 0,
        eHer_Name = 1,
        eHer_NameES = 2,
        eHer_NeedMoney = 3,
        eHer_NeedMaterial1 = 4,
        eHer_NeedMaterial2 = 5,
        eHer_NeedMaterial3 = 6,
        eHer_AddAttackPer = 7,
        eHer_AddDefPer = 8,
        eHer_AddHpPer = 9,
        eHer_AddDamPer = 10,
        eHer_AddPilingExpPer = 11,
    };

    static constexpr eAllTables kTableId = eTable_HeroState;
    static const std::vector<CTableColumn<CHeroStatePair>>& Columns();

    const CHeroStatePair* GetHeroStatePair(int32_t nID) const { return GetPair(nID); }
    int32_t GetMaxStateLevel() const { return m_nMaxState; }

    int32_t m_nMaxState = 1;      // the highest state of the file, at least 1
    int32_t m_nHeroStateMax = 1;  // never changed

    void ClearData() override;

protected:
    void LoadPair(CHeroStatePair& pair) override;
};

}  // namespace tolvane
