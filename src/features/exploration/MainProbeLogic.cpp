#include "features/exploration/MainProbeLogic.h"

#include "platform/ProcessState.h"

namespace tolvane {

namespace {

std::unique_ptr<MainProbeLogic>& ProbeSlot() {
    static std::unique_ptr<MainProbeLogic> logic;
    return logic;
}
std::unique_ptr<BigMinimapLogic>& MinimapSlot() {
    static std::unique_ptr<BigMinimapLogic> logic;
    return logic;
}

const bool kProbeReset = platform::RegisterProcessReset(&MainProbeLogic::Reset);
const bool kMinimapReset = platform::RegisterProcessReset(&BigMinimapLogic::Reset);

}  // namespace

MainProbeLogic* MainProbeLogic::GetInstance() { return ProbeSlot().get(); }
MainProbeLogic& MainProbeLogic::Create() {
    if (!ProbeSlot()) ProbeSlot() = std::make_unique<MainProbeLogic>();
    return *ProbeSlot();
}
void MainProbeLogic::Reset() { ProbeSlot().reset(); }

BigMinimapLogic* BigMinimapLogic::GetInstance() { return MinimapSlot().get(); }
BigMinimapLogic& BigMinimapLogic::Create() {
    if (!MinimapSlot()) MinimapSlot() = std::make_unique<BigMinimapLogic>();
    return *MinimapSlot();
}
void BigMinimapLogic::Reset() { MinimapSlot().reset(); }

}  // namespace tolvane
