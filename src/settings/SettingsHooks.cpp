/*
 * Holds the one shared set of hooks, built on the first call of Get, and registers a process reset
 * that replaces it with an empty set.
 */
#include "settings/SettingsHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

SettingsHooks& SettingsHooks::Get() {
    static SettingsHooks hooks;
    return hooks;
}

// Assigns into the existing object, so references obtained from Get stay valid.
void SettingsHooks::Reset() { Get() = SettingsHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&SettingsHooks::Reset);
}  // namespace

}  // namespace tolvane
