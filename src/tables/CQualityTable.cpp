/*
 * Maps the quality columns to row fields and keeps a running maximum of the quality numbers as
 * rows load. Clearing the table resets that maximum together with the rows.
 */
#include "tables/CQualityTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CQualityPair>>& CQualityTable::Columns() {
    using C = CTableColumn<CQualityPair>;
    using P = CQualityPair;
    static const std::vector<C> columns{
        C::Int(eQua_Quality, &P::m_nQuality),
        C::Int(eQua_WuXinMax, &P::m_nWuXinMax),
        C::Int(eQua_HeroMaxLv, &P::m_nHeroMaxLv),
        C::Int(eQua_SingleProMaxPoint, &P::m_nSingleProMaxPoint),
        C::Int(eQua_Mprice, &P::m_nMprice),
        C::Int(eQua_Sprice, &P::m_nSprice),
        C::Int(eQua_RemoveHeroMoney, &P::m_nRemoveHeroMoney),
        C::Float(eQua_SkillMod, &P::m_fSkillMod),
        C::Int(eQua_MaxCount, &P::m_nMaxCount),
        C::Int(eQua_SkillMoney, &P::m_nSkillMoney),
        C::Int(eQua_SkillSliver, &P::m_nSkillSliver),
        C::Int(eQua_DelTrickNeedMoney, &P::m_nDelTrickNeedMoney),
        C::Text(eQua_DelTrickBackItem, &P::m_strDelTrickBackItem),
        C::Float(eQua_XiuWeiScale, &P::m_fXiuWeiScale),
        C::Int(eQua_TrickMoney, &P::m_nTrickMoney),
        C::Int(eQua_TrickSliver, &P::m_nTrickSliver),
    };
    return columns;
}

int32_t CQualityTable::GetMaxCount(int32_t nQuality) const {
    const CQualityPair* pair = GetPair(nQuality);
    // An unknown quality gives 0, the same result as a row whose cap is 0. Use GetQualityPair to
    // tell the two apart.
    return pair ? pair->m_nMaxCount : 0;
}

void CQualityTable::ClearData() {
    CsvTable::ClearData();
    // Without this reset, a reload whose top quality is lower would keep the old maximum.
    m_nMaxQuality = 1;
}

void CQualityTable::LoadPair(CQualityPair& pair) {
    // Starting from 1, rows of quality 3, 5 and 2 take the maximum to 3, then 5, and leave it at
    // 5.
    if (pair.m_nQuality > m_nMaxQuality) m_nMaxQuality = pair.m_nQuality;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CQualityTable>();

}  // namespace tolvane
