#include "platform/UIEventSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CameraViews.h"
#include "platform/Input.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {

// The live listeners and the active ones among them (those whose object is
// active in the hierarchy), each in the order made. Every listener has a
// serial number, growing with every listener made, so that a walk can tell a
// listener destroyed during it from one made at its address, and both lists
// stay sorted by it.
struct UIListenerRegistry {
    struct Entry {
        UIEventListener* listener;
        uint64_t serial;
    };

    // Never destroyed: a listener held by a static may end after every other
    // static of the process.
    static UIListenerRegistry& Get() {
        static auto* registry = new UIListenerRegistry();
        return *registry;
    }

    static Entry Of(UIEventListener& l) { return {&l, l.m_serial}; }
    static std::vector<Entry>::iterator Find(std::vector<Entry>& list, uint64_t serial) {
        return std::lower_bound(list.begin(), list.end(), serial,
                                [](const Entry& e, uint64_t s) { return e.serial < s; });
    }
    static bool Holds(std::vector<Entry>& list, const Entry& entry) {
        const auto found = Find(list, entry.serial);
        return found != list.end() && found->serial == entry.serial && found->listener == entry.listener;
    }
    static void Remove(std::vector<Entry>& list, uint64_t serial) {
        const auto found = Find(list, serial);
        if (found != list.end() && found->serial == serial) list.erase(found);
    }

    void Made(UIEventListener& l) {
        l.m_serial = ++nextSerial;
        live.push_back({&l, l.m_serial});
    }
    void Gone(UIEventListener& l) {
        Remove(live, l.m_serial);
        if (l.m_bTicked) Shown(l, false);
    }
    void Shown(UIEventListener& l, bool active) {
        if (active == l.m_bTicked) return;
        l.m_bTicked = active;
        ++activeChanges;
        if (active) {
            shown.insert(Find(shown, l.m_serial), Entry{&l, l.m_serial});
        } else {
            Remove(shown, l.m_serial);
        }
    }

    std::vector<Entry> live;
    std::vector<Entry> shown;
    uint64_t nextSerial = 0;
    // Moves on whenever the active list changes: a walk's place in it stays
    // right while it stands still.
    uint64_t activeChanges = 0;
};

namespace {

using Registry = UIListenerRegistry;

// Calls fn on every listener of the widget when the widget takes events;
// the listeners are collected first, as a callback may add or remove some.
template <class Fn>
bool Send(GameObject& widget, Fn&& fn) {
    if (!UIEventSystem::Accepts(widget)) return false;
    std::vector<Registry::Entry> entries;
    widget.ForEachComponent<UIEventListener>([&entries](UIEventListener& l) { entries.push_back(Registry::Of(l)); });
    for (const Registry::Entry& e : entries)
        if (Registry::Holds(Registry::Get().live, e)) fn(*e.listener);
    return true;
}

}  // namespace

UIEventListener::UIEventListener() { Registry::Get().Made(*this); }

UIEventListener::~UIEventListener() { Registry::Get().Gone(*this); }

void UIEventListener::OnActiveInHierarchy(bool active) { Registry::Get().Shown(*this, active); }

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
bool UIEventSystem::DragStart(GameObject& widget) {
    return Send(widget, [](UIEventListener& l) { l.OnDragStart(); });
}
bool UIEventSystem::Drag(GameObject& widget, Vector2 delta) {
    return Send(widget, [delta](UIEventListener& l) { l.OnDrag(delta); });
}
bool UIEventSystem::DragEnd(GameObject& widget) {
    return Send(widget, [](UIEventListener& l) { l.OnDragEnd(); });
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

// ---- Hit testing -----------------------------------------------------------------

namespace {

// A point of the UI's layout on the screen, as the current UI camera shows
// it; without one the layout is the screen.
Vector2 ToScreen(Vector3 ui) {
    if (const Camera* camera = UICamera::PeekCurrent()) {
        const Vector3 screen = UICamera::UIToScreen(*camera, ui);
        return {screen.x, screen.y};
    }
    return {ui.x, ui.y};
}

// The screen rectangle between two corners of the UI's layout.
Rect ScreenRect(Vector3 centre, Vector2 size) {
    const Vector2 a = ToScreen({centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, centre.z});
    const Vector2 b = ToScreen({centre.x + size.x * 0.5f, centre.y + size.y * 0.5f, centre.z});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Vector2 OwnSize(const GameObject& widget) {
    if (const auto* sprite = widget.GetComponent<UISprite>())
        return {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    if (const auto* label = widget.GetComponent<UILabel>())
        return {static_cast<float>(label->width), static_cast<float>(label->height)};
    return {};
}

// The nearest panel at or above the object, or none.
const UIPanel* PanelOf(const GameObject& widget) {
    for (const Transform* at = &widget.transform(); at; at = at->parent())
        if (const auto* panel = at->gameObject().GetComponent<UIPanel>()) return panel;
    return nullptr;
}

// Whether every clipping panel at or above the object lets the point show.
// A clipping panel whose region was never given a size clips nothing.
bool InsideClipping(const GameObject& widget, Vector2 screen) {
    for (const Transform* at = &widget.transform(); at; at = at->parent()) {
        const auto* panel = at->gameObject().GetComponent<UIPanel>();
        if (!panel || panel->clipping == UIPanel::Clipping::None) continue;
        const Vector4 region = panel->finalClipRegion();
        if (region.z <= 0.0f || region.w <= 0.0f) continue;
        const Vector3 origin = at->position;
        const Rect view = ScreenRect({origin.x + region.x, origin.y + region.y, origin.z}, {region.z, region.w});
        if (!view.Contains(screen)) return false;
    }
    return true;
}

int32_t WidgetDepth(const GameObject& widget) {
    const auto* drawn = widget.GetComponent<UIWidget>();
    return drawn ? drawn->depth : 0;
}

}  // namespace

Rect UIEventSystem::ScreenArea(const GameObject& widget) {
    const UICollider* collider = widget.GetComponent<UICollider>();
    Vector2 size = collider ? Vector2{collider->size.x, collider->size.y} : Vector2{};
    if (size.x <= 0.0f || size.y <= 0.0f) size = OwnSize(widget);
    return ScreenRect(widget.transform().position, size);
}

std::shared_ptr<GameObject> UIEventSystem::WidgetAt(Vector2 screen) {
    GameObject* best = nullptr;
    int32_t bestPanel = 0;
    int32_t bestDepth = 0;
    const HeldRoots held;
    for (const auto& root : held.roots()) {
        if (!root->activeInHierarchy()) continue;
        root->ForEachInHierarchy([&](GameObject& obj) {
            if (!obj.GetComponent<UICollider>() || !Accepts(obj)) return;
            if (!ScreenArea(obj).Contains(screen) || !InsideClipping(obj, screen)) return;
            const UIPanel* panel = PanelOf(obj);
            const int32_t nPanel = panel ? panel->depth : 0;
            const int32_t nDepth = WidgetDepth(obj);
            // Drawn later at an equal depth: drawn on top.
            if (!best || nPanel > bestPanel || (nPanel == bestPanel && nDepth >= bestDepth)) {
                best = &obj;
                bestPanel = nPanel;
                bestDepth = nDepth;
            }
        });
    }
    return best ? best->shared_from_this() : nullptr;
}

// ---- Fingers --------------------------------------------------------------------

namespace {

struct Finger {
    int32_t id = 0;
    std::weak_ptr<GameObject> pressed;
    Vector2 start;
    Vector2 last;
    bool dragging = false;
    // It went farther than the click slop from where it came down.
    bool wandered = false;
};

std::vector<Finger>& Fingers() {
    static std::vector<Finger> fingers;
    return fingers;
}

const bool kFingersReset = RegisterProcessReset(&UIEventSystem::Reset);

bool Lifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// The scroll view the widget drags, when it is a handle of one.
UIScrollView* DraggedView(GameObject& widget) {
    if (!widget.GetComponent<UIDragScrollView>()) return nullptr;
    UIScrollView* view = nullptr;
    for (Transform* at = &widget.transform(); !view && at; at = at->parent())
        view = at->gameObject().GetComponent<UIScrollView>();
    return view && view->enabled ? view : nullptr;
}

// A screen movement in the UI's layout units.
Vector3 ToLayoutDelta(Vector2 delta) {
    const Camera* camera = UICamera::PeekCurrent();
    if (!camera) return {delta.x, delta.y, 0.0f};
    const Vector3 a = UICamera::ScreenToUI(*camera, {0.0f, 0.0f, 0.0f});
    const Vector3 b = UICamera::ScreenToUI(*camera, {delta.x, delta.y, 0.0f});
    return {b.x - a.x, b.y - a.y, 0.0f};
}

void RunAll(const std::vector<std::function<void()>>& callbacks) {
    // Over a copy: a callback may change the list.
    for (const auto& callback : std::vector<std::function<void()>>(callbacks)) callback();
}

void Move(Finger& finger, Vector2 position) {
    const Vector2 delta{position.x - finger.last.x, position.y - finger.last.y};
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    finger.last = position;
    const float dx = position.x - finger.start.x;
    const float dy = position.y - finger.start.y;
    if (dx * dx + dy * dy > UIEventSystem::kClickSlop * UIEventSystem::kClickSlop) finger.wandered = true;
    const auto widget = finger.pressed.lock();
    if (!widget) return;
    UIScrollView* view = DraggedView(*widget);
    if (!finger.dragging) {
        finger.dragging = true;
        if (view) RunAll(view->onDragStarted);
        UIEventSystem::DragStart(*widget);
    }
    if (view) view->MoveRelative(ToLayoutDelta(delta));
    UIEventSystem::Drag(*widget, delta);
}

void Lift(const Finger& finger) {
    const auto widget = finger.pressed.lock();
    if (!widget) return;
    const auto under = UIEventSystem::WidgetAt(finger.last);
    if (finger.dragging) {
        if (under && under != widget) UIEventSystem::Drop(*under, *widget);
        UIEventSystem::DragEnd(*widget);
        if (UIScrollView* view = DraggedView(*widget)) RunAll(view->onDragFinished);
    }
    UIEventSystem::Press(*widget, false);
    if (!finger.wandered && under == widget) UIEventSystem::Click(*widget);
}

}  // namespace

void UIEventSystem::ProcessTouches() {
    std::vector<Finger>& fingers = Fingers();
    const int32_t nTouches = Input::touchCount();
    // Fingers that lifted, or are gone from the screen.
    for (size_t i = 0; i < fingers.size();) {
        bool bDown = false;
        for (int32_t t = 0; t < nTouches; ++t) {
            const Touch touch = Input::GetTouch(t);
            if (touch.fingerId != fingers[i].id) continue;
            if (Lifted(touch.phase)) Move(fingers[i], touch.position);
            else bDown = true;
        }
        if (bDown) {
            ++i;
            continue;
        }
        const Finger lifted = fingers[i];
        fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
        Lift(lifted);
    }
    // Fingers that came down or moved.
    for (int32_t t = 0; t < nTouches; ++t) {
        const Touch touch = Input::GetTouch(t);
        if (Lifted(touch.phase)) continue;
        auto known =
            std::find_if(fingers.begin(), fingers.end(), [&touch](const Finger& f) { return f.id == touch.fingerId; });
        if (known != fingers.end()) {
            Move(*known, touch.position);
            continue;
        }
        Finger finger;
        finger.id = touch.fingerId;
        finger.start = finger.last = touch.position;
        const auto widget = WidgetAt(touch.position);
        finger.pressed = widget;
        fingers.push_back(finger);
        if (widget) Press(*widget, true);
    }
}

void UIEventSystem::Reset() { Fingers().clear(); }

void UIEventSystem::Tick(float deltaTime) {
    // The active listeners in the order made, as the list stands when each
    // is reached: one hidden, shown or destroyed by an earlier one's frame
    // is left out or heard accordingly, and one made during the walk waits
    // for the next frame.
    Registry& registry = Registry::Get();
    const uint64_t lastMade = registry.nextSerial;
    uint64_t heard = 0;
    std::size_t at = 0;
    uint64_t changes = registry.activeChanges;
    for (;;) {
        auto& active = registry.shown;
        if (changes != registry.activeChanges) {
            at = static_cast<std::size_t>(
                std::upper_bound(active.begin(), active.end(), heard,
                                 [](uint64_t s, const Registry::Entry& e) { return s < e.serial; }) -
                active.begin());
            changes = registry.activeChanges;
        }
        if (at >= active.size() || active[at].serial > lastMade) break;
        heard = active[at].serial;
        UIEventListener* listener = active[at].listener;
        ++at;
        listener->OnFrame(deltaTime);
    }
}

}  // namespace tolvane::platform
