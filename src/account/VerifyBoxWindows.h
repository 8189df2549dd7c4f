#pragma once

namespace tolvane {

// Declares the two verification windows' layouts and controllers, and binds
// the path puzzle's countdown to the once-a-second pass.
void RegisterVerifyWindows();

}  // namespace tolvane
