#pragma once

namespace tolvane {

// The activity windows: the task window (6), the bounty window (78), the
// achievement window (1), the gym (68), the arena (71) and the wine house
// (31), as controllers in the window table, with their
// layouts and their rows of the refresh pass.
void RegisterActivitiesWindows();
// The windows and the request hubs' answer handlers.
void InstallActivitiesModule();

}  // namespace tolvane
