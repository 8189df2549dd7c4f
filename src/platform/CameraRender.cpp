/*
 * Converts points between screen, viewport and world through CameraProjection, and stands in for
 * drawing by filling a target with one colour. Render tells the before-cull listeners first and
 * then overwrites the target's pixels; ReadPixels takes its pixels from the active target, which
 * Render does not set. Listeners, active target and render count are process-wide statics, cleared
 * together by a registered reset hook.
 */
#include "platform/CameraRender.h"

#include <cstdio>
#include <utility>

#include "platform/CameraViews.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"

namespace tolvane::platform {

namespace {

struct PreCullState {
    uint32_t nextHandle = 1;
    std::vector<std::pair<uint32_t, CameraPreCull::Listener>> listeners;
};

// Built on first use, so a listener can be added during static initialisation of another source
// file.
PreCullState& PreCull() {
    static PreCullState state;
    return state;
}

void ResetAll() {
    CameraPreCull::Reset();
    CameraRender::Reset();
}

const bool kResetCameraRender = RegisterProcessReset(&ResetAll);

}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::active;
int32_t CameraRender::renderCount = 0;

Ray CameraRays::ScreenPointToRay(const Camera& camera, Vector3 screen) {
    const Vector3 nearPoint = CameraProjection::ScreenToWorldPoint(camera, {screen.x, screen.y, camera.nearClipPlane});
    const Vector3 farPoint = CameraProjection::ScreenToWorldPoint(camera, {screen.x, screen.y, camera.farClipPlane});
    // The direction is the near-to-far difference, so it already points along the view. With a
    // perspective camera the origin lies on the near plane, not at the camera's position.
    return Ray(nearPoint, farPoint - nearPoint);
}

Vector3 CameraRays::WorldToViewportPoint(const Camera& camera, Vector3 world) {
    const Vector3 screen = CameraProjection::WorldToScreenPoint(camera, world);
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    // A screen without width or height yields 0 instead of a division by zero; z stays the depth
    // in world units.
    return {width > 0.0f ? screen.x / width : 0.0f, height > 0.0f ? screen.y / height : 0.0f, screen.z};
}

Vector3 CameraRays::ViewportToWorldPoint(const Camera& camera, Vector3 viewport) {
    return CameraProjection::ScreenToWorldPoint(camera, {viewport.x * static_cast<float>(Screen::width),
                                                         viewport.y * static_cast<float>(Screen::height), viewport.z});
}

uint32_t CameraPreCull::Add(Listener listener) {
    // Numbering begins at 1, and Reset restarts it, so a handle kept across a Reset may name a
    // newer listener.
    const uint32_t handle = PreCull().nextHandle++;
    PreCull().listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void CameraPreCull::Remove(uint32_t handle) {
    std::erase_if(PreCull().listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void CameraPreCull::Notify(Camera& camera) {
    // Iterates over a copy because a listener may add or remove entries while it runs. One removed
    // midway still hears this notification.
    const auto listeners = PreCull().listeners;
    for (const auto& [handle, listener] : listeners)
        if (listener) listener(camera);
}

void CameraPreCull::Reset() { PreCull() = PreCullState{}; }

void CameraRender::Render(Camera& camera, RenderTarget& target) {
    CameraPreCull::Notify(camera);
    Texture2D& pixels = target.texture;
    // Built after Notify, so a background colour changed by a listener is the one drawn.
    const std::vector<Color> fill(static_cast<size_t>(pixels.width()) * static_cast<size_t>(pixels.height()),
                                  camera.backgroundColor);
    pixels.SetPixels(fill);
    ++renderCount;
}

void CameraRender::ReadPixels(Texture2D& texture, const Rect& area, int32_t destX, int32_t destY) {
    const auto width = static_cast<int32_t>(area.width);
    const auto height = static_cast<int32_t>(area.height);
    if (width <= 0 || height <= 0) return;
    // Opaque black stays in the block when no target is active or the area leaves the target.
    // Nothing is copied in part: on a target 100 wide, x 60 with width 50 ends at 110, so the
    // whole block is black.
    std::vector<Color> block(static_cast<size_t>(width) * static_cast<size_t>(height), Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (const auto& source = RenderTarget::active) {
        const auto x = static_cast<int32_t>(area.x);
        const auto y = static_cast<int32_t>(area.y);
        if (x >= 0 && y >= 0 && x + width <= source->texture.width() && y + height <= source->texture.height())
            block = source->texture.GetPixels(x, y, width, height);
    }
    texture.SetPixels(destX, destY, width, height, block);
}

void CameraRender::Reset() {
    RenderTarget::active.reset();
    renderCount = 0;
}

bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes and can itself fail, so its result counts too. It runs even
    // after a short write, so the file is closed before it is removed.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace tolvane::platform
