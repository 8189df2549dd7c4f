#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/Errors.h"

namespace tolvane {

// The element count and change counter of a ListValueView.
class ListValueViewBase {
public:
    static constexpr int32_t DefaultCapacity = 4;

    int32_t Count() const { return _size; }

protected:
    ListValueViewBase() = default;
    ~ListValueViewBase() = default;

    int32_t _size = 0;
    int32_t _version = 0;
};

// A list of values over an array of its own: explicit capacity that grows to
// the largest of twice the capacity, 4 and what is needed; a change counter
// (Add, Clear, RemoveAt, RemoveRange; not an element write) that its
// enumerator checks at every step. Slots past the end always hold T's
// default, so the list keeps nothing it no longer contains.
template <class T>
class ListValueView : public ListValueViewBase {
public:
    class Enumerator;

    // Capacity 0; nothing is allocated until the first Add.
    ListValueView() = default;
    explicit ListValueView(int32_t capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
        Reallocate(capacity);
    }
    ListValueView(const ListValueView&) = delete;
    ListValueView& operator=(const ListValueView&) = delete;

    int32_t Capacity() const { return _capacity; }
    void SetCapacity(int32_t value) {
        if (value < _size) throw ArgumentOutOfRangeError("");
        if (value != _capacity) Reallocate(value);
    }

    void Add(T item) {
        if (_size == _capacity) GrowIfNeeded(1);
        _items[_size] = std::move(item);
        ++_size;
        ++_version;
    }

    const T& operator[](int32_t index) const {
        CheckIndex(index);
        return _items[index];
    }
    const T& Get(int32_t index) const { return (*this)[index]; }
    void Set(int32_t index, T value) {
        CheckIndex(index);
        _items[index] = std::move(value);
    }

    void Clear() {
        std::fill(_items.get(), _items.get() + _capacity, T());
        _size = 0;
        ++_version;
    }

    void RemoveAt(int32_t index) {
        CheckIndex(index);
        Shift(index, -1);
        _items[_size] = T();
        ++_version;
    }

    void RemoveRange(int32_t index, int32_t count) {
        CheckRange(index, count);
        if (count < 1) return;
        Shift(index, -count);
        std::fill(_items.get() + _size, _items.get() + _size + count, T());
        ++_version;
    }

    int32_t IndexOf(const T& item) const { return Find(item, 0, _size); }
    int32_t IndexOf(const T& item, int32_t index) const {
        if (index < 0 || index > _size) throw ArgumentOutOfRangeError("index");
        return Find(item, index, _size - index);
    }
    int32_t IndexOf(const T& item, int32_t index, int32_t count) const {
        if (index < 0) throw ArgumentOutOfRangeError("index");
        if (count < 0) throw ArgumentOutOfRangeError("count");
        if (static_cast<uint32_t>(index) + static_cast<uint32_t>(count) > static_cast<uint32_t>(_size))
            throw ArgumentOutOfRangeError("index and count exceed length of list");
        return Find(item, index, count);
    }

    Enumerator GetEnumerator() const { return Enumerator(this); }

    // Range-for over a checked enumeration.
    class iterator {
    public:
        explicit iterator(const ListValueView* list) : m_enumerator(list) { Advance(); }
        iterator() = default;
        const T& operator*() const { return m_enumerator.Current(); }
        iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_done != other.m_done; }
        bool operator==(const iterator& other) const { return m_done == other.m_done; }

    private:
        void Advance() { m_done = !m_enumerator.MoveNext(); }
        Enumerator m_enumerator{nullptr};
        bool m_done = true;
    };
    iterator begin() const { return iterator(this); }
    iterator end() const { return iterator(); }

    class Enumerator {
    public:
        explicit Enumerator(const ListValueView* list) : l(list), ver(list ? list->_version : 0) {}

        bool MoveNext() {
            VerifyState();
            if (next < 0) return false;
            if (next < l->_size) {
                current = l->_items[next];
                ++next;
                return true;
            }
            next = -1;
            return false;
        }
        // The element handed out last, unchecked (T's default before the
        // first step).
        const T& Current() const { return current; }
        // The checked form: fails before the first step and past the end.
        const T& UntypedCurrent() const {
            VerifyState();
            if (next <= 0) throw InvalidOperationError("");
            return current;
        }
        // Starts again from the first element; a list changed since the
        // enumerator was made stays an error.
        void Reset() {
            VerifyState();
            next = 0;
        }
        void Dispose() { l = nullptr; }

    private:
        void VerifyState() const {
            if (!l) throw ObjectDisposedError("ListValueView<T>.Enumerator");
            if (ver != l->_version) throw InvalidOperationError(kCollectionModified);
        }

        const ListValueView* l;
        int32_t next = 0;
        int32_t ver;
        T current{};
    };

private:
    void CheckIndex(int32_t index) const {
        if (index < 0 || index >= _size) throw ArgumentOutOfRangeError("index");
    }

    void CheckRange(int32_t idx, int32_t count) const {
        if (idx < 0) throw ArgumentOutOfRangeError("index");
        if (count < 0) throw ArgumentOutOfRangeError("count");
        if (static_cast<uint32_t>(idx) + static_cast<uint32_t>(count) > static_cast<uint32_t>(_size))
            throw ArgumentError("index and count exceed length of list");
    }

    void GrowIfNeeded(int32_t newCount) {
        const int64_t needed = static_cast<int64_t>(_size) + newCount;
        if (needed <= _capacity) return;
        const int64_t grown = std::max({static_cast<int64_t>(_capacity) * 2, int64_t{DefaultCapacity}, needed});
        SetCapacity(static_cast<int32_t>(std::min<int64_t>(grown, INT32_MAX)));
    }

    // Moves the tail of the list by `delta` places. A negative delta closes
    // the gap of -delta elements at `start` and resets the slots it frees.
    void Shift(int32_t start, int32_t delta) {
        if (delta < 0) start -= delta;
        if (start < _size) std::move(_items.get() + start, _items.get() + _size, _items.get() + start + delta);
        _size += delta;
        if (delta < 0) std::fill(_items.get() + _size, _items.get() + _size - delta, T());
    }

    int32_t Find(const T& item, int32_t index, int32_t count) const {
        for (int32_t i = index; i < index + count; ++i)
            if (_items[i] == item) return i;
        return -1;
    }

    void Reallocate(int32_t capacity) {
        std::unique_ptr<T[]> items = capacity > 0 ? std::make_unique<T[]>(static_cast<size_t>(capacity)) : nullptr;
        std::move(_items.get(), _items.get() + _size, items.get());
        _items = std::move(items);
        _capacity = capacity;
    }

    std::unique_ptr<T[]> _items;
    int32_t _capacity = 0;
};

}  // namespace tolvane
