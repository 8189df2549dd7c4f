#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "features/hero/HeroStateSelectUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The material picker's two modes.
enum eStateSelectType : int32_t {
    eSST_State = 0,  // a hero-state material slot of the detail window
    eSST_Trick = 1,  // a material slot of the trick level-up window
};

// The material picker (63): a list from which the player picks one material
// for one slot of another window, hero units of a needed quality and state
// level, or owned tricks of a needed type and quality with their counts.
// It sends nothing; the owning window checks and sends. The chosen unit is
// kept by only-id and the chosen cell by handle, so a unit that leaves the
// roster or a cell that goes away is never reached.
class HeroStateSelectLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroStateSelect;
    HeroStateSelectLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }
    const HeroStateSelectUI* GetUI() const { return m_HeroStateSelectUI.get(); }

    void ShowStateHeroList(int32_t nIndex, int64_t lHeroOnlyID, int32_t nNeedQuality, int32_t nNeedStateLv);
    void ShowTrickLvList(int32_t nIndex, int32_t nNeedTrickType, int32_t nNeedQuality);
    // With bReset the candidates are rebuilt and the list scrolls back.
    void Refresh(bool bReset);
    // Every opening starts with no choice; the mode stays.
    void ClearData();

    void Button_SelectOnButtonClick();
    void Button_SelectTrickOnButtonClick();
    void Button_CloseOnButtonClick() { SetVisible(false); }
    void Button_CloseTrickOnButtonClick() { SetVisible(false); }
    void ClickHeroCtrl(platform::GameObject& obj);
    void SelectTrickOnClick(platform::GameObject& obj);

    eStateSelectType m_eShowType = eSST_State;
    int32_t m_nIndex = 0;
    int64_t m_lHeroOnlyID = 0;
    int32_t m_nNeedQuality = 0;
    int32_t m_nNeedStateLv = 0;
    int32_t m_nNeedTrickType = 0;
    int64_t m_lSelHeroOnlyID = 0;
    int32_t m_nSelTrickID = 0;
    // The candidate tricks with their summed counts, in the order found.
    DictionaryView<int32_t, int32_t> m_dicMaterial;

private:
    void RefreshHeroList(bool bReset);
    void RefreshTrickList(bool bReset);
    std::shared_ptr<platform::GameObject> Cell(std::map<int32_t, std::shared_ptr<platform::GameObject>>& pool,
                                               int32_t nPos, platform::GameObject& templ, platform::GameObject& grid,
                                               bool bHero);

    std::unique_ptr<HeroStateSelectUI> m_HeroStateSelectUI;
    std::weak_ptr<platform::GameObject> m_objSelect;
    // The cell pools by list position: they grow and are reused at the next
    // opening, never shrunk.
    std::map<int32_t, std::shared_ptr<platform::GameObject>> m_mapShowHero;
    std::map<int32_t, std::shared_ptr<platform::GameObject>> m_mapShowTrick;
};

}  // namespace tolvane
