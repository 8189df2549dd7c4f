/*
 * Maps the CSV columns of the rank reward and arena tables onto their row structs and looks up
 * rank rewards in the loaded rows. Each Columns() list ties a column index to a member, and the
 * two reward columns also name a member function that turns the text into the list the game reads.
 * The lookups work on those parsed members and on m_lst, so they have results only after a load.
 */
#include "tables/CRankRewardArenaTables.h"
#include "tables/TableFactory.h"

namespace tolvane {

// ---- ranking rewards -------------------------------------------------------

const std::vector<CTableColumn<CRankRewardPair>>& CRankRewardTable::Columns() {
    using C = CTableColumn<CRankRewardPair>;
    using P = CRankRewardPair;
    static const std::vector<C> columns{
        C::Int(eRan_ID, &P::m_nID),
        C::Int(eRan_MinLevel, &P::m_nMinLevel),
        C::Int(eRan_MaxLevel, &P::m_nMaxLevel),
        C::Text(eRan_Reward, &P::m_strReward).Parsed(&P::InitData),
        C::Text(eRan_RankIcon, &P::m_strRankIcon),
    };
    return columns;
}

void CRankRewardPair::InitData() { m_dicReward = TableCell::IntMap(m_strReward); }

void CRankRewardPair::GetItemInfoByIndex(int32_t nIndex, int32_t& nItemID, int32_t& nItemCount) const {
    // Cleared first, so a negative index or one past the last entry leaves 0 and 0.
    nItemID = 0;
    nItemCount = 0;
    int32_t position = 0;
    for (const auto& entry : m_dicReward) {
        // The position advances on each pass: index 1 of 5*10|7*2 skips item 5 and gives item 7,
        // count 2.
        if (position++ != nIndex) continue;
        nItemID = entry.Key;
        nItemCount = entry.Value;
        return;
    }
}

const CRankRewardPair* CRankRewardTable::GetRankRewardByRankID(int32_t nLevel) const {
    for (const auto& pair : m_lst) {
        // Tested before the range, so a row of 1 to 0 takes whatever place gets this far and the
        // rows after it are not reached. A row left at 0 to 0 is not inverted and holds place 0
        // only.
        if (pair->m_nMinLevel > pair->m_nMaxLevel) return pair.get();
        if (pair->m_nMinLevel <= nLevel && nLevel <= pair->m_nMaxLevel) return pair.get();
    }
    return nullptr;
}

// ---- arena -----------------------------------------------------------------

const std::vector<CTableColumn<CArenaPair>>& CArenaTable::Columns() {
    using C = CTableColumn<CArenaPair>;
    using P = CArenaPair;
    static const std::vector<C> columns{
        C::Int(eAre_ID, &P::m_nID),
        C::Int(eAre_HardLevel, &P::m_nHardLevel),
        C::Text(eAre_DefMonsterName, &P::m_strDefMonsterName),
        C::Int(eAre_DefMonsterLv, &P::m_nDefMonsterLv),
        C::Float(eAre_MonsterScaleRate, &P::m_fMonsterScaleRate),
        C::Float(eAre_PlayerScaleRate, &P::m_fPlayerScaleRate),
        C::Int(eAre_LimitTime, &P::m_nLimitTime),
        C::Text(eAre_RankingReward, &P::m_strRankingReward).Parsed(&P::Init),
        C::Int(eAre_FightDropID, &P::m_nFightDropID),
        C::Int(eAre_LevelScore, &P::m_nLevelScore),
        C::Int(eAre_SuccScore, &P::m_nSuccScore),
        C::Int(eAre_FailScore, &P::m_nFailScore),
    };
    return columns;
}

void CArenaPair::Init() { m_lstReward = TableCell::Rewards(m_strRankingReward); }

template std::unique_ptr<CsvExWrapper> CreateTableOf<CArenaTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CRankRewardTable>();

}  // namespace tolvane
