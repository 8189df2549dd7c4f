#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The frame's walks over the whole scene (the behaviours' passes, the clips)
// find what GetComponentsInChildren finds, in the same order, but cheaper:
// they visit every component of every object several times a frame, where a
// dynamic_cast per component and a walk up the tree per object for its
// shown state would cost more than the behaviours' and clips' own work.
// Whether a component class is a T is remembered by class, and an object's
// shown state comes down from its parent.
template <class T>
T* ComponentAs(Component& component) {
    // A few dozen component classes meet in a scene: a small direct-mapped
    // table by class remembers the answer; a class that lost its slot is
    // asked again. Every component is held through its one Component base,
    // so a class found to be a T converts with a static cast.
    struct Slot {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    thread_local std::array<Slot, 128> known{};
    const std::type_info* type = &typeid(component);
    Slot& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(&component) != nullptr};
    return slot.isT ? static_cast<T*>(&component) : nullptr;
}

// The first component of type T on the object, as GetComponent finds it.
template <class T>
T* FirstComponentAs(const GameObject& object) {
    T* first = nullptr;
    object.ForEachComponent<Component>([&](Component& component) {
        if (!first) first = ComponentAs<T>(component);
    });
    return first;
}

template <class T>
void CollectComponentsBelow(const GameObject& object, bool includeInactive, std::vector<T*>& found) {
    object.ForEachComponent<Component>([&](Component& component) {
        if (T* hit = ComponentAs<T>(component)) found.push_back(hit);
    });
    const Transform& transform = object.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = transform.GetChild(i).gameObject();
        if (includeInactive || child.activeSelf()) CollectComponentsBelow(child, includeInactive, found);
    }
}

// The components of type T on the object and its descendants, depth first in
// child order; hidden objects are left out unless includeInactive.
template <class T>
std::vector<T*> ComponentsInChildren(const GameObject& root, bool includeInactive) {
    std::vector<T*> found;
    if (includeInactive || root.activeInHierarchy()) CollectComponentsBelow(root, includeInactive, found);
    return found;
}

}  // namespace tolvane::platform
