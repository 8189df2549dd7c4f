#pragma once

namespace tolvane {

// The skills windows: the skills window, the learn-skill window, tricks,
// trick level-up and the breakthrough speed-up, as controllers in the window
// table, and the learn-skill answers' handler.
void RegisterSkillsWindows();
void InstallSkillsModule();

}  // namespace tolvane
