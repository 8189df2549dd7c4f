#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/CTaskPoolTables.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class HeroAnim;

// The task window's widgets: the three tabs, the main and the daily list
// with their row templates, the daily score with its four gifts and the
// time to the daily reset.
class TaskPoolUI : public WindowWidgets {
public:
    explicit TaskPoolUI(platform::GameObject& root) : WindowWidgets(root, "TaskPool") {}
    static UIWindowLayout Layout();
};

// The task window (6): main tasks that follow the main hero's level and
// daily tasks with their score gifts; its third tab is the achievement
// window. It keeps nothing but its widgets: the rows, progress and claim
// marks are read from the table and the server's counters on every redraw.
class TaskPoolLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_TaskPool;
    TaskPoolLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing also shows the home tab bar and never opens on the
    // achievement tab.
    void SetVisible(bool bVisable) override;

    // The achievement tab hands over to the achievement window; another tab
    // takes the window back from it.
    void SetCurShowType(eTaskPoolEx_TaskType type);
    eTaskPoolEx_TaskType CurShowType() const { return m_eCurTaskType; }
    void Refresh(bool bReset);
    // The time left until the daily reset, while shown.
    void UpDateTime();
    void ShowTime(const std::string& strNextTime);

    void Button_CloseOnButtonClick();
    // The body's clip: closing (bForward false) ends in the relay's
    // CloseTaskPool. The window's own close button switches at once.
    void PlayTaskPoolAnim(bool bForward);
    void Toggle_TaskOnCheckBoxChecked() { SetCurShowType(eTaskPoolEx_TaskTypeScope::eTaskType_Main); }
    void Toggle_DayOnCheckBoxChecked() { SetCurShowType(eTaskPoolEx_TaskTypeScope::eTaskType_Day); }
    void Toggle_AchievementOnCheckBoxChecked() { SetCurShowType(eTaskPoolEx_TaskTypeScope::eTaskType_Achievement); }
    void ButtonScoreItemOnButtonClick(platform::GameObject& obj);

    TaskPoolUI* GetUI() const { return m_TaskPoolUI.get(); }

private:
    void InitData();
    void InitHeroAnim();
    void InitTaskScoreItem();
    void RefreshBtn();
    void RefreshQuest(bool bReset);
    void RefreshQuestDay(bool bReset);
    void RefreshTaskScore();
    void RefreshScoreItem();
    // Fills the list of rows in that order; true when a row is finished.
    void ShowRows(const std::vector<const CTaskPoolExPair*>& rows, const char* templ, const char* grid,
                  const char* scroll, std::vector<std::weak_ptr<platform::GameObject>>& widgets, bool bReset);
    void RegisterRewardBtnClick(platform::GameObject& row);

    std::unique_ptr<TaskPoolUI> m_TaskPoolUI;
    HeroAnim* m_pHeroAnim = nullptr;
    eTaskPoolEx_TaskType m_eCurTaskType = eTaskPoolEx_TaskTypeScope::eTaskType_Day;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstQuestObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstQuestDayObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstTaskScoreObj;
};

}  // namespace tolvane
