/*
 * Holds the process's one hook set in a function-local static, which the registered process reset
 * replaces with an empty one.
 */
#include "net/NetworkHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

NetworkHooks& NetworkHooks::Get() {
    static NetworkHooks hooks;
    return hooks;
}

void NetworkHooks::Reset() { Get() = NetworkHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&NetworkHooks::Reset);
}  // namespace

}  // namespace tolvane
