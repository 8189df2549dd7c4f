#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/DictionaryView.h"
#include "features/shops/CreateGiftUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;

// The new-role gift window (56): the server creates the gift, then the
// player claims it; two quest counters the server sets tell the steps. The
// window table registers no window under this id, so only a caller that
// makes the window itself reaches it.
class CreateGiftLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_CreateGift;
    CreateGiftLogic() : Logic(kWindowID) {}
    ~CreateGiftLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Showing enables both step buttons, then sets them by the steps.
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    void Refresh(bool bReset);
    void InitReward();
    void RefreshItem();
    void ReqStartCreateGift();
    void ReqStartGiftReward();

    // A counter greater than 0 or -1 means done; any other value is open.
    static bool IsStepDone(int32_t nCounterID);

    bool m_bInit = false;
    DictionaryView<int64_t, std::shared_ptr<CCharItem>> m_dicShowItem;
    DictionaryView<int64_t, std::weak_ptr<platform::GameObject>> m_dicShowItemObj;

private:
    void Button_RewarditemOnButtonClick(platform::GameObject& obj);
    void Button_CloseOnButtonClick();

    std::unique_ptr<CreateGiftUI> m_CreateGiftUI;
};

// The side-bar entry reward window (57): a daily reward for entering from
// the platform's side bar. Not registered by the window table either; the
// server grants the reward and the daily counter tells it was claimed.
class SideBarRewardLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SideBarReward;
    SideBarRewardLogic() : Logic(kWindowID) {}
    ~SideBarRewardLogic() override;

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    void Refresh(bool bReset);
    void RefreshBtn();
    void TryReqGetSideBarReward();

private:
    void RefeshRewardList(bool bReset);
    void Button_RewardItemOnButtonClick(platform::GameObject& obj);

    std::unique_ptr<SideBarRewardUI> m_SideBarRewardUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstRewardObj;
};

}  // namespace tolvane
