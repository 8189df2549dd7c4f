#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"

namespace tolvane {

struct CTaskPoolExPair;

// One row of the task lists: the task's kind, goal and progress, its two
// reward slots, the claim button and the finished and not-finished marks,
// bound from the row's children when the component is put on it.
class TaskItemCtrl : public platform::Component {
public:
    static TaskItemCtrl& Attach(platform::GameObject& obj);

    // Shows the row; none or an id of 0 or below hides it. With bShowFinish
    // the goal text is put into the finished or not-finished text.
    void UpdateItemInfo(const CTaskPoolExPair* pPair, bool bShowFinish);
    // Completes the shown task.
    void Button_RewardOnBtnClick();
    // The slot's name is the item id: opens the item's information.
    void RewardObjOnButtonClick(platform::GameObject& obj);
    void ShowReward(int32_t nCount);
    platform::GameObject* GetRewardObj(int32_t nIndex) const;
    int32_t GetRewardCount(int32_t nItemID) const;
    platform::GameObject* GetButton_RewardObj() const { return m_Button_Reward; }

    int32_t m_nTaskID = 0;
    DictionaryView<int32_t, int32_t> m_dicRewardItem;

private:
    void Bind();
    // Fills slot nIndex with the item, or hides it when either is missing.
    void ShowRewardItem(int32_t nIndex, int32_t nItemID, int32_t nCount);

    platform::GameObject* m_Item_Bg = nullptr;
    platform::GameObject* m_Label_Count = nullptr;
    platform::GameObject* m_Label_Name = nullptr;
    platform::GameObject* m_Label_TaskType = nullptr;
    platform::GameObject* m_Button_Reward = nullptr;
    platform::GameObject* m_Sprite_FinishBg = nullptr;
    platform::GameObject* m_Sprite_NoComplete = nullptr;
    platform::GameObject* m_RewardItem1 = nullptr;
    platform::GameObject* m_RewardItem2 = nullptr;
    platform::GameObject* m_Slider_TaskExp = nullptr;
};

}  // namespace tolvane
