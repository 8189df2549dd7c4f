/*
 * Keeps the scripted keyboard-focus flag in one process-wide state and passes the touch question
 * on to the event system's hit test.
 */
#include "platform/UIInputState.h"

#include "platform/ProcessState.h"
#include "platform/UIEventSystem.h"

namespace tolvane::platform {

namespace {

struct UIState {
    bool focused = false;
};

UIState& State() {
    static UIState state;
    return state;
}

const bool kResetUIInputState = RegisterProcessReset(&UIInputState::Reset);

}  // namespace

bool UIInputState::inputHasFocus() { return State().focused; }
void UIInputState::SetInputHasFocus(bool focused) { State().focused = focused; }

// Only x and y enter the hit test; the z of the screen point is dropped.
bool UIInputState::IsWidgetAt(Vector3 screen) { return UIEventSystem::WidgetAt({screen.x, screen.y}) != nullptr; }

void UIInputState::Reset() { State() = UIState{}; }

}  // namespace tolvane::platform
