#pragma once

#include <functional>
#include <string>

namespace tolvane {

// The developer tools sit above the game; the main role reaches their
// command parser through this hook, which only a developer build installs
// and calls. Not installed: the command is not run.
struct PlayerHooks {
    // Runs one GM command text.
    std::function<void(const std::string&)> CheckCommand;

    static PlayerHooks& Get();
    static void Reset();
};

}  // namespace tolvane
