#pragma once

#include <type_traits>

// Reading the game's own records when a wire record is filled from local
// data (InitLocalData). The local records belong to higher subsystems; the
// wire records name only the members they read, so any local type with those
// members serves, and a local collection may hold its entries by value or by
// pointer.

namespace tolvane::wire {

// The record a local entry stands for, or null when the entry is empty.
template <class T>
const auto* LocalEntry(const T& entry) {
    if constexpr (std::is_pointer_v<T>) {
        return static_cast<const std::remove_pointer_t<T>*>(entry);
    } else if constexpr (requires { entry.get(); }) {
        return static_cast<const std::remove_reference_t<decltype(*entry.get())>*>(entry.get());
    } else if constexpr (requires { entry.has_value(); }) {
        return entry.has_value() ? &*entry : nullptr;
    } else {
        return &entry;
    }
}

// The key and the value of one entry of a local dictionary: a DictionaryView
// entry (Key, Value) or a standard map entry (first, second).
template <class E>
const auto& LocalKey(const E& entry) {
    if constexpr (requires { entry.Key; }) {
        return entry.Key;
    } else {
        return entry.first;
    }
}
template <class E>
const auto& LocalValue(const E& entry) {
    if constexpr (requires { entry.Value; }) {
        return entry.Value;
    } else {
        return entry.second;
    }
}

}  // namespace tolvane::wire
