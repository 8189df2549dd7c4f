#pragma once

namespace tolvane {

// The creatures' window: the head-up display template (window 41).
void RegisterCreaturesWindows();
void InstallCreaturesModule();

}  // namespace tolvane
