#pragma once

namespace tolvane {

// Declares the two verification windows' layouts and controllers, and binds
// the path puzzle's countdown to the once-a-second pass.
void RegisterVerifyWindows();
// The windows and the router's handler of the verification messages.
void InstallVerifyModule();

}  // namespace tolvane
