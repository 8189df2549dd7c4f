#pragma once

#include <memory>
#include <string>

#include "features/growth/AddjingMainInfoUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The meridian bonus window (40): what the meridians of the hero unit shown
// in the hero windows add to its five base attributes and ten fight values.
// It reads the unit anew on each draw and hides itself without one.
class AddjingMainInfoLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_AddjingMainInfo;
    AddjingMainInfoLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing redraws.
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    virtual void Button_CloseOnButtonClick(platform::GameObject&) { SetVisible(false); }
    virtual void Refresh();
    virtual void RefreshLv1();
    virtual void RefreshLv2();

private:
    void InitData();

    std::unique_ptr<AddjingMainInfoUI> m_AddjingMainInfoUI;
};

}  // namespace tolvane
