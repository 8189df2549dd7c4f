#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One star level of the skills of a quality, or of one skill: the star-up's
// materials, the items given back, the modifiers and the flat level-2
// attribute bonuses of the star.
struct CSkillLvUpPair {
    std::vector<int32_t> m_lstNeedMat;                 // one material quality per slot
    DictionaryView<int32_t, int32_t> m_dicReturnItem;  // item -> total count

    int32_t m_nID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nStarLevel = 0;
    int32_t m_nSkillID = 0;  // below 1: every skill of the quality
    std::string m_strName;
    std::string m_strNeedMat;  // quality*count|...
    float m_fDamMod = 0;
    float m_fHpMod = 0;
    int32_t m_nADDDam = 0;
    float m_fBaseValuePer = 0;
    int32_t m_nAttack = 0;
    int32_t m_nHP = 0;
    int32_t m_nDef = 0;
    int32_t m_nCrit = 0;
    int32_t m_nCritDef = 0;
    int32_t m_nDodge = 0;
    int32_t m_nHit = 0;
    int32_t m_nDamDeep = 0;
    int32_t m_nWard = 0;
    int32_t m_nSpeed = 0;
    std::string m_strReturnItem;  // item*count|...

    // More material slots than one star-up could ever ask for: a count above
    // it is a broken cell, refused instead of filling memory.
    static constexpr int32_t kMaxMaterialSlots = 1000;

    void InitData();
    // The flat bonus of a level-2 attribute kind; 0 for a kind without one.
    int32_t GetLvUpValue(int32_t nProIndex) const;
};

class CSkillLvUpTable : public CsvTable<CSkillLvUpTable, CSkillLvUpPair, &CSkillLvUpPair::m_nID> {
public:
    enum eSkillLvUpCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Quality = 1,
        eSki_StarLevel = 2,
        eSki_SkillID = 3,
        eSki_Name = 4,
        eSki_NeedMat = 5,
        eSki_DamMod = 6,
        eSki_HpMod = 7,
        eSki_ADDDam = 8,
        eSki_BaseValuePer = 9,
        eSki_Attack = 10,
        eSki_HP = 11,
        eSki_Def = 12,
        eSki_Crit = 13,
        eSki_CritDef = 14,
        eSki_Dodge = 15,
        eSki_Hit = 16,
        eSki_DamDeep = 17,
        eSki_Ward = 18,
        eSki_Speed = 19,
        eSki_ReturnItem = 20,
    };

    static constexpr eAllTables kTableId = eTable_SkillLvUp;
    static const std::vector<CTableColumn<CSkillLvUpPair>>& Columns();

    const CSkillLvUpPair* GetSkillLvUpPair(int32_t nID) const { return GetPair(nID); }
    // The skill's own row of the star, else its quality's row of the star.
    const CSkillLvUpPair* GetSkillLvUpByStar(int32_t nSkillID, int32_t nQuality, int32_t nStar) const;
    // The highest star of the quality (of the skill's own rows); 1 without one.
    int32_t GetMaxStarByQuality(int32_t nQuality) const;
    int32_t GetMaxStarBySkillID(int32_t nSkillID) const;

    int32_t m_nMinQuality = 0;
    DictionaryView<int32_t, std::vector<CSkillLvUpPair*>> m_dicSkillLvUp;  // quality -> rows of every skill
    DictionaryView<int32_t, std::vector<CSkillLvUpPair*>> m_dicSkillID;    // skill -> its own rows
    DictionaryView<int32_t, int32_t> m_dicNormalMaxStar;                   // quality -> highest star
    DictionaryView<int32_t, int32_t> m_dicSpeMaxStar;                      // skill -> highest star

    void ClearData() override;

protected:
    void LoadPair(CSkillLvUpPair& pair) override;
};

// A drop id and a trick drop id per quality and skill type.
struct CSkillQualityLvUpPair {
    int32_t m_nID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nSkillTy = 0;
    int32_t m_nDropID = 0;
    int32_t m_nTrickDropID = 0;
    std::string m_strAA;  // free text
};

class CSkillQualityLvUpTable
    : public CsvTable<CSkillQualityLvUpTable, CSkillQualityLvUpPair, &CSkillQualityLvUpPair::m_nID> {
public:
    enum eSkillQualityLvUpCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Quality = 1,
        eSki_SkillTy = 2,
        eSki_DropID = 3,
        eSki_TrickDropID = 4,
        eSki_AA = 5,
    };

    static constexpr eAllTables kTableId = eTable_SkillQualityLvUp;
    static const std::vector<CTableColumn<CSkillQualityLvUpPair>>& Columns();

    const CSkillQualityLvUpPair* GetSkillQualityLvUpPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
