#pragma once

namespace tolvane {

// The exploration windows: the big minimap (21), the exploration screen (26),
// the NPC operations (32), the NPC chat dialog (35), the peach-blossom maps
// (53), the tower (55), the map levels (75) and the map reward buff (76), as
// controllers in the window table with their layouts and refresh rows.
void RegisterExplorationWindows();
// The windows and the answers the router hands to the travel hub.
void InstallExplorationModule();

}  // namespace tolvane
