#pragma once

namespace tolvane {

// The hero windows: the hero list (22) and the hero detail window (11) in
// the window table, and the close steps of the windows whose pending closes
// the hero windows' shared state keeps; the hero answers' route.
void RegisterHeroWindows();
void InstallHeroModule();

}  // namespace tolvane
