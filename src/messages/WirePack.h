#pragma once

// A flat, constexpr list of the properties a record declares (its Wire()
// fields or its Binary() layout): what the schema needs of a tuple (indexed
// access, concatenation of a base's list with the class's own, and apply),
// built by aggregate initialisation. A record's Wire() body is compiled in
// every file that includes its header, and std::tuple's constrained
// constructors cost seconds there for the catalogue's larger records; an
// aggregate has no overloads to resolve.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tolvane::wire {

namespace detail {

template <std::size_t I, class P>
struct PackSlot {
    P value;
};

template <class Seq, class... Ps>
struct PackBase;

template <std::size_t... I, class... Ps>
struct PackBase<std::index_sequence<I...>, Ps...> : PackSlot<I, Ps>... {};

}  // namespace detail

template <class... Ps>
struct Pack : detail::PackBase<std::index_sequence_for<Ps...>, Ps...> {
    static constexpr std::size_t kSize = sizeof...(Ps);
};

template <class... Ps>
constexpr Pack<Ps...> MakePack(Ps... items) {
    return Pack<Ps...>{{{items}...}};
}

// The I-th item (the slot's type is deduced from the pack's base).
template <std::size_t I, class P>
constexpr const P& Get(const detail::PackSlot<I, P>& slot) {
    return slot.value;
}

template <class T>
inline constexpr std::size_t kPackSize = std::remove_cvref_t<T>::kSize;

namespace detail {

template <class... As, class... Bs, std::size_t... I, std::size_t... J>
constexpr Pack<As..., Bs...> CatPacks(const Pack<As...>& a, const Pack<Bs...>& b, std::index_sequence<I...>,
                                      std::index_sequence<J...>) {
    return Pack<As..., Bs...>{{{Get<I>(a)}..., {Get<J>(b)}...}};
}

template <class F, class... Ps, std::size_t... I>
constexpr decltype(auto) ApplyPack(F&& f, const Pack<Ps...>& p, std::index_sequence<I...>) {
    return std::forward<F>(f)(Get<I>(p)...);
}

}  // namespace detail

// A base's list followed by the class's own.
template <class... As, class... Bs>
constexpr Pack<As..., Bs...> Cat(const Pack<As...>& a, const Pack<Bs...>& b) {
    return detail::CatPacks(a, b, std::index_sequence_for<As...>{}, std::index_sequence_for<Bs...>{});
}

// f(item0, item1, ...).
template <class F, class... Ps>
constexpr decltype(auto) Apply(F&& f, const Pack<Ps...>& p) {
    return detail::ApplyPack(std::forward<F>(f), p, std::index_sequence_for<Ps...>{});
}

}  // namespace tolvane::wire
