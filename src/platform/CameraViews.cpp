/*
 * Maps points between world, screen and UI layout, and holds the current UI camera and the tick
 * source. Both projection directions share the same half extents, which keeps them inverse to each
 * other, and the UI conversions add the root's scale and centre on top. The camera slot and tick
 * source are file-wide state that a process reset clears.
 */
#include "platform/CameraViews.h"

#include <chrono>

#include "platform/CameraSlot.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"

namespace tolvane::platform {
namespace {

CameraSlot g_uiCamera;
int32_t (*g_tickSource)() = nullptr;

const std::chrono::steady_clock::time_point& StartTime() {
    // Fixed by the first call and untouched by resets, so clock ticks never restart within a
    // process.
    static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return start;
}

void ResetViews() {
    g_uiCamera.Reset();
    g_tickSource = nullptr;
}

const bool kResetCameraViews = RegisterProcessReset(&ResetViews);

// Half extents of the view at depth 1 (perspective) or in world units
// (orthographic).
void HalfExtents(const Camera& camera, float& halfWidth, float& halfHeight) {
    if (camera.orthographic) {
        halfHeight = camera.orthographicSize;
    } else {
        // The field of view is vertical. At 90 degrees the half height is tan(45°) = 1, and an
        // aspect of 1.5 makes the half width 1.5.
        halfHeight = Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    halfWidth = halfHeight * camera.aspect;
}

// The UI root's scale: world units per layout pixel.
float UIRootScale() {
    const float height = static_cast<float>(Screen::height);
    // The fallback of 1 keeps ScreenToUI from dividing by zero on a screen without height.
    return height > 0.0f ? 2.0f / height : 1.0f;
}

}  // namespace

std::shared_ptr<Camera> UICamera::current() { return g_uiCamera.Lock(); }
Camera* UICamera::PeekCurrent() { return g_uiCamera.Peek(); }
void UICamera::SetCurrent(std::shared_ptr<Camera> camera) { g_uiCamera.Set(std::move(camera)); }
void UICamera::Reset() { g_uiCamera.Reset(); }

Vector3 UICamera::UIRootCentre() {
    return {static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f, 0.0f};
}

Vector3 UICamera::ScreenToUI(const Camera& camera, Vector3 screen) {
    const Vector3 world = CameraProjection::ScreenToWorldPoint(camera, screen);
    // On an 800x600 screen with an orthographic camera of size 1 at the origin and aspect 4/3,
    // screen x 800 becomes world x 1.333; dividing by 2/600 gives 400, and the centre's 400 brings
    // it back to 800.
    return UIRootCentre() + world / UIRootScale();
}

Vector3 UICamera::UIToScreen(const Camera& camera, Vector3 ui) {
    // Undoes ScreenToUI in reverse order: the centre comes off before the scale is applied.
    return CameraProjection::WorldToScreenPoint(camera, (ui - UIRootCentre()) * UIRootScale());
}

Vector3 CameraProjection::WorldToScreenPoint(const Camera& camera, Vector3 world) {
    // In the camera's own axes z is the depth along the view, which the perspective divide and the
    // returned z both use.
    const Vector3 local = Quaternion::Inverse(camera.rotation) * (world - camera.position);
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    HalfExtents(camera, halfWidth, halfHeight);
    float nx = local.x / halfWidth;
    float ny = local.y / halfHeight;
    if (!camera.orthographic) {
        // A point on the camera plane has no screen position; the engine
        // gives an unbounded one, here it stays at the centre.
        if (local.z == 0.0f) {
            nx = 0.0f;
            ny = 0.0f;
        } else {
            // Points behind the camera are divided as well and come out mirrored, so a caller must
            // look at the sign of the returned z.
            nx /= local.z;
            ny /= local.z;
        }
    }
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    return {(nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, local.z};
}

Vector3 CameraProjection::ScreenToWorldPoint(const Camera& camera, Vector3 screen) {
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    HalfExtents(camera, halfWidth, halfHeight);
    // Pixels become -1..1 across the view: x 600 of 800 gives 0.5. An empty screen maps to the
    // view's middle.
    const float nx = width > 0.0f ? screen.x / width * 2.0f - 1.0f : 0.0f;
    const float ny = height > 0.0f ? screen.y / height * 2.0f - 1.0f : 0.0f;
    Vector3 local{nx * halfWidth, ny * halfHeight, screen.z};
    if (!camera.orthographic) {
        // The half extents hold at depth 1, so they grow with the depth; at depth 0 every screen
        // point lands on the camera's position.
        local.x *= screen.z;
        local.y *= screen.z;
    }
    return camera.position + camera.rotation * local;
}

int32_t TickCounter::TickCount() {
    // An installed source is returned as it is, without an offset from the start time.
    if (g_tickSource) return g_tickSource();
    const auto elapsed = std::chrono::steady_clock::now() - StartTime();
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TickCounter::SetSource(int32_t (*source)()) { g_tickSource = source; }
void TickCounter::Reset() { g_tickSource = nullptr; }

}  // namespace tolvane::platform
