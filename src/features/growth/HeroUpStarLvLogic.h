#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/growth/HeroUpStarLvUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;
struct CExp_HeroStarPair;

// The star-up window (61): raises the star of a hero unit by consuming other
// hero units of the roster. The unit and every material are held by only-id
// and looked up again on each click and redraw; the chosen materials and the
// confirmed quality ticks live in HeroData, the ticks being edited here.
class HeroUpStarLvLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroUpStarLv;
    // The most hero units one star-up consumes.
    static constexpr int32_t kMaxSelect = 300;
    HeroUpStarLvLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float, float) override {}

    void ShowUpStarLv(const CHero* pHero);
    void Refresh(bool bReset);
    void Button_CloseOnButtonClick();
    void Button_HeroUpStarLvOKOnButtonClick();
    void HeroUpgradeCallBack(bool bPressYes);
    void RefreshHeadIcon(const CHero& hero);
    void RefreshStarExp(const CHero& hero);
    void RefreshStarAttr(CHero& hero);
    std::shared_ptr<platform::GameObject> GetStarObj(int32_t nIndex) const;

    // ---- the materials ----
    void RefreshMaterial(bool bReset);
    void ClearAllHero();
    void RefreshSelectHero(bool bReset);
    void ClickHeroCtrl(platform::GameObject& obj);
    void ClickHeroState(int64_t lHeroOnlyID);
    void OnUpgradeStar(bool bPressYes);

    // ---- the quick selection by quality ----
    void ShowQuickSelectPanel(bool bShow);
    void Button_SelectOKOnButtonClick();
    void Button_SelectCancelOnButtonClick();
    void SetSelQuality(int32_t nQuality);
    std::shared_ptr<platform::GameObject> GetQualityObj(int32_t nQuality) const;
    void RefreshSelQualityObj();
    void UpdateSelQualityAddExp();
    // The candidates of the ticked qualities (every candidate with no tick),
    // at most 300, sorted; it chooses nothing.
    std::vector<std::shared_ptr<CHero>> GetUpgradeList() const;
    void SynSelQuality();
    void ClearSelQuality();

    // The unit being starred up.
    int64_t m_lHeroOnlyID = 0;
    std::array<bool, 6> m_vSelQuality{};
    int32_t m_nSelHeroCount = 0;
    int32_t m_nSelHeroAddExp = 0;

private:
    void InitData();
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;
    std::shared_ptr<CHero> SelHero() const;
    // The shown material card named after the unit's only-id, or none.
    std::shared_ptr<platform::GameObject> ShownCell(int64_t lOnlyID) const;
    // Rebuilds the listed materials from the confirmed ticks: with none
    // ticked every candidate, else the candidates of the ticked qualities
    // not chosen yet are chosen, up to 300, and listed alone.
    void CheckUpgradeList();

    std::unique_ptr<HeroUpStarLvUI> m_HeroUpStarLvUI;
    // The listed materials, by only-id, in list order.
    std::vector<int64_t> m_lstAllHeroList;
    // The material cards by list position; the grid owns them.
    std::map<int32_t, std::weak_ptr<platform::GameObject>> m_mapShowHero;
};

}  // namespace tolvane
