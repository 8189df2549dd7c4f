#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Ray.h"
#include "platform/Rect.h"
#include "platform/Texture2D.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// What the cameras offer beyond placement: the screen ray and viewport
// conversions, the notification the engine sends before any camera culls its
// scene, and drawing into a render target that can be read back.
struct CameraRays {
    // The ray from the near plane through the screen point (pixels from the
    // bottom-left corner) along the view.
    static Ray ScreenPointToRay(const Camera& camera, Vector3 screen);
    // Viewport points are screen points over the screen size (0..1).
    static Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world);
    static Vector3 ViewportToWorldPoint(const Camera& camera, Vector3 viewport);
};

// The before-cull notification: every listener hears every camera that is
// about to cull, in the order they were added; a listener added while the
// notification runs hears the next one.
class CameraPreCull {
public:
    using Listener = std::function<void(Camera&)>;
    // Returns a handle for Remove.
    static uint32_t Add(Listener listener);
    static void Remove(uint32_t handle);
    static void Notify(Camera& camera);
    static void Reset();
};

// A render target: RGBA pixels of a fixed size and a depth-buffer bit count.
class RenderTarget {
public:
    RenderTarget(int32_t width, int32_t height, int32_t depth) : texture(width, height), depthBits(depth) {}
    Texture2D texture;
    int32_t depthBits = 0;

    // The target reads go to; null is the screen.
    static std::shared_ptr<RenderTarget> active;
};

struct CameraRender {
    // Draws the camera into the target: the stand-in has no scene
    // rasteriser, so a drawing is the camera's background colour, which is
    // enough for the callers that only capture and store what was drawn.
    // Before drawing, the before-cull listeners hear the camera.
    static void Render(Camera& camera, RenderTarget& target);
    // Copies `area` of the active target (the screen reads as black) into
    // the texture at (destX, destY).
    static void ReadPixels(Texture2D& texture, const Rect& area, int32_t destX, int32_t destY);
    static int32_t renderCount;
    static void Reset();
};

// Writes bytes to a file whole; false (and a partly written file removed)
// when it cannot.
bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace tolvane::platform
