#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The state the hero windows share: refreshing the special-weapon effect of
// the shown hero model, which a hero unit asks for (with no hero window open
// there is no model, and the count of refreshes asked is what callers read),
// and the hero badge of the main city.
class HeroData : public StaticInstance<HeroData> {
public:
    // Whether a fighting hero unit has something to do (better equipment in
    // the bag, points, a meridian step, a skill to raise or learn). Asking
    // renews the badge flags of each fighting unit up to the first that
    // answers; bHeroGenius also lets them work out the genius reset.
    bool IsHaveOpeHero(bool bHeroGenius) const;

    void UpdateHeroEffect() { ++m_nHeroEffectUpdates; }
    int32_t m_nHeroEffectUpdates = 0;

    // The server's switch for forgetting skills in the hero windows.
    bool m_bIsCanShowForget = false;

    // The skill type (eSkill_Type) the hero skill page shows; the learning
    // list is ordered by it.
    int32_t m_eCurSelSkillType = 0;

    // The close requests of the animated hero windows: set when a window
    // plays its animation backwards, cleared by the animation's end event,
    // so the end of an opening animation closes nothing.
    bool m_bIsCloseHeroHead = false;
    bool m_bIsCloseEquipIntensify = false;
    bool m_bIsCloseHeroEquip = false;
    bool m_bIsCloseShop = false;
    bool m_bIsCloseWineHouse = false;
    // The first-charge reward was claimed: its hero shows as received.
    bool m_bFirstRewardHero = false;
    // Which hero view shows (eType_HeroDetail, 1, is the detail view).
    int32_t m_eCurShowHeroDetalType = 0;

    // ---- additive (line-up): the hero unit the hero windows have selected;
    // 0 for none ----
    int64_t m_lSelOnlyID = 0;
};

}  // namespace tolvane
