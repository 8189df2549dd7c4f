#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// The prices of one use number of the repeatable daily actions: the row whose
// id is the action's daily counter. A price of 0 is a free use.
struct CRefreshConsumePair {
    int32_t m_nid = 0;
    int32_t m_nWHMoney = 0;
    std::string m_strWHMoneyRate;  // thresholds 1|2|...
    int32_t m_nWHSliver = 0;
    std::string m_strWHSliverRate;
    int32_t m_nMineMoney = 0;
    std::string m_strMineMoneyRate;  // never parsed
    int32_t m_nMineSliver = 0;
    std::string m_strMineSliverRate;  // never parsed
    int32_t m_nShopMoney = 0;
    std::string m_strShopMoneyRate;  // five quality weights
    int32_t m_nShopSliver = 0;
    std::string m_strShopSliverRate;
    int32_t m_nResetLayerNeedGold = 0;
    int32_t m_nSkillDamRangeMin = 0;
    int32_t m_nSkillDamRangeMax = 0;
    int32_t m_nResetSkill = 0;
    int32_t m_nResetRandMod = 0;
    int32_t m_nAdventureSliver = 0;
    int32_t m_nAdventureMoney = 0;
    int32_t m_nPaTaSilver = 0;
    int32_t m_nArenaSilver = 0;
    int32_t m_nSoloArenaSilver = 0;
    int32_t m_nCartSliver = 0;
    int32_t m_nPeachMapCount = 0;
    int32_t m_nTournAidMoney = 0;
    int32_t m_nTournAidSilver = 0;
    int32_t m_nPetMapSilver = 0;
    int32_t m_nWSQuick = 0;
    int32_t m_nQiFuSliver = 0;

    std::vector<int32_t> m_lstWHMoneyRate;
    std::vector<int32_t> m_lstWHSliverRate;
    std::vector<int32_t> m_lstMarketMoneyRate;
    std::vector<int32_t> m_lstMarketSliverRate;

    // Each rebuilds its list from its text; a piece that is no number ends
    // the load of the table.
    void PraseWHMoneyRate();
    void PraseWHSliverRate();
    void PraseMarketMoneyRate();
    void PraseMarketSliverRate();

    // The 1-based position of the last threshold the roll reaches (walking
    // from the end); 1 when the list is empty, 0 when no threshold is reached.
    int32_t GetQualityByWHValue(bool bUseSliver, int32_t nRandValue) const;
};

class CRefreshConsumeTable : public CsvTable<CRefreshConsumeTable, CRefreshConsumePair, &CRefreshConsumePair::m_nid> {
public:
    enum eRefreshConsumeCSV_Enum : int32_t {
        eRef_id = 0,
        eRef_WHMoney,
        eRef_WHMoneyRate,
        eRef_WHSliver,
        eRef_WHSliverRate,
        eRef_MineMoney,
        eRef_MineMoneyRate,
        eRef_MineSliver,
        eRef_MineSliverRate,
        eRef_ShopMoney,
        eRef_ShopMoneyRate,
        eRef_ShopSliver,
        eRef_ShopSliverRate,
        eRef_ResetLayerNeedGold,
        eRef_SkillDamRangeMin,
        eRef_SkillDamRangeMax,
        eRef_ResetSkill,
        eRef_ResetRandMod,
        eRef_AdventureSliver,
        eRef_AdventureMoney,
        eRef_PaTaSilver,
        eRef_ArenaSilver,
        eRef_SoloArenaSilver,
        eRef_CartSliver,
        eRef_PeachMapCount,
        eRef_TournAidMoney,
        eRef_TournAidSilver,
        eRef_PetMapSilver,
        eRef_WSQuick,
        eRef_QiFuSliver,
    };

    static constexpr eAllTables kTableId = eTable_RefreshConsume;
    static const std::vector<CTableColumn<CRefreshConsumePair>>& Columns();

    const CRefreshConsumePair* GetRefreshConsumePair(int32_t nID) const { return GetPair(nID); }
    // The row of the id; the file's last row for an id the file does not
    // hold (the price of every later use); null only on an empty table.
    const CRefreshConsumePair* GetRefreshConsumePairEx(int32_t nID) const;

    // The number of rows whose column holds 0: the free uses per day.
    int32_t GetAdventureFreeMaxCount() const { return FreeCount(&CRefreshConsumePair::m_nAdventureSliver); }
    int32_t GetArenaFreeCount() const { return FreeCount(&CRefreshConsumePair::m_nArenaSilver); }
    int32_t GetSoloArenaFreeCount() const { return FreeCount(&CRefreshConsumePair::m_nSoloArenaSilver); }
    int32_t GetCartFreeCount() const { return FreeCount(&CRefreshConsumePair::m_nCartSliver); }
    int32_t GetPeachMapFreeCount() const { return FreeCount(&CRefreshConsumePair::m_nPeachMapCount); }
    int32_t GetQiFuFreeCount() const { return FreeCount(&CRefreshConsumePair::m_nQiFuSliver); }

private:
    int32_t FreeCount(int32_t CRefreshConsumePair::*column) const;
};

}  // namespace tolvane
