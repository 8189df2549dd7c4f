#pragma once

#include <memory>
#include <string>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class HelpExUI : public WindowWidgets {
public:
    explicit HelpExUI(platform::GameObject& root) : WindowWidgets(root, "HelpEx") {}
    static UIWindowLayout Layout();
};

// The fate help panel (86): the item that stands for the fate currency, and
// two routes to it: the recharge window's daily offers and the fate dungeon.
class HelpExLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HelpEx;
    HelpExLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    void Refresh();
    void Button_Go1OnButtonClick();
    void Button_Go2OnButtonClick();

private:
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;

    std::unique_ptr<HelpExUI> m_HelpExUI;
};

}  // namespace tolvane
