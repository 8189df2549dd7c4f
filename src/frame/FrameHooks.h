#pragma once

#include <functional>

#include "core/HookHolder.h"
#include "platform/GameObject.h"

namespace tolvane {

// The developer tools sit above the game; the boot object reaches them
// through this hook, which only a developer build has. Not installed: the
// boot object gets nothing more.
struct FrameHooks : HookHolder<FrameHooks> {
#if defined(TOLVANE_DEV_TOOLS)
    // Adds the editor's globals to the boot object at wake-up (when it has
    // none yet).
    std::function<void(platform::GameObject& bootObject)> AddEditorGlobals;
#endif
};

}  // namespace tolvane
