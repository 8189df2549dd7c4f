#pragma once

namespace tolvane {

// The input pump: registers the two input registries and the pointer manager
// with the singleton registry at start, and ticks the registries once per
// frame in the before-update phase, mouse before keys.
class InputMgr {
public:
    enum eUIFocusType { eUIFocusType_Lost = 0, eUIFocusType_NormalFocus = 1, eUIFocusType_Inputing = 2 };

    static bool Init();
    // Nothing runs until the tables and the start-up resources are loaded,
    // nor while CVrelGlobalCfg::bHeadoffInput is set.
    static bool Update(float fTime, float fElsp);
    static bool IsMobile() { return true; }
    static eUIFocusType GetUIFocusType() { return eUIFocusType_Lost; }
};

}  // namespace tolvane
