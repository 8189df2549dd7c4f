#pragma once

#include <vector>

#include "platform/Rect.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// What the UI toolkit answers about input: whether a text input widget has
// keyboard focus and whether a widget lies under a screen point. Scripted by
// the driver: widgets are screen rectangles (pixels from the lower left).
class UIInputState {
public:
    static bool inputHasFocus();
    static void SetInputHasFocus(bool focused);
    static bool IsWidgetAt(Vector3 screen);
    static void AddWidget(Rect area);
    static void ClearWidgets();
    static void Reset();
};

}  // namespace tolvane::platform
