#pragma once

namespace tolvane {

// The battle windows (the result 10, the line-up 14, the explosion tips 29,
// the head-up display 38): their layouts and controllers in the window
// table.
void RegisterBattleWindows();
// The windows and the battle hubs' message handlers.
void InstallBattleModule();

}  // namespace tolvane
