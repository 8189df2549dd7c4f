#pragma once

#include "platform/ProcessState.h"

namespace tolvane {

// The one holder of a hook struct: a struct of hooks derives from
// HookHolder<itself>, so Get() is its single instance and Reset() removes
// every hook (each member back to its default, not installed). The first
// Get() registers Reset with the process state, so
// platform::ResetProcessState() clears the hooks with everything else.
template <class Hooks>
struct HookHolder {
    static Hooks& Get() {
        static Hooks hooks;
        static const bool registered = platform::RegisterProcessReset(&HookHolder::Reset);
        (void)registered;
        return hooks;
    }
    static void Reset() { Get() = Hooks{}; }
};

}  // namespace tolvane
