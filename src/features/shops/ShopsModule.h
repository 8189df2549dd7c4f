#pragma once

namespace tolvane {

// The shops windows as controllers in the window table, with their layouts
// and refresh rows: the shop (2), the exchange (9), the level gift (18), the
// market (44), the recharge shop (46), its waiting panel (52) and the daily
// sign-in (77); and the answers of their request hubs.
void RegisterShopsWindows();
void InstallShopsModule();

}  // namespace tolvane
