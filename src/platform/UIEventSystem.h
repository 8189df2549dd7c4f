#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Rect.h"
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
    // A finger that went down on the object moved: the drag starts, then
    // each movement is reported, then the drag ends when the finger lifts.
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 delta) { (void)delta; }
    virtual void OnDragEnd() {}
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
    static bool DragStart(GameObject& widget);
    static bool Drag(GameObject& widget, Vector2 delta);
    static bool DragEnd(GameObject& widget);
    // The dragged widget is released over target.
    static bool Drop(GameObject& target, GameObject& dragged);
    static bool Tooltip(GameObject& widget, bool show);
    static bool Hover(GameObject& widget, bool isOver);
    static bool Select(GameObject& widget, bool selected);
    // Types the text into the widget's input (at the caret) and reports it.
    static bool Input(GameObject& widget, const std::string& text);
    static bool Scroll(GameObject& widget, float delta);

    // ---- Where widgets lie on the screen -----------------------------------
    // The UI is laid out in screen pixels from the lower left and drawn by
    // the current UI camera through the UI root (UICamera::UIToScreen); with
    // no current UI camera the layout is the screen. A widget's touch
    // area is centred on its object's position, as large as its collider
    // (the widget's own size when the collider has none).
    static Rect ScreenArea(const GameObject& widget);
    // The widget that takes a touch at the screen point: among the objects
    // of the scene that take events (Accepts) and whose touch area holds
    // the point, inside every clipping panel above them, the one drawn on
    // top: the highest panel depth, then the highest widget depth, then
    // the last in the scene's order. None when no widget lies there.
    static std::shared_ptr<GameObject> WidgetAt(Vector2 screen);

    // The fingers of this frame (Input's touches), as the toolkit turns them
    // into events: a finger that comes down presses the widget under it;
    // moving, it drags that widget (a widget that handles a scroll view drags
    // the view); lifting, it drops the dragged widget on the one under it,
    // ends the drag, releases the press and, when it lifted over the widget
    // it pressed without having wandered off, clicks it. A finger that came
    // down on no widget is the world's.
    static void ProcessTouches();
    // A finger that wanders farther than this many pixels from where it
    // went down no longer clicks.
    static constexpr float kClickSlop = 10.0f;

    // One frame: every live listener whose object is active, in the order
    // the listeners were made.
    static void Tick(float deltaTime);

    // Forgets the fingers under way.
    static void Reset();
};

}  // namespace tolvane::platform
