#pragma once

namespace tolvane {

// The activities windows: the gym (68) and the arena (71), as controllers in the window table.
void RegisterActivitiesWindows();
void InstallActivitiesModule();

}  // namespace tolvane
