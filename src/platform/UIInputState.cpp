#include "platform/UIInputState.h"

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct UIState {
    bool focused = false;
    std::vector<Rect> widgets;
};

UIState& State() {
    static UIState state;
    return state;
}

const bool kReset = RegisterProcessReset(&UIInputState::Reset);

}  // namespace

bool UIInputState::inputHasFocus() { return State().focused; }
void UIInputState::SetInputHasFocus(bool focused) { State().focused = focused; }

bool UIInputState::IsWidgetAt(Vector3 screen) {
    for (const Rect& area : State().widgets)
        if (screen.x >= area.xMin() && screen.x < area.xMax() && screen.y >= area.yMin() && screen.y < area.yMax())
            return true;
    return false;
}

void UIInputState::AddWidget(Rect area) { State().widgets.push_back(area); }
void UIInputState::ClearWidgets() { State().widgets.clear(); }

void UIInputState::Reset() { State() = UIState{}; }

}  // namespace tolvane::platform
