#pragma once

#include <cstdint>
#include <memory>

#include "platform/Camera.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The camera that draws the head-up displays and windows. Like the main
// camera it is held weakly: a destroyed UI camera stops being the current one.
class UICamera {
public:
    // Null when none is installed.
    static std::shared_ptr<Camera> current();
    // The current UI camera without a share of it, for a read that ends
    // before anything can drop the camera (a creature's frame): null where
    // current() would be.
    static Camera* PeekCurrent();
    static void SetCurrent(std::shared_ptr<Camera> camera);
    static void Reset();

    // The UI is laid out in screen pixels from the bottom-left corner: its
    // root scales that layout into the UI camera's world, one screen height
    // to two world units, centred on the world's origin. So a UI camera of
    // size 1 at the origin shows every widget at its own pixel, and a larger
    // one (a screen narrower than the layout's) shows the layout smaller.
    // These carry a point between the camera's screen and that layout, as
    // the camera's screen-to-world and world-to-screen do through the root.
    static Vector3 ScreenToUI(const Camera& camera, Vector3 screen);
    static Vector3 UIToScreen(const Camera& camera, Vector3 ui);
    // The UI root's place in the layout, the middle of the screen: what the
    // toolkit calls a widget's local position under the root is measured
    // from it.
    static Vector3 UIRootCentre();
};

// The main camera without a share of it, for a read that ends before anything
// can drop the camera (a creature's frame): null where Camera::main() would be.
Camera* PeekMainCamera();

// The engine's screen mapping of a camera over the screen size (Screen::width
// and height). Screen points are pixels from the bottom-left corner with the
// depth along the camera's view direction as z.
struct CameraProjection {
    static Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world);
    static Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screen);
};

// A millisecond tick counter (the system's tick count): it starts at 0 with
// the process and only moves forward. Tests install a manual source.
class TickCounter {
public:
    static int32_t TickCount();
    // Replaces the source; a null source goes back to the steady clock.
    static void SetSource(int32_t (*source)());
    static void Reset();
};

}  // namespace tolvane::platform
