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

// The engine's fixed-step (physics) phase: the listeners run, in the order
// added, once per fixed step the driver runs.
class FixedStep {
public:
    using Listener = void (*)(void* owner);
    static void Add(void* owner, Listener listener);
    static void Remove(void* owner);
    static void Run();
    static void Reset();
};

}  // namespace tolvane::platform
