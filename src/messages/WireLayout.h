#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "messages/WireCodec.h"
#include "messages/WirePack.h"
#include "net/IntptrToObject.h"

// The declarators of binary layouts: bin::Field (with .Clamp or .AtMost), bin::Text<N>,
// bin::Bytes<N>, bin::Skip<N>, bin::Array<N>, bin::BytesCountedBy,
// bin::RestText and bin::Custom. How to
// use them is told in messages/WireRecord.h.

namespace tolvane::wire {

// The layout walkers, defined in messages/WireRecord.h.
template <class X>
void ReadBinaryBody(NativeCursor& p, X& record);
template <class X>
void WriteBinaryBody(NativeCursor& p, const X& record);
template <class X>
constexpr std::size_t BinaryFixedSize();
template <class X>
constexpr bool HasBinaryLayout();

namespace detail {

// One value of a binary layout: little-endian integers, float32, bool8 (any
// non-zero byte reads as true), a nested record inline, a fixed-count array.
template <class T, class = void>
struct BinIO;

template <class T>
struct BinIO<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
    static constexpr std::size_t kSize = std::is_same_v<T, bool> ? 1 : sizeof(T);
    static void Read(NativeCursor& p, T& out) {
        const uint8_t* at = p.Take(kSize);
        if (!at) return;
        if constexpr (std::is_same_v<T, bool>) {
            out = *at != 0;
        } else {
            // Copied into a local first: written straight into a field reached
            // through a member pointer, GCC's overflow check takes the record's
            // empty base for the destination and warns at -O2.
            T value;
            std::memcpy(&value, at, kSize);
            out = value;
        }
    }
    static void Write(NativeCursor& p, const T& value) {
        uint8_t* at = p.Take(kSize);
        if (!at) return;
        if constexpr (std::is_same_v<T, bool>) {
            *at = value ? 1 : 0;
        } else {
            std::memcpy(at, &value, kSize);
        }
    }
};

template <class E, std::size_t N>
struct BinIO<std::array<E, N>> {
    static constexpr std::size_t kSize = N * BinIO<E>::kSize;
    static void Read(NativeCursor& p, std::array<E, N>& out) {
        for (E& e : out) BinIO<E>::Read(p, e);
    }
    static void Write(NativeCursor& p, const std::array<E, N>& value) {
        for (const E& e : value) BinIO<E>::Write(p, e);
    }
};

// A record with a layout of its own, inline.
template <class X>
struct BinIO<X, std::enable_if_t<std::is_class_v<X> && HasBinaryLayout<X>()>> {
    static constexpr std::size_t kSize = BinaryFixedSize<X>();
    static void Read(NativeCursor& p, X& out) {
        out = X{};
        ReadBinaryBody(p, out);
    }
    static void Write(NativeCursor& p, const X& value) { WriteBinaryBody(p, value); }
};

// "<name> <value> is above <bound>" to the error log (a refused length field).
void LogBeyondBound(const char* name, uint64_t value, uint64_t bound);

inline std::string_view TextOf(const std::string& s) { return s; }
inline std::string_view TextOf(const OptionalText& s) { return s ? std::string_view(*s) : std::string_view(); }

}  // namespace detail

namespace bin {

template <class C, class M>
struct FieldItem {
    static constexpr bool kFixed = true;
    static constexpr std::size_t kSize = detail::BinIO<M>::kSize;
    M C::*member;
    bool clamp = false;
    int64_t low = 0;
    int64_t high = 0;
    const char* boundName = nullptr;  // set by AtMost
    uint64_t bound = 0;

    // An integer read outside [lo, hi] is stored as the nearest bound.
    constexpr FieldItem Clamp(int64_t lo, int64_t hi) const
        requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) {
        FieldItem s = *this;
        s.clamp = true;
        s.low = lo;
        s.high = hi;
        return s;
    }

    // An unsigned length read above `max` fails the read, logged with the
    // field's name and both numbers: a length that promises more than its
    // area carries, or more than may ever be assembled, is refused rather
    // than cut down to something that looks valid.
    constexpr FieldItem AtMost(uint64_t max, const char* name) const
        requires(std::is_integral_v<M>&& std::is_unsigned_v<M> && !std::is_same_v<M, bool>) {
        FieldItem s = *this;
        s.boundName = name;
        s.bound = max;
        return s;
    }

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        detail::BinIO<M>::Read(p, o.*member);
        if constexpr (std::is_integral_v<M> && std::is_unsigned_v<M> && !std::is_same_v<M, bool>) {
            if (boundName && p.ok && static_cast<uint64_t>(o.*member) > bound) {
                detail::LogBeyondBound(boundName, static_cast<uint64_t>(o.*member), bound);
                p.Fail();
            }
        }
        if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
            if (clamp) {
                // Compared in the field's own signedness, so a uint32 above
                // INT32_MAX or a uint64 above INT64_MAX is never taken as negative.
                M& v = o.*member;
                if constexpr (std::is_signed_v<M>) {
                    const int64_t x = static_cast<int64_t>(v);
                    v = static_cast<M>(std::clamp(x, low, high));
                } else {
                    const uint64_t x = static_cast<uint64_t>(v);
                    const uint64_t lo = low < 0 ? 0 : static_cast<uint64_t>(low);
                    const uint64_t hi = high < 0 ? 0 : static_cast<uint64_t>(high);
                    v = static_cast<M>(std::clamp(x, lo, std::max(lo, hi)));
                }
            }
        }
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        detail::BinIO<M>::Write(p, o.*member);
    }
};

// A value, a nested record or a std::array of them, at its natural width.
template <class C, class M>
constexpr FieldItem<C, M> Field(M C::*member) {
    return {member};
}

template <std::size_t N, class C, class M>
struct TextItem {
    static_assert(std::is_same_v<M, std::string> || std::is_same_v<M, OptionalText>);
    static constexpr bool kFixed = true;
    static constexpr std::size_t kSize = N;
    M C::*member;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        o.*member = IntptrToObject::GetString(p, static_cast<int32_t>(N));
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        IntptrToObject::SetString(p, static_cast<int32_t>(N), detail::TextOf(o.*member));
    }
};

// text[N]: N bytes of UTF-8, cut at N bytes, zero-padded; read without trailing NULs.
template <std::size_t N, class C, class M>
constexpr TextItem<N, C, M> Text(M C::*member) {
    return {member};
}

template <std::size_t N, class C, class M>
struct BytesItem {
    static_assert(std::is_same_v<M, std::vector<uint8_t>> || std::is_same_v<M, std::array<uint8_t, N>>);
    static constexpr bool kFixed = true;
    static constexpr std::size_t kSize = N;
    M C::*member;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        const uint8_t* at = p.Take(N);
        if (!at) return;
        M& bytes = o.*member;
        if constexpr (std::is_same_v<M, std::vector<uint8_t>>) bytes.resize(N);
        std::memcpy(bytes.data(), at, N);
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        uint8_t* at = p.Take(N);
        if (!at) return;
        const M& bytes = o.*member;
        std::memset(at, 0, N);
        std::memcpy(at, bytes.data(), std::min<std::size_t>(bytes.size(), N));
    }
};

// bytes[N]: N raw bytes (a shorter vector is written zero-padded).
template <std::size_t N, class C, class M>
constexpr BytesItem<N, C, M> Bytes(M C::*member) {
    return {member};
}

template <std::size_t N>
struct SkipItem {
    static constexpr bool kFixed = true;
    static constexpr std::size_t kSize = N;

    template <class D>
    void Read(NativeCursor& p, D&) const {
        p.Take(N);
    }
    template <class D>
    void Write(NativeCursor& p, const D&) const {
        if (uint8_t* at = p.Take(N)) std::memset(at, 0, N);
    }
};

// N reserved bytes: read and ignored, written as zeros.
template <std::size_t N>
constexpr SkipItem<N> Skip() {
    return {};
}

template <std::size_t N, class C, class M>
struct ArrayItem {
    using E = typename M::value_type;
    using X = typename detail::Unwrap<E>::type;
    static constexpr bool kFixed = true;
    static constexpr std::size_t kSize = N * detail::BinIO<X>::kSize;
    M C::*member;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        M& list = o.*member;
        list.clear();
        list.resize(N);
        for (E& e : list) {
            if constexpr (detail::IsOptional<E>::value) {
                detail::BinIO<X>::Read(p, e.emplace());
            } else {
                detail::BinIO<X>::Read(p, e);
            }
        }
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        const M& list = o.*member;
        static const X kEmpty{};
        for (std::size_t i = 0; i < N; ++i) {
            const X* x = &kEmpty;
            if (i < list.size()) {
                if constexpr (detail::IsOptional<E>::value) {
                    if (list[i]) x = &*list[i];
                } else {
                    x = &list[i];
                }
            }
            detail::BinIO<X>::Write(p, *x);
        }
    }
};

// Exactly N entries of a std::vector (of values, records or optional records):
// read as N new entries; written as N, a missing entry as an empty one.
template <std::size_t N, class C, class M>
constexpr ArrayItem<N, C, M> Array(M C::*member) {
    return {member};
}

template <class C, class L, class M>
struct CountedBytesItem {
    static_assert(std::is_integral_v<L>);
    static_assert(std::is_same_v<M, std::vector<uint8_t>>);
    static constexpr bool kFixed = false;
    static constexpr std::size_t kSize = 0;
    L C::*count;
    M C::*member;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        M& bytes = o.*member;
        const int64_t n = static_cast<int64_t>(o.*count);
        bytes.clear();
        if (n < 1) return;
        // Checked before anything is allocated: a count beyond the message fails the read.
        const uint8_t* at = p.Take(static_cast<std::size_t>(n));
        if (!at) return;
        bytes.assign(at, at + n);
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        const int64_t n = static_cast<int64_t>(o.*count);
        if (n < 1) return;
        uint8_t* at = p.Take(static_cast<std::size_t>(n));
        if (!at) return;
        const M& bytes = o.*member;
        std::memset(at, 0, static_cast<std::size_t>(n));
        std::memcpy(at, bytes.data(), std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(n)));
    }
};

// As many raw bytes as the count field read before them says; none below 1.
template <class C, class L, class M>
constexpr CountedBytesItem<C, L, M> BytesCountedBy(L C::*count, M C::*member) {
    return {count, member};
}

template <class C, class M>
struct RestTextItem {
    static_assert(std::is_same_v<M, std::string> || std::is_same_v<M, OptionalText>);
    static constexpr bool kFixed = false;
    static constexpr std::size_t kSize = 0;
    M C::*member;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        const std::size_t left = p.Remaining();
        if (left == 0) return;
        o.*member = IntptrToObject::GetString(p, static_cast<int32_t>(left));
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        const std::string_view text = detail::TextOf(o.*member);
        IntptrToObject::SetBytes(p, static_cast<int32_t>(text.size()),
                                 {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
};

// A text taking every byte left up to the end of the message (read only when
// at least one byte is left); written as its UTF-8 bytes. Last in a layout.
template <class C, class M>
constexpr RestTextItem<C, M> RestText(M C::*member) {
    return {member};
}

template <class C>
struct CustomItem {
    using ReadFn = void (*)(C&, NativeCursor&);
    using WriteFn = void (*)(const C&, NativeCursor&);
    static constexpr bool kFixed = false;
    static constexpr std::size_t kSize = 0;
    ReadFn read;
    WriteFn write;

    template <class D>
    void Read(NativeCursor& p, D& o) const {
        if (read) {
            read(o, p);
        } else {
            p.Fail();
        }
    }
    template <class D>
    void Write(NativeCursor& p, const D& o) const {
        if (write) {
            write(o, p);
        } else {
            p.Fail();
        }
    }
};

// A part of variable length that another record writes or reads at the
// cursor (the rare exception, e.g. a body owned by a higher subsystem). A
// missing function fails the cursor in that direction.
template <class C>
constexpr CustomItem<C> Custom(void (*read)(C&, NativeCursor&), void (*write)(const C&, NativeCursor&)) {
    return {read, write};
}

template <class... Items>
struct LayoutList {
    Pack<Items...> items;
};

template <class... Items>
constexpr LayoutList<Items...> Layout(Items... items) {
    return LayoutList<Items...>{MakePack(items...)};
}

}  // namespace bin
}  // namespace tolvane::wire
