/*
 * Keeps the process's main camera in one slot that the getters, the setter and the reset hook
 * share, and does frustum culling in two steps. CalculateFrustumPlanes turns a camera's pose and
 * lens into inward-facing planes, and TestPlanesAABB checks a box against them.
 */
#include "platform/Camera.h"

#include "platform/CameraSlot.h"
#include "platform/CameraViews.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {
// Built on the first call, so static initialisers elsewhere can already use it.
CameraSlot& MainSlot() {
    static CameraSlot slot;
    return slot;
}
}  // namespace

std::shared_ptr<Camera> Camera::main() { return MainSlot().Lock(); }

// The raw pointer shares no ownership, unlike main(), whose result keeps the camera alive while
// held.
Camera* PeekMainCamera() { return MainSlot().Peek(); }

void Camera::SetMain(std::shared_ptr<Camera> camera) { MainSlot().Set(std::move(camera)); }

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Vector3 forward = camera.rotation * Vector3::forward;
    const Vector3 up = camera.rotation * Vector3::up;
    const Vector3 right = camera.rotation * Vector3::right;
    // Half-extents of the view at distance 1: 60 degrees gives 0.577 vertically, and 16:9 widens
    // that to 1.026.
    const float tanHalfV = Mathf::Tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float tanHalfH = tanHalfV * camera.aspect;
    // Directions along the four edges of the view, from the camera.
    const Vector3 leftEdge = forward - right * tanHalfH;
    const Vector3 rightEdge = forward + right * tanHalfH;
    const Vector3 bottomEdge = forward - up * tanHalfV;
    const Vector3 topEdge = forward + up * tanHalfV;
    const Vector3 p = camera.position;
    // Operand order turns each normal inward; swapped, TestPlanesAABB would reject visible boxes.
    return {Plane(Vector3::Cross(up, leftEdge), p),
            Plane(Vector3::Cross(rightEdge, up), p),
            Plane(Vector3::Cross(bottomEdge, right), p),
            Plane(Vector3::Cross(right, topEdge), p),
            Plane(forward, p + forward * camera.nearClipPlane),
            Plane(-forward, p + forward * camera.farClipPlane)};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        const Vector3 n = plane.normal;
        // The box's reach toward the plane's inner side.
        const float reach = bounds.extents.x * Mathf::Abs(n.x) + bounds.extents.y * Mathf::Abs(n.y) +
                            bounds.extents.z * Mathf::Abs(n.z);
        // With reach 1, a centre at -0.5 passes and one at -1.5 fails; touching passes.
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

namespace {
const bool kResetCamera = platform::RegisterProcessReset([] { MainSlot().Reset(); });
}  // namespace

}  // namespace tolvane::platform
