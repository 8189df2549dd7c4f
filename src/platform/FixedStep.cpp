#include "platform/FixedStep.h"

#include <utility>
#include <vector>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::vector<std::pair<void*, FixedStep::Listener>>& Listeners() {
    static std::vector<std::pair<void*, FixedStep::Listener>> listeners;
    return listeners;
}

// Game time not yet stepped.
float& Pending() {
    static float pending = 0.0f;
    return pending;
}

const bool kResetFixedStep = RegisterProcessReset(&FixedStep::Reset);

}  // namespace

void FixedStep::Add(void* owner, Listener listener) { Listeners().emplace_back(owner, listener); }

void FixedStep::Remove(void* owner) {
    std::erase_if(Listeners(), [owner](const auto& entry) { return entry.first == owner; });
}

void FixedStep::Run() {
    const auto listeners = Listeners();
    for (const auto& [owner, listener] : listeners) {
        // A listener removed by an earlier one this step does not run.
        bool present = false;
        for (const auto& entry : Listeners()) present = present || entry.first == owner;
        if (present && listener) listener(owner);
    }
}

int32_t FixedStep::Advance(float dt) {
    if (!(dt > 0.0f)) return 0;
    float& pending = Pending();
    pending += dt;
    int32_t steps = 0;
    // A long stall steps a bounded number of times rather than catching up
    // without end.
    constexpr int32_t kMaxStepsPerFrame = 8;
    while (pending >= kFixedDeltaTime && steps < kMaxStepsPerFrame) {
        pending -= kFixedDeltaTime;
        Run();
        ++steps;
    }
    if (steps == kMaxStepsPerFrame) pending = 0.0f;
    return steps;
}

void FixedStep::Reset() {
    Listeners().clear();
    Pending() = 0.0f;
}

}  // namespace tolvane::platform
