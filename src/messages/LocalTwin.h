#pragma once

#include <memory>
#include <optional>
#include <type_traits>

// Most wire records have a local twin in the character data, and their
// InitLocalData fills the record from it. The character data lives above the
// catalogue, so InitLocalData is a template over the twin's type: any class
// with the getters and fields the record reads serves (the character data's
// own classes, or a test's stand-in).

namespace tolvane::wire {

namespace detail {
template <class T>
struct IsLocalOptional : std::false_type {};
template <class T>
struct IsLocalOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// The object a local field or dictionary entry holds: the value itself, or
// what a pointer, smart pointer or optional refers to; nullptr when absent.
template <class T>
const auto* LocalObject(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return static_cast<const std::remove_pointer_t<T>*>(value);
    } else if constexpr (detail::IsLocalOptional<T>::value) {
        return value ? &*value : nullptr;
    } else if constexpr (requires { value.get(); }) {
        return static_cast<const typename T::element_type*>(value.get());
    } else {
        return &value;
    }
}

}  // namespace tolvane::wire
