#pragma once

namespace tolvane {

// The hero growth windows: equipment, attribute points, meridian bonuses,
// quick level-up, cultivation, star-up and the fate windows, with their
// request hubs.
void RegisterGrowthWindows();
void InstallGrowthModule();

}  // namespace tolvane
