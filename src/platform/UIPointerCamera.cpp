/*
 * Holds one pointer camera and one handheld for the process and answers pointer ray casts and
 * permission queries from their fields. The fields are set through Get; the registered reset puts
 * both objects back to their defaults together.
 */
#include "platform/UIPointerCamera.h"

#include <algorithm>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

UIPointerCamera& CameraState() {
    static UIPointerCamera camera;
    return camera;
}

Handheld& HandheldState() {
    static Handheld handheld;
    return handheld;
}

const bool kResetUIPointerCamera = RegisterProcessReset([] {
    UIPointerCamera::Reset();
    Handheld::Reset();
});

}  // namespace

UIPointerCamera& UIPointerCamera::Get() { return CameraState(); }

void UIPointerCamera::Reset() { CameraState() = UIPointerCamera{}; }

std::vector<std::shared_ptr<GameObject>> UIPointerCamera::RaycastAll(std::size_t maxHits) const {
    if (!exists || !raycast) return {};
    // The edges count as inside: a pointer at exactly 0 or 1 still casts.
    if (pointer.x < 0.0f || pointer.x > 1.0f || pointer.y < 0.0f || pointer.y > 1.0f) return {};
    std::vector<std::shared_ptr<GameObject>> hits = raycast(pointer, RayDistance());
    // The ray cast answers nearest first, so cutting the tail drops the farthest hits.
    if (hits.size() > maxHits) hits.resize(maxHits);
    return hits;
}

Handheld& Handheld::Get() { return HandheldState(); }

void Handheld::Reset() { HandheldState() = Handheld{}; }

bool Handheld::HasUserAuthorizedPermission(const std::string& permission) const {
    return std::find(grantedPermissions.begin(), grantedPermissions.end(), permission) != grantedPermissions.end();
}

}  // namespace tolvane::platform
