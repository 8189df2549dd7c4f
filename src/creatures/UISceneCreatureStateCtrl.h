#pragma once

#include <string>

#include "creatures/BiologyUI.h"
#include "platform/GameObject.h"

namespace tolvane {

// The state panel of a head-up display: the HP bar with its backgrounds and
// the clickable state object.
class UISceneCreatureStateCtrl : public platform::Component {
public:
    // A copy of the template's panel binds its own children when it wakes.
    std::unique_ptr<platform::Component> Clone() const override;
    void Awake();
    bool IsAwake() const { return m_bAwake; }

    // Hides the state panel.
    void Reuse() { SetWidgetActive(m_transPanel, false); }

    WidgetRef m_transPanel;
    WidgetRef m_state;
    WidgetRef m_StateObject;
    WidgetRef m_SliderHp;
    WidgetRef m_Sprite_StatePicBg;
    WidgetRef m_Sprite_StateBg;

private:
    bool m_bAwake = false;
};

}  // namespace tolvane
