#pragma once

namespace tolvane {

// The skills windows: the learn-skill window (37) and the skills window (65)
// as controllers in the window table, and the learn-skill answers' handler.
void RegisterSkillsWindows();
void InstallSkillsModule();

}  // namespace tolvane
