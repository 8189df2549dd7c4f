#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One meridian: the acupoints learned along it in order, the level-1
// attribute bonuses and item cost of covering it once they are all learned,
// and the skill level that grants it.
struct CHero_JingMaiPair {
    std::vector<int32_t> m_lstXueWei;                // acupoint ids in learning order
    DictionaryView<int32_t, int32_t> m_dicFightLv1;  // enumFightingLV1 index -> amount, cell order
    DictionaryView<int32_t, int32_t> m_dicNeedItem;  // item id -> count
    int32_t m_nActiveSkillID = 0;
    int32_t m_nActiveSkillLv = 0;
    int32_t m_nActiveItemID = 0;  // kept, read by nothing
    int32_t m_nActiveItemCnt = 0;
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strIconBg;
    int32_t m_nPreID = 0;
    std::string m_strXueWeiPos;  // id;id;...
    int32_t m_nNeedLevel = 0;
    int32_t m_nNeedTime = 0;    // cover time in seconds
    std::string m_strFightLv1;  // index*amount|...
    std::string m_strNeedItem;  // item*count|...
    std::string m_strCoverDesc;
    std::string m_strActiveOfSkill;  // skill*level
    std::string m_strActiveOfItem;   // item*count

    // The cell parsers split at ';', '|' and '*' themselves: these files do
    // not follow the configured separators. Every acupoint id must be a
    // number, so an empty list fails the load.
    void InitXueWei();
    void InitFightLv1();
    void InitNeedItem();
    void InitActiveOfSkill();
    void InitActiveOfItem();

    // The cover description, then every bonus with a positive amount and a
    // key of 0 or more, each followed by a line break or three blanks.
    std::string GetProInfo(bool bLine) const;
    // The acupoint id at that position; 0 past either end.
    int32_t GetXueWeiIDByIndex(int32_t nIndex) const;
};

// The meridians, listed by the meridian that comes before each (ascending
// m_nPreID, rows of one m_nPreID in file order): the meridian pages walk
// them by position in that order.
class CHero_JingMaiTable : public CsvTable<CHero_JingMaiTable, CHero_JingMaiPair, &CHero_JingMaiPair::m_nID> {
public:
    enum eHero_JingMaiCSV_Enum : int32_t {
        eHer_ID = 0,
        eHer_Name = 1,
        eHer_Desc = 2,
        eHer_IconBg = 3,
        eHer_PreID = 4,
        eHer_XueWeiPos = 5,
        eHer_NeedLevel = 6,
        eHer_NeedTime = 7,
        eHer_FightLv1 = 8,
        eHer_NeedItem = 9,
        eHer_CoverDesc = 10,
        eHer_ActiveOfSkill = 11,
        eHer_ActiveOfItem = 12,
    };

    static constexpr eAllTables kTableId = eTable_Hero_JingMai;
    static const std::vector<CTableColumn<CHero_JingMaiPair>>& Columns();

    const CHero_JingMaiPair* GetHero_JingMaiPair(int32_t nID) const { return GetPair(nID); }

    // -1, 0 or 1 as the left meridian's m_nPreID is below, equal to or above
    // the right one's; 0 when either is missing.
    static int32_t ComparisonJingMai(const CHero_JingMaiPair* pLeftJingMai, const CHero_JingMaiPair* pRightJingMai);
    // The id of the first meridian in list order that comes after that one;
    // 0 when none does.
    int32_t GetNextJingMaiID(int32_t nJingMaiID) const;
    // The list position of the meridian; 0 when it is not in the table (the
    // same answer as for the first meridian).
    int32_t GetJingMaiIndex(int32_t nJingMaiID) const;
    int32_t GetJingMaiMaxCount() const { return static_cast<int32_t>(m_lst.size()); }
    // The meridian at that list position; null outside the list.
    const CHero_JingMaiPair* GetJingMaiByIndex(int32_t nIndex) const;

protected:
    // Orders the list once every row is in, also when a row ended the load:
    // one stable sort instead of one per row, so that meridians of the same
    // predecessor keep their file order.
    void _Load() override;

private:
    void SortJingMai();
};

}  // namespace tolvane
