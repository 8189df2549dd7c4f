/*
 * Finds the mark's pointer child once, then turns it towards the main camera on each update.
 */
#include "tools/AloneRoamMapMarkCtrl.h"

#include "platform/TransformOps.h"
#include "tools/AloneRoamMainPlayerAI.h"

namespace tolvane {

void AloneRoamMapMarkCtrl::Awake() {
    platform::Transform* pointer = gameObject().transform().Find("Plane02");
    if (pointer) _zhiZheng = pointer->gameObject().weak_from_this();
}

void AloneRoamMapMarkCtrl::Update() {
    const auto pointer = _zhiZheng.lock();
    const auto camera = AloneRoamMainPlayerAI::FollowCamera.lock();
    if (!pointer || !camera) return;
    // The target takes the mark's height instead of the camera's, so a high camera does not tip
    // the pointer upwards.
    const platform::Vector3 eye = camera->transform().position;
    platform::TransformOps::LookAt(pointer->transform(),
                                   platform::Vector3{eye.x, gameObject().transform().position.y, eye.z});
}

}  // namespace tolvane
