/*
 * Offers null-tolerant helpers that show, label, tint and fill widgets held by strong or weak
 * pointers. The weak overloads lock and forward to the strong ones, so the checks for a missing
 * object or component live in one place.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

// The few widget steps every exploration view repeats; each skips a widget
// the layout does not have.
namespace tolvane::exploration {

using ObjPtr = std::shared_ptr<platform::GameObject>;
using ObjRef = std::weak_ptr<platform::GameObject>;

inline void Show(const ObjPtr& obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}
// The locked pointer is a temporary that lasts until the call ends, so the object can't be
// destroyed halfway through.
inline void Show(const ObjRef& obj, bool bShow) { Show(obj.lock(), bShow); }
// A missing object counts as inactive.
inline bool IsActive(const ObjPtr& obj) { return obj && obj->activeSelf(); }

inline void SetText(const ObjPtr& obj, const std::string& strText) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strText;
}
inline void SetText(const ObjRef& obj, const std::string& strText) { SetText(obj.lock(), strText); }

inline void SetColor(const ObjPtr& obj, const platform::Color& color) {
    if (!obj) return;
    // The lookup asks for UIWidget, not for a label or sprite, so one helper can tint different
    // kinds of widget.
    if (auto* widget = obj->GetComponent<platform::UIWidget>()) widget->color = color;
}
inline void SetColor(const ObjRef& obj, const platform::Color& color) { SetColor(obj.lock(), color); }

inline void SetSprite(const ObjPtr& obj, const std::string& strName) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) sprite->spriteName = strName;
}
inline void SetSprite(const ObjRef& obj, const std::string& strName) { SetSprite(obj.lock(), strName); }

inline void SetBar(const ObjPtr& obj, float fValue) {
    if (!obj) return;
    if (auto* bar = obj->GetComponent<platform::UISlider>()) bar->value = fValue;
}

// A copy of the template under the parent, active.
inline ObjPtr CloneUnder(const platform::GameObject& templ, platform::GameObject& parent) {
    // The template is taken as const and stays as it is. The copy is activated explicitly, so a
    // hidden template can still give a visible copy.
    ObjPtr copy = platform::GameObject::Instantiate(templ);
    copy->transform().SetParent(&parent.transform());
    copy->SetActive(true);
    return copy;
}

// The component T on the object's parent, or none.
template <class T>
T* ParentComponent(platform::GameObject& obj) {
    // A root object has no parent, and the answer is then null, just as for a parent without the
    // component.
    platform::Transform* parent = obj.transform().parent();
    return parent ? parent->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace tolvane::exploration
