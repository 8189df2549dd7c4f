#pragma once

namespace tolvane {

struct CVrelGlobalCfg {
    static bool bUseNewNetwork;
    // The input layer skips the mouse and key managers while set.
    static bool bHeadoffInput;
    // The UI message manager drops every widget click, press and drag while set.
    static bool bHeadoffUIKit;

    // Every switch back to its default (registered with the process state).
    static void ResetToDefaults();
};

}  // namespace tolvane
