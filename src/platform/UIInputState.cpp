#include "platform/UIInputState.h"

#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct UIState {
    bool focused = false;
    std::vector<Rect> widgets;
    std::vector<std::pair<void*, FixedStep::Listener>> fixed;
};

UIState& State() {
    static UIState state;
    return state;
}

void ResetAll() { State() = UIState{}; }

const bool kReset = RegisterProcessReset(&ResetAll);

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

void UIInputState::Reset() {
    State().focused = false;
    State().widgets.clear();
}

void FixedStep::Add(void* owner, Listener listener) { State().fixed.emplace_back(owner, listener); }

void FixedStep::Remove(void* owner) {
    std::erase_if(State().fixed, [owner](const auto& entry) { return entry.first == owner; });
}

void FixedStep::Run() {
    const auto listeners = State().fixed;
    for (const auto& [owner, listener] : listeners) {
        // A listener removed by an earlier one this step does not run.
        bool present = false;
        for (const auto& entry : State().fixed) present = present || entry.first == owner;
        if (present && listener) listener(owner);
    }
}

void FixedStep::Reset() { State().fixed.clear(); }

}  // namespace tolvane::platform
