#pragma once

#include <cstdint>
#include <memory>

#include "core/DictionaryView.h"
#include "features/shops/FirstChUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;

// The first-charge reward window (45): the hero and items the first
// recharge gives, with the way to the recharge window or, once recharged,
// the claim. The reward items are rolled once and kept for the process; a
// hero unit gained while it is shown opens in the hero detail window.
class FirstChLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FirstCh;
    FirstChLogic() : Logic(kWindowID) {}
    ~FirstChLogic() override;

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    void Refresh();
    // Sends the claim when the counter says recharged and the server's
    // switch is on; false otherwise (tip 693 with the switch off).
    bool ApplyFirstCh();
    void InitReward();
    void RefreshItem();

    bool m_bInit = false;
    DictionaryView<int64_t, std::shared_ptr<CCharItem>> m_dicShowItem;
    DictionaryView<int64_t, std::weak_ptr<platform::GameObject>> m_dicShowItemObj;

private:
    void Button_FirstChOnButtonClick();
    void Button_CloseOnButtonClick();
    void ShowItemOnButtonClick(platform::GameObject& obj);

    std::unique_ptr<FirstChUI> m_FirstChUI;
};

}  // namespace tolvane
