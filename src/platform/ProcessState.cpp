#include "platform/ProcessState.h"

#include <algorithm>
#include <vector>

namespace tolvane::platform {

namespace {
std::vector<ResetFn>& Resets() {
    static std::vector<ResetFn> resets;
    return resets;
}
}  // namespace

bool RegisterProcessReset(ResetFn fn) {
    auto& resets = Resets();
    if (fn && std::find(resets.begin(), resets.end(), fn) == resets.end()) resets.push_back(fn);
    return true;
}

void ResetProcessState() {
    // A reset may create (and so register) state again; walk a copy.
    const auto resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace tolvane::platform
