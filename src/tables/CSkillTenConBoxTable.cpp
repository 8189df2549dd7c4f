/*
 * Maps a running draw count to a reward box: loading parses the reward cells of each row and
 * counts it, and that count is the lookup's modulus.
 */
#include "tables/CSkillTenConBoxTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

void CSkillTenConBoxPair::InitData() {
    m_dicReward = TableCell::IntMap(m_strReward);
    m_dicRewardEx = TableCell::IntMap(m_strRewardEx);
}

const std::vector<CTableColumn<CSkillTenConBoxPair>>& CSkillTenConBoxTable::Columns() {
    using C = CTableColumn<CSkillTenConBoxPair>;
    using P = CSkillTenConBoxPair;
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Int(eSki_NeedCount, &P::m_nNeedCount),
        C::Text(eSki_Reward, &P::m_strReward),
        C::Int(eSki_NeedCountEx, &P::m_nNeedCountEx),
        C::Text(eSki_RewardEx, &P::m_strRewardEx),
    };
    return columns;
}

const CSkillTenConBoxPair* CSkillTenConBoxTable::GetBoxPairByCount(int32_t nBoxCount) const {
    // With 5 boxes, 12 becomes 2 and so finds id 3; requiring at least one box keeps the remainder
    // from dividing by zero.
    if (nBoxCount >= 1 && m_nMaxBoxCount >= 1 && nBoxCount >= m_nMaxBoxCount) nBoxCount %= m_nMaxBoxCount;
    // Wrapping: the largest count on an empty table finds no row.
    return GetPair(static_cast<int32_t>(static_cast<uint32_t>(nBoxCount) + 1u));
}

void CSkillTenConBoxTable::ClearData() {
    CsvTable::ClearData();
    // Without this, a reload would add its rows to the old modulus.
    m_nMaxBoxCount = 0;
}

void CSkillTenConBoxTable::LoadPair(CSkillTenConBoxPair& pair) {
    pair.InitData();
    ++m_nMaxBoxCount;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillTenConBoxTable>();

}  // namespace tolvane
