#pragma once

#include "platform/GameObject.h"

namespace tolvane {

struct CTaskScoreGiftPair;

// One score gift of the daily tasks: the gift's item, the claimed mark and
// the glow of a gift that can be taken, bound from the widget's children
// when the component is put on it.
class Icon_ScoreItemCtrl : public platform::Component {
public:
    static Icon_ScoreItemCtrl& Attach(platform::GameObject& obj);

    // Shows the gift, greyed while it cannot be taken; none hides the widget.
    void UpdateItem(const CTaskScoreGiftPair* pPair, bool bCanReward, bool bFinish);
    // Asks for the gift when the score reaches it, it is not claimed and the
    // bag has room; a full bag tips instead.
    void ButtonScoreItemOnButtonClick();

    const CTaskScoreGiftPair* m_pPair = nullptr;

private:
    void Bind();

    platform::GameObject* m_Item_Bg = nullptr;
    platform::GameObject* m_Item_Icon = nullptr;
    platform::GameObject* m_Item_Quality = nullptr;
    platform::GameObject* m_Label_Count = nullptr;
    platform::GameObject* m_Sprite = nullptr;
    platform::GameObject* m_Sprite_FinishBg = nullptr;
    platform::GameObject* m_Sprite_Eff = nullptr;
};

}  // namespace tolvane
