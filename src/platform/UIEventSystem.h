#pragma once

#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace tolvane::platform {

struct UIListenerRegistry;

// A component that hears the toolkit's input events for its object. The
// toolkit calls every listener on the touched object; OnFrame runs once per
// UIEventSystem::Tick while the object is active. The toolkit keeps the
// listeners of active objects apart (its object tells a listener when that
// changes), so that a frame costs what is shown, not what has been made.
class UIEventListener : public Component {
public:
    UIEventListener();
    ~UIEventListener() override;
    UIEventListener(const UIEventListener&) = delete;
    UIEventListener& operator=(const UIEventListener&) = delete;

    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnPress(bool isDown) { (void)isDown; }
    virtual void OnDrag(Vector2 delta) { (void)delta; }
    virtual void OnDrop(GameObject& dragged) { (void)dragged; }
    virtual void OnTooltip(bool show) { (void)show; }
    virtual void OnHover(bool isOver) { (void)isOver; }
    virtual void OnSelect(bool selected) { (void)selected; }
    virtual void OnInput(const std::string& text) { (void)text; }
    virtual void OnScroll(float delta) { (void)delta; }
    virtual void OnFrame(float deltaTime) { (void)deltaTime; }

    bool HearsActivation() const final { return true; }
    void OnActiveInHierarchy(bool active) final;

private:
    friend struct UIListenerRegistry;
    uint64_t m_serial = 0;
    // Among the listeners the frame calls.
    bool m_bTicked = false;
};

// The toolkit's event source. A widget takes an event only while it is
// active in the hierarchy, carries an enabled collider and, when it is a
// button, the button is enabled; every other event is dropped here.
class UIEventSystem {
public:
    static bool Accepts(const GameObject& widget);

    static bool Click(GameObject& widget);
    static bool DoubleClick(GameObject& widget);
    static bool Press(GameObject& widget, bool isDown);
    static bool Drag(GameObject& widget, Vector2 delta);
    // The dragged widget is released over target.
    static bool Drop(GameObject& target, GameObject& dragged);
    static bool Tooltip(GameObject& widget, bool show);
    static bool Hover(GameObject& widget, bool isOver);
    static bool Select(GameObject& widget, bool selected);
    // Types the text into the widget's input (at the caret) and reports it.
    static bool Input(GameObject& widget, const std::string& text);
    static bool Scroll(GameObject& widget, float delta);

    // One frame: every live listener whose object is active, in the order
    // the listeners were made.
    static void Tick(float deltaTime);
};

}  // namespace tolvane::platform
