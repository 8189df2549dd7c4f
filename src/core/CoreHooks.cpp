#include "core/CoreHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

CoreHooks& CoreHooks::Get() {
    static CoreHooks hooks;
    return hooks;
}

void CoreHooks::Reset() { Get() = CoreHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&CoreHooks::Reset);
}  // namespace

}  // namespace tolvane
