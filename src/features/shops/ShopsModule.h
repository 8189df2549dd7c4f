#pragma once

namespace tolvane {

// The shops windows: the level gift (18), the recharge shop (46), its waiting panel (52) and the daily sign-in (77), as
// controllers in the window table.
void RegisterShopsWindows();
void InstallShopsModule();

}  // namespace tolvane
