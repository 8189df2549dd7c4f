#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace tolvane {

template <class TKey, class TValue>
struct KeyValuePair {
    TKey Key;
    TValue Value;
};

// A map whose enumeration order is part of its contract: entries are visited
// in slot order. A new key takes the most recently freed slot, else the next
// unused one, so without removals the order is insertion order. Add ignores a
// key that is present; reading an absent key through Get is an error while
// TryGetValue yields the value type's default. Any change while a walk is open
// makes the walk's next step fail with the collection-modified error.
//
// Value types are stored as copies; pointer values are references the view
// never owns.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEq = std::equal_to<TKey>>
class DictionaryView {
public:
    using Pair = KeyValuePair<TKey, TValue>;

private:
    struct Slot {
        std::optional<Pair> entry;
        int32_t nextFree = -1;
    };

public:
    class Enumerator;
    class const_iterator;

    DictionaryView() = default;
    // Copies the pairs in the source's enumeration order, leaving no freed slots.
    DictionaryView(const DictionaryView& other) { CopyFrom(other); }
    DictionaryView& operator=(const DictionaryView& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    DictionaryView(DictionaryView&&) noexcept = default;
    DictionaryView& operator=(DictionaryView&&) noexcept = default;

    int32_t Count() const { return static_cast<int32_t>(m_index.size()); }

    // The indexer read: throws KeyNotFoundError for an absent key.
    const TValue& Get(const TKey& key) const {
        const int32_t slot = FindSlot(key);
        if (slot < 0) throw KeyNotFoundError("The given key was not present in the dictionary.");
        return m_slots[slot].entry->Value;
    }

    // The indexer write: replaces the value of a present key in its slot, or adds.
    void Set(const TKey& key, TValue value) {
        CheckKey(key);
        const int32_t slot = FindSlot(key);
        if (slot >= 0) {
            m_slots[slot].entry->Value = std::move(value);
            ++m_version;
            return;
        }
        Insert(key, std::move(value));
    }

    // Adds when the key is absent; a present key keeps its value, silently.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (FindSlot(key) >= 0) return;
        Insert(key, std::move(value));
    }

    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return FindSlot(key) >= 0;
    }

    bool Remove(const TKey& key) {
        CheckKey(key);
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        const int32_t slot = it->second;
        m_index.erase(it);
        m_slots[slot].entry.reset();
        m_slots[slot].nextFree = m_freeHead;
        m_freeHead = slot;
        ++m_version;
        return true;
    }

    void Clear() {
        m_slots.clear();
        m_index.clear();
        m_freeHead = -1;
        ++m_version;
    }

    // Present: true and the value; absent: false and TValue's default.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int32_t slot = FindSlot(key);
        if (slot < 0) {
            value = TValue{};
            return false;
        }
        value = m_slots[slot].entry->Value;
        return true;
    }

    // In-place access to a stored value, or null. Does not count as a change.
    TValue* Find(const TKey& key) {
        const int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &m_slots[slot].entry->Value;
    }
    const TValue* Find(const TKey& key) const {
        const int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &m_slots[slot].entry->Value;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }

    const_iterator begin() const { return const_iterator(this, NextUsed(0)); }
    const_iterator end() const { return const_iterator(this, static_cast<int32_t>(m_slots.size())); }

    // Checked walk in slot order, with the explicit MoveNext/Current protocol.
    class Enumerator {
    public:
        explicit Enumerator(const DictionaryView* view) : m_view(view), m_version(view->m_version) {}
        bool MoveNext() {
            if (!m_view) return false;
            if (m_version != m_view->m_version) throw InvalidOperationError(kCollectionModified);
            m_slot = m_view->NextUsed(m_slot + 1);
            if (m_slot >= static_cast<int32_t>(m_view->m_slots.size())) {
                m_slot = static_cast<int32_t>(m_view->m_slots.size());
                return false;
            }
            return true;
        }
        const Pair& Current() const { return *m_view->m_slots[m_slot].entry; }
        void Reset() {
            m_slot = -1;
            m_version = m_view->m_version;
        }
        void Dispose() { m_view = nullptr; }

    private:
        const DictionaryView* m_view;
        uint32_t m_version;
        int32_t m_slot = -1;
    };

    class const_iterator {
    public:
        using value_type = Pair;
        using reference = const Pair&;
        using pointer = const Pair*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const DictionaryView* view, int32_t slot)
            : m_view(view), m_slot(slot), m_version(view->m_version) {}
        reference operator*() const { return *m_view->m_slots[m_slot].entry; }
        pointer operator->() const { return &*m_view->m_slots[m_slot].entry; }
        const_iterator& operator++() {
            if (m_version != m_view->m_version) throw InvalidOperationError(kCollectionModified);
            m_slot = m_view->NextUsed(m_slot + 1);
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_slot == o.m_slot; }
        bool operator!=(const const_iterator& o) const { return m_slot != o.m_slot; }

    private:
        const DictionaryView* m_view = nullptr;
        int32_t m_slot = 0;
        uint32_t m_version = 0;
    };

    // A live, ordered view of one side of the pairs.
    template <class T, const T Pair::*Member>
    class Projection {
    public:
        explicit Projection(const DictionaryView* view) : m_view(view) {}
        int32_t Count() const { return m_view->Count(); }
        struct iterator {
            const_iterator it;
            const T& operator*() const { return (*it).*Member; }
            iterator& operator++() {
                ++it;
                return *this;
            }
            bool operator!=(const iterator& o) const { return it != o.it; }
            bool operator==(const iterator& o) const { return it == o.it; }
        };
        iterator begin() const { return {m_view->begin()}; }
        iterator end() const { return {m_view->end()}; }

    private:
        const DictionaryView* m_view;
    };
    class KeyCollection : public Projection<TKey, &Pair::Key> {
        using Projection<TKey, &Pair::Key>::Projection;
    };
    class ValueCollection : public Projection<TValue, &Pair::Value> {
        using Projection<TValue, &Pair::Value>::Projection;
    };
    // Live, ordered views of the keys and of the values.
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

private:
    static void CheckKey([[maybe_unused]] const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>) {
            if (key == nullptr) throw ArgumentError("Value cannot be null. (Parameter 'key')");
        }
    }

    int32_t FindSlot(const TKey& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? -1 : it->second;
    }

    int32_t NextUsed(int32_t from) const {
        const int32_t n = static_cast<int32_t>(m_slots.size());
        while (from < n && !m_slots[from].entry) ++from;
        return from;
    }

    void Insert(const TKey& key, TValue value) {
        int32_t slot;
        if (m_freeHead >= 0) {
            slot = m_freeHead;
            m_freeHead = m_slots[slot].nextFree;
            m_slots[slot].nextFree = -1;
        } else {
            slot = static_cast<int32_t>(m_slots.size());
            m_slots.emplace_back();
        }
        m_slots[slot].entry.emplace(Pair{key, std::move(value)});
        m_index.emplace(key, slot);
        ++m_version;
    }

    void CopyFrom(const DictionaryView& other) {
        for (const auto& p : other) Insert(p.Key, p.Value);
    }

    std::vector<Slot> m_slots;
    std::unordered_map<TKey, int32_t, Hash, KeyEq> m_index;  // lookup only, never walked
    int32_t m_freeHead = -1;
    uint32_t m_version = 0;
};

// The stricter form: Add of a present key is an error.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEq = std::equal_to<TKey>>
class DictionaryObjectView : public DictionaryView<TKey, TValue, Hash, KeyEq> {
    using Base = DictionaryView<TKey, TValue, Hash, KeyEq>;

public:
    void Add(const TKey& key, TValue value) {
        if (Base::ContainsKey(key)) throw ArgumentError("An item with the same key has already been added.");
        Base::Add(key, std::move(value));
    }
};

}  // namespace tolvane
