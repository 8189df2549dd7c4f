#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The bounty window's widgets: the held bounty, its rewards, the bounties
// left today, the reset time and the refresh panel.
class TaskRewardUI : public WindowWidgets {
public:
    explicit TaskRewardUI(platform::GameObject& root) : WindowWidgets(root, "TaskReward") {}
    static UIWindowLayout Layout();
};

// The bounty window (78): the one bounty held, handed in for its rewards at
// most ten times a day and exchanged for another a number of times a day
// for free, then for a cost. Every redraw reads the held bounty, the daily
// counters and the bag again; without a bounty the window closes itself.
class TaskRewardLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_TaskReward;
    // The hand-ins a day allows.
    static constexpr int32_t kMaxRewardTask = 10;

    TaskRewardLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh(bool bReset);
    void UpDateTime();
    void ShowRefTask(bool bVisable);
    // Whether the held bounty may be exchanged; the refusal tips with
    // bShowTips.
    bool IsCanRefTaskReward(bool bShowTips);
    void TryRefTaskReward();
    void TryStarTaskReward();
    void RefreshInfo();
    void RefreshItemList(bool bReset);
    void RefTaskReward();
    void Button_RewardItemOnButtonClick(platform::GameObject& obj);

    // Bounties that may still be handed in today.
    static int32_t LeftToday();

    TaskRewardUI* GetUI() const { return m_TaskRewardUI.get(); }

private:
    std::unique_ptr<TaskRewardUI> m_TaskRewardUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstTaskObj;
};

}  // namespace tolvane
