#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/Logic.h"
#include "ui/UILayout.h"

namespace tolvane {

// The rest window's widgets; the animation drives them, the controller
// never touches them.
class SleepUI {
public:
    explicit SleepUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::weak_ptr<platform::GameObject> m_Sprite_Scene1;
    std::weak_ptr<platform::GameObject> m_Sprite_Scene2;
    std::weak_ptr<platform::GameObject> m_Sleep;
};

// The short full-screen rest at an inn (window 24): a successful rest answer
// plays the root's animation, whose end closes the window through the
// animation relay. It has no buttons and is never opened through the
// window table.
class SleepLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Sleep;
    SleepLogic() : Logic(kWindowID) {}

    // Hooks the end of the root's play-animation to the relay's
    // "CloseSleepCallBack"; a root without one is hooked to nothing.
    void InitLogic(const std::string& rootName) override;
    // Plays the rest forward; nothing without the root's play-animation.
    void Show();

private:
    void HookAnimationEnd();

    std::unique_ptr<SleepUI> m_SleepUI;
};

}  // namespace tolvane
