#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "attributes/CFightingLV2.h"

namespace tolvane {

// The parameters of the skill used in one attack, for the attacker's skill
// and for the target's defending skill. The creatures' skill-attack code
// fills it; the formulas read it.
class CSkillData {
public:
    // The skill's attribute bonuses; none until set.
    CFightingLV2* LV2() { return m_lv2 ? &*m_lv2 : nullptr; }
    const CFightingLV2* LV2() const { return m_lv2 ? &*m_lv2 : nullptr; }
    void LV2(std::optional<CFightingLV2> lv2) { m_lv2 = std::move(lv2); }

    int64_t m_nID = 0;
    // The settlement kind; the formulas compare it with "物理结算" and "魔法结算".
    std::string m_strBalanceType;
    bool m_bStatus = false;  // the skill works through a status
    float m_fRate = 1.0f;
    bool m_bSecKill = false;
    int32_t m_nExtraAtt = 0;
    float m_nExtraAttPer = 0.0f;
    int32_t m_nExtraDef = 0;
    float m_nExtraDefPer = 0.0f;
    int32_t m_nExtraDam = 0;
    float m_nExtraDamPer = 0.0f;
    int32_t m_nExtraHit = 0;
    float m_nExtraHitPer = 0.0f;
    int32_t m_nExtraDamDeepen = 0;
    float m_nExtraDeepenPer = 0.0f;
    int32_t m_nExtraCrit = 0;
    float m_nExtraCritPer = 0.0f;
    int32_t m_nExtraWard = 0;
    float m_nExtraWardPer = 0.0f;
    int32_t m_nExtraCritDef = 0;
    float m_nExtraCritDefPer = 0.0f;
    int32_t m_nExtraDodge = 0;
    float m_nExtraDodgePer = 0.0f;
    float m_nAddSkillTypeDamPer = 0.0f;
    bool m_bAddDamPer = false;  // m_nAddDam is a percentage
    int32_t m_nAddDam = 0;
    float m_fMutDamDec = 0.0f;  // decrease against several targets
    float m_fSkillDamPer = 1.0f;
    int32_t m_nCount = 1;  // actions of the skill
    bool m_bIsUniqueSkill = false;
    std::optional<CFightingLV2> m_lv2;
    bool m_bHaveSkillWeapon = false;
};

// A status id handed to the formulas.
class CStatusData {
public:
    int32_t m_nID = 0;
};

}  // namespace tolvane
