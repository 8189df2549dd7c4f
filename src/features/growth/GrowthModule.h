#pragma once

namespace tolvane {

// The hero growth windows: attribute points, star-up and the fate windows.
void RegisterGrowthWindows();
void InstallGrowthModule();

}  // namespace tolvane
