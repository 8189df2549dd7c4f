#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace tolvane {

// A list that keeps its first N entries inside itself and
// takes a heap block only past them: for the short lists every received
// record of a kind carries (an item's properties and sockets), of which a
// character snapshot holds thousands. Reads and writes like a std::vector
// (the subset the message code and its callers use) and compares equal to a
// std::vector holding the same values.
template <class T, std::size_t N>
class InlineList {
    static_assert(N > 0);
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_destructible_v<T>);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() noexcept {}
    InlineList(std::initializer_list<T> values) { Append(values.begin(), values.size()); }
    InlineList(const InlineList& other) { Append(other.data(), other.size()); }
    InlineList(InlineList&& other) noexcept { Take(other); }
    InlineList& operator=(const InlineList& other) {
        if (this != &other) {
            clear();
            Append(other.data(), other.size());
        }
        return *this;
    }
    InlineList& operator=(InlineList&& other) noexcept {
        if (this != &other) {
            clear();
            Free();
            Take(other);
        }
        return *this;
    }
    InlineList& operator=(std::initializer_list<T> values) {
        clear();
        Append(values.begin(), values.size());
        return *this;
    }
    ~InlineList() {
        clear();
        Free();
    }

    std::size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    std::size_t capacity() const noexcept { return m_capacity; }

    T* data() noexcept { return OnHeap() ? m_heap : Inline(); }
    const T* data() const noexcept { return OnHeap() ? m_heap : Inline(); }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + m_size; }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + m_size; }
    const T* cbegin() const noexcept { return begin(); }
    const T* cend() const noexcept { return end(); }
    T& operator[](std::size_t i) noexcept { return data()[i]; }
    const T& operator[](std::size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[m_size - 1]; }
    const T& back() const noexcept { return data()[m_size - 1]; }

    // Room for at least `count` entries in all.
    void reserve(std::size_t count) {
        if (count > m_capacity) Grow(count);
    }

    // `count` entries: new ones are value-initialised.
    void resize(std::size_t count) {
        while (m_size > count) pop_back();
        reserve(count);
        while (m_size < count) emplace_back();
    }

    // Empties the list; a heap block stays for the next entries.
    void clear() noexcept {
        if constexpr (!std::is_trivially_destructible_v<T>) std::destroy_n(data(), m_size);
        m_size = 0;
    }

    template <class... A>
    T& emplace_back(A&&... args) {
        if (m_size == m_capacity) {
            // Made before the move to a bigger block: the arguments may
            // name an entry of this list.
            T made(std::forward<A>(args)...);
            Grow(2 * static_cast<std::size_t>(m_capacity));
            return *::new (static_cast<void*>(data() + m_size++)) T(std::move(made));
        }
        T* slot = data() + m_size;
        ::new (static_cast<void*>(slot)) T(std::forward<A>(args)...);
        ++m_size;
        return *slot;
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void pop_back() noexcept { std::destroy_at(data() + --m_size); }

    friend bool operator==(const InlineList& a, const InlineList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool OnHeap() const noexcept { return m_capacity > N; }
    T* Inline() noexcept { return std::launder(reinterpret_cast<T*>(m_inline)); }
    const T* Inline() const noexcept { return std::launder(reinterpret_cast<const T*>(m_inline)); }

    // Copies `count` entries onto the end.
    void Append(const T* from, std::size_t count) {
        reserve(m_size + count);
        std::uninitialized_copy_n(from, count, data() + m_size);
        m_size += static_cast<uint32_t>(count);
    }

    // Takes the entries (and any heap block) of `other`, which is left empty;
    // this list holds no entries and no block.
    void Take(InlineList& other) noexcept {
        if (other.OnHeap()) {
            m_heap = other.m_heap;
            m_capacity = other.m_capacity;
            m_size = other.m_size;
            other.m_capacity = N;
        } else {
            MoveEntries(other.Inline(), other.m_size, Inline());
            m_capacity = N;
            m_size = other.m_size;
        }
        other.m_size = 0;
    }

    // Moves `count` entries to uninitialised room, ending their old lives.
    static void MoveEntries(T* from, std::size_t count, T* to) noexcept {
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (count > 0) std::memcpy(static_cast<void*>(to), from, count * sizeof(T));
        } else {
            std::uninitialized_move_n(from, count, to);
            std::destroy_n(from, count);
        }
    }

    void Grow(std::size_t count) {
        T* block = static_cast<T*>(::operator new(count * sizeof(T)));
        MoveEntries(data(), m_size, block);
        Free();
        m_heap = block;
        m_capacity = static_cast<uint32_t>(count);
    }

    void Free() noexcept {
        if (OnHeap()) ::operator delete(m_heap);
    }

    uint32_t m_size = 0;
    uint32_t m_capacity = N;
    union {
        T* m_heap;
        alignas(T) unsigned char m_inline[N * sizeof(T)];
    };
};

}  // namespace tolvane
