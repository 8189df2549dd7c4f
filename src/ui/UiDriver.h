#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "ui/UIDefines.h"

namespace tolvane {

// Drives the windows as a player would, for tests and the app. Windows open
// and close through the window table; widgets are named "Window/Widget"
// (the widget anywhere under the window root, first in child order; more
// segments go further down). A head that names no window names an object of
// the UI, such as a creature's head-up display "scene_creature3", which
// lives beside its window's template. Frames run through the client's frame loop
// (the frame driver, then the routines), so holds, timers and tweens run as
// in play. A widget that is not found gives false, "" or -1, and a log line.
class UiDriver {
public:
    // The frame step used by Press and Seconds.
    explicit UiDriver(float fStep = 1.0f / 30.0f) : m_fStep(fStep) {}

    // Builds the declared UI template into the scene when the client has
    // none yet and lets it report complete, which makes the window table.
    // The frame loop ticks the logic hub from then on.
    void StartUI();

    bool Open(eAllUIs id);
    bool Open(const std::string& window);
    bool Close(eAllUIs id);
    bool Close(const std::string& window);

    // Press, release and click, as one touch.
    bool Click(const std::string& path);
    // Press down, hold for the seconds (frames of the step), release; the
    // click comes last, as with a long touch.
    bool Press(const std::string& path, float fSeconds);
    // The dragged widget dropped on the target.
    bool Drop(const std::string& dragged, const std::string& target);
    // Drags the scroll view's content by the delta: the drag start, the
    // move of its panel, the drag event, the drag end. False without a
    // scroll view there.
    bool DragScrollView(const std::string& path, float fDeltaX, float fDeltaY);
    bool Type(const std::string& path, const std::string& text);
    // Sets the toggle and runs its change callbacks.
    bool SetToggle(const std::string& path, bool bValue);

    std::string LabelText(const std::string& path);
    platform::Color LabelColor(const std::string& path);
    std::string SpriteName(const std::string& path);
    bool ToggleValue(const std::string& path);
    std::string InputText(const std::string& path);
    bool IsActive(const std::string& path);
    bool IsEnabled(const std::string& path);
    int32_t ChildCount(const std::string& path);
    // A slider's or progress bar's value; -1 without one there.
    float SliderValue(const std::string& path);

    // One frame of the step (or the given seconds).
    void Frame();
    void Frame(float fDelta);
    void Seconds(float fSeconds);

    // The widget at the path, or none.
    std::shared_ptr<platform::GameObject> Find(const std::string& path);

private:
    float m_fStep;
};

}  // namespace tolvane
