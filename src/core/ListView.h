#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace tolvane {

// The ordered, index-addressed list of the engine library. Every change
// (add, insert, remove, clear, reverse, sort, element write) counts, and a walk
// that was open across a change fails at its next step. Value elements are
// stored as copies; pointer elements are references the list never owns.
//
// Sorting is stable. Callers must still give a strict order and break ties
// themselves where the order of equal elements matters.
template <class T>
class ListView {
public:
    class Enumerator;
    class const_iterator;

    ListView() = default;
    explicit ListView(int32_t capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
        m_items.reserve(static_cast<size_t>(capacity));
    }
    template <class Seq>
    requires requires(const Seq& s) {
        s.begin();
        s.end();
    }
    explicit ListView(const Seq& collection) { AddRange(collection); }
    ListView(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }

    int32_t Count() const { return static_cast<int32_t>(m_items.size()); }

    const T& Get(int32_t index) const {
        CheckIndex(index);
        return m_items[static_cast<size_t>(index)];
    }
    const T& operator[](int32_t index) const { return Get(index); }

    void Set(int32_t index, T value) {
        CheckIndex(index);
        m_items[static_cast<size_t>(index)] = std::move(value);
        ++m_version;
    }

    void Add(T item) {
        m_items.push_back(std::move(item));
        ++m_version;
    }

    template <class Seq>
    void AddRange(const Seq& collection) {
        for (const auto& item : collection) Add(item);
    }
    // A null sequence adds nothing.
    template <class Seq>
    void AddRange(const Seq* collection) {
        if (collection) AddRange(*collection);
    }

    void Insert(int32_t index, T item) {
        if (index < 0 || index > Count()) throw ArgumentOutOfRangeError("index");
        m_items.insert(m_items.begin() + index, std::move(item));
        ++m_version;
    }

    bool Remove(const T& item) {
        const int32_t i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    void RemoveAt(int32_t index) {
        CheckIndex(index);
        m_items.erase(m_items.begin() + index);
        ++m_version;
    }

    void RemoveRange(int32_t index, int32_t count) {
        if (index < 0 || count < 0) throw ArgumentOutOfRangeError(index < 0 ? "index" : "count");
        if (index + static_cast<int64_t>(count) > Count()) throw ArgumentError("Offset and length were out of bounds.");
        if (count == 0) return;
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
        ++m_version;
    }

    // Keeps the reserved room.
    void Clear() {
        m_items.clear();
        ++m_version;
    }

    void Reverse() {
        std::reverse(m_items.begin(), m_items.end());
        ++m_version;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int32_t IndexOf(const T& item) const {
        auto it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<int32_t>(it - m_items.begin());
    }

    int32_t LastIndexOf(const T& item) const {
        for (int32_t i = Count() - 1; i >= 0; --i)
            if (m_items[static_cast<size_t>(i)] == item) return i;
        return -1;
    }

    // On a list sorted by `compare` (a callable (a, b) -> int < 0, 0, > 0): the
    // index of an equal element, or the complement of the insertion index.
    template <class Compare>
    int32_t BinarySearch(const T& item, Compare compare) const {
        int32_t lo = 0;
        int32_t hi = Count() - 1;
        while (lo <= hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            const int c = compare(m_items[static_cast<size_t>(mid)], item);
            if (c == 0) return mid;
            if (c < 0) lo = mid + 1;
            else hi = mid - 1;
        }
        return ~lo;
    }

    // Sorts by the elements' own ordering.
    void Sort() {
        if (m_items.size() >= 2) std::stable_sort(m_items.begin(), m_items.end());
        ++m_version;
    }

    // Sorts by a comparison (a, b) -> int < 0, 0, > 0. Never called on fewer
    // than two elements.
    template <class Compare>
    void Sort(Compare compare) {
        if (m_items.size() >= 2)
            std::stable_sort(m_items.begin(), m_items.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
        ++m_version;
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, Count()); }

    // Raw access for code that walks by index and for the read-only facade.
    const std::vector<T>& Items() const { return m_items; }
    uint32_t Version() const { return m_version; }

    class Enumerator {
    public:
        explicit Enumerator(const ListView* list) : m_list(list), m_version(list->m_version) {}
        bool MoveNext() {
            if (!m_list) return false;
            if (m_version != m_list->m_version) throw InvalidOperationError(kCollectionModified);
            if (m_next < m_list->Count()) {
                m_current = m_next++;
                return true;
            }
            m_next = m_list->Count() + 1;
            return false;
        }
        const T& Current() const { return m_list->m_items[static_cast<size_t>(m_current)]; }
        void Reset() {
            m_next = 0;
            m_current = -1;
            m_version = m_list->m_version;
        }
        void Dispose() { m_list = nullptr; }

    private:
        const ListView* m_list;
        uint32_t m_version;
        int32_t m_next = 0;
        int32_t m_current = -1;
    };

    class const_iterator {
    public:
        using value_type = T;
        using reference = const T&;
        using pointer = const T*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const ListView* list, int32_t index)
            : m_list(list), m_index(index), m_version(list->m_version) {}
        reference operator*() const { return m_list->m_items[static_cast<size_t>(m_index)]; }
        pointer operator->() const { return &m_list->m_items[static_cast<size_t>(m_index)]; }
        const_iterator& operator++() {
            if (m_version != m_list->m_version) throw InvalidOperationError(kCollectionModified);
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_index == o.m_index; }
        bool operator!=(const const_iterator& o) const { return m_index != o.m_index; }

    private:
        const ListView* m_list = nullptr;
        int32_t m_index = 0;
        uint32_t m_version = 0;
    };

private:
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= Count()) throw ArgumentOutOfRangeError("index");
    }

    std::vector<T> m_items;
    uint32_t m_version = 0;
};

// A ListView that adds nothing; kept as its own name for the tables that use it.
template <class T>
class ListLinqView : public ListView<T> {
public:
    ListLinqView() = default;
};

// A read-only window on a list that belongs to someone else: count and a
// checked walk, no change.
template <class T>
class ReadonlyContext {
public:
    explicit ReadonlyContext(const ListView<T>& list) : m_list(&list) {}
    int32_t Count() const { return m_list->Count(); }
    typename ListView<T>::Enumerator GetEnumerator() const { return m_list->GetEnumerator(); }
    typename ListView<T>::const_iterator begin() const { return m_list->begin(); }
    typename ListView<T>::const_iterator end() const { return m_list->end(); }

private:
    const ListView<T>* m_list;
};

}  // namespace tolvane
