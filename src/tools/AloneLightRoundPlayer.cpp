/*
 * Sets the object's position anew each LateUpdate; the target is held weakly, so once it is gone
 * the object stays where it was.
 */
#include "tools/AloneLightRoundPlayer.h"

#include "core/DebugCustom.h"

namespace tolvane {

void AloneLightRoundPlayer::Start() {
    if (followTarget.expired()) DebugCustom::LogError("没有跟随目标");
}

void AloneLightRoundPlayer::LateUpdate() {
    const auto target = followTarget.lock();
    if (!target) return;
    gameObject().transform().position = target->transform().position + platform::Vector3{0.0f, Height, 0.0f};
}

}  // namespace tolvane
