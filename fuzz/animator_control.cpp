// The animator-controller descriptions of the description pack (XML), each
// read on its own as the pack's load reads it.
#include <cstddef>
#include <cstdint>

#include "HeapBudget.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"
#include "scene/AnimatorControllerHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    platform::TextAsset asset{"hero", std::vector<uint8_t>(data, data + size)};
    fuzz::HeapBudget budget("the animator-controller description", size);
    AnimatorControllerHelper::FromDescription(asset);
    return 0;
}
