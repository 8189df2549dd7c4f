#pragma once

namespace tolvane {

// The exploration folder's windows, their layouts, their rows of the
// refresh pass and the answers the router hands to its hubs.
void InstallExplorationModule();

}  // namespace tolvane
