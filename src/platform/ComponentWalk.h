#pragma once

#include <cstdint>
#include <vector>

#include "platform/ClassCast.h"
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
    return ClassCast<T>(&component);
}

// The same, with the class the component's object keeps of it.
template <class T>
T* ComponentAs(Component& component, const ComponentKind& kind) {
    return ClassCastAs<T>(&component, *kind.type);
}

// The first component of type T on the object, as GetComponent finds it.
template <class T>
T* FirstComponentAs(const GameObject& object) {
    T* first = nullptr;
    object.ForEachComponentKind([&](Component& component, const ComponentKind& kind) {
        if (!first) first = ComponentAs<T>(component, kind);
    });
    return first;
}

// Visits the components of type T on the object and its descendants, depth
// first in child order, each with whether its object is shown (active in the
// hierarchy); `shown` is the object's own. Hidden objects are left out
// unless includeInactive.
// For the kinds the frame walks look for, branches that hold none are left
// out without a visit.
template <class T, class Visit>
void VisitComponentsBelow(const GameObject& object, bool includeInactive, bool shown, Visit& visit) {
    if constexpr (FrameWalked<T>) {
        if (!object.FrameWalkFindsAny(T::kFrameWalk)) return;
        object.ForEachComponentKind([&](Component& component, const ComponentKind& kind) {
            if (!kind.IsWalkedBy(T::kFrameWalk)) return;
            if (T* hit = ComponentAs<T>(component, kind)) visit(*hit, shown);
        });
        if (object.FrameWalkedInChildren(T::kFrameWalk) == 0) return;
    } else {
        object.ForEachComponentKind([&](Component& component, const ComponentKind& kind) {
            if (T* hit = ComponentAs<T>(component, kind)) visit(*hit, shown);
        });
    }
    const Transform& transform = object.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = transform.GetChild(i).gameObject();
        if (includeInactive || child.activeSelf())
            VisitComponentsBelow<T>(child, includeInactive, shown && child.activeSelf(), visit);
    }
}

template <class T>
void CollectComponentsBelow(const GameObject& object, bool includeInactive, std::vector<T*>& found) {
    auto collect = [&found](T& hit, bool) { found.push_back(&hit); };
    VisitComponentsBelow<T>(object, includeInactive, true, collect);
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
