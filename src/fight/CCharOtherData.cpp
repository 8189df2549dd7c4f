/*
 * Copies a fighter's skill slots and damage bonuses between bundles, clears their per-fight part
 * and answers questions about the skill in use. m_eAttackSkillType picks the slot behind the
 * current-skill reads, and a value outside the slots yields 0, false or an empty set. The bonus of
 * a be-attacked skill builds up inside its slot with each call of FormularBeAttackDamPer;
 * ClearFightData puts it back to 0, so it has to run between fights to keep one from feeding the
 * next.
 */
#include "fight/CCharOtherData.h"

#include <algorithm>

#include "core/GlobleConfig.h"
#include "core/Rounding.h"

namespace tolvane {

// ---- CCharSkillOther -------------------------------------------------------

void CCharSkillOther::Init() {
    m_nSkillID = 0;
    m_nSkillLv = 0;
    m_nGongFaType = 0;
    m_bCustomSkill = false;
    m_nSkillXiuWei = 0;
    m_lv2.Clear();
    m_nCurActIndex = 0;
    m_nMaxActIndex = 0;
    m_eCurSpeAttrType = eSpeAttr_None;
    m_nSpeAttrRate = 0;
    m_nSpeAttrValue = 0;
    m_nBeAttackedAddDamPer = 0;
    m_fSkillLvUpStarDamPer = 0.0f;
    m_nSkillLvUpStarAddDam = 0;
    m_bIsFirstAttack = false;
}

void CCharSkillOther::InitData(const CCharSkillOther* source) {
    if (!source || source == this) return;
    *this = *source;
    m_lv2 = source->m_lv2 * 1.0f;
}

// Only the progress made during a fight goes: the skill, its level, its bonuses and m_nMaxActIndex
// stay, so the slot can be used again without a new setup.
void CCharSkillOther::ClearFightData() {
    m_bIsFirstAttack = false;
    m_nCurActIndex = 0;
    m_nBeAttackedAddDamPer = 0;
}

// ---- CCharOtherData --------------------------------------------------------

namespace {

// The target is dereferenced unchecked, so it must hold a map whenever the source does.
// InitFightData creates its three maps first for this reason.
template <class Map>
void AddAll(std::optional<Map>& to, const std::optional<Map>& from) {
    if (!from) return;
    for (const auto& [key, value] : *from) to->Add(key, value);
}

// An absent map and an absent key both read as 0, so callers need not tell them apart.
int32_t BonusOf(const std::optional<CCharOtherData::KindBonuses>& map, enumFightingLV2 eType) {
    if (!map) return 0;
    const int32_t* bonus = map->Find(eType);
    return bonus ? *bonus : 0;
}

}  // namespace

void CCharOtherData::InitFightData(const CCharOtherData* source) {
    if (!source || source == this) return;
    if (!m_dicSkillYaZhi) m_dicSkillYaZhi.emplace();
    if (!m_dicBuffAttr) m_dicBuffAttr.emplace();
    if (!m_dicJiBanAttr) m_dicJiBanAttr.emplace();
    for (int32_t i = 0; i < kSlotCount; ++i) {
        CCharSkillOther slot;
        slot.InitData(&source->m_lstSkill[static_cast<size_t>(i)]);
        m_lstSkill[static_cast<size_t>(i)] = std::move(slot);
    }
    m_nStrikeID = source->m_nStrikeID;
    m_nDefSkillID = source->m_nDefSkillID;
    m_nDogSkillID = source->m_nDogSkillID;
    m_nDefSkillLv = source->m_nDefSkillLv;
    m_nDogSkillLv = source->m_nDogSkillLv;
    m_nNeiGongXiuWei = source->m_nNeiGongXiuWei;
    m_nShenFaXiuWei = source->m_nShenFaXiuWei;
    m_bStrike = source->m_bStrike;
    m_bDoubleHit = source->m_bDoubleHit;
    m_nBuffDam = source->m_nBuffDam;
    m_fBuffDamPer = source->m_fBuffDamPer;
    m_nEquipDam = source->m_nEquipDam;
    m_fEquipDamPer = source->m_fEquipDamPer;
    m_nOtherDam = source->m_nOtherDam;
    m_fOtherDamPer = source->m_fOtherDamPer;
    m_nJiBanDam = source->m_nJiBanDam;
    m_fJiBanDamPer = source->m_fJiBanDamPer;
    m_eAttackSkillType = source->m_eAttackSkillType;
    m_bUniqueSkill = source->m_bUniqueSkill;
    m_eJueJiType = source->m_eJueJiType;
    m_nJueJiRate = source->m_nJueJiRate;
    m_eCurAttackType = source->m_eCurAttackType;
    m_ePreAttackType = source->m_ePreAttackType;
    m_nPreAttackAddValue = source->m_nPreAttackAddValue;
    m_nStatusAddXiuWei = source->m_nStatusAddXiuWei;
    // A key already present keeps its value: the copy goes into a fresh
    // bundle, so that happens only when a bundle is copied into twice.
    AddAll(m_dicSkillYaZhi, source->m_dicSkillYaZhi);
    AddAll(m_dicBuffAttr, source->m_dicBuffAttr);
    AddAll(m_dicJiBanAttr, source->m_dicJiBanAttr);
}

// The damage bonuses, the cultivation values and the three maps stay. The attack type returns to
// the first kind, so current-skill reads no longer use the slot of the last attack.
void CCharOtherData::ClearFightData() {
    for (CCharSkillOther& slot : m_lstSkill) slot.ClearFightData();
    m_bStrike = false;
    m_bDoubleHit = false;
    m_eAttackSkillType = eSel_WaiGong;
    m_bUniqueSkill = false;
    m_eCurAttackType = eJueJiAct_None;
    m_ePreAttackType = ePreAttack_Normal;
    m_nPreAttackAddValue = 0;
    m_nStatusAddXiuWei = 0;
}

void CCharOtherData::SetPreSkillInfo(ePreSkillAttackType eType, int32_t nValue, uint64_t uID) {
    (void)uID;
    m_ePreAttackType = eType;
    m_nPreAttackAddValue = nValue;
}

int32_t CCharOtherData::GetBuffAttr(enumFightingLV2 eType) const { return BonusOf(m_dicBuffAttr, eType); }
int32_t CCharOtherData::GetJiBanAttr(enumFightingLV2 eType) const { return BonusOf(m_dicJiBanAttr, eType); }

float CCharOtherData::GetBuffAttrPer(enumFightingLV2 eType) const {
    return static_cast<float>(GetBuffAttr(eType)) / GlobleConfig::m_fRate_Per_1000;
}

int32_t CCharOtherData::GetCurAttackSkillLv() const {
    const CCharSkillOther* skill = GetCurAttackSkill();
    return skill ? skill->m_nSkillLv : 0;
}

bool CCharOtherData::IsCustomSkill() const {
    const CCharSkillOther* skill = GetCurAttackSkill();
    return skill && skill->m_bCustomSkill;
}

float CCharOtherData::GetCurSkillLvUpStarDamPer() const {
    const CCharSkillOther* skill = GetCurAttackSkill();
    return skill ? skill->m_fSkillLvUpStarDamPer : 0.0f;
}

CFightingLV2& CCharOtherData::GetCurSkillFightLV2() {
    if (CCharSkillOther* skill = GetCurAttackSkill()) return skill->m_lv2;
    m_noSkillLV2 = CFightingLV2();
    return m_noSkillLV2;
}

int32_t CCharOtherData::GetSkillActCount() const {
    // Also keeps the loop inside the array: past this point the attack type is a valid slot index,
    // 0 to 2.
    if (!GetCurAttackSkill()) return 0;
    int32_t count = 0;
    for (int32_t slot = 0; slot <= m_eAttackSkillType; ++slot) {
        const CCharSkillOther& skill = m_lstSkill[static_cast<size_t>(slot)];
        // Empty slots are passed over, not treated as the end: with attack type 2 and only slots 0
        // and 2 learnt, the count is 2.
        if (skill.m_nSkillID > 0 && skill.m_nSkillLv > 0) ++count;
    }
    return count;
}

// The range test shuts out eJueJiAct_None. Without it, a fighter with no trigger and no current
// action would match None with None and get the rate.
int32_t CCharOtherData::GetJueJiRate() const {
    if (m_eCurAttackType >= eJueJiAct_BeAttacked && m_eCurAttackType <= eJueJiAct_Attack &&
        m_eCurAttackType == m_eJueJiType)
        return m_nJueJiRate;
    return 0;
}

// Not a plain read: each call may raise the stored bonus. With rate 50 and value 3 the cap is 150,
// so successive calls return 50, 100, 150 and then 150 again.
int32_t CCharOtherData::FormularBeAttackDamPer() {
    CCharSkillOther* skill = GetCurAttackSkill();
    if (!skill || skill->m_eCurSpeAttrType != eSpeAttr_BeAttackedDam) return 0;
    const int32_t rate = skill->m_nSpeAttrRate;
    const int32_t cap = WrapMul(rate, skill->m_nSpeAttrValue);
    int32_t bonus = skill->m_nBeAttackedAddDamPer;
    // With a cap of 0 or less a fresh bonus of 0 is not below it, so nothing is stored and 0 comes
    // back.
    if (bonus < cap) {
        bonus = std::min(cap, WrapAdd(bonus, rate));
        skill->m_nBeAttackedAddDamPer = bonus;
    }
    return bonus;
}

float CCharOtherData::GetSkillFightAttr(int32_t nSlot, enumFightingLV2 eType) {
    CCharSkillOther* skill = GetSkill(nSlot);
    return skill ? skill->m_lv2.GetFloatDataEx(eType) : 0.0f;
}

}  // namespace tolvane
