#pragma once

#include <functional>
#include <string>

#include "core/HookHolder.h"

namespace tolvane {

// The developer tools sit above the game; the main role reaches their
// command parser through this hook, which only a developer build has.
// Not installed: the command is not run.
struct PlayerHooks : HookHolder<PlayerHooks> {
#if defined(TOLVANE_DEV_TOOLS)
    // Runs one GM command text.
    std::function<void(const std::string&)> CheckCommand;
#endif
};

}  // namespace tolvane
