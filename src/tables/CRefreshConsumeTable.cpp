/*
 * Loads the prices of repeatable actions, one row per use number, and answers which row, quality
 * or number of free uses applies. The load stores each cell, and four of the rate columns then
 * pass through RateList into integer lists. GetQualityByWHValue reads two of those lists, while
 * the row lookup and FreeCount walk the table's own containers.
 */
#include "tables/CRefreshConsumeTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Every piece is a number, an empty one included ("1||2" and a closing '|'
// end the load).
void RateList(const std::string& text, std::vector<int32_t>& out) {
    // Emptied first so that values of an earlier parse cannot survive, whatever IntList does with
    // a filled vector.
    out.clear();
    TableCell::IntList(text, out);
}

}  // namespace

const std::vector<CTableColumn<CRefreshConsumePair>>& CRefreshConsumeTable::Columns() {
    using C = CTableColumn<CRefreshConsumePair>;
    using P = CRefreshConsumePair;
    static const std::vector<C> columns{
        C::Int(eRef_id, &P::m_nid),
        C::Int(eRef_WHMoney, &P::m_nWHMoney),
        C::Text(eRef_WHMoneyRate, &P::m_strWHMoneyRate).Parsed(&P::PraseWHMoneyRate),
        C::Int(eRef_WHSliver, &P::m_nWHSliver),
        C::Text(eRef_WHSliverRate, &P::m_strWHSliverRate).Parsed(&P::PraseWHSliverRate),
        C::Int(eRef_MineMoney, &P::m_nMineMoney),
        C::Text(eRef_MineMoneyRate, &P::m_strMineMoneyRate),
        C::Int(eRef_MineSliver, &P::m_nMineSliver),
        C::Text(eRef_MineSliverRate, &P::m_strMineSliverRate),
        C::Int(eRef_ShopMoney, &P::m_nShopMoney),
        C::Text(eRef_ShopMoneyRate, &P::m_strShopMoneyRate).Parsed(&P::PraseMarketMoneyRate),
        C::Int(eRef_ShopSliver, &P::m_nShopSliver),
        C::Text(eRef_ShopSliverRate, &P::m_strShopSliverRate).Parsed(&P::PraseMarketSliverRate),
        C::Int(eRef_ResetLayerNeedGold, &P::m_nResetLayerNeedGold),
        C::Int(eRef_SkillDamRangeMin, &P::m_nSkillDamRangeMin),
        C::Int(eRef_SkillDamRangeMax, &P::m_nSkillDamRangeMax),
        C::Int(eRef_ResetSkill, &P::m_nResetSkill),
        C::Int(eRef_ResetRandMod, &P::m_nResetRandMod),
        C::Int(eRef_AdventureSliver, &P::m_nAdventureSliver),
        C::Int(eRef_AdventureMoney, &P::m_nAdventureMoney),
        C::Int(eRef_PaTaSilver, &P::m_nPaTaSilver),
        C::Int(eRef_ArenaSilver, &P::m_nArenaSilver),
        C::Int(eRef_SoloArenaSilver, &P::m_nSoloArenaSilver),
        C::Int(eRef_CartSliver, &P::m_nCartSliver),
        C::Int(eRef_PeachMapCount, &P::m_nPeachMapCount),
        C::Int(eRef_TournAidMoney, &P::m_nTournAidMoney),
        C::Int(eRef_TournAidSilver, &P::m_nTournAidSilver),
        C::Int(eRef_PetMapSilver, &P::m_nPetMapSilver),
        C::Int(eRef_WSQuick, &P::m_nWSQuick),
        C::Int(eRef_QiFuSliver, &P::m_nQiFuSliver),
    };
    return columns;
}

void CRefreshConsumePair::PraseWHMoneyRate() { RateList(m_strWHMoneyRate, m_lstWHMoneyRate); }
void CRefreshConsumePair::PraseWHSliverRate() { RateList(m_strWHSliverRate, m_lstWHSliverRate); }
// The shop texts fill the lists named market; both names stand for the same column.
void CRefreshConsumePair::PraseMarketMoneyRate() { RateList(m_strShopMoneyRate, m_lstMarketMoneyRate); }
void CRefreshConsumePair::PraseMarketSliverRate() { RateList(m_strShopSliverRate, m_lstMarketSliverRate); }

int32_t CRefreshConsumePair::GetQualityByWHValue(bool bUseSliver, int32_t nRandValue) const {
    const std::vector<int32_t>& rates = bUseSliver ? m_lstWHSliverRate : m_lstWHMoneyRate;
    if (rates.empty()) return 1;
    // Meant for rising thresholds: with 1|40|80 a roll of 50 fails 80, reaches 40 and gives 2.
    // Testing i before the decrement lets the unsigned index stop at 0 without wrapping.
    for (std::size_t i = rates.size(); i-- > 0;)
        if (rates[i] <= nRandValue) return static_cast<int32_t>(i) + 1;
    return 0;
}

const CRefreshConsumePair* CRefreshConsumeTable::GetRefreshConsumePairEx(int32_t nID) const {
    // Remembers the latest entry during the search, so one walk serves both the hit and the
    // fallback. With ids 1 to 3, id 9 gives row 3, and so does id 0 or a negative one.
    const CRefreshConsumePair* last = nullptr;
    for (const auto& entry : m_dic) {
        if (entry.Key == nID) return entry.Value;
        last = entry.Value;
    }
    return last;
}

int32_t CRefreshConsumeTable::FreeCount(int32_t CRefreshConsumePair::*column) const {
    int32_t count = 0;
    // Counts zeros anywhere in the column, not just the leading run: prices 0, 0, 20, 0 give 3.
    for (const auto& pair : m_lst)
        if (pair && (*pair).*column == 0) ++count;
    return count;
}

// Explicit instantiation places the factory of this table in this translation unit, which needs
// the template's definition from TableFactory.h.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CRefreshConsumeTable>();

}  // namespace tolvane
