/*
 * Keeps one Time object, made on first use, and advances its clocks in BeginFrame; ResetInstance
 * destroys it, so references taken earlier dangle.
 */
#include "platform/Time.h"

#include <memory>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {
std::unique_ptr<Time>& Slot() {
    static std::unique_ptr<Time> inst;
    return inst;
}
}  // namespace

Time& Time::GetInstance() {
    auto& inst = Slot();
    if (!inst) {
        RegisterProcessReset(&Time::ResetInstance);
        inst = std::make_unique<Time>();
    }
    return *inst;
}

void Time::ResetInstance() { Slot().reset(); }

void Time::BeginFrame(float realDelta) {
    // A negative length counts as 0, so the real clocks never run backwards.
    if (realDelta < 0.0f) realDelta = 0.0f;
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    realtimeSinceStartup += realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    ++frameCount;
}

}  // namespace tolvane::platform
