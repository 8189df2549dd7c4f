#pragma once

#include <functional>
#include <string>

namespace tolvane {

// The developer tools sit above the game; the main role reaches their
// command parser through this hook, which only a developer build has.
// Not installed: the command is not run.
struct PlayerHooks {
#if defined(TOLVANE_DEV_TOOLS)
    // Runs one GM command text.
    std::function<void(const std::string&)> CheckCommand;
#endif

    static PlayerHooks& Get();
    static void Reset();
};

}  // namespace tolvane
