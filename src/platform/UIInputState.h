#pragma once

#include "platform/Vector3.h"

namespace tolvane::platform {

// What the UI toolkit answers about input: whether a text input widget has
// keyboard focus (scripted by the driver) and whether a widget that takes
// touches lies under a screen point (pixels from the lower left), as the
// toolkit's hit test finds it.
class UIInputState {
public:
    static bool inputHasFocus();
    static void SetInputHasFocus(bool focused);
    static bool IsWidgetAt(Vector3 screen);
    static void Reset();
};

}  // namespace tolvane::platform
