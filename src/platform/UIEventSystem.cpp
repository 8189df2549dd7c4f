#include "platform/UIEventSystem.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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
