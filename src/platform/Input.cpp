/*
 * Keeps one process-wide input state that driver calls write and game queries read. Keys, whether
 * named or numbered, share one table of switches, and both key and button changes pass through
 * Set, which records the frame's down and up events and the running count of what is held. Touches
 * also drive the mouse position and left button. The driver sets input, the game reads it, and
 * EndFrame then clears the events, so it must come after the frame's last query.
 */
#include "platform/Input.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

constexpr size_t kKeys = static_cast<size_t>(Input::kMaxKeyCode);
constexpr int32_t kButtons = 3;

// held lasts across frames, while down and up last until EndFrame. A press and release within one
// frame leaves held false and both events true.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::array<Switch, kKeys> keys{};
    std::array<Switch, kButtons> buttons{};
    // In the order first set, so a dump of the axes reads the same each run.
    std::vector<std::pair<std::string, float>> axes;
    Vector3 mouse;
    std::vector<Touch> touches;
    // The left button is held for the first finger, not by the driver.
    bool mouseFromTouch = false;
    // How many keys and buttons are held, and whether one went down or up
    // this frame: asked every frame, they spare a look at every key.
    int32_t nHeld = 0;
    bool bEdges = false;
};

// Built on first use, so it is ready even when called during another file's static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

// The variable exists so that its initialiser runs the registration at program start.
const bool kResetInput = RegisterProcessReset(&Input::Reset);

void Set(Switch& s, bool held) {
    // Setting the same state again is no event: a key set as held on three frames running reports
    // down on the first alone. It also keeps nHeld exact, as each switch is counted once.
    if (held == s.held) return;
    InputState& state = State();
    s.held = held;
    if (held) s.down = true;
    else s.up = true;
    state.nHeld += held ? 1 : -1;
    state.bEdges = true;
}

// Accepts 1 to 511. Code 0 is refused because ToKeyCodeNumber returns it for keys with no number,
// which therefore read as not held and ignore being set.
Switch* KeyOf(int32_t code) {
    return code > 0 && code < Input::kMaxKeyCode ? &State().keys[static_cast<size_t>(code)] : nullptr;
}

Switch* KeyOf(KeyCode key) { return KeyOf(Input::ToKeyCodeNumber(key)); }

const Switch* ButtonOf(int32_t button) {
    return button >= 0 && button < kButtons ? &State().buttons[static_cast<size_t>(button)] : nullptr;
}

bool IsMouseMovementAxis(std::string_view name) {
    return name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel";
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->held;
}

bool Input::GetKeyDown(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->down;
}

bool Input::GetKeyUp(KeyCode key) {
    const Switch* s = KeyOf(key);
    return s && s->up;
}

bool Input::GetMouseButton(int32_t button) {
    const Switch* s = ButtonOf(button);
    return s && s->held;
}

bool Input::GetMouseButtonDown(int32_t button) {
    const Switch* s = ButtonOf(button);
    return s && s->down;
}

bool Input::GetMouseButtonUp(int32_t button) {
    const Switch* s = ButtonOf(button);
    return s && s->up;
}

float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

float Input::GetAxisRaw(std::string_view axisName) {
    for (const auto& [name, value] : State().axes)
        if (name == axisName) return value;
    return 0.0f;
}

Vector3 Input::mousePosition() { return State().mouse; }

void Input::SetKey(KeyCode key, bool held) {
    if (Switch* s = KeyOf(key)) Set(*s, held);
}

// The ranges rely on A to Z and F1 to F12 being consecutive in the enum: C gives 97 + 2 = 99 and
// F5 gives 282 + 4 = 286.
int32_t Input::ToKeyCodeNumber(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return 'a' + (static_cast<int32_t>(key) - static_cast<int32_t>(KeyCode::A));
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return 282 + (static_cast<int32_t>(key) - static_cast<int32_t>(KeyCode::F1));
    switch (key) {
        case KeyCode::Escape: return 27;
        case KeyCode::Space: return 32;
        case KeyCode::Return: return 13;
        case KeyCode::Tab: return 9;
        default: return 0;
    }
}

bool Input::GetKey(int32_t keyCode) {
    const Switch* s = KeyOf(keyCode);
    return s && s->held;
}

bool Input::GetKeyDown(int32_t keyCode) {
    const Switch* s = KeyOf(keyCode);
    return s && s->down;
}

bool Input::GetKeyUp(int32_t keyCode) {
    const Switch* s = KeyOf(keyCode);
    return s && s->up;
}

void Input::SetKey(int32_t keyCode, bool held) {
    if (Switch* s = KeyOf(keyCode)) Set(*s, held);
}

bool Input::anyKey() { return State().nHeld > 0; }

int32_t Input::touchCount() { return static_cast<int32_t>(State().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& touches = State().touches;
    return index >= 0 && index < static_cast<int32_t>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}

void Input::SetTouches(std::vector<Touch> touches) {
    InputState& state = State();
    state.touches = std::move(touches);
    // As on the phone, the first finger is also the mouse: the left button
    // is held while it is down, at its position.
    if (!state.touches.empty()) {
        const Touch& first = state.touches.front();
        state.mouse = {first.position.x, first.position.y, 0.0f};
        const bool bDown = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
        // A finger that is lifting releases the button only if a finger was holding it, so a press
        // made through SetMouseButton survives a list that begins with an ended touch.
        if (bDown || state.mouseFromTouch) Set(state.buttons[0], bDown);
        state.mouseFromTouch = bDown;
    } else if (state.mouseFromTouch) {
        // The list may become empty without an Ended phase ever being reported; the button is
        // still released, and the mouse stays where the finger was.
        Set(state.buttons[0], false);
        state.mouseFromTouch = false;
    }
}

void Input::SetMouseButton(int32_t button, bool held) {
    if (button >= 0 && button < kButtons) Set(State().buttons[static_cast<size_t>(button)], held);
}

void Input::SetAxis(std::string_view axisName, float value) {
    // Updating an existing entry keeps each name unique, which GetAxisRaw needs since it stops at
    // the first match.
    for (auto& [name, held] : State().axes) {
        if (name == axisName) {
            held = value;
            return;
        }
    }
    State().axes.emplace_back(std::string(axisName), value);
}

void Input::SetMousePosition(Vector3 position) { State().mouse = position; }

void Input::EndFrame() {
    InputState& state = State();
    // Skips sweeping all 515 switches on a frame where nothing changed. held and nHeld are left
    // alone, so keys stay pressed into the next frame.
    if (state.bEdges) {
        for (auto& key : state.keys) key.down = key.up = false;
        for (auto& button : state.buttons) button.down = button.up = false;
        state.bEdges = false;
    }
    for (auto& [name, value] : state.axes)
        if (IsMouseMovementAxis(name)) value = 0.0f;
}

// Replaces the whole state, so held keys disappear without an up event and the axes lose their
// names as well as their values.
void Input::Reset() { State() = InputState{}; }

}  // namespace tolvane::platform
