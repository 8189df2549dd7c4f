/*
 * Keeps one shared hook set, built on first use; Reset empties every hook by assigning a fresh
 * set.
 */
#include "messages/MessagesHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

MessagesHooks& MessagesHooks::Get() {
    static MessagesHooks hooks;
    return hooks;
}

void MessagesHooks::Reset() { Get() = MessagesHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&MessagesHooks::Reset);
}  // namespace

}  // namespace tolvane
