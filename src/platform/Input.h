#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The keyboard keys the client reads.
enum class KeyCode : int32_t {
    None = 0,
    Escape,
    Space,
    Return,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

// The engine's touch phases and one finger on the screen.
enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Scripted keyboard and mouse. A driver (a test, or the headless frame)
// sets what is held and how far the mouse moved; the game reads it the way
// the engine's input answers: held, went down this frame, came up this
// frame. EndFrame closes the frame: the down and up events are spent and the
// mouse movement axes ("Mouse X", "Mouse Y", "Mouse ScrollWheel") go back to
// 0, since they are movements of one frame. Other named axes keep their value
// until set again. Mouse position is in screen pixels from the lower left.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Buttons 0 left, 1 right, 2 middle; others are never held.
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    // No smoothing in the stand-in: both give the value set for the frame,
    // 0 for an axis never set.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    static Vector3 mousePosition();

    // ---- Keys by the engine's key code number ----------------------------------
    // Letters are their lower-case ASCII codes, the digit row 48 to 57, Tab 9,
    // Return 13, Escape 27, Space 32, Back Quote 96, F1 282 to F12 293, Right
    // Shift 303, Left Shift 304, Right Control 305, Left Control 306, Right
    // Alt 307, Left Alt 308. The named keys above are the same keys.
    static constexpr int32_t kMaxKeyCode = 512;
    static int32_t ToKeyCodeNumber(KeyCode key);
    static bool GetKey(int32_t keyCode);
    static bool GetKeyDown(int32_t keyCode);
    static bool GetKeyUp(int32_t keyCode);
    static void SetKey(int32_t keyCode, bool held);
    // Whether any key or mouse button is held this frame.
    static bool anyKey();

    // ---- Touches (scripted frame by frame; EndFrame keeps them) ---------------
    // The first finger also moves the mouse and holds its left button while
    // it is down, as the phone's engine reports a finger to mouse readers.
    static int32_t touchCount();
    // The finger at that index; a default touch outside [0, touchCount).
    static Touch GetTouch(int32_t index);
    static void SetTouches(std::vector<Touch> touches);

    // ---- Driver ---------------------------------------------------------------
    // A change of the held state records the down or up event of this frame.
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int32_t button, bool held);
    static void SetAxis(std::string_view axisName, float value);
    static void SetMousePosition(Vector3 position);
    static void EndFrame();
    static void Reset();
};

}  // namespace tolvane::platform
