/*
 * Forwards a widget's input events to UIMessageManager together with the widget's object, and
 * derives a hold event from press time. OnPress starts the timer, OnFrame advances it and reports
 * the hold, and the release in OnPress reports its end.
 */
#include "ui/EventNotify.h"

#include "ui/UIMessageManager.h"

namespace tolvane {

namespace {
UIMessageManager& Registry() { return UIMessageManager::GetInstance(); }
}  // namespace

EventNotify::~EventNotify() {
    // An id of 0 means none was bound. HasInstance is asked first so that teardown does not call
    // on a registry that is already gone.
    if (m_nInstanceID != 0 && UIMessageManager::HasInstance()) Registry().RemoveAllNotify(m_nInstanceID);
}

void EventNotify::OnClick() { Registry().OnClick(gameObject()); }
void EventNotify::OnDoubleClick() { Registry().OnDoubleClick(gameObject()); }

void EventNotify::OnPress(bool isDown) {
    m_fHoldTime = 0.0f;
    m_bPress = isDown;
    platform::GameObject& self = gameObject();
    Registry().OnPress(self, isDown);
    // A short press never sets m_bHold, so its release sends no hold end. After a long one, the
    // release is reported before the hold end.
    if (m_bHold && !isDown) {
        m_bHold = false;
        Registry().OnHold(self, false);
    }
}

void EventNotify::OnDrag(platform::Vector2 delta) { Registry().OnDragBegin(gameObject(), delta); }
// The dragged object goes first and this widget, the drop target, second.
void EventNotify::OnDrop(platform::GameObject& dragged) { Registry().OnDropEnd(dragged, gameObject()); }
void EventNotify::OnTooltip(bool show) { Registry().OnTooltip(gameObject(), show); }
void EventNotify::OnHover(bool isOver) { Registry().OnHover(gameObject(), isOver); }
void EventNotify::OnSelect(bool selected) { Registry().OnSelect(gameObject(), selected); }
void EventNotify::OnInput(const std::string& text) { Registry().OnInput(gameObject(), text); }
void EventNotify::OnScroll(float delta) { Registry().OnScroll(gameObject(), delta); }

void EventNotify::OnFrame(float deltaTime) {
    if (!m_bPress) return;
    m_fHoldTime += deltaTime;
    if (m_fHoldTime > kHoldTime) {
        // Ending the press state stops the timer, so a hold is reported once. With frames of 0.5
        // s, the first gives 0.5 and the second 1.0, which passes 0.8 and reports it.
        m_bPress = false;
        m_bHold = true;
        Registry().OnHold(gameObject(), true);
    }
}

}  // namespace tolvane
