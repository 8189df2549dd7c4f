// Downloaded asset bundles: the container, its assets and the objects'
// records with their components and children.
#include <cstddef>
#include <cstdint>
#include <span>

#include "HeapBudget.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    fuzz::HeapBudget budget("the asset bundle", size);
    platform::AssetBundle::LoadFromMemory(std::span<const uint8_t>(data, size));
    return 0;
}
