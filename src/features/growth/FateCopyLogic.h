#pragma once

#include <memory>
#include <string>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class FateCopyUI : public WindowWidgets {
public:
    explicit FateCopyUI(platform::GameObject& root) : WindowWidgets(root, "FateCopy") {}
    static UIWindowLayout Layout();
};

// The fate dungeon's entrance (87): free entries left today or the entry
// items held, the time to the daily reset, and the challenge that travels
// into the dungeon.
class FateCopyLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateCopy;
    FateCopyLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // A role without fates cannot keep it open.
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    void Refresh();
    void UpDateTime();
    void ShowTime(const std::string& strNextTime);
    void TryChallegeFateCopy();
    void ShowFateCopyHelp();
    void Button_CloseOnButtonClick();
    void Button_ZhenRongOnButtonClick();

private:
    std::shared_ptr<platform::GameObject> Get(const std::string& name) const;

    std::unique_ptr<FateCopyUI> m_FateCopyUI;
};

}  // namespace tolvane
