#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/growth/HeroQuickLvUpUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The quick level-up window (62): experience items of the bag fed to the
// hero unit selected in the hero windows, with the level the chosen item
// would give, capped by the main hero's level. The hero unit is looked up on
// each draw.
class HeroQuickLvUpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroQuickLvUp;
    HeroQuickLvUpLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing switches use-all off and redraws.
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    void Refresh();
    void SetSelAll(bool bSelAll);
    void AddExpItemOnButtonClick(platform::GameObject& obj);
    void TryUseAddExpItem();
    void UseAllItemCallBack(bool bPressYes);
    void ShowLvUpEffect(bool bShow);
    void RefeshBtn(bool bIsLock);

private:
    void InitData();
    void RefreshBaseInfo(CHero& hero);
    void RefreshLvItem();
    bool UseAll() const;
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;

    std::unique_ptr<HeroQuickLvUpUI> m_HeroQuickLvUpUI;
    // The cells by item id; the grid owns them.
    std::map<int32_t, std::weak_ptr<platform::GameObject>> m_dicAddExpItem;
    std::weak_ptr<platform::GameObject> m_pCurSelObj;
};

}  // namespace tolvane
