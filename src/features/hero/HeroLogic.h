#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/hero/HeroUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
class HeroInfoBigCtrl;
namespace platform {
class UIScrollView;
}

// The hero list (window 22): every fighting, dead and idle hero unit as a
// grid of cells five to a row, built from a small pool of cells that is
// refilled and moved while the player scrolls, with the roster's size and a
// close button. A cell opens the detail window on its unit. The list holds
// only-ids, and each cell the only-id it shows, so a unit the server removed
// ends a refresh where it was instead of being drawn.
class HeroLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Hero;
    static constexpr int32_t Row_ItemCnt = 5;
    static constexpr int32_t kHeroMax = 150;

    HeroLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing fits the list, refills it from the start and hides the money
    // bar.
    void SetVisible(bool bVisable) override;
    // Refills the cells once the list moved by a third of a row.
    void UpdateUI(float fTime, float fDTime) override;

    void InitData();
    void InitSubData();
    void InitScrollView();
    void RefreshHeroList(bool bReset);
    void Refresh(bool bReset) {
        RefreshHeroList(bReset);
        RefreshOther();
    }
    void RefreshOther();
    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void RegisterHeroItemBtnOnClick(platform::GameObject& obj);
    void ClearAll();
    // The unit before (bLast) or after the selected one; 0 at either end.
    int64_t GetNextHeroOnlyID(bool bLast) const;
    void DelHeroListInfo(int64_t lDelOnlyID);
    // The equipment the fighting and idle units wear.
    std::vector<CCharItem*> GetHeroALLEquip() const;
    // With bSuitEquip only suit pieces; the caller's map gets item only-id
    // -> hero only-id.
    std::vector<CCharItem*> GetHeroALLEquip(std::map<int64_t, int64_t>& dicItemHero, bool bSuitEquip) const;
    // Item only-id -> hero table id, the first wearer kept.
    void GetHeroALLEquip(DictionaryView<int64_t, int32_t>& dicItemHero) const;
    bool IsHaveHeroActiveJingMai() const;
    void ShowHeroAnim(bool bForward);
    // Keeps the close button clear of the device's platform button, once
    // the platform has reported one.
    void CheckPos();
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const {
        return m_HeroUI ? m_HeroUI->GetButton_CloseObject() : nullptr;
    }

    HeroUI* GetHeroUI() const { return m_HeroUI.get(); }
    const std::vector<std::shared_ptr<platform::GameObject>>& Pool() const { return m_mapShowHero; }
    const std::vector<int64_t>& ShownHeroes() const { return m_lstAllHero; }

    float m_height = 0.0f;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    int32_t m_maxLine = 0;
    bool m_bInit = false;
    float lastY = 0.0f;

private:
    platform::UIScrollView* ScrollView() const;
    float PanelY() const;
    // The pool size, and whether scrolling refills it: without a cell
    // height the pool holds every unit and never recycles.
    int32_t PoolSize() const;
    bool CanRecycle() const { return m_cellHeight > 0; }

    std::unique_ptr<HeroUI> m_HeroUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_mapShowHero;
    std::vector<int64_t> m_lstAllHero;
};

}  // namespace tolvane
