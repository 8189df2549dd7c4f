#pragma once

namespace tolvane {

// The exploration windows: the big minimap (21), the exploration screen (26), the NPC operations (32), the NPC chat
// dialog (35) and the tower (55), as controllers in the window table.
void RegisterExplorationWindows();
void InstallExplorationModule();

}  // namespace tolvane
