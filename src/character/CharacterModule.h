#pragma once

namespace tolvane {

// The common requests' answers.
void InstallCharacterModule();

}  // namespace tolvane
