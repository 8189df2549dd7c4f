#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// The parameter ranges of one module of the skills players create
// themselves. Each range is a minimum and a maximum as written: no order
// between them is enforced.
struct CCustomSkillModulePair {
    float m_fChengZhangModMin = 0;  // growth modulus
    float m_fChnengZhangModMax = 0;
    float m_fSkillPowerStartMin = 0;  // starting skill power
    float m_fSkillPowerStartMax = 0;
    float m_fWeiLiModMin = 0;  // power modulus
    float m_fWeiLiModMax = 0;
    float m_fNanDuModMin = 0;  // difficulty modulus
    float m_fNanDuModMax = 0;
    int32_t m_nID = 0;
    float m_fAddPro = 0;
    std::string m_strChengZhangMod;       // min*max
    std::string m_strSkillPowerStartNum;  // min*max
    float m_fSkillPowerUpNum = 0;
    float m_fExtraAtt = 0;
    float m_fExtraDamage = 0;
    float m_fExtraHit = 0;
    float m_fExtraDamDeepen = 0;
    float m_fExtraCrit = 0;
    float m_fExtraMiss = 0;
    float m_fExtraWard = 0;
    std::string m_strWeiLiMod;  // min*max
    std::string m_strNanDuMod;  // min*max

    // A range cell: exactly two numbers at the configured link separator,
    // else the range stays (0, 0). A part that is no number fails the load.
    void InitChengZhangMod();
    void InitSkillPowerStart();
    void InitWeiLiMod();
    void InitNanDuMod();
};

// The modules in file order; the first row is the main module.
class CCustomSkillModuleTable
    : public CsvTable<CCustomSkillModuleTable, CCustomSkillModulePair, &CCustomSkillModulePair::m_nID> {
public:
    enum eCustomSkillModuleCSV_Enum : int32_t {
        eCus_ID = 0,
        eCus_AddPro = 1,
        eCus_ChengZhangMod = 2,
        eCus_SkillPowerStartNum = 3,
        eCus_SkillPowerUpNum = 4,
        eCus_ExtraAtt = 5,
        eCus_ExtraDamage = 6,
        eCus_ExtraHit = 7,
        eCus_ExtraDamDeepen = 8,
        eCus_ExtraCrit = 9,
        eCus_ExtraMiss = 10,
        eCus_ExtraWard = 11,
        eCus_WeiLiMod = 12,
        eCus_NanDuMod = 13,
    };

    static constexpr eAllTables kTableId = eTable_CustomSkillModule;
    static const std::vector<CTableColumn<CCustomSkillModulePair>>& Columns();

    const CCustomSkillModulePair* GetCustomSkillModulePair(int32_t nID) const { return GetPair(nID); }
    // The first row of the file, whatever its id; null for an empty table.
    const CCustomSkillModulePair* GetMainCustomSkillPair() const {
        return m_lst.empty() ? nullptr : m_lst.front().get();
    }
};

}  // namespace tolvane
