#pragma once

namespace tolvane {

// The shops windows as controllers in the window table, with their layouts
// and refresh rows, and the answers of their request hubs.
void RegisterShopsWindows();
void InstallShopsModule();

}  // namespace tolvane
