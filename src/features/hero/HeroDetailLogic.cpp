#include "features/hero/HeroDetailLogic.h"

#include "character/CCharSkill.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroLogic.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

bool HeroDetailLogic::ShowHeroInfo(int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward) {
    (void)bReset;
    (void)bFirstReward;
    if (!GameHeroMgr::GetInstance().FindHero(lOnlyID, true)) return false;
    HeroData& data = HeroData::GetInstance();
    data.m_bIsShowComDetail = false;
    data.m_bIsWineHouseHero = bNew;
    data.m_eCurShowHeroDetalType = eType_HeroDetail;
    data.SelOnlyID(lOnlyID);
    SetVisible(true);
    return true;
}

void HeroDetailLogic::DeleteHero(CHero& hero, bool bIsLocal, bool bUpgradeHero) {
    (void)bIsLocal;
    const int64_t lOnlyID = hero.OnlyID();
    // Over a copy: forgetting a custom skill may touch the unit's list.
    const auto skills = hero.GetHeroInfo().m_lstSkillID;
    for (const auto& skill : skills)
        if (skill && skill->bCustomSkill) GameCustomSkillMgr::GetInstance().DeleteCustomSkill(skill->GetSkillID());
    GameHeroMgr::GetInstance().DeleteHero(lOnlyID, bUpgradeHero);
    HeroData& data = HeroData::GetInstance();
    if (data.SelOnlyID() == lOnlyID) data.SelOnlyID(0);
    if (HeroLogic* list = Window<HeroLogic>()) list->DelHeroListInfo(lOnlyID);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
