// Downloaded asset bundles carrying the game's own component kinds (the
// scripted scenes' and the buildings'), registered by the game's start-up
// where it makes its resource managers: the objects' records with every
// registered kind's reader.
#include <cstddef>
#include <cstdint>
#include <span>

#include "HeapBudget.h"
#include "frame/GameData.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"

namespace {

// The kinds stay registered for the process (they are format knowledge);
// the managers made beside them go with the first reset.
bool RegisterGameKinds() {
    tolvane::GameData::GetInstance().RegisterAllResourceInstance();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    static const bool registered = RegisterGameKinds();
    (void)registered;
    platform::ResetProcessState();
    fuzz::HeapBudget budget("the bundle of the game's component kinds", size);
    platform::AssetBundle::LoadFromMemory(std::span<const uint8_t>(data, size));
    return 0;
}
