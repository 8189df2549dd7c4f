#pragma once

namespace tolvane {

// The skill windows: the skills window, tricks, trick level-up and the
// breakthrough speed-up.
void RegisterSkillsWindows();
void InstallSkillsModule();

}  // namespace tolvane
