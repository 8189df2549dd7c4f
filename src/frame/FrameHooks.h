#pragma once

#include <functional>

#include "platform/GameObject.h"

namespace tolvane {

// The developer tools sit above the game; the boot object reaches them
// through this hook, which only a developer build has. Not installed: the
// boot object gets nothing more.
struct FrameHooks {
#if defined(TOLVANE_DEV_TOOLS)
    // Adds the editor's globals to the boot object at wake-up (when it has
    // none yet).
    std::function<void(platform::GameObject& bootObject)> AddEditorGlobals;
#endif

    static FrameHooks& Get();
    static void Reset();
};

}  // namespace tolvane
