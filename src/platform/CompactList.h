#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace tolvane::platform {

// A list that keeps its size and room at the head of its one heap block,
// so that the list itself is one pointer and an empty one holds no block:
// for the lists that every scene object carries (its components, its
// children), which a downloaded model may hold by the thousand, most of
// them empty. A list may keep a small head of its own in the block beside
// its size (`Head`): what only a list that ever held an item needs.
struct NoListHead {};

template <class T, class Head = NoListHead>
class CompactList {
public:
    CompactList() = default;
    // A copy holds a block of its own, just big enough.
    CompactList(const CompactList& other) requires std::is_copy_constructible_v<T> { *this = other; }
    CompactList& operator=(const CompactList& other) requires std::is_copy_constructible_v<T> {
        if (this == &other) return *this;
        Shrink(0);
        reserve(other.size());
        for (const T& item : other) push_back(item);
        if (m_block) m_block->head = other.head();
        return *this;
    }
    CompactList(CompactList&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    CompactList& operator=(CompactList&& other) noexcept {
        if (this == &other) return *this;
        Shrink(0);
        ::operator delete(m_block);
        m_block = std::exchange(other.m_block, nullptr);
        return *this;
    }
    ~CompactList() {
        Shrink(0);
        ::operator delete(m_block);
    }

    std::size_t size() const noexcept { return m_block ? m_block->size : 0; }
    bool empty() const noexcept { return size() == 0; }
    std::size_t capacity() const noexcept { return m_block ? m_block->capacity : 0; }

    T* begin() noexcept { return m_block ? m_block->Items() : nullptr; }
    T* end() noexcept { return begin() + size(); }
    const T* begin() const noexcept { return m_block ? m_block->Items() : nullptr; }
    const T* end() const noexcept { return begin() + size(); }
    T& operator[](std::size_t i) noexcept { return begin()[i]; }
    const T& operator[](std::size_t i) const noexcept { return begin()[i]; }
    T& back() noexcept { return end()[-1]; }

    // The head, default while the list has never held an item.
    Head head() const noexcept { return m_block ? m_block->head : Head{}; }
    // Only once the list holds its block (an item was added).
    Head& HeadOfBlock() noexcept { return m_block->head; }

    // Room for at least `count` items in all.
    void reserve(std::size_t count) {
        static_assert(std::is_nothrow_move_constructible_v<T>);
        static_assert(alignof(T) <= 8);
        if (count <= capacity()) return;
        Block* grown =
            new (::operator new(sizeof(Block) + count * sizeof(T))) Block{0, static_cast<uint32_t>(count), head()};
        T* to = grown->Items();
        for (T& item : *this) {
            new (to++) T(std::move(item));
            item.~T();
        }
        grown->size = static_cast<uint32_t>(size());
        ::operator delete(m_block);
        m_block = grown;
    }

    void push_back(T item) {
        if (size() == capacity()) reserve(capacity() == 0 ? 1 : 2 * capacity());
        new (end()) T(std::move(item));
        ++m_block->size;
    }
    void pop_back() { Shrink(size() - 1); }

    // Drops the items from `count` on, first to last.
    void Shrink(std::size_t count) {
        if (size() <= count) return;
        T* const last = end();
        for (T* item = begin() + count; item != last; ++item) item->~T();
        m_block->size = static_cast<uint32_t>(count);
    }

    // Drops the items that `drop` holds for, keeping the others in order.
    template <class Pred>
    void EraseIf(Pred drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size(); ++i) {
            if (drop(std::as_const((*this)[i]))) continue;
            if (kept != i) (*this)[kept] = std::move((*this)[i]);
            ++kept;
        }
        Shrink(kept);
    }

private:
    struct alignas(8) Block {
        uint32_t size;
        uint32_t capacity;
        [[no_unique_address]] Head head;
        T* Items() noexcept { return reinterpret_cast<T*>(this + 1); }
    };
    Block* m_block = nullptr;
};

}  // namespace tolvane::platform
