#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "attributes/CFightingLV2.h"
#include "core/DictionaryView.h"
#include "messages/eSelSkillType.h"

namespace tolvane {

// The kind of action of a unit in an attack; a unique skill names one kind as
// its trigger.
enum eJueJiActType : int32_t {
    eJueJiAct_None = 0,
    eJueJiAct_BeAttacked = 1,
    eJueJiAct_Dodge = 2,
    eJueJiAct_Miss = 3,
    eJueJiAct_Crit = 4,
    eJueJiAct_Strick = 5,
    eJueJiAct_Attack = 6,
    eJueJiAct_max = 7,
};

enum ePreSkillAttackType : int32_t {
    ePreAttack_Normal = 0,
    ePreAttack_Miss = 1,
    ePreAttack_Crit = 2,
    ePreAttack_Dodge = 3,
    ePreAttack_BeAttack = 4,
    ePreAttack_max = 5,
};

enum eSkillSpeAttrType : int32_t {
    eSpeAttr_None = 0,
    eSpeAttr_DamAddHP = 1,
    eSpeAttr_Dam = 2,
    eSpeAttr_CriteRate = 3,
    eSpeAttr_BeAttackedDam = 4,
    eSpeAttr_DodgeDam = 5,
    eSpeAttr_WardDam = 6,
    eSpeAttr_DamBuff = 7,
    eSpeAttr_AttrLv1 = 8,
    eSpeAttr_max = 9,
};

// One attack-skill slot of a fighter with its per-fight state.
class CCharSkillOther {
public:
    CCharSkillOther() { Init(); }

    // Everything 0 and an empty level-2 set; the skill-weapon flag stays.
    void Init();
    // A copy of every field (the level-2 set deep); null changes nothing.
    void InitData(const CCharSkillOther* source);
    void ClearFightData();

    CFightingLV2& LV2() { return m_lv2; }
    const CFightingLV2& LV2() const { return m_lv2; }

    int64_t m_nSkillID = 0;
    int32_t m_nSkillLv = 0;
    int32_t m_nGongFaType = 0;  // the skill's martial-art school
    bool m_bCustomSkill = false;
    int32_t m_nSkillXiuWei = 0;  // the skill's cultivation
    CFightingLV2 m_lv2;          // the skill's attribute bonuses
    eSkillSpeAttrType m_eCurSpeAttrType = eSpeAttr_None;
    int32_t m_nSpeAttrRate = 0;          // step of the special attribute
    int32_t m_nSpeAttrValue = 0;         // number of steps
    int32_t m_nBeAttackedAddDamPer = 0;  // stacked be-attacked bonus
    bool m_bHaveSkillWeapon = false;
    float m_fSkillLvUpStarDamPer = 0.0f;
    int32_t m_nSkillLvUpStarAddDam = 0;
    bool m_bIsFirstAttack = false;
    int32_t m_nCurActIndex = 0;
    int32_t m_nMaxActIndex = 0;
};

// The fight data of a fighter beside its attributes: the three attack-skill
// slots, defence and dodge skills, cultivation, damage and attribute bonuses,
// and the state of unique skills and of the previous attack. Reads of the
// current slot use slot m_eAttackSkillType; values 3 and 4 select no slot and
// those reads answer 0, false or none.
class CCharOtherData {
public:
    using KindBonuses = DictionaryView<enumFightingLV2, int32_t>;

    // Copies a live fighter's data for a replayed fight (maps created when
    // absent, entries added). Null changes nothing.
    void InitFightData(const CCharOtherData* source);
    // Resets the per-fight state; the unique-skill trigger and rate stay.
    void ClearFightData();
    // The fighter id is not used.
    void SetPreSkillInfo(ePreSkillAttackType eType, int32_t nValue, uint64_t uID);

    int32_t GetBuffAttr(enumFightingLV2 eType) const;
    int32_t GetJiBanAttr(enumFightingLV2 eType) const;
    float GetBuffAttrPer(enumFightingLV2 eType) const;

    CCharSkillOther* GetCurAttackSkill() { return GetSkill(m_eAttackSkillType); }
    const CCharSkillOther* GetCurAttackSkill() const { return GetSkill(m_eAttackSkillType); }
    // A hit reads the current slot's skill, school, cultivation and star
    // bonus, so these few are in the header.
    int64_t GetCurAttackSkillID() const {
        const CCharSkillOther* skill = GetCurAttackSkill();
        return skill ? skill->m_nSkillID : 0;
    }
    int32_t GetCurAttackSkillLv() const;
    int32_t GetCurAttackGongFa() const {
        const CCharSkillOther* skill = GetCurAttackSkill();
        return skill ? skill->m_nGongFaType : 0;
    }
    int32_t GetCurSkillXiuWei() const {
        const CCharSkillOther* skill = GetCurAttackSkill();
        return skill ? skill->m_nSkillXiuWei : 0;
    }
    bool IsCustomSkill() const;
    float GetCurSkillLvUpStarDamPer() const;
    int32_t GetCurSkillLvUpStarAddDam() const {
        const CCharSkillOther* skill = GetCurAttackSkill();
        return skill ? skill->m_nSkillLvUpStarAddDam : 0;
    }
    // The current slot's set, or a fresh empty set when there is no slot.
    CFightingLV2& GetCurSkillFightLV2();

    CCharSkillOther* GetSkill(int32_t nSlot) {
        return nSlot >= 0 && nSlot < kSlotCount ? &m_lstSkill[static_cast<size_t>(nSlot)] : nullptr;
    }
    const CCharSkillOther* GetSkill(int32_t nSlot) const {
        return nSlot >= 0 && nSlot < kSlotCount ? &m_lstSkill[static_cast<size_t>(nSlot)] : nullptr;
    }
    CCharSkillOther* GetAttackSkillByIndex(int32_t nSlot) { return GetSkill(nSlot); }
    int64_t GetWaiGong(int32_t nSlot) const {
        const CCharSkillOther* skill = GetSkill(nSlot);
        return skill ? skill->m_nSkillID : 0;
    }
    // The slot before the current one; none for the first.
    CCharSkillOther* GetPreAttackSkill() { return GetSkill(m_eAttackSkillType - 1); }
    // Slots up to the current one that hold a learnt skill.
    int32_t GetSkillActCount() const;
    int32_t GetJueJiRate() const;
    // The stacked bonus of a be-attacked-damage skill: one step more per
    // call, up to step x steps.
    int32_t FormularBeAttackDamPer();
    float GetSkillFightAttr(int32_t nSlot, enumFightingLV2 eType);
    int32_t GetJueJiID() const { return 0; }
    bool IsJueJi() const { return false; }
    int32_t GetCurSecretXiuWei() const { return 0; }

    static constexpr int32_t kSlotCount = 3;

    std::array<CCharSkillOther, kSlotCount> m_lstSkill{};
    int32_t m_nStrikeID = 0;
    int64_t m_nDefSkillID = 0;
    int64_t m_nDogSkillID = 0;
    int32_t m_nDefSkillLv = 0;
    int32_t m_nDogSkillLv = 0;
    std::optional<DictionaryView<int32_t, float>> m_dicSkillYaZhi;
    int32_t m_nNeiGongXiuWei = 0;
    int32_t m_nShenFaXiuWei = 0;
    bool m_bStrike = false;
    bool m_bDoubleHit = false;
    int32_t m_nBuffDam = 0;
    float m_fBuffDamPer = 0.0f;
    int32_t m_nEquipDam = 0;
    float m_fEquipDamPer = 0.0f;
    int32_t m_nOtherDam = 0;
    float m_fOtherDamPer = 0.0f;
    int32_t m_nJiBanDam = 0;
    float m_fJiBanDamPer = 0.0f;
    std::optional<KindBonuses> m_dicBuffAttr;
    std::optional<KindBonuses> m_dicJiBanAttr;
    eSelSkillType m_eAttackSkillType = eSel_WaiGong;
    bool m_bUniqueSkill = false;
    eJueJiActType m_eJueJiType = eJueJiAct_None;
    int32_t m_nJueJiRate = 0;
    eJueJiActType m_eCurAttackType = eJueJiAct_None;
    ePreSkillAttackType m_ePreAttackType = ePreAttack_Normal;
    int32_t m_nPreAttackAddValue = 0;
    int32_t m_nStatusAddXiuWei = 0;

private:
    // Handed out by GetCurSkillFightLV2 when there is no current slot.
    CFightingLV2 m_noSkillLV2;
};

}  // namespace tolvane
