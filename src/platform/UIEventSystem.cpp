#include "platform/UIEventSystem.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/UIWidgets.h"

namespace tolvane::platform {

namespace {

// The live listeners in the order made, each with a serial number so that a
// walk can tell a listener destroyed during it from one made at its address.
struct LiveListener {
    UIEventListener* listener;
    uint64_t serial;
};

// Never destroyed: a listener held by a static may end after every other
// static of the process.
std::vector<LiveListener>& Live() {
    static auto* live = new std::vector<LiveListener>();
    return *live;
}
uint64_t g_nextSerial = 0;

// Serials grow with every listener made and a removal keeps the others in
// order, so the list stays sorted by serial and a listener is found by it.
bool IsLive(const LiveListener& entry) {
    const auto& live = Live();
    const auto found = std::lower_bound(live.begin(), live.end(), entry.serial,
                                        [](const LiveListener& l, uint64_t serial) { return l.serial < serial; });
    return found != live.end() && found->serial == entry.serial && found->listener == entry.listener;
}

// Calls fn on every listener of the widget when the widget takes events;
// the listeners are collected first, as a callback may add or remove some.
template <class Fn>
bool Send(GameObject& widget, Fn&& fn) {
    if (!UIEventSystem::Accepts(widget)) return false;
    std::vector<UIEventListener*> listeners;
    widget.ForEachComponent<UIEventListener>([&listeners](UIEventListener& l) { listeners.push_back(&l); });
    std::vector<LiveListener> entries;
    for (UIEventListener* l : listeners)
        for (const LiveListener& e : Live())
            if (e.listener == l) entries.push_back(e);
    for (const LiveListener& e : entries)
        if (IsLive(e)) fn(*e.listener);
    return true;
}

}  // namespace

UIEventListener::UIEventListener() { Live().push_back({this, ++g_nextSerial}); }

UIEventListener::~UIEventListener() {
    std::erase_if(Live(), [this](const LiveListener& l) { return l.listener == this; });
}

bool UIEventSystem::Accepts(const GameObject& widget) {
    if (!widget.activeInHierarchy()) return false;
    const UICollider* collider = widget.GetComponent<UICollider>();
    if (!collider || !collider->enabled) return false;
    const UIButton* button = widget.GetComponent<UIButton>();
    return !button || button->isEnabled;
}

bool UIEventSystem::Click(GameObject& widget) {
    return Send(widget, [](UIEventListener& l) { l.OnClick(); });
}
bool UIEventSystem::DoubleClick(GameObject& widget) {
    return Send(widget, [](UIEventListener& l) { l.OnDoubleClick(); });
}
bool UIEventSystem::Press(GameObject& widget, bool isDown) {
    return Send(widget, [isDown](UIEventListener& l) { l.OnPress(isDown); });
}
bool UIEventSystem::Drag(GameObject& widget, Vector2 delta) {
    return Send(widget, [delta](UIEventListener& l) { l.OnDrag(delta); });
}
bool UIEventSystem::Drop(GameObject& target, GameObject& dragged) {
    return Send(target, [&dragged](UIEventListener& l) { l.OnDrop(dragged); });
}
bool UIEventSystem::Tooltip(GameObject& widget, bool show) {
    return Send(widget, [show](UIEventListener& l) { l.OnTooltip(show); });
}
bool UIEventSystem::Hover(GameObject& widget, bool isOver) {
    return Send(widget, [isOver](UIEventListener& l) { l.OnHover(isOver); });
}
bool UIEventSystem::Select(GameObject& widget, bool selected) {
    return Send(widget, [selected](UIEventListener& l) { l.OnSelect(selected); });
}
bool UIEventSystem::Input(GameObject& widget, const std::string& text) {
    if (!Accepts(widget)) return false;
    if (UIInput* input = widget.GetComponent<UIInput>()) {
        input->isSelected = true;
        input->Insert(text);
    }
    return Send(widget, [&text](UIEventListener& l) { l.OnInput(text); });
}
bool UIEventSystem::Scroll(GameObject& widget, float delta) {
    return Send(widget, [delta](UIEventListener& l) { l.OnScroll(delta); });
}

void UIEventSystem::Tick(float deltaTime) {
    const std::vector<LiveListener> walk = Live();
    for (const LiveListener& e : walk) {
        if (!IsLive(e)) continue;
        if (!e.listener->hasGameObject() || !e.listener->gameObject().activeInHierarchy()) continue;
        e.listener->OnFrame(deltaTime);
    }
}

}  // namespace tolvane::platform
