#include "ui/LoadingMapLogic.h"

#include <memory>

#include "platform/ProcessState.h"

namespace tolvane {

namespace {

std::unique_ptr<LoadingMapLogic>& Slot() {
    static std::unique_ptr<LoadingMapLogic> window;
    return window;
}

const bool kReset = platform::RegisterProcessReset(&LoadingMapLogic::Close);

}  // namespace

LoadingMapLogic* LoadingMapLogic::GetInstance() { return Slot().get(); }

void LoadingMapLogic::Open() {
    if (!Slot()) Slot() = std::make_unique<LoadingMapLogic>();
}

void LoadingMapLogic::Close() { Slot().reset(); }

}  // namespace tolvane
