#pragma once

namespace tolvane {

// The items windows: the item tips (17) and the store (25), as controllers in the window table.
void RegisterItemsWindows();
void InstallItemsModule();

}  // namespace tolvane
