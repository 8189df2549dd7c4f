#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The fate bag window (83): wearing a fate in a hero unit's slot and taking
// it off, once the server agreed.
class FateBagLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateBag;
    FateBagLogic() : Logic(kWindowID) {}

    // Wears the fate of the main role's fate bag in the unit's slot and
    // closes the bag.
    void AddHeroFate(CHero& hero, int32_t nIndex, int64_t lFateOnlyID);
    // Takes the slot's fate off, back into the fate bag.
    void RemoveHeroFate(CHero& hero, int32_t nIndex);
    void Refresh(bool bReset) { (void)bReset; }
    // Opens the bag: for the unit's fate slot nSelIndex with bNeedSelType,
    // else as the plain bag (slot -1).
    void ShowFateBag(bool bNeedSelType, int32_t nSelIndex) {
        m_bNeedSelType = bNeedSelType;
        m_nSelIndex = nSelIndex;
        SetVisible(true);
    }
    bool m_bNeedSelType = false;
    int32_t m_nSelIndex = -1;
};

}  // namespace tolvane
