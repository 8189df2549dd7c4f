/*
 * Holds the installed login SDK in one process-wide shared pointer; Get lends a plain pointer that
 * keeps nothing alive, so don't hold it across Install or Reset.
 */
#include "platform/TapLoginSdk.h"

#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::shared_ptr<TapLoginSdk>& Installed() {
    static std::shared_ptr<TapLoginSdk> sdk;
    return sdk;
}

const bool kResetTapLoginSdk = RegisterProcessReset(&TapLoginSdk::Reset);

}  // namespace

TapLoginSdk* TapLoginSdk::Get() { return Installed().get(); }
void TapLoginSdk::Install(std::shared_ptr<TapLoginSdk> sdk) { Installed() = std::move(sdk); }
void TapLoginSdk::Reset() { Installed().reset(); }

}  // namespace tolvane::platform
