#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

namespace tolvane::platform {

// What dynamic_cast<T*> answers for an object held through its one base
// class, without the cast's cost on every call: the frame asks the same
// question of the same few dozen classes many thousand times, and across the
// shared libraries a dynamic_cast compares class names. A small
// direct-mapped table by class remembers the answer; a class that lost its
// slot is asked again. A class found to be a T converts with a static cast,
// which is what the dynamic cast gives for a non-virtual base.
//
// ClassCastAs takes the object's class (its typeid) from where the caller
// keeps it, so that the object itself is only read when it is a T.
template <class T, class Base>
T* ClassCastAs(Base* object, const std::type_info& objectType) {
    if (!object) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    thread_local std::array<Slot, 128> known{};
    const std::type_info* type = &objectType;
    Slot& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(object) != nullptr};
    return slot.isT ? static_cast<T*>(object) : nullptr;
}

template <class T, class Base>
T* ClassCast(Base* object) {
    return object ? ClassCastAs<T>(object, typeid(*object)) : nullptr;
}

}  // namespace tolvane::platform
