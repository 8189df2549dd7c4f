#pragma once

namespace tolvane {

// The activity windows: the task window (6), the bounty window (78), the
// achievement window (1) and the gym (68), as controllers in the window table, with their
// layouts and their rows of the refresh pass.
void RegisterActivitiesWindows();
void InstallActivitiesModule();

}  // namespace tolvane
