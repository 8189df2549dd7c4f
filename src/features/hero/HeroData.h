#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class CHero;

// The state the hero windows share: refreshing the special-weapon effect of
// the shown hero model, which a hero unit asks for (with no hero window open
// there is no model, and the count of refreshes asked is what callers read),
// and the hero badge of the main city.
class HeroData : public StaticInstance<HeroData> {
public:
    using HeroPtr = std::shared_ptr<CHero>;

    // ---- the selected unit, held by only-id ----
    int64_t SelOnlyID() const { return m_lSelOnlyID; }
    // Looks the unit up in the roster: an unknown only-id selects none, 0 or
    // less keeps the record.
    void SelOnlyID(int64_t lOnlyID);
    // The record of the selected unit; none when it left the roster.
    HeroPtr Hero() const;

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
    // The skill highlighted in the skills window's alternate cells.
    int64_t m_nCurSelSkillID = 0;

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

    // ---- the custom-skill material slots (item only-ids, 0 = empty) ----
    // Pads the list to three slots, then stores the only-id in slot 0-2.
    void SetCustomSkillByIndex(int32_t nIndex, int64_t lOnlyID);
    // The slot's only-id; 0 beyond the list.
    int64_t GetCustomSkillOnlyID(int32_t nIndex) const;
    // The first slot holding the only-id; -1 when none or for 0 or less.
    int32_t GetCustomSkillMatIndex(int64_t lOnlyID) const;
    // The only-id of the last filled slot; 0 when all are empty.
    int64_t GetFirstCustomSkillID() const;
    std::vector<int64_t> m_lstCustomSkillMat;

    // ---- additive (line-up): the hero unit the hero windows have selected;
    // 0 for none ----
    int64_t m_lSelOnlyID = 0;
    int64_t m_lHeroOnlyID = 0;  // the selected record, looked up by SelOnlyID
};

}  // namespace tolvane
