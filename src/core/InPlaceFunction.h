#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace tolvane {

template <class Signature, std::size_t Room = 3 * sizeof(void*)>
class InPlaceFunction;

namespace in_place_function_detail {

template <class T>
inline constexpr bool kIsStdFunction = false;
template <class Signature>
inline constexpr bool kIsStdFunction<std::function<Signature>> = true;

// Callables that may hold nothing: an empty one makes an empty function,
// as it does for the standard one.
template <class F>
bool IsNull(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || kIsStdFunction<F>) {
        return !f;
    } else {
        return false;
    }
}

}  // namespace in_place_function_detail

// A callback of the standard function's kind whose callable stays inside it
// when it is small: a lambda that holds a weak hold on its object and a
// pointer or two is made, copied and dropped without a block of the heap.
// The standard function keeps only trivially copied captures of two words in
// place, so each such callback (and each copy of it) took a block; the
// callbacks an effect, an entity or a hit hands on are made many times a
// frame in a crowd. A larger callable is kept on the heap as before. Like
// the standard function, a function moved away from is empty and an empty
// one called throws std::bad_function_call.
template <class R, class... Args, std::size_t Room>
class InPlaceFunction<R(Args...), Room> {
public:
    InPlaceFunction() noexcept = default;
    InPlaceFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): reads as "no callback"

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InPlaceFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InPlaceFunction(F&& f) {  // NOLINT(google-explicit-constructor): stands where a lambda is given
        using D = std::decay_t<F>;
        if (in_place_function_detail::IsNull(f)) return;
        if constexpr (kFitsInPlace<D>) {
            ::new (static_cast<void*>(m_room)) D(std::forward<F>(f));
            m_ops = &kInPlaceOps<D>;
        } else {
            *reinterpret_cast<D**>(m_room) = new D(std::forward<F>(f));
            m_ops = &kOnHeapOps<D>;
        }
    }

    InPlaceFunction(const InPlaceFunction& other) {
        if (other.m_ops) other.m_ops->copy(other.m_room, m_room);
        m_ops = other.m_ops;
    }
    InPlaceFunction(InPlaceFunction&& other) noexcept { TakeFrom(other); }
    InPlaceFunction& operator=(const InPlaceFunction& other) {
        if (this != &other) {
            InPlaceFunction copy(other);
            Reset();
            TakeFrom(copy);
        }
        return *this;
    }
    InPlaceFunction& operator=(InPlaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InPlaceFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~InPlaceFunction() { Reset(); }

    explicit operator bool() const noexcept { return m_ops != nullptr; }
    friend bool operator==(const InPlaceFunction& f, std::nullptr_t) noexcept { return !f; }

    R operator()(Args... args) const {
        if (!m_ops) throw std::bad_function_call();
        return m_ops->call(const_cast<unsigned char*>(m_room), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* room, Args&&... args);
        void (*copy)(const void* from, void* to);
        // Moves the callable to `to` and ends it at `from`.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* room) noexcept;
    };

    template <class D>
    static constexpr bool kFitsInPlace = sizeof(D) <= Room &&
                                         alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static D& InPlace(void* room) {
        return *std::launder(static_cast<D*>(room));
    }
    template <class D>
    static D*& OnHeap(void* room) {
        return *static_cast<D**>(room);
    }

    template <class D>
    static constexpr Ops kInPlaceOps{
        [](void* room, Args&&... args) -> R { return std::invoke(InPlace<D>(room), std::forward<Args>(args)...); },
        [](const void* from, void* to) { ::new (to) D(InPlace<D>(const_cast<void*>(from))); },
        [](void* from, void* to) noexcept {
            D& moved = InPlace<D>(from);
            ::new (to) D(std::move(moved));
            moved.~D();
        },
        [](void* room) noexcept { InPlace<D>(room).~D(); },
    };
    template <class D>
    static constexpr Ops kOnHeapOps{
        [](void* room, Args&&... args) -> R { return std::invoke(*OnHeap<D>(room), std::forward<Args>(args)...); },
        [](const void* from, void* to) { OnHeap<D>(to) = new D(*OnHeap<D>(const_cast<void*>(from))); },
        [](void* from, void* to) noexcept { OnHeap<D>(to) = OnHeap<D>(from); },
        [](void* room) noexcept { delete OnHeap<D>(room); },
    };

    void TakeFrom(InPlaceFunction& other) noexcept {
        if (other.m_ops) other.m_ops->move(other.m_room, m_room);
        m_ops = std::exchange(other.m_ops, nullptr);
    }
    void Reset() noexcept {
        if (m_ops) std::exchange(m_ops, nullptr)->destroy(m_room);
    }

    alignas(void*) unsigned char m_room[Room];
    const Ops* m_ops = nullptr;
};

}  // namespace tolvane
