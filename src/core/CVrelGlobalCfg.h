#pragma once

namespace tolvane {

struct CVrelGlobalCfg {
    static inline bool bUseNewNetwork = false;
    // The input layer skips the mouse and key managers while set.
    static inline bool bHeadoffInput = false;
    // The UI message manager drops every widget click, press and drag while set.
    static inline bool bHeadoffUIKit = false;

    static void ResetToDefaults() {
        bUseNewNetwork = false;
        bHeadoffInput = false;
        bHeadoffUIKit = false;
    }
};

}  // namespace tolvane
