#pragma once

namespace tolvane {

// The player side's answers: the server clock, the main role's control and
// error messages, and the game driver's hub.
void InstallPlayerModule();

}  // namespace tolvane
