#pragma once

#include <cstdint>

#include "platform/GameObject.h"

namespace tolvane {

struct CAchievementPair;

// One achievement cell: name, description, icon, progress, two reward items
// and the achievement experience, the claim button and the claimed and
// not-reached marks, bound from the cell's direct children.
class AchievementItemCtrl : public platform::Component {
public:
    static AchievementItemCtrl& Attach(platform::GameObject& obj);

    // Shows the row; none only forgets the shown id.
    void UpdateItemInfo(const CAchievementPair* pPair);
    platform::GameObject* GetButton_RewardObj() const { return m_Button_Reward; }
    // Claims the shown achievement when it is due.
    void Button_RewardOnBtnClick(platform::GameObject& obj);

    int32_t m_nAchieveID = 0;

private:
    void Bind();

    platform::GameObject* m_Label_Name = nullptr;
    platform::GameObject* m_Label_Desc = nullptr;
    platform::GameObject* m_Sprite_Icon = nullptr;
    platform::GameObject* m_Label_Count = nullptr;
    platform::GameObject* m_Slider_Process = nullptr;
    platform::GameObject* m_Button_Reward = nullptr;
    platform::GameObject* m_Sprite_FinishBg = nullptr;
    platform::GameObject* m_Sprite_NoComplete = nullptr;
    platform::GameObject* m_RewardItem[3] = {nullptr, nullptr, nullptr};
};

}  // namespace tolvane
