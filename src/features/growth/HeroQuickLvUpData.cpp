/*
 * Writes an answered level and experience to a hero and flags the UI for an update, whether or not
 * the level rose.
 */
#include "features/growth/HeroQuickLvUpData.h"

#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "ui/UIUpdate.h"

namespace tolvane {

bool HeroQuickLvUpData::HeroQuickLvUp(CHero* pHero, int32_t nLevel, int64_t nExp) {
    if (!pHero) return false;
    // Read before SetLevel overwrites it; otherwise no rise could be detected.
    const int32_t nOldLevel = pHero->GetLevel();
    pHero->SetLevel(nLevel, true);
    pHero->SetExp(nExp, true);
    const bool bRose = nOldLevel < nLevel;
    if (bRose) GameHeroMgr::GetInstance().UpdateLevelUpHeroData(pHero);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    return bRose;
}

template class StaticInstance<HeroQuickLvUpData>;

}  // namespace tolvane
