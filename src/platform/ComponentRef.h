#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane::platform {

// A reference to a component that an editor field or a widget keeps across
// frames. It holds the component's object weakly and looks the component up
// on each use, so a destroyed object (or a removed component) reads as null
// instead of dangling. It names the first component of type T on the object.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) { Set(component); }  // NOLINT: assigned like the editor's field

    void Set(T* component) {
        m_object.reset();
        if (component && component->hasGameObject()) m_object = component->gameObject().weak_from_this();
    }
    ComponentRef& operator=(T* component) {
        Set(component);
        return *this;
    }
    T* Get() const {
        const auto object = m_object.lock();
        return object ? object->template GetComponent<T>() : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<GameObject> m_object;
};

}  // namespace tolvane::platform
