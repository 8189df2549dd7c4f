#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The hero detail window: the level-up effect on a skill's icon that a hero
// unit asks for, queued by skill id until the window draws it.
class HeroDetailLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroDetail;
    HeroDetailLogic() : Logic(kWindowID) {}

    void PlaySkillLvUpEffect(int64_t lSkillID) { m_lstSkillLvUpEffect.push_back(lSkillID); }
    std::vector<int64_t> m_lstSkillLvUpEffect;

    // The meridian effect of the window; counted until the window plays it.
    void PlayJingMaiEff(bool bPlay) {
        if (bPlay) ++m_nJingMaiEffects;
    }
    int32_t m_nJingMaiEffects = 0;

    // ---- the portrait swipe's page turn (recorded until the window's
    // meridian pages are built) ----
    void OnChangePage(bool bLeft) { m_lstPageTurns.push_back(bLeft); }
    std::vector<bool> m_lstPageTurns;

    // Opens the window on the unit: it becomes the selected one of the hero
    // windows, with bNew marking a unit just obtained. False when the unit
    // is not in the roster.
    bool ShowHeroInfo(int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward);
    // A unit the server deleted (bUpgradeHero: consumed by a star-up): its
    // custom skills are forgotten, it leaves the roster and the list, and
    // the selection when it was the selected one.
    void DeleteHero(CHero& hero, bool bIsLocal, bool bUpgradeHero);

    // ---- the effects the answers ask for, queued until the window's tabs
    // draw them: the acupoint being charged, the slots of a genius reroll and
    // of a fetter reset as (slot, id) ----
    void PlayXueWeiEff(bool bPlay, int32_t nXueWeiID) {
        if (bPlay) m_lstXueWeiEffect.push_back(nXueWeiID);
    }
    std::vector<int32_t> m_lstXueWeiEffect;
    void PlayGeniusSkillEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstSlots) {
        (void)hero;
        m_lstGeniusEffect = lstSlots;
    }
    std::vector<std::pair<int32_t, int32_t>> m_lstGeniusEffect;
    void PlayResetFetterEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstSlots) {
        (void)hero;
        m_lstFetterEffect = lstSlots;
    }
    std::vector<std::pair<int32_t, int32_t>> m_lstFetterEffect;

    // ---- redraws the answers ask for; the tabs that draw them come with the
    // window ----
    void UpdateEarnings() {}
    void UpdateTuPoTime() {}
    void RefreshBtnShow() {}
    void MsgUpdateData() {}
    void Refresh(bool bReset) { (void)bReset; }
};

}  // namespace tolvane
