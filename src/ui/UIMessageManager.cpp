/*
 * Routes widget events to the callbacks registered under the widget's instance id. Registration
 * goes through Add, which gives the widget an EventNotify before it stores the callback, and
 * dispatch goes through Callbacks, which hands each loop a list of its own. The event functions
 * check HeadOff first, while adding and removing ignore it, so registrations made in that state
 * are kept. Hover, press and removal also share lastObj, through which a press ends the tip hover
 * of an earlier widget.
 */
#include "ui/UIMessageManager.h"

#include "core/CVrelGlobalCfg.h"
#include "core/DebugCustom.h"
#include "ui/EventNotify.h"

namespace tolvane {

namespace {

// The widget's listener component, attached when missing. The stand-in can
// always attach one; the error line stays for a widget that is gone.
bool EnsureListener(platform::GameObject& obj) {
    EventNotify& notify = obj.GetOrAddComponent<EventNotify>();
    // Runs on every registration, not only when the component is new, so the listener holds the id
    // that Add uses as the map key.
    notify.BindInstanceID(obj.GetInstanceID());
    return true;
}

// Appends to the widget's list or starts one. Nothing filters duplicates: a callback added twice
// runs twice per event.
template <class Map, class F>
void Add(Map& map, platform::GameObject& obj, F callback, const char* error) {
    if (!EnsureListener(obj)) DebugCustom::LogError(error);
    const int32_t id = obj.GetInstanceID();
    if (auto* list = map.Find(id)) {
        list->push_back(std::move(callback));
        return;
    }
    map.Add(id, {std::move(callback)});
}

// The callbacks under the id, copied: a callback may change the list it
// came from.
template <class Map>
auto Callbacks(const Map& map, int32_t id) {
    const auto* list = map.Find(id);
    // An id without callbacks yields an empty list, so callers loop without a check. The decltype
    // operand is not evaluated, so a null list is never dereferenced there. The range-for in the
    // callers keeps the returned list alive until its loop ends.
    return list ? *list : std::remove_cvref_t<decltype(*list)>{};
}

// Read anew for each event, so a change of the flag takes effect from the next one.
bool HeadOff() { return CVrelGlobalCfg::bHeadoffUIKit; }

}  // namespace

void UIMessageManager::AddClickNotify(GameObject& obj, UIMsgClickNotify callback) {
    Add(m_click, obj, std::move(callback), "failed to add click event");
}
void UIMessageManager::AddDragBeginNotify(GameObject& obj, UIMsgDragBeginNotify callback) {
    Add(m_dragBegin, obj, std::move(callback), "failed to add drag begin  event");
}
void UIMessageManager::AddDragEndNotify(GameObject& obj, UIMsgDragEndNotify callback) {
    Add(m_dragkEnd, obj, std::move(callback), "failed to add drag end  event");
}
void UIMessageManager::AddTooltipNotify(GameObject& obj, UIMsgTooltipNotify callback) {
    Add(m_Tooltip, obj, std::move(callback), "failed to add tool tips  event");
}
void UIMessageManager::AddHoverNotify(GameObject& obj, UIMsgHover callback) {
    Add(m_Hover, obj, std::move(callback), "failed to add hover  event");
}
void UIMessageManager::AddHoverTipsNotify(GameObject& obj, UIMsgHoverTips callback) {
    Add(m_HoverTips, obj, std::move(callback), "failed to add tips hover  event");
}
void UIMessageManager::AddPressNotify(GameObject& obj, UIMsgPress callback) {
    Add(m_Press, obj, std::move(callback), "failed to add press  event");
}
void UIMessageManager::AddSelectNotify(GameObject& obj, UIMsgSelect callback) {
    Add(m_Select, obj, std::move(callback), "failed to add select event");
}
void UIMessageManager::AddDoubleClickNotify(GameObject& obj, UIMsgDoubleClick callback) {
    Add(m_DClick, obj, std::move(callback), "failed to add double click event");
}
void UIMessageManager::AddInputNotify(GameObject& obj, UIMsgInput callback) {
    Add(m_Input, obj, std::move(callback), "failed to add input  event");
}
void UIMessageManager::AddScrollNotify(GameObject& obj, UIMsgScroll callback) {
    Add(m_Scroll, obj, std::move(callback), "failed to add scroll event");
}
void UIMessageManager::AddHoldNotify(GameObject& obj, UIMsgHoldNotify callback) {
    Add(m_Hold, obj, std::move(callback), "failed to add hold event");
}

void UIMessageManager::RemoveAllNotify(int32_t id) {
    m_click.Remove(id);
    m_dragBegin.Remove(id);
    m_dragkEnd.Remove(id);
    m_Tooltip.Remove(id);
    m_Hover.Remove(id);
    m_HoverTips.Remove(id);
    m_Press.Remove(id);
    m_Select.Remove(id);
    m_DClick.Remove(id);
    m_Input.Remove(id);
    m_Scroll.Remove(id);
    m_Hold.Remove(id);
    // Without this, LastObj could still return the widget, and the next press would send it a
    // hover end.
    if (const auto last = lastObj.lock(); last && last->GetInstanceID() == id) lastObj.reset();
}

void UIMessageManager::OnClick(GameObject& obj) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_click, obj.GetInstanceID())) callback(obj);
}

void UIMessageManager::OnDragBegin(GameObject& obj, platform::Vector2 delta) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_dragBegin, obj.GetInstanceID())) callback(obj, delta);
}

void UIMessageManager::OnDropEnd(GameObject& dragged, GameObject& target) {
    if (HeadOff()) return;
    // The list is looked up by the target, not by the dragged widget: dropping widget 12 on widget
    // 40 runs the callbacks registered for 40, with 12 as the first argument.
    for (const auto& callback : Callbacks(m_dragkEnd, target.GetInstanceID())) callback(dragged, target);
}

void UIMessageManager::OnTooltip(GameObject& obj, bool bShow) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_Tooltip, obj.GetInstanceID())) callback(obj, bShow);
}

// Plain hover callbacks take precedence: a widget that has them runs neither its tips callbacks
// nor the update of lastObj.
void UIMessageManager::OnHover(GameObject& obj, bool bOver) {
    if (HeadOff()) return;
    const int32_t id = obj.GetInstanceID();
    if (m_Hover.ContainsKey(id)) {
        for (const auto& callback : Callbacks(m_Hover, id)) callback(obj, bOver);
        return;
    }
    for (const auto& callback : Callbacks(m_HoverTips, id)) callback(obj, bOver);
    // Set for hover end as well as hover start, and even when the widget has no tips callback.
    lastObj = obj.weak_from_this();
}

// Both press and release first end the remembered hover. If widget 7 was hovered by the tips path
// and 9 is pressed, 7 gets hover false, then 9 gets its press callbacks. The locked pointer keeps
// 7 alive while its callbacks run.
void UIMessageManager::OnPress(GameObject& obj, bool bDown) {
    if (HeadOff()) return;
    if (const auto last = lastObj.lock()) {
        OnHover(*last, false);
        // Must follow OnHover, which on the tips path stores the same widget in lastObj again.
        lastObj.reset();
    }
    for (const auto& callback : Callbacks(m_Press, obj.GetInstanceID())) callback(obj, bDown);
}

void UIMessageManager::OnSelect(GameObject& obj, bool bSelected) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_Select, obj.GetInstanceID())) callback(obj, bSelected);
}

void UIMessageManager::OnDoubleClick(GameObject& obj) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_DClick, obj.GetInstanceID())) callback(obj);
}

void UIMessageManager::OnInput(GameObject& obj, const std::string& text) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_Input, obj.GetInstanceID())) callback(obj, text);
}

void UIMessageManager::OnScroll(GameObject& obj, float fDelta) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_Scroll, obj.GetInstanceID())) callback(obj, fDelta);
}

void UIMessageManager::OnHold(GameObject& obj, bool bHeld) {
    if (HeadOff()) return;
    for (const auto& callback : Callbacks(m_Hold, obj.GetInstanceID())) callback(obj, bHeld);
}

// Pairs with the extern template declaration in the header: the other sources that include it link
// against this one instantiation.
template class StaticInstance<UIMessageManager>;

}  // namespace tolvane
