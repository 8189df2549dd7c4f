#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One fetter: the bonuses a hero unit gains while all the hero units it is
// bound with stand in the fight line-up.
struct CFettersProPair {
    DictionaryView<int32_t, int32_t> m_dicFightLv1;  // enumFightingLV1 index -> amount
    DictionaryView<int32_t, int32_t> m_dicFightLv2;  // enumFightingLV2 index -> amount
    DictionaryView<int32_t, int32_t> m_dicFightLv2Per;
    DictionaryView<int32_t, int32_t> m_dicSkillDamPer;  // read by nothing
    std::vector<int32_t> m_lstFettersHero;              // bound hero unit ids
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strDescription;
    std::string m_strFightLv1;
    std::string m_strFightLv2;
    std::string m_strFightLv2Per;
    std::string m_strSkillDamPer;
    int32_t m_nBagCount = 0;  // read by nothing
    std::string m_strHeroID;  // id|id|...
    int32_t m_nRate = 0;      // read by nothing
    std::string m_strAA;      // free text, read by nothing

    // index*amount pieces at the configured separators; a piece of another
    // field count is left out.
    void InitFightLv1();
    void InitFightLv2();
    void InitFightLv2Per();
    void InitSkillDamPer();
    // Every piece is a hero unit id: an empty piece fails the load.
    void ParseFetters();
};

class CFettersProTable : public CsvTable<CFettersProTable, CFettersProPair, &CFettersProPair::m_nID> {
public:
    enum eFettersProCSV_Enum : int32_t {
        eFet_ID = 0,
        eFet_Name = 1,
        eFet_Description = 2,
        eFet_FightLv1 = 3,
        eFet_FightLv2 = 4,
        eFet_FightLv2Per = 5,
        eFet_SkillDamPer = 6,
        eFet_BagCount = 7,
        eFet_HeroID = 8,
        eFet_Rate = 9,
        eFet_AA = 10,
    };

    static constexpr eAllTables kTableId = eTable_FettersPro;
    static const std::vector<CTableColumn<CFettersProPair>>& Columns();

    const CFettersProPair* GetFettersProPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
