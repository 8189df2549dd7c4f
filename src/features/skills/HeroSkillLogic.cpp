#include "features/skills/HeroSkillLogic.h"

#include "character/HeroInfo.h"
#include "features/hero/HeroData.h"
#include "messages/eSelSkillType.h"
#include "player/CHero.h"

namespace tolvane {

void HeroSkillLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) UpdateSelSkillID();
}

int32_t HeroSkillLogic::GetSelType() const {
    switch (m_eShowType) {
        case eSkill_TypeScope::eType_XinFa: return eSel_XinFa;
        case eSkill_TypeScope::eType_ShenFa: return eSel_ShenFa;
        default: return eSel_WaiGong;
    }
}

void HeroSkillLogic::UpdateSelSkillID() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    int64_t lID = hero->GetSelSkill(GetSelType());
    if (lID == 0) {
        const HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(m_eShowType);
        lID = list && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
    }
    m_lSelSkillID = lID;
}

void HeroSkillLogic::SetShowType(eSkill_Type eType) {
    if (eType == m_eShowType) return;
    m_eShowType = eType;
    HeroData::GetInstance().m_eCurSelSkillType = eType;
    UpdateSelSkillID();
}

void HeroSkillLogic::SetCurShowType(eSkill_Type eType, bool bShow) {
    m_eShowType = eType;
    HeroData& data = HeroData::GetInstance();
    if (data.m_eCurSelSkillType != eType) data.m_eCurSelSkillType = eType;
    if (IsShow()) return;
    if (bShow) SetVisible(true);
}

void HeroSkillLogic::ClearData() {
    m_eShowType = eSkill_TypeScope::eType_WaiGong;
    m_lSelSkillID = 0;
    m_nSelIndex = 0;
    HeroData::GetInstance().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
}

}  // namespace tolvane
