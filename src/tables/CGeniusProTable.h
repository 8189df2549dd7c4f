#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One genius of a hero unit: attribute bonuses, thousandth bonuses by skill
// type, target sex, skill child type and monster race, the decimal bonuses
// the hero rules sum over a hero unit's geniuses, and the hero units it is
// bound with. The maps keep the amounts as written (150 is 15%).
struct CGeniusProPair {
    DictionaryView<int32_t, int32_t> m_dicFightLv1;  // enumFightingLV1 index -> amount
    DictionaryView<int32_t, int32_t> m_dicFightLv2;  // enumFightingLV2 index -> amount
    DictionaryView<int32_t, int32_t> m_dicFightLv2Per;
    DictionaryView<int32_t, int32_t> m_dicSkillDamPer;  // skill type -> thousandths
    DictionaryView<int32_t, int32_t> m_dicSkillExpPer;
    DictionaryView<int32_t, int32_t> m_dicTuPoCDPer;      // skill child type -> thousandths
    DictionaryView<int32_t, int32_t> m_dicMonsterDamPer;  // monster race -> thousandths
    DictionaryView<int32_t, int32_t> m_dicSexDamPer;      // target sex -> thousandths
    std::vector<int32_t> m_lstFetters;                    // bound hero unit ids
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strIcon;
    std::string m_strDescription;
    int32_t m_nGroupID = 0;  // read by nothing
    std::string m_strFightLv1;
    std::string m_strFightLv2;
    std::string m_strFightLv2Per;
    std::string m_strSkillDamPer;
    int32_t m_nAddStatus = 0;  // status id; 0 or below for none
    std::string m_strSexDamPer;
    float m_fRestoreSpeedPer = 0;
    float m_fSectPointPer = 0;
    std::string m_strSkillExpPer;
    std::string m_strTuPoCDPer;
    std::string m_strMonsterDamPer;
    int32_t m_nViewRange = 0;
    float m_fPickGrassPer = 0;
    float m_fPickOrePer = 0;
    float m_fJingMaiPer = 0;  // share taken off the meridian cover time
    int32_t m_nBagCount = 0;
    float m_fAddExpPer = 0;
    float m_fAddMoneyPer = 0;
    float m_fAddLiLianPer = 0;
    float m_fMoveSpeedPer = 0;
    int32_t m_nQuality = 0;
    std::string m_strHeroID;  // id|id|...
    int32_t m_nRate = 0;      // read by nothing

    // The map parsers: index*amount pieces at the configured separators; a
    // piece of another field count is left out.
    void InitSexDamage();
    void InitFightLv1();
    void InitFightLv2();
    void InitFightLv2Per();
    void InitSkillDamPer();
    void InitSkillExpPer();
    void InitTuPoCDPer();
    void InitMonsterDamPer();
    // Every piece is a hero unit id: an empty piece fails the load.
    void ParseFetters();
};

class CGeniusProTable : public CsvTable<CGeniusProTable, CGeniusProPair, &CGeniusProPair::m_nID> {
public:
    enum eGeniusProCSV_Enum : int32_t {
        eGen_ID = 0,
        eGen_Name = 1,
        eGen_Icon = 2,
        eGen_Description = 3,
        eGen_GroupID = 4,
        eGen_FightLv1 = 5,
        eGen_FightLv2 = 6,
        eGen_FightLv2Per = 7,
        eGen_SkillDamPer = 8,
        eGen_AddStatus = 9,
        eGen_SexDamPer = 10,
        eGen_RestoreSpeedPer = 11,
        eGen_SectPointPer = 12,
        eGen_SkillExpPer = 13,
        eGen_TuPoCDPer = 14,
        eGen_MonsterDamPer = 15,
        eGen_ViewRange = 16,
        eGen_PickGrassPer = 17,
        eGen_PickOrePer = 18,
        eGen_JingMaiPer = 19,
        eGen_BagCount = 20,
        eGen_AddExpPer = 21,
        eGen_AddMoneyPer = 22,
        eGen_AddLiLianPer = 23,
        eGen_MoveSpeedPer = 24,
        eGen_Quality = 25,
        eGen_HeroID = 26,
        eGen_Rate = 27,
    };

    static constexpr eAllTables kTableId = eTable_GeniusPro;
    static const std::vector<CTableColumn<CGeniusProPair>>& Columns();

    const CGeniusProPair* GetGeniusProPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
