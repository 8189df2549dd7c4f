#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The per-frame window refresh and the save checks. Windows, the logic hub
// and the main role do not exist yet, so the refresh has nothing to advance
// and the exit save nothing to save.
class UIUpdate : public StaticInstance<UIUpdate> {
public:
    static UIUpdate& Instance() { return GetInstance(); }

    // Refreshes the shown windows when asked (m_bNeedUpdateUI).
    void Update(float fTime, float fDTime);
    // Saves the character at quit; nothing without a main role.
    void ExitSave() {}
    // The once-a-second jobs of the server clock: the windows' alerts, their
    // once-a-second refresh and the periodic save check. No windows yet.
    void CheckAllAlert() {}
    void RefeashUI(bool bInit) { (void)bInit; }
    void CheckSave() {}

    bool m_bNeedUpdateUI = false;
    bool m_bNowSave = false;
    // Raised by the in-game clock at every full hour: the scene's map
    // colliders check their passability again (the one the role is in
    // clears it).
    bool m_bNeedMapCollider = false;
    // Raised when the alert badges of the windows are to be evaluated again.
    bool m_bNowUpdateAlert = false;
};

}  // namespace tolvane
