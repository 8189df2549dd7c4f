#pragma once

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace tolvane {

// The main UI's view. Once the main UI is shown it activates the waiting
// sub-windows (ActiveAllUI) one frame later and reports the main UI complete
// to the launch chain.
class UIGameMainUI : public platform::Component {
public:
    ~UIGameMainUI() override;

    // Puts the view on the main UI object (once) and wakes it.
    static UIGameMainUI& Attach(platform::GameObject& mainUI);

    void Awake();
    // Shows every sub-window of the main UI and calls the launch chain's
    // OnUIInstantiateComplete.
    void ActiveAllUI();
    bool IsAllActive() const { return m_bAllActive; }

private:
    static platform::Routine ActiveNextFrame(UIGameMainUI* view);

    platform::RoutineHandle m_routine;
    bool m_bAllActive = false;
};

}  // namespace tolvane
