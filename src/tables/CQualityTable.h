/*
 * Declares the per-quality row, keyed by the quality number itself, and a table that also records
 * the highest quality seen while loading. Both the row lookup and that maximum are meaningful only
 * after a load.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// The caps and prices that depend on a hero quality.
struct CQualityPair {
    int32_t m_nQuality = 0;
    int32_t m_nWuXinMax = 0;
    int32_t m_nHeroMaxLv = 0;
    int32_t m_nSingleProMaxPoint = 0;
    int32_t m_nMprice = 0;
    int32_t m_nSprice = 0;
    int32_t m_nRemoveHeroMoney = 0;
    float m_fSkillMod = 0;
    int32_t m_nMaxCount = 0;
    int32_t m_nSkillMoney = 0;
    int32_t m_nSkillSliver = 0;
    int32_t m_nDelTrickNeedMoney = 0;
    std::string m_strDelTrickBackItem;  // kept as text
    float m_fXiuWeiScale = 0;
    int32_t m_nTrickMoney = 0;
    int32_t m_nTrickSliver = 0;
};

class CQualityTable : public CsvTable<CQualityTable, CQualityPair, &CQualityPair::m_nQuality> {
public:
    // Each value is the column's position counted from 0, and Columns() ties it to a field. A
    // column added to the file needs an entry in both places.
    enum eQualityCSV_Enum : int32_t {
        eQua_Quality = 0,
        eQua_WuXinMax = 1,
        eQua_HeroMaxLv = 2,
        eQua_SingleProMaxPoint = 3,
        eQua_Mprice = 4,
        eQua_Sprice = 5,
        eQua_RemoveHeroMoney = 6,
        eQua_SkillMod = 7,
        eQua_MaxCount = 8,
        eQua_SkillMoney = 9,
        eQua_SkillSliver = 10,
        eQua_DelTrickNeedMoney = 11,
        eQua_DelTrickBackItem = 12,
        eQua_XiuWeiScale = 13,
        eQua_TrickMoney = 14,
        eQua_TrickSliver = 15,
    };

    static constexpr eAllTables kTableId = eTable_Quality;
    static const std::vector<CTableColumn<CQualityPair>>& Columns();

    // Returns null when the quality has no row, so callers must test the result before reading it.
    const CQualityPair* GetQualityPair(int32_t nID) const { return GetPair(nID); }
    // The count cap of the quality; 0 without a row.
    int32_t GetMaxCount(int32_t nQuality) const;

    // Updated by LoadPair and set back to 1 by ClearData. With no rows, 1 does not mean that a row
    // for quality 1 exists.
    int32_t m_nMaxQuality = 1;  // the highest quality of the file, at least 1

    void ClearData() override;

protected:
    void LoadPair(CQualityPair& pair) override;
};

}  // namespace tolvane
