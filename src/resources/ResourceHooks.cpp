/*
 * Holds the process-wide set of resource callbacks and registers a reset that puts every one back
 * to uninstalled.
 */
#include "resources/ResourceHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

ResourceHooks& ResourceHooks::Get() {
    static ResourceHooks hooks;
    return hooks;
}

void ResourceHooks::Reset() { Get() = ResourceHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&ResourceHooks::Reset);
}  // namespace

}  // namespace tolvane
