#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shops/GiftUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The gift window (73): day, week and month packs bought with silver, at
// most once a period, with the count-down to the tab's next reset. The
// server keeps what was bought; the client only offers.
class GiftLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Gift;
    GiftLogic() : Logic(kWindowID) {}
    ~GiftLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Opening starts on the day tab at the top of the list.
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    void Refresh(bool bReset);
    // Another tab redraws and scrolls to the start; the shown one does
    // nothing.
    void SetCurShowType(int32_t eType);
    void RefreshTime();
    void RegisterRewardItemBtnOnClick(platform::GameObject& obj);

    int32_t m_eCurShowType = 1;

private:
    void RefreshBtnShow();
    void RefreshGiftList(bool bReset);
    void Button_CloseOnButtonClick();

    std::unique_ptr<GiftUI> m_GiftUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstGiftObj;
};

}  // namespace tolvane
