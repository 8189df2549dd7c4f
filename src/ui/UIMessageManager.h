#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"

namespace tolvane {

// The widget event registry. For each event kind a map from a widget's
// instance id to the callbacks windows registered for it, in registration
// order; the widget's EventNotify reports its toolkit events here. While
// CVrelGlobalCfg::bHeadoffUIKit is set every event is dropped.
//
// A callback list is walked over a copy: a callback may add or remove
// callbacks of its own widget (a window that rebuilds its cells does), and
// the rest of that walk still runs with the list as it was. Destroying a
// widget's EventNotify drops all its entries, so an id reused later never
// reaches the callbacks of a widget that is gone.
class UIMessageManager : public Singleton, public StaticInstance<UIMessageManager> {
public:
    using GameObject = platform::GameObject;
    using UIMsgClickNotify = std::function<void(GameObject&)>;
    using UIMsgDragBeginNotify = std::function<void(GameObject&, platform::Vector2)>;
    using UIMsgDragEndNotify = std::function<void(GameObject&, GameObject&)>;
    using UIMsgTooltipNotify = std::function<void(GameObject&, bool)>;
    using UIMsgHover = std::function<void(GameObject&, bool)>;
    using UIMsgHoverTips = std::function<void(GameObject&, bool)>;
    using UIMsgPress = std::function<void(GameObject&, bool)>;
    using UIMsgSelect = std::function<void(GameObject&, bool)>;
    using UIMsgDoubleClick = std::function<void(GameObject&)>;
    using UIMsgInput = std::function<void(GameObject&, const std::string&)>;
    using UIMsgScroll = std::function<void(GameObject&, float)>;
    using UIMsgHoldNotify = std::function<void(GameObject&, bool)>;

    UIMessageManager() : Singleton(false) {}

    void AddClickNotify(GameObject& obj, UIMsgClickNotify callback);
    void AddDragBeginNotify(GameObject& obj, UIMsgDragBeginNotify callback);
    void AddDragEndNotify(GameObject& obj, UIMsgDragEndNotify callback);
    void AddTooltipNotify(GameObject& obj, UIMsgTooltipNotify callback);
    void AddHoverNotify(GameObject& obj, UIMsgHover callback);
    void AddHoverTipsNotify(GameObject& obj, UIMsgHoverTips callback);
    void AddPressNotify(GameObject& obj, UIMsgPress callback);
    void AddSelectNotify(GameObject& obj, UIMsgSelect callback);
    void AddDoubleClickNotify(GameObject& obj, UIMsgDoubleClick callback);
    void AddInputNotify(GameObject& obj, UIMsgInput callback);
    void AddScrollNotify(GameObject& obj, UIMsgScroll callback);
    void AddHoldNotify(GameObject& obj, UIMsgHoldNotify callback);

    // Each drops every callback of its kind for the widget.
    void RemoveClickNotify(const GameObject& obj) { m_click.Remove(obj.GetInstanceID()); }
    void RemoveDragBeginNotify(const GameObject& obj) { m_dragBegin.Remove(obj.GetInstanceID()); }
    void RemoveDragEndNotify(const GameObject& obj) { m_dragkEnd.Remove(obj.GetInstanceID()); }
    void RemoveTooltipNotify(const GameObject& obj) { m_Tooltip.Remove(obj.GetInstanceID()); }
    void RemoveHoverNotify(const GameObject& obj) { m_Hover.Remove(obj.GetInstanceID()); }
    void RemoveHoverTipsNotify(const GameObject& obj) { m_HoverTips.Remove(obj.GetInstanceID()); }
    void RemovePressNotify(const GameObject& obj) { m_Press.Remove(obj.GetInstanceID()); }
    void RemoveSelectNotify(const GameObject& obj) { m_Select.Remove(obj.GetInstanceID()); }
    void RemoveDoubleClickNotify(const GameObject& obj) { m_DClick.Remove(obj.GetInstanceID()); }
    void RemoveInputNotify(const GameObject& obj) { m_Input.Remove(obj.GetInstanceID()); }
    void RemoveScrollNotify(const GameObject& obj) { m_Scroll.Remove(obj.GetInstanceID()); }
    void RemoveHoldNotify(const GameObject& obj) { m_Hold.Remove(obj.GetInstanceID()); }
    // Whether any window registered a click, or a press, for the widget.
    bool HasClickNotify(const GameObject& obj) const { return m_click.ContainsKey(obj.GetInstanceID()); }
    bool HasPressNotify(const GameObject& obj) const { return m_Press.ContainsKey(obj.GetInstanceID()); }
    // Every kind at once: the widget's listener component is going away.
    void RemoveAllNotify(int32_t nInstanceID);

    void OnClick(GameObject& obj);
    void OnDragBegin(GameObject& obj, platform::Vector2 delta);
    void OnDropEnd(GameObject& dragged, GameObject& target);
    void OnTooltip(GameObject& obj, bool bShow);
    void OnHover(GameObject& obj, bool bOver);
    void OnPress(GameObject& obj, bool bDown);
    void OnSelect(GameObject& obj, bool bSelected);
    void OnDoubleClick(GameObject& obj);
    void OnInput(GameObject& obj, const std::string& text);
    void OnScroll(GameObject& obj, float fDelta);
    void OnHold(GameObject& obj, bool bHeld);

    // The widget last reported through the hover-tips path, or none.
    std::shared_ptr<GameObject> LastObj() const { return lastObj.lock(); }

private:
    template <class F>
    using NotifyMap = DictionaryView<int32_t, std::vector<F>>;

    NotifyMap<UIMsgClickNotify> m_click;
    NotifyMap<UIMsgDragBeginNotify> m_dragBegin;
    NotifyMap<UIMsgDragEndNotify> m_dragkEnd;
    NotifyMap<UIMsgTooltipNotify> m_Tooltip;
    NotifyMap<UIMsgHover> m_Hover;
    NotifyMap<UIMsgHoverTips> m_HoverTips;
    NotifyMap<UIMsgPress> m_Press;
    NotifyMap<UIMsgSelect> m_Select;
    NotifyMap<UIMsgDoubleClick> m_DClick;
    NotifyMap<UIMsgInput> m_Input;
    NotifyMap<UIMsgScroll> m_Scroll;
    NotifyMap<UIMsgHoldNotify> m_Hold;
    // Held weakly: a widget destroyed while its tip shows gets no hover-end.
    std::weak_ptr<GameObject> lastObj;
};

extern template class StaticInstance<UIMessageManager>;

}  // namespace tolvane
