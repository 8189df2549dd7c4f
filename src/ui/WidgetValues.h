#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

// Null-safe setters of the one value a window writes into a widget. Every
// setter does nothing when the object is missing or lacks the component, so
// that a layout without an optional part leaves its window working. They
// live in their own namespace because many windows keep members of the
// same names; a window opts in with using-declarations.
namespace tolvane::widget {

// Either handle a window keeps of a widget, the shared one of its view or
// the plain one of a cell controller, taken as it is (hence implicit) for
// the length of one call.
class Ref {
public:
    Ref(platform::GameObject* obj) : m_obj(obj) {}                               // NOLINT: taken as it is
    Ref(const std::shared_ptr<platform::GameObject>& obj) : m_obj(obj.get()) {}  // NOLINT: taken as it is

    platform::GameObject* get() const { return m_obj; }

private:
    platform::GameObject* m_obj;
};

// The object's component of that kind, or none.
template <class C>
C* Get(Ref obj) {
    return obj.get() ? obj.get()->GetComponent<C>() : nullptr;
}

inline void SetActive(Ref obj, bool bActive) {
    if (obj.get()) obj.get()->SetActive(bActive);
}

inline void SetLabel(Ref obj, const std::string& text) {
    if (auto* label = Get<platform::UILabel>(obj)) label->text = text;
}

inline void SetSprite(Ref obj, const std::string& name) {
    if (auto* sprite = Get<platform::UISprite>(obj)) sprite->spriteName = name;
}

inline void SetSlider(Ref obj, float fValue) {
    if (auto* slider = Get<platform::UISlider>(obj)) slider->value = fValue;
}

// Sets the toggle without calling its listeners: the window is showing a
// state, not answering a click.
inline void SetToggle(Ref obj, bool bOn) {
    if (auto* toggle = Get<platform::UIToggle>(obj)) toggle->Set(bOn, false);
}

// The pixel offset of the widget's bottom side from its anchor.
inline void SetBottomAnchor(Ref obj, int32_t nAbsolute) {
    if (auto* drawn = Get<platform::UIWidget>(obj)) drawn->bottomAnchor.absolute = nAbsolute;
}

// The label's text; empty without the label.
inline std::string LabelText(Ref obj) {
    const auto* label = Get<platform::UILabel>(obj);
    return label ? label->text : std::string();
}

// The text typed into an input field; empty without the field.
inline std::string InputText(Ref obj) {
    const auto* input = Get<platform::UIInput>(obj);
    return input ? input->value : std::string();
}

inline void SetInputText(Ref obj, const std::string& text) {
    if (auto* input = Get<platform::UIInput>(obj)) input->value = text;
}

// The button's own enabled flag alone; its collider keeps taking touches.
inline void EnableButton(Ref obj, bool bEnable) {
    if (auto* button = Get<platform::UIButton>(obj)) button->isEnabled = bEnable;
}

// The enabled flags of the button and of its collider together, so that a
// disabled button takes no touch at all.
inline void EnableButtonAndCollider(Ref obj, bool bEnable) {
    EnableButton(obj, bEnable);
    if (auto* collider = Get<platform::UICollider>(obj)) collider->enabled = bEnable;
}

}  // namespace tolvane::widget
