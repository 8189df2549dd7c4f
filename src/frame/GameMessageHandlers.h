#pragma once

namespace tolvane {

// Installs the game features' handlers in the message router, each under its
// route name. Called once the catalogue and the transport are set up.
void InstallGameMessageHandlers();

}  // namespace tolvane
