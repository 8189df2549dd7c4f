/*
 * Keeps weak handles to four objects of the waiting panel, so the view never prolongs their life.
 */
#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The waiting panel's widgets, found by name among the objects tagged
// "UI/WaitingVP".
class WaitingVPUI {
public:
    explicit WaitingVPUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    // The shared pointer made by lock() ends with the call, so the result carries no ownership and
    // is null once the object is gone; test it and don't store it.
    platform::GameObject* GetWaitingVPObject() const { return m_WaitingVP.lock().get(); }
    platform::GameObject* GetButton_CloseObject() const { return m_Button_Close.lock().get(); }
    platform::GameObject* GetLabel_TipsObject() const { return m_Label_Tips.lock().get(); }
    platform::GameObject* GetSprite_TimeOutObject() const { return m_Sprite_TimeOut.lock().get(); }

private:
    std::weak_ptr<platform::GameObject> m_WaitingVP;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Label_Tips;
    std::weak_ptr<platform::GameObject> m_Sprite_TimeOut;
};

}  // namespace tolvane
