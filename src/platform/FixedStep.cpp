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

const bool kReset = RegisterProcessReset(&FixedStep::Reset);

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

void FixedStep::Reset() { Listeners().clear(); }

}  // namespace tolvane::platform
