#include "frame/GameLaunch.h"

#include <array>

#include "platform/ProcessState.h"

namespace tolvane {

int32_t GameLaunch::UILoadStep = -1;

namespace {
const bool kReset = platform::RegisterProcessReset(&GameLaunch::ResetStatics);

// By stage; the version and patch stages draw no bar.
constexpr std::array<float, 13> kStagePercent = {0.0f,  0.0f,  0.05f, 0.20f, 0.15f, 0.10f, 0.20f,
                                                 0.30f, 0.90f, 0.30f, 0.30f, 0.70f, 1.00f};
}  // namespace

float GameLaunch::StagePercent(eResLoadStage eStage) {
    const auto index = static_cast<size_t>(eStage);
    return index < kStagePercent.size() ? kStagePercent[index] : 0.0f;
}

void GameLaunch::CalcLoadPercent(eResLoadStage eNext, eResLoadStage ePrev, int32_t nStep, int32_t nSteps) {
    if (nSteps == 0) return;
    const float p = StagePercent(ePrev);
    const float n = StagePercent(eNext);
    DrawResLoadeInfo(p + static_cast<float>(nStep) / static_cast<float>(nSteps) * (n - p));
}

}  // namespace tolvane
