#pragma once

#include <memory>
#include <type_traits>

// Helpers for the records filled from their local twin in the character data
// (InitLocalData). The character data lives above the message layer, so
// those operations are templates over the twin's type: they name its getters
// and fields, and compile where the character data calls them.

namespace tolvane::local_twin {

// The twin behind a dictionary value, whether the value is the twin itself,
// a pointer or a smart pointer to it; null for an absent one.
template <class T>
const T* Get(const T& value) {
    return &value;
}
template <class T>
const T* Get(const T* value) {
    return value;
}
template <class T>
const T* Get(T* value) {
    return value;
}
template <class T>
const T* Get(const std::shared_ptr<T>& value) {
    return value.get();
}
template <class T>
const T* Get(const std::unique_ptr<T>& value) {
    return value.get();
}

// Calls fn(key, twin pointer) for every entry of a dictionary, in its own
// order: DictionaryView entries (Key/Value) or standard ones (first/second).
template <class Dict, class Fn>
void ForEach(const Dict& dict, Fn&& fn) {
    for (const auto& entry : dict) {
        if constexpr (requires { entry.Key; entry.Value; }) {
            fn(entry.Key, Get(entry.Value));
        } else {
            fn(entry.first, Get(entry.second));
        }
    }
}

}  // namespace tolvane::local_twin
