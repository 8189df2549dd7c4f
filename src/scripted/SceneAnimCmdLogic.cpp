/*
 * Holds the process's one game-side instance that commands call, and registers its Reset to run on
 * a process reset.
 */
#include "scripted/SceneAnimCmdLogic.h"

#include <utility>

#include "platform/ProcessState.h"

namespace tolvane {

namespace {
const bool kResetSceneAnimCmdLogic = platform::RegisterProcessReset(&SceneAnimCmdLogic::Reset);
}

void SceneAnimCmdLogic::Install(std::shared_ptr<SceneAnimCmdLogic> logic) {
    (void)kResetSceneAnimCmdLogic;
    m_singleton = std::move(logic);
}

}  // namespace tolvane
