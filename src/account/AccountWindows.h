#pragma once

namespace tolvane {

// The account side's windows (login 4, role creation 7, binding 8,
// real name 15, agreement 50, registration 51, server list 80): their
// declared layouts and their controllers in the window table. Run at module
// registration, before the UI template is built.
void RegisterAccountWindows();

// The settings window (34), the notice board (19) and the review prompt
// (54); part of RegisterAccountWindows.
void RegisterSettingsWindows();

// Everything the account side installs at module registration: the windows,
// the login hub's message handlers and the network hooks it answers.
void InstallAccountModule();

}  // namespace tolvane
