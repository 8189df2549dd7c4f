/*
 * Maps the custom skill module table to its rows and splits four of its text cells into minimum
 * and maximum floats. Each of those columns names its own Init method as parser, and all four
 * methods share ReadRange.
 */
#include "tables/CCustomSkillModuleTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

void ReadRange(const std::string& cell, float& fMin, float& fMax) {
    // A cell that does not yield a pair leaves both outputs as they were, with no error raised
    // here. The order is taken from the cell and not checked: 0.8 then 1.2 sets fMin to 0.8 and
    // fMax to 1.2.
    if (const auto range = TableCell::FloatPair(cell)) {
        fMin = range->first;
        fMax = range->second;
    }
}

}  // namespace

// A column parser is a row method without arguments, so each range cell needs a small method like
// this one to name its source text and its two target fields.
void CCustomSkillModulePair::InitChengZhangMod() {
    ReadRange(m_strChengZhangMod, m_fChengZhangModMin, m_fChnengZhangModMax);
}
void CCustomSkillModulePair::InitSkillPowerStart() {
    ReadRange(m_strSkillPowerStartNum, m_fSkillPowerStartMin, m_fSkillPowerStartMax);
}
void CCustomSkillModulePair::InitWeiLiMod() { ReadRange(m_strWeiLiMod, m_fWeiLiModMin, m_fWeiLiModMax); }
void CCustomSkillModulePair::InitNanDuMod() { ReadRange(m_strNanDuMod, m_fNanDuModMin, m_fNanDuModMax); }

const std::vector<CTableColumn<CCustomSkillModulePair>>& CCustomSkillModuleTable::Columns() {
    using C = CTableColumn<CCustomSkillModulePair>;
    using P = CCustomSkillModulePair;
    static const std::vector<C> columns{
        C::Int(eCus_ID, &P::m_nID),
        C::Float(eCus_AddPro, &P::m_fAddPro),
        C::Text(eCus_ChengZhangMod, &P::m_strChengZhangMod).Parsed(&P::InitChengZhangMod),
        C::Text(eCus_SkillPowerStartNum, &P::m_strSkillPowerStartNum).Parsed(&P::InitSkillPowerStart),
        C::Float(eCus_SkillPowerUpNum, &P::m_fSkillPowerUpNum),
        C::Float(eCus_ExtraAtt, &P::m_fExtraAtt),
        C::Float(eCus_ExtraDamage, &P::m_fExtraDamage),
        C::Float(eCus_ExtraHit, &P::m_fExtraHit),
        C::Float(eCus_ExtraDamDeepen, &P::m_fExtraDamDeepen),
        C::Float(eCus_ExtraCrit, &P::m_fExtraCrit),
        C::Float(eCus_ExtraMiss, &P::m_fExtraMiss),
        C::Float(eCus_ExtraWard, &P::m_fExtraWard),
        C::Text(eCus_WeiLiMod, &P::m_strWeiLiMod).Parsed(&P::InitWeiLiMod),
        C::Text(eCus_NanDuMod, &P::m_strNanDuMod).Parsed(&P::InitNanDuMod),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CCustomSkillModuleTable>();

}  // namespace tolvane
