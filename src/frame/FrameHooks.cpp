/*
 * Keeps one process-wide hook set, built at first use and replaced by an empty one at process
 * reset.
 */
#include "frame/FrameHooks.h"

#include "platform/ProcessState.h"

namespace tolvane {

FrameHooks& FrameHooks::Get() {
    static FrameHooks hooks;
    return hooks;
}

void FrameHooks::Reset() { Get() = FrameHooks{}; }

namespace {
const bool kReset = platform::RegisterProcessReset(&FrameHooks::Reset);
}  // namespace

}  // namespace tolvane
