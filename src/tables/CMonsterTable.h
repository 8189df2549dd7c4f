#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/CsvTable.h"
#include "tables/eWeaponType.h"

namespace tolvane {

// One monster: names, model and weapon, fight skills and attributes, and
// what beating it gives.
struct CMonsterPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strIcon;
    int32_t m_nQuality = 0;
    std::string m_strTitle;
    int32_t m_nResID = 0;
    int32_t m_nEquipResID = 0;
    int32_t m_nWeaponKind = 0;  // eWeaponType
    int32_t m_nSex = 0;
    int32_t m_nRace = 0;
    int32_t m_nCamp = 0;
    std::string m_strSkillID;  // skill ids, '|' list
    std::string m_strSkillLv;  // their levels, in the same order
    int32_t m_nHP = 0;
    int32_t m_nAttack = 0;
    int32_t m_nDef = 0;
    float m_fSpeed = 0;  // time between actions, and each skill's cool-down
    int32_t m_nDoge = 0;
    int32_t m_nHit = 0;
    int32_t m_nCrit = 0;
    int32_t m_nCritDef = 0;
    int32_t m_nDamDeepen = 0;
    int32_t m_nDamCut = 0;
    int32_t m_nDogePer = 0;
    int32_t m_nHitPer = 0;
    int32_t m_nCritPer = 0;
    int32_t m_nCritDefPer = 0;
    int32_t m_nDamDeepenPer = 0;
    int32_t m_nDamCutPer = 0;
    int32_t m_nExp = 0;
    int32_t m_nLiLianValue = 0;
    int32_t m_nMoney = 0;
    float m_fBodyScaleRate = 0;
    int32_t m_nSpecialFightLV2ID = 0;
    int32_t m_nBeAttackedSpecialPassiveID = 0;
    int32_t m_nSect = 0;
    int32_t m_nNeedlv = 0;
    int32_t m_nLevel = 0;
    std::string m_strAA;

    // Parsed from the two skill texts; shared with the row's copies and
    // read-only after the load.
    std::shared_ptr<std::vector<int32_t>> m_lstSkillID = std::make_shared<std::vector<int32_t>>();
    std::shared_ptr<std::vector<int32_t>> m_lstSkillLv = std::make_shared<std::vector<int32_t>>();

    // Parses the skill ids, then their levels.
    void Init();
    void ParseSkillID();
    void ParseSkillLv();

    // 0 for a position outside the list.
    int32_t GetSkillID(int32_t nIndex) const;
    int32_t GetSkillLv(int32_t nIndex) const;
    float GetSkillCDTime() const { return m_fSpeed; }
    // One of the fight reactions that are played with the weapon.
    static bool IsWeaponAction(std::string_view strAction);
    // The suffix of the animation of an action for this monster's weapon.
    std::string GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const;
    // A new row with this row's values and its skill lists (the same lists);
    // its skill and free texts stay empty.
    std::unique_ptr<CMonsterPair> ToCopy() const;
    const std::string& strName() const { return m_strName; }
};

class CMonsterTable : public CsvTable<CMonsterTable, CMonsterPair, &CMonsterPair::m_nID> {
public:
    enum eMonsterCSV_Enum : int32_t {
        eMon_ID = 0,
        eMon_Name = 1,
        eMon_NameES = 2,
        eMon_Icon = 3,
        eMon_Quality = 4,
        eMon_Title = 5,
        eMon_ResID = 6,
        eMon_EquipResID = 7,
        eMon_WeaponKind = 8,
        eMon_Sex = 9,
        eMon_Race = 10,
        eMon_Camp = 11,
        eMon_SkillID = 12,
        eMon_SkillLv = 13,
        eMon_HP = 14,
        eMon_Attack = 15,
        eMon_Def = 16,
        eMon_Speed = 17,
        eMon_Doge = 18,
        eMon_Hit = 19,
        eMon_Crit = 20,
        eMon_CritDef = 21,
        eMon_DamDeepen = 22,
        eMon_DamCut = 23,
        eMon_DogePer = 24,
        eMon_HitPer = 25,
        eMon_CritPer = 26,
        eMon_CritDefPer = 27,
        eMon_DamDeepenPer = 28,
        eMon_DamCutPer = 29,
        eMon_Exp = 30,
        eMon_LiLianValue = 31,
        eMon_Money = 32,
        eMon_BodyScaleRate = 33,
        eMon_SpecialFightLV2ID = 34,
        eMon_BeAttackedSpecialPassiveID = 35,
        eMon_Sect = 36,
        eMon_Needlv = 37,
        eMon_Level = 38,
        eMon_AA = 39,
    };

    static constexpr eAllTables kTableId = eTable_Monster;
    static const std::vector<CTableColumn<CMonsterPair>>& Columns();

    const CMonsterPair* GetMonsterPair(int32_t nID) const { return GetPair(nID); }
    // Every row in load order, a row whose skill text failed included.
    const std::vector<CMonsterPair*>& GetMonsterList() const { return m_lstMonster; }
    // A row drawn uniformly from the rows by key; null for an empty table.
    const CMonsterPair* RandomGetMonsterPair() const;

    void ClearData() override;

protected:
    void Listed(CMonsterPair& pair) override { m_lstMonster.push_back(&pair); }

private:
    std::vector<CMonsterPair*> m_lstMonster;
};

}  // namespace tolvane
