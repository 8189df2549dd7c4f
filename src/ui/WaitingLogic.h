#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

class WaitingUI {
public:
    explicit WaitingUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_TimeOutObject() const { return m_Sprite_TimeOut.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_TipsObject() const { return m_Label_Tips.lock(); }
    std::shared_ptr<platform::GameObject> GetWaitingObject() const { return m_Waiting.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Sprite_TimeOut;
    std::weak_ptr<platform::GameObject> m_Label_Tips;
    std::weak_ptr<platform::GameObject> m_Waiting;
};

// The waiting panel (window 13): the overlay that blocks the screen while a
// login request is outstanding. Its users show and hide it; its close
// button only makes the click sound, so the player cannot dismiss a wait.
class WaitingLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Waiting;
    WaitingLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void Button_CloseOnButtonClick(platform::GameObject& obj) { (void)obj; }
    const WaitingUI* GetUI() const { return m_WaitingUI.get(); }

private:
    void InitData();

    std::unique_ptr<WaitingUI> m_WaitingUI;
};

}  // namespace tolvane
