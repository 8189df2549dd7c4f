#pragma once

namespace tolvane {

// The window framework's own windows: the tips (16), the boxes (33, 47), the
// loading screen, help, the waiting panel, the main-city screen and its home
// tabs, the money bar and the atlas. Their layouts and controllers in the
// window table; run before the UI template is built.
void RegisterUIWindows();
void InstallUIModule();

}  // namespace tolvane
