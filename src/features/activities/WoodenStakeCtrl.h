#pragma once

#include <cstdint>

#include "platform/GameObject.h"

namespace tolvane {

// One stake widget of the gym: a small one over each of the five stakes of
// the training ground, and the large one of the detail view. Its level, the
// add button of an empty stake, the teaching offer and the teaching time are
// drawn from the stake record, read again on every redraw.
class WoodenStakeCtrl : public platform::Component {
public:
    static WoodenStakeCtrl& Attach(platform::GameObject& obj);

    // Draws the widget for stake nIndex from its slot (level 1 and no hero
    // unit without one).
    void InitWoodenStakeModel(int32_t nNumber, bool bBig);
    void UpdateData(int32_t nIndex, int32_t nLevel, int64_t lHeroOnlyID, bool bEnable, bool bBig);
    // The seconds left of a running teaching, else nothing.
    void UpdateTeachTime();
    // Puts the small widget over the training-ground marker of its stake.
    void UpdateWSPos(int32_t nIndex);

    platform::GameObject* GetButton_WaitTeach() const { return m_Button_WaitTeach; }

    int64_t m_lHeroOnlyID = 0;
    int32_t m_nWSIndex = 0;
    bool m_bBig = false;

private:
    void Bind();
    void SetLevelText(int32_t nLevel, bool bTall);
    // The add button of an empty or locked stake, lit while the main hero
    // has reached the stake's unlock level.
    void ShowAdd(bool bShow);

    platform::GameObject* m_Sprite_BtnBg = nullptr;
    platform::GameObject* m_obj_model_hero = nullptr;
    platform::GameObject* m_obj_model_wstake = nullptr;
    platform::GameObject* m_Label_WSLv = nullptr;
    platform::GameObject* m_Button_WaitTeach = nullptr;
    platform::GameObject* m_Button_Add = nullptr;
    platform::GameObject* m_Sprite_WaitTeach = nullptr;
    platform::GameObject* m_Label_Time = nullptr;
};

}  // namespace tolvane
