#pragma once

namespace tolvane {

// The world's answers (the boss drop boxes) and the screen pick's lookup of
// the creature a collider stands for.
void InstallWorldModule();

}  // namespace tolvane
