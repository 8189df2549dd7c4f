#pragma once

namespace tolvane {

// Connection and fight-display flags that the login and fight code share.
struct CGlobalVariables {
    static inline bool g_bConnectSuccFlag = false;
    static inline bool g_bClickLogin = true;
    static inline bool g_bLoginConnect = false;
    static inline bool g_bSwitchGate = false;
    static inline bool g_bConnectDis = true;
    static inline float g_fFightTitleSize = 3.0f;
    static inline float g_fDelayedShowEndFight = 1.0f;

    static void ResetToDefaults() {
        g_bConnectSuccFlag = false;
        g_bClickLogin = true;
        g_bLoginConnect = false;
        g_bSwitchGate = false;
        g_bConnectDis = true;
        g_fFightTitleSize = 3.0f;
        g_fDelayedShowEndFight = 1.0f;
    }
};

}  // namespace tolvane
