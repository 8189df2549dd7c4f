#pragma once

namespace tolvane {

// Connection and fight-display flags that the login and fight code share.
struct CGlobalVariables {
    static bool g_bConnectSuccFlag;
    static bool g_bClickLogin;
    static bool g_bLoginConnect;
    static bool g_bSwitchGate;
    static bool g_bConnectDis;
    static float g_fFightTitleSize;
    static float g_fDelayedShowEndFight;

    // Every flag back to its default (registered with the process state).
    static void ResetToDefaults();
};

}  // namespace tolvane
