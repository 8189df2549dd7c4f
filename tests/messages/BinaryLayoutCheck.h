#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/IntptrToObject.h"
#include "net/MsgHeader.h"

// Checks a binary layout against its table of offsets: every field of the
// table gets a value of its own, derived from its offset, written at that
// offset; the record is read from those bytes, every typed field is compared
// with the value at its offset, and the record written back must give the
// same bytes (reserved bytes come back as zeros). A field at a wrong offset,
// of a wrong width or swapped with another, and a gap or overlap in the
// table, all show.
namespace tolvane::test {

enum class BinKind { I8, U8, Bool, I16, I32, U32, I64, F32, Text, Bytes, Reserved };

template <class R>
struct BinSlot {
    std::size_t offset = 0;
    BinKind kind = BinKind::I32;
    std::size_t width = 0;
    // The typed value the record holds for this slot, as text.
    std::function<std::string(const R&)> read;
    // A value to write instead of the one derived from the offset (a field
    // with a range of its own), and the value expected back when it differs.
    std::optional<int64_t> value;
    std::optional<int64_t> expect;

    BinSlot With(int64_t written, std::optional<int64_t> readBack = std::nullopt) const {
        BinSlot s = *this;
        s.value = written;
        s.expect = readBack;
        return s;
    }
};

template <class R>
using BinSlots = std::vector<BinSlot<R>>;

template <class R>
BinSlot<R> MakeSlot(std::size_t offset, BinKind kind, std::size_t width, std::function<std::string(const R&)> read) {
    BinSlot<R> s;
    s.offset = offset;
    s.kind = kind;
    s.width = width;
    s.read = std::move(read);
    return s;
}

inline std::size_t KindWidth(BinKind kind) {
    switch (kind) {
        case BinKind::I8:
        case BinKind::U8:
        case BinKind::Bool: return 1;
        case BinKind::I16: return 2;
        case BinKind::I32:
        case BinKind::U32:
        case BinKind::F32: return 4;
        case BinKind::I64: return 8;
        default: return 0;
    }
}

template <class T>
constexpr BinKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return BinKind::Bool;
    else if constexpr (std::is_same_v<T, int8_t>) return BinKind::I8;
    else if constexpr (std::is_same_v<T, uint8_t>) return BinKind::U8;
    else if constexpr (std::is_same_v<T, int16_t>) return BinKind::I16;
    else if constexpr (std::is_same_v<T, int32_t>) return BinKind::I32;
    else if constexpr (std::is_same_v<T, uint32_t>) return BinKind::U32;
    else if constexpr (std::is_same_v<T, int64_t>) return BinKind::I64;
    else if constexpr (std::is_same_v<T, float>) return BinKind::F32;
    else static_assert(sizeof(T) == 0, "no binary kind for this type");
}

template <class T>
std::string ValueText(const T& v) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, float>) {
        out << std::hexfloat << v;
    } else if constexpr (std::is_same_v<T, bool>) {
        out << (v ? 1 : 0);
    } else if constexpr (std::is_integral_v<T>) {
        out << static_cast<int64_t>(v);
    } else {
        out << v;
    }
    return out.str();
}

// The value of a slot at `offset`: a hash of the offset cut to the width, so
// that neighbouring fields never hold the same value.
inline uint64_t OffsetHash(std::size_t offset) { return (static_cast<uint64_t>(offset) + 1) * 0x9E3779B97F4A7C15ull; }

// Writes the slot's bytes into `in` and its expected read-back into `out`;
// returns the typed value expected, as text.
template <class R>
std::string FillSlot(const BinSlot<R>& s, std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    uint8_t* at = in.data() + s.offset;
    const uint64_t h = OffsetHash(s.offset);
    const auto put = [&](auto v) {
        std::memcpy(at, &v, sizeof v);
        std::memcpy(out.data() + s.offset, &v, sizeof v);
    };
    // The value written: the slot's own, or the hash cut to the width.
    const auto pick = [&](auto derived) { return s.value ? static_cast<decltype(derived)>(*s.value) : derived; };
    const auto back = [&](auto v) { return ValueText(s.expect ? static_cast<decltype(v)>(*s.expect) : v); };
    const auto integer = [&](auto derived) {
        const auto v = pick(derived);
        put(v);
        return back(v);
    };
    switch (s.kind) {
        case BinKind::I8: return integer(static_cast<int8_t>(h >> 40));
        case BinKind::U8: return integer(static_cast<uint8_t>(h >> 40));
        case BinKind::Bool: {
            const bool b = s.value ? *s.value != 0 : ((h >> 33) & 1) != 0;
            // Any non-zero byte reads as true; the writer puts 1.
            *at = s.value ? static_cast<uint8_t>(*s.value) : static_cast<uint8_t>(b ? 1 + (s.offset % 7) : 0);
            out[s.offset] = b ? 1 : 0;
            return ValueText(b);
        }
        case BinKind::I16: return integer(static_cast<int16_t>(h >> 40));
        case BinKind::I32: return integer(static_cast<int32_t>(h >> 24));
        case BinKind::U32: return integer(static_cast<uint32_t>(h >> 24));
        case BinKind::I64: return integer(static_cast<int64_t>(h));
        case BinKind::F32: {
            const float f = s.value ? static_cast<float>(*s.value) : static_cast<float>(s.offset % 1000003) + 0.5f;
            put(f);
            return ValueText(f);
        }
        case BinKind::Text: {
            std::string text = "t" + std::to_string(s.offset);
            text.resize(std::min(text.size(), s.width));
            std::memcpy(at, text.data(), text.size());
            std::memcpy(out.data() + s.offset, text.data(), text.size());
            return text;
        }
        case BinKind::Bytes: {
            std::string bytes(s.width, '\0');
            for (std::size_t i = 0; i < s.width; ++i) bytes[i] = static_cast<char>(OffsetHash(s.offset + i) >> 56);
            std::memcpy(at, bytes.data(), bytes.size());
            std::memcpy(out.data() + s.offset, bytes.data(), bytes.size());
            return bytes;
        }
        case BinKind::Reserved:
            std::memset(at, 0xA5, s.width);  // read and ignored, written as zeros
            return {};
    }
    return {};
}

// ---- building a table ----

template <class R, class T>
BinSlot<R> At(std::size_t offset, T R::*member) {
    return MakeSlot<R>(offset, KindOf<T>(), KindWidth(KindOf<T>()),
                       [member](const R& r) { return ValueText(r.*member); });
}

// Every entry of a fixed array, one after another.
template <class R, class T, std::size_t N>
BinSlots<R> AtEach(std::size_t offset, std::array<T, N> R::*member) {
    BinSlots<R> slots;
    for (std::size_t i = 0; i < N; ++i)
        slots.push_back(MakeSlot<R>(offset + i * KindWidth(KindOf<T>()), KindOf<T>(), KindWidth(KindOf<T>()),
                                    [member, i](const R& r) { return ValueText((r.*member)[i]); }));
    return slots;
}

// Every entry of a fixed array the record keeps in a block, read through `block`.
template <class R, class B, class T, std::size_t N>
BinSlots<R> AtEach(std::size_t offset, const B& (R::*block)() const, std::array<T, N> B::*member) {
    BinSlots<R> slots;
    for (std::size_t i = 0; i < N; ++i)
        slots.push_back(MakeSlot<R>(offset + i * KindWidth(KindOf<T>()), KindOf<T>(), KindWidth(KindOf<T>()),
                                    [block, member, i](const R& r) { return ValueText(((r.*block)().*member)[i]); }));
    return slots;
}

// The first n entries of a list.
template <class R, class T>
BinSlots<R> AtList(std::size_t offset, std::size_t n, std::vector<T> R::*member) {
    BinSlots<R> slots;
    for (std::size_t i = 0; i < n; ++i)
        slots.push_back(MakeSlot<R>(offset + i * KindWidth(KindOf<T>()), KindOf<T>(), KindWidth(KindOf<T>()),
                                    [member, i](const R& r) { return ValueText((r.*member).at(i)); }));
    return slots;
}

template <class R, class M>
BinSlot<R> AtText(std::size_t offset, std::size_t width, M R::*member) {
    return MakeSlot<R>(offset, BinKind::Text, width, [member](const R& r) {
        if constexpr (std::is_same_v<M, std::string>) {
            return r.*member;
        } else {
            return (r.*member).value_or("");
        }
    });
}

template <class R, class M>
BinSlot<R> AtBytes(std::size_t offset, std::size_t width, M R::*member) {
    return MakeSlot<R>(offset, BinKind::Bytes, width, [member](const R& r) {
        const auto& bytes = r.*member;
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    });
}

template <class R>
BinSlot<R> Reserved(std::size_t offset, std::size_t width) {
    return MakeSlot<R>(offset, BinKind::Reserved, width, nullptr);
}

// Another record's table at `offset`, reached through `pick`.
template <class R, class I, class Pick>
BinSlots<R> Nest(std::size_t offset, const BinSlots<I>& inner, Pick pick) {
    BinSlots<R> slots;
    for (const BinSlot<I>& s : inner) {
        BinSlot<R> o = MakeSlot<R>(offset + s.offset, s.kind, s.width, nullptr);
        o.value = s.value;
        o.expect = s.expect;
        if (s.read) o.read = [pick, read = s.read](const R& r) { return read(pick(r)); };
        slots.push_back(std::move(o));
    }
    return slots;
}

// n records of `size` bytes, entry i reached through pick(r, i).
template <class R, class I, class Pick>
BinSlots<R> NestEach(std::size_t offset, std::size_t n, std::size_t size, const BinSlots<I>& inner, Pick pick) {
    BinSlots<R> slots;
    for (std::size_t i = 0; i < n; ++i) {
        BinSlots<R> one =
            Nest<R>(offset + i * size, inner, [pick, i](const R& r) -> decltype(auto) { return pick(r, i); });
        slots.insert(slots.end(), one.begin(), one.end());
    }
    return slots;
}

template <class R>
BinSlots<R>& operator+=(BinSlots<R>& to, const BinSlots<R>& more) {
    to.insert(to.end(), more.begin(), more.end());
    return to;
}
template <class R>
BinSlots<R>& operator+=(BinSlots<R>& to, BinSlot<R> one) {
    to.push_back(std::move(one));
    return to;
}

// ---- checking ----

// The table covers [0, size) exactly, without gaps or overlaps.
template <class R>
::testing::AssertionResult CoversExactly(BinSlots<R> slots, std::size_t size) {
    std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::size_t next = 0;
    for (const auto& s : slots) {
        if (s.offset != next)
            return ::testing::AssertionFailure()
                   << "table gap or overlap at offset " << next << " (next slot at " << s.offset << ")";
        next = s.offset + s.width;
    }
    if (next != size) return ::testing::AssertionFailure() << "table ends at " << next << ", not " << size;
    return ::testing::AssertionSuccess();
}

struct LayoutBytes {
    std::vector<uint8_t> in;
    std::vector<uint8_t> out;
};

// Reads `record` from bytes filled by the table (starting `at` bytes into a
// buffer of at + size bytes whose first `at` bytes the caller prepared), and
// checks every slot; then writes it back and compares the bytes.
template <class R, class Rec, class Read, class Write>
void CheckSlots(const BinSlots<R>& slots, std::size_t size, std::size_t at, std::vector<uint8_t> prefix, Rec& record,
                Read read, Write write) {
    ASSERT_TRUE(CoversExactly(slots, size));
    LayoutBytes b;
    b.in = prefix;
    b.in.resize(at + size, 0);
    b.out = b.in;
    std::vector<uint8_t> body(size, 0), bodyOut(size, 0);
    std::vector<std::string> expected;
    expected.reserve(slots.size());
    for (const auto& s : slots) expected.push_back(FillSlot(s, body, bodyOut));
    std::copy(body.begin(), body.end(), b.in.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy(bodyOut.begin(), bodyOut.end(), b.out.begin() + static_cast<std::ptrdiff_t>(at));

    NativeCursor r(b.in.data(), b.in.size());
    ASSERT_TRUE(read(record, r));
    EXPECT_EQ(r.Remaining(), 0u);
    int failures = 0;
    for (std::size_t i = 0; i < slots.size() && failures < 10; ++i) {
        if (!slots[i].read) continue;
        const std::string got = slots[i].read(record);
        if (got != expected[i]) {
            ++failures;
            ADD_FAILURE() << "offset " << slots[i].offset << ": read " << got << ", expected " << expected[i];
        }
    }

    std::vector<uint8_t> written(b.out.size() + 8, 0xEE);
    NativeCursor w(written.data(), written.size());
    ASSERT_TRUE(write(record, w));
    ASSERT_EQ(static_cast<std::size_t>(w.pos - written.data()), b.out.size()) << "bytes written";
    written.resize(b.out.size());
    for (std::size_t i = 0; i < b.out.size() && failures < 20; ++i) {
        if (written[i] != b.out[i]) {
            ++failures;
            ADD_FAILURE() << "written byte " << i << " is " << int(written[i]) << ", expected " << int(b.out[i]);
        }
    }
}

// A record's layout of `size` bytes.
template <class R>
void CheckRecordLayout(const BinSlots<R>& slots, std::size_t size) {
    auto record = std::make_unique<R>();
    CheckSlots(
        slots, size, 0, {}, *record, [](R& x, NativeCursor& c) { return x.Init(c); },
        [](const R& x, NativeCursor& c) { return x.Write(c); });
}

// A message: a 17-byte header of the message's length and code, then a body
// of `size` bytes by the table.
template <class M>
void CheckMessageLayout(const BinSlots<M>& slots, std::size_t size) {
    std::vector<uint8_t> header(MsgHeader::Size, 0);
    const int32_t length = static_cast<int32_t>(MsgHeader::Size + size);
    const int16_t code = static_cast<int16_t>(M::kCode);
    std::memcpy(header.data(), &length, 4);
    header[4] = 3;  // flag
    std::memcpy(header.data() + 9, &code, 2);
    header[13] = 0x11;  // server id
    auto msg = std::make_unique<M>();
    CheckSlots(
        slots, size, MsgHeader::Size, header, *msg, [](M& x, NativeCursor& c) { return x.Init(c); },
        [](M& x, NativeCursor& c) { return x.Write(c); });
    EXPECT_EQ(msg->m_sMsgHead.m_nlength, length);
    EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, code);
}

}  // namespace tolvane::test
