/*
 * Keeps the skill selection of the chosen hero and turns skill actions into server requests. The
 * selected type decides the slot, and UpdateSelSkillID takes the skill to show from it. Equip,
 * cancel and level-up first test the local hero data and may stop there, sometimes with a tip;
 * only then is HeroNet called, and they set no HeroData field themselves.
 */
#include "character/CCharSkill.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroNet.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kNoSlot = 5;
constexpr int32_t kNoEmptySkillPosTip = 827;
constexpr int32_t kLockLevelInfoExTip = 1372;
constexpr int32_t kTuPoNoCancleTip = 1374;

}  // namespace

// Slots 3 and 4 belong to one type each. Other types give 0, which SetHeroCurSkill replaces with
// the hero's empty slot index.
int32_t HeroData::GetSelType() const {
    switch (m_eCurSelSkillType) {
        case eSkill_TypeScope::eType_XinFa: return 3;
        case eSkill_TypeScope::eType_ShenFa: return 4;
        default: return 0;
    }
}

void HeroData::UpdateSelSkillID() {
    if (m_bIsShowComDetail) return;
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, false);
    if (!hero) return;
    int64_t lSkillID = hero->GetSelSkill(GetSelType());
    // With nothing equipped in that slot, the first skill of the type is shown, or 0 if the hero
    // has none.
    if (lSkillID == 0) {
        const auto* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eSkill_Type>(m_eCurSelSkillType));
        lSkillID = list && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
    }
    m_nCurSelSkillID = lSkillID;
    UpdateSelSkillTrick(hero.get());
}

// The index becomes 0 only if the hero has the selected skill; otherwise it stays at -1. A null
// hero also resets the skill id.
void HeroData::UpdateSelSkillTrick(const CHero* pHero) {
    m_nCurSelTrickIndex = -1;
    if (!pHero) {
        m_nCurSelSkillID = 0;
        return;
    }
    if (m_nCurSelSkillID >= 1 && pHero->GetSkillByID(m_nCurSelSkillID)) m_nCurSelTrickIndex = 0;
}

int64_t HeroData::CheckSelSkillID(int32_t eType) const {
    const HeroPtr hero = Hero();
    if (!hero) return 0;
    const auto* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eSkill_Type>(eType));
    return list && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
}

void HeroData::SetHeroCurSkill(int64_t lSkillID) {
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, false);
    if (!hero || !hero->HaveThisSkill(lSkillID) || hero->IsSelSkill(lSkillID)) return;
    int32_t nSlot = GetSelType();
    if (nSlot == 0) nSlot = hero->GetEmptySkillIndex();
    // Only slots 1 and 2 are tested for an unlock level. A skill of eType_XinFa goes to slot 3,
    // passes by this test, and gets the tip below if slot 3 is taken.
    if ((nSlot == 1 || nSlot == 2) && !hero->IsUnLockSkillIndex(nSlot)) {
        ShowTip(FormatComposite(Text(kLockLevelInfoExTip), {CommonXML::Instance().GetSkillOpenLv(nSlot)}));
        return;
    }
    if (nSlot >= kNoSlot || hero->GetSelSkill(nSlot) != 0) {
        ShowTip(kNoEmptySkillPosTip);
        return;
    }
    HeroNet::Instance().ReqSetHeroCurSkill(hero->OnlyID(), lSkillID, false);
}

void HeroData::CancelHeroCurSkill(int64_t lSkillID) {
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, false);
    if (!hero || !hero->HaveThisSkill(lSkillID) || !hero->IsSelSkill(lSkillID) ||
        hero->GetSelSkillIndex(lSkillID) >= kNoSlot)
        return;
    if (hero->IsTuPo(lSkillID)) {
        ShowTip(kTuPoNoCancleTip);
        return;
    }
    HeroNet::Instance().ReqSetHeroCurSkill(hero->OnlyID(), lSkillID, true);
}

void HeroData::ReqLevelUpSkill(int64_t lSkillID) {
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, false);
    if (!hero || !hero->HaveThisSkill(lSkillID) || hero->IsTuPo(lSkillID) ||
        !hero->IsCanLevelUpSkill(lSkillID, true, true))
        return;
    // A little level of 10 ends the call without a tip or a request.
    if (const CCharSkill* skill = hero->GetSkillByID(lSkillID);
        skill && GameHeroMgr::GetLittleLv(skill->GetSkillLv()) == 10)
        return;
    HeroNet::Instance().ReqLevelUpSkill(hero->OnlyID(), lSkillID);
}

}  // namespace tolvane
