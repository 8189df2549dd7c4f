/*
 * Keeps one process-wide set of player hooks, built on first use and emptied by the process reset.
 */
#include "player/PlayerHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

PlayerHooks& PlayerHooks::Get() {
    static PlayerHooks hooks;
    return hooks;
}

void PlayerHooks::Reset() { Get() = PlayerHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&PlayerHooks::Reset);
}  // namespace

}  // namespace tolvane
