#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"

// The special passives a skill can carry and the special properties an
// equipment item can carry.

namespace tolvane {

enum eSpecialPassive_PassiveConditionType : int32_t {
    ePassiveConditionType_None = 0,
    ePassiveConditionType_BaiFenBiJiLv = 1,  // a chance in percent
    ePassiveConditionType_Max = 2,
};

enum eSpecialPassive_PassiveEffectType : int32_t {
    ePassiveEffectType_None = 0,
    ePassiveEffectType_ShangDianLian = 1,  // chain damage to further targets
    ePassiveEffectType_SiWangNingShi = 2,  // instant kill
    ePassiveEffectType_LianJi = 3,         // follow-up attack
    ePassiveEffectType_FanShang = 4,       // damage reflection
    ePassiveEffectType_ZhongShang = 5,     // heavy wound
    ePassiveEffectType_AddHP = 6,          // healing
    ePassiveEffectType_Max = 7,
};

// One passive: the condition that triggers it and the effect it has, shown
// with the hit effects of a skill-info row.
struct CSpecialPassivePair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strPassiveConditionType;
    float m_fPassiveConditionValue = 0;  // for a chance: the percentage
    std::string m_strPassiveEffectType;
    bool m_bIsMutAttack = false;  // the effect strikes several targets
    float m_fPassiveEffectValue = 0;
    float m_fPassiveEffectValue2 = 0;
    int32_t m_nSkillInfoID = 0;

    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
};

class CSpecialPassiveTable : public CsvTable<CSpecialPassiveTable, CSpecialPassivePair, &CSpecialPassivePair::m_nID> {
public:
    enum eSpecialPassiveCSV_Enum : int32_t {
        eSpe_ID = 0,
        eSpe_Name,
        eSpe_NameES,
        eSpe_Desc,
        eSpe_DescES,
        eSpe_PassiveConditionType,
        eSpe_PassiveConditionValue,
        eSpe_PassiveEffectType,
        eSpe_IsMutAttack,
        eSpe_PassiveEffectValue,
        eSpe_PassiveEffectValue2,
        eSpe_SkillInfoID,
    };

    static constexpr eAllTables kTableId = eTable_SpecialPassive;
    static const std::vector<CTableColumn<CSpecialPassivePair>>& Columns();

    const CSpecialPassivePair* GetSpecialPassivePair(int32_t nID) const { return GetPair(nID); }

    static CEnumKeys& PassiveConditionTypeKeys();
    static CEnumKeys& PassiveEffectTypeKeys();
    static int32_t GetPassiveConditionType(NullableText str) { return PassiveConditionTypeKeys().GetType(str); }
    static int32_t GetPassiveEffectType(NullableText str) { return PassiveEffectTypeKeys().GetType(str); }
    static bool GetPassiveConditionTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return PassiveConditionTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetPassiveEffectTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return PassiveEffectTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
};

// One equipment property: the level-2 attribute or the status it is bound
// to, and the description that item tips fill with its rate and value.
struct CSpecialProPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strDesc;          // a format of up to two placeholders
    int32_t m_nBindFightLv2ID = 0;  // below 1: none
    int32_t m_nBindBuffID = 0;      // a status; 0 or less: none
    bool m_bIsOnlyMainRole = false;
    bool m_bIsGood = false;
    int32_t m_nCreateRate = 0;
    std::string m_strBindEquipPart;
    std::string m_strWeaponKind;
    int32_t m_nRate = 0;
    int32_t m_nValue = 0;  // in tenths when the description has two placeholders

    // The description as item tips show it: with two placeholders the rate
    // and the value in tenths ("{0}" 30, "{1}" 1.5 for 15), with one the
    // value, otherwise the text unchanged.
    std::string GetDesc() const;
};

class CSpecialProTable : public CsvTable<CSpecialProTable, CSpecialProPair, &CSpecialProPair::m_nID> {
public:
    enum eSpecialProCSV_Enum : int32_t {
        eSpe_ID = 0,
        eSpe_Name,
        eSpe_Desc,
        eSpe_BindFightLv2ID,
        eSpe_BindBuffID,
        eSpe_IsOnlyMainRole,
        eSpe_IsGood,
        eSpe_CreateRate,
        eSpe_BindEquipPart,
        eSpe_WeaponKind,
        eSpe_Rate,
        eSpe_Value,
    };

    static constexpr eAllTables kTableId = eTable_SpecialPro;
    static const std::vector<CTableColumn<CSpecialProPair>>& Columns();

    const CSpecialProPair* GetSpecialProPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
