#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Logic.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

class HeroAnim;

// The achievement window's widgets: the level panel with its rewards, the
// achievement list and the three task tabs.
class AchievementUI : public WindowWidgets {
public:
    explicit AchievementUI(platform::GameObject& root) : WindowWidgets(root, "Achievement") {}
    static UIWindowLayout Layout();
};

// The achievement window (1), the task window's third tab: the chains of
// achievements to claim and the achievement level with the reward of the
// next level. The server keeps every counter, level and reward.
class AchievementLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Achievement;
    AchievementLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;

    // The whole window; with bReset also the tab badges and the list's
    // scroll position.
    void Refeash(bool bReset);
    void RefreshAchLevel();
    void RefreshAchLevelReward(int32_t nLevel, bool bMaxLevel);
    void ClearAchRewardLeevl();
    // Asks for the next level reward while one waits; at the top level tips.
    void TryReqAchLvReward();
    void Button_CloseOnButtonClick();
    void Button_AchRewardItemOnBtnClick(platform::GameObject& obj);
    // The body's closing clip ends in the relay's CloseAchievement; played
    // forward it opens, and its end changes nothing.
    void PlayAchievementAnim(bool bForward);

    bool IsHaveFinishDay() const { return m_bHaveFinishDay; }
    bool IsHaveFinishTask() const { return m_bHaveFinishTask; }
    bool IsHaveFinishAch() const { return m_bHaveFinishAch; }

    AchievementUI* GetUI() const { return m_AchievementUI.get(); }

    bool m_bHaveFinishDay = false;
    bool m_bHaveFinishTask = false;
    bool m_bHaveFinishAch = false;

private:
    void InitHeroAnim();
    void CheckShowTiShi();
    void RefreshBtn();
    void RefreshAchItem(bool bReset);

    std::unique_ptr<AchievementUI> m_AchievementUI;
    HeroAnim* m_pHeroAnim = nullptr;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstAchieveObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstAchRewardObj;
};

}  // namespace tolvane
