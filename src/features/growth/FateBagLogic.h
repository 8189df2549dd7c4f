#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/growth/FateBagUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CFate;
class CHero;

// The fate bag window (83): the fates nobody wears, listed to compare with
// and wear instead of a fate of the hero unit selected in the hero windows.
// In slot mode the list is narrowed to what may go into one fate slot, whose
// fate heads it. The unit, the clicked cell and the fates are looked up by
// only-id on each use.
class FateBagLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateBag;
    static constexpr int32_t kBagPlaces = 200;
    FateBagLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing starts the first-position timer and redraws with the scroll
    // reset.
    void SetVisible(bool bVisible) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowFateBag(bool bNeedSelType, int32_t nSelIndex);
    void Refresh(bool bReset);
    void RefreshShowType();
    void RefreshChangInfo(const CFate* pFate);
    void CheckShowPos();
    void InitViewClip();
    void Icon_FateItemOnButtonClick(platform::GameObject& obj);
    int32_t GetSelIndex() const { return m_nSelIndex; }

    // The server agreed: wears the fate of the main role's fate bag in the
    // unit's slot and closes the bag.
    void AddHeroFate(CHero& hero, int32_t nIndex, int64_t lFateOnlyID);
    // The server agreed: takes the slot's fate off, back into the fate bag.
    void RemoveHeroFate(CHero& hero, int32_t nIndex);

    bool m_bIsNeedSelType = false;
    int32_t m_nSelIndex = -1;

private:
    void InitData();
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;
    // The fate in the unit's slot, none for a slot outside 0 to 5 or a free
    // one.
    static const CFate* SlotFate(const CHero& hero, int32_t nIndex);

    std::unique_ptr<FateBagUI> m_FateBagUI;
    // The pool of fate cells, reused in order; the grid owns them.
    std::vector<std::weak_ptr<platform::GameObject>> m_lstFateObj;
    std::weak_ptr<platform::GameObject> m_pSelCtrl;
    bool m_bInit = false;
    float lastY = 0.0f;
    int32_t m_cellHeight = 0;
    bool m_bFirstInit = false;
    float m_fIniTime = 0.1f;
};

}  // namespace tolvane
