/*
 * Passes non-empty messages on to DebugCustom while the switch of their level is on; the three
 * switches are shared statics, and Reset turns them all back on.
 */
#include "scene/ZaduriraHelper.h"

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {
// The constant exists so that its initializer registers Reset without any caller.
const bool kResetZaduriraHelper = platform::RegisterProcessReset(&ZaduriraHelper::Reset);
}

void ZaduriraHelper::Log(std::string_view message) {
    if (EnableLog && !message.empty()) DebugCustom::Log(message);
}

void ZaduriraHelper::LogWarning(std::string_view message) {
    if (EnableLogWarn && !message.empty()) DebugCustom::LogWarning(message);
}

void ZaduriraHelper::LogError(std::string_view message) {
    if (EnableLogError && !message.empty()) DebugCustom::LogError(message);
}

void ZaduriraHelper::Reset() {
    EnableLog = true;
    EnableLogWarn = true;
    EnableLogError = true;
}

}  // namespace tolvane
