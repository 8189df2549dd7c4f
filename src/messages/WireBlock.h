#pragma once

#include <cstddef>
#include <cstring>

#include "messages/WireCodec.h"
#include "messages/WireFields.h"
#include "messages/WireLayout.h"
#include "platform/SeldomBlock.h"

// The declarators of fixed arrays a record keeps in a block of its own
// (platform::SeldomBlock), made by the first value other than zero that is
// received or stored: wire::InBlock for the JSON properties, wire::bin::InBlock
// for the binary layout. For records that arrive by the dozen with most of
// their arrays unset; such a record reads one all-zero block until then.
//
//     constexpr auto In = [](auto property) { return InBlock(&S::m_arrays, property); };
//     return Fields(Text("1HD", &S::nHeroID), In(Numbers("5AR", &A::vAttr)));
//
// Every rule of the inner property or item holds as it would on a plain
// member; what goes out is read from the block (its defaults while none was
// made), and nothing written or read aside ever makes one.

namespace tolvane::wire {

namespace detail {

// The member type behind a member pointer.
template <class P>
struct MemberTypeOf;
template <class M, class B>
struct MemberTypeOf<M B::*> {
    using type = M;
};

// A block of each kind at its defaults between two uses, per thread: a
// member is read into it first, so that a record makes its own block only
// for a value other than the default.
template <class B>
B& ScratchBlock() {
    static thread_local B scratch{};
    return scratch;
}

// Whether a value holds its default bytes (a float -0.0 is not a default:
// it is kept as it came).
template <class M>
bool HoldsDefault(const M& value) {
    static constexpr M kDefault{};
    return std::memcmp(&value, &kDefault, sizeof(M)) == 0;
}

// Moves a member read aside into the record's block, made for it when the
// value is not the default (charged to the current decode when `charge`),
// and leaves the aside member at its default again.
template <class B, class M>
bool KeepInBlock(platform::SeldomBlock<B>& block, M B::*member, M& aside, bool charge, DecodeError& error) {
    bool ok = true;
    if (!HoldsDefault(aside)) {
        ok = !charge || block.Find() || DecodeBudget::Charge(1, sizeof(B), error);
        if (ok) block.Get().*member = aside;
    }
    aside = M{};
    return ok;
}

}  // namespace detail

template <class C, class B, class P>
struct InBlockProperty : PropertyBase<InBlockProperty<C, B, P>> {
    using M = typename detail::MemberTypeOf<decltype(P::member)>::type;
    // A missing array leaves a block at its defaults as it is, so a unit
    // without a block needs none for it.
    static_assert(detail::Container<M>::kShape == detail::Shape::Fixed, "a block holds fixed arrays");
    platform::SeldomBlock<B> C::*holder;
    P inner;

    constexpr InBlockProperty(platform::SeldomBlock<B> C::*h, P p)
        : PropertyBase<InBlockProperty>(p.key), holder(h), inner(p) {
        this->order = p.order;
    }

    template <class D>
    void Write(const D& o, platform::JsonWriter& w) const {
        inner.Write((o.*holder).Read(), w);
    }
    template <class D>
    platform::JsonCursor Read(D& o, platform::JsonCursor c, DecodeError& e) const {
        platform::SeldomBlock<B>& block = o.*holder;
        if (B* held = block.Find()) return inner.Read(*held, c, e);
        B& scratch = wire::detail::ScratchBlock<B>();
        const platform::JsonCursor after = inner.Read(scratch, c, e);
        if (!detail::KeepInBlock(block, inner.member, scratch.*(inner.member), !after.Failed(), e))
            return platform::kJsonFault;
        return after;
    }
    template <class D>
    bool Missing(D& o, DecodeError& e) const {
        B* held = (o.*holder).Find();
        return !held || inner.Missing(*held, e);
    }
};

// `InBlock(&S::m_arrays, Numbers("5AR", &A::vAttr))`: a fixed array of the
// class's seldom-set block, by every rule of `inner`; the block is made by
// the first value other than zero.
template <class C, class B, class P>
constexpr InBlockProperty<C, B, P> InBlock(platform::SeldomBlock<B> C::*holder, P inner) {
    return {holder, inner};
}

namespace bin {

template <class C, class B, class Item>
struct InBlockItem {
    static constexpr bool kFixed = Item::kFixed;
    static constexpr std::size_t kSize = Item::kSize;
    platform::SeldomBlock<B> C::*holder;
    Item inner;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        platform::SeldomBlock<B>& block = o.*holder;
        if (B* held = block.Find()) {
            inner.Read(p, *held);
            return;
        }
        B& scratch = wire::detail::ScratchBlock<B>();
        inner.Read(p, scratch);
        DecodeError unused;
        wire::detail::KeepInBlock(block, inner.member, scratch.*(inner.member), false, unused);
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        inner.Write(p, (o.*holder).Read());
    }
};

// A field of the class's seldom-set block, laid out as `inner` says; the
// block is made by the first value other than zero.
template <class C, class B, class Item>
constexpr InBlockItem<C, B, Item> InBlock(platform::SeldomBlock<B> C::*holder, Item inner) {
    return {holder, inner};
}

}  // namespace bin

}  // namespace tolvane::wire
