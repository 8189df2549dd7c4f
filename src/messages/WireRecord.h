#pragma once

// ============================================================================
// Wire records and messages: declare once, get every conversion.
//
// A record or message class keeps only typed fields (the game's own types).
// It declares its wire properties once, in a static constexpr function
// Wire(), and, when it has a binary form, its layout in Binary(). From that
// declaration the framework derives the JSON writer and reader (WriteMembers,
// ReadMember, InitJson, WriteJson), the copy (InitData) and the binary reader
// and writer (Init/Write with a NativeCursor, and a compile-time size).
// Nothing of that is written by hand per class.
//
// ---- A record ----
//
//     struct CUpdateHeroHP : WireRecord<CUpdateHeroHP> {
//         int64_t m_lOnlyID = 0;
//         int32_t m_nHP = 0;
//
//         static constexpr auto Wire() {
//             using S = CUpdateHeroHP;
//             using namespace wire;
//             return Fields(Text("1OD", &S::m_lOnlyID), Text("2HP", &S::m_nHP));
//         }
//     };
//
// writes {"1OD":"5","2HP":"120"}. A record derived from another record names
// it: `struct SArenaFightDataEx : WireRecord<SArenaFightDataEx, SArenaFightData>`;
// its Wire() lists only its own properties (and may be left out when it adds
// none). The base's properties are written first, then the class's own in
// ascending Order, equal Orders by ordinal key. Order is the number the key
// begins with; where a table gives another Order, add `.Order(n)`. Keys
// are unique per class with its bases (checked at compile time). Typed
// fields without a wire property are plain members and are simply not listed.
// A derived record whose own conversion leaves its base's members alone
// passes `wire::BaseRead::Ignore` as the third argument: it still writes the
// base's properties, but on receipt their keys are ignored (the base fields
// keep what they hold) and the base's hooks do not run.
// `InitData(other)` copies every typed field (the class's copy assignment).
// A small record held by the thousand inside others and never handed on as
// a JsonRecord may derive from `PlainWireRecord<S>` instead: the same
// conversions, without a table of virtual functions.
//
// ---- A message ----
//
//     class Msg_C_S_ReqHeroLock : public ClientJsonMsg<Msg_C_S_ReqHeroLock, 326> {
//     public:
//         int64_t lHeroOnlyID = 0;
//         static constexpr auto Wire() { ... same as a record ... }
//     };
//
// ClientJsonMsg (client to server: ProcessMsg returns 1) or ServerJsonMsg
// (server to client: ProcessMsg hands the message to the router, unless its
// decode failed), with the class and its code; Init(length) stamps the code.
// A message with no body has no Wire() (or an empty Fields()). Binary
// messages: ClientBinaryMsg / ServerBinaryMsg with a Binary() layout
// (messages/WireMessage.h); a server binary message whose body ran short is
// not routed. A message derived from another message passes it
// as the third template argument. Every feature file registers its classes
// in a RegisterXxxMessages() called from RegisterAllMessages()
// (messages/MessageRegistry.h) with AddMessage<T>("ClassName") (server
// classes get the receive handler; AddMessageAs<T>(code, name) for a class
// made for another code). Server classes reach the router through
// RouteServerMsg (messages/MsgRouteHook.h). Codes whose bodies carry
// passwords, keys, receipts or identity data: IsSensitiveMsgCode (net/SensitiveMsg.h).
//
// ---- The property kinds (the table column "on the wire") ----
//
//   Text(key, &S::f)      decimal text, flag text or text. The field's type
//                         picks the codec: integers and enums as decimal,
//                         bool as "1"/"0", float in the general format,
//                         std::string unchanged (never null), OptionalText
//                         (std::optional<std::string>: unset goes out as
//                         null, a null or missing text reads as unset). A
//                         missing, null or empty text reads as 0, false or "";
//                         a JSON integer is taken as its decimal text.
//                         A std::shared_ptr<H> field, H a value holder
//                         (H::WireValue, SetData, GetData), converts the
//                         holder's value and keeps the holder object.
//                         `.Strict()`: a text that does not parse
//                         fails the message. `.BoolWhen(wire::BoolRule::Positive)`:
//                         a bool read as "int32 > 0". `.KeepWhenMissing()`:
//                         a missing or null member leaves the field as it was.
//   Number(key, &S::f)    JSON number (an int32 on the wire). A narrower field
//                         keeps the low bits; a bool is true when > 0
//                         (`.BoolWhen(NonZero)` for != 0); a float field with
//                         `.Scale(100)` is wire / 100 and written as
//                         (int)(value * 100).
//   Numbers(key, &S::f)   number array. Texts(key, &S::f): text array, each
//                         entry by the codec (`.Strict()` for "no fallback to 0").
//   Record(key, &S::f)    X object. f is X (always there) or std::optional<X>.
//                         Default: converted only when present. `.Required()`:
//                         missing or null fails the message. `.CreateWhenAbsent()`:
//                         a missing record is created and converted as an
//                         object without members (its fields 0, its own
//                         missing rules applied, its constructor's values gone).
//   Records(key, &S::f)   array of X. Null entries are skipped by default (in
//                         a std::array the slot keeps its value);
//                         `.OnNull(wire::NullEntries::Fail)` fails the message;
//                         with std::optional<X> or Slot<X> entries
//                         (RecordSlots<X>) they are kept as unset slots: later entries keep their
//                         index, and an unset slot is written as null.
//                         A class whose records fill slots by the hundred
//                         may declare `static constexpr bool kWireSharesEmpty
//                         = true;`: every empty object {} received into a slot
//                         then reads one shared record (the record {} makes)
//                         until it is changed. Only for a class without base
//                         or hooks whose fields, nested records included,
//                         hold no value holders and no hooks.
//                         `.KeepIf(fn)` filters converted records, e.g.
//                         `.KeepIf([](const S_CollectMat& m) { return m.nCollectID > 0; })`.
//                         `.KeyedBy(&X::nOnlyID)` fills a DictionaryView<K, X>
//                         under that field; a repeated key fails the message
//                         (`.OnRepeatedKey(KeepFirst|KeepLast)` otherwise).
//   NumberPairs / TextPairs(key, &S::f)
//                         pair array: [k, v, k, v ...] into a DictionaryView<K, V>
//                         (a repeated key fails unless OnRepeatedKey says
//                         otherwise), or into a list or fixed array of two-field
//                         records with `.Into(&X::id, &X::count)`. A trailing
//                         single entry is ignored. `.ValueWhen(BoolRule)` and
//                         `.Scale(n)` convert the values; `.KeepPositiveKeys()`
//                         skips pairs whose key is below 1, `.KeepPositive()`
//                         keeps only pairs whose key and value are both > 0.
//   MapRecords(key, &S::dic, &X::a, &X::b)
//                         a DictionaryView<K, V> travelling as an array of
//                         records X, one per entry, key in field a and value
//                         in field b (a repeated key fails unless
//                         OnRepeatedKey says otherwise).
//   Custom(key, &S::Read, &S::Write[, &S::Missing])
//                         a property with its own conversion, by static
//                         functions platform::JsonCursor Read(S&,
//                         platform::JsonCursor, DecodeError&) (reads the value
//                         at the cursor, returns the cursor past it, a failed
//                         cursor on a failure), void Write(const S&, JsonWriter&)
//                         (writes one value) and bool Missing(S&, DecodeError&).
//                         wire::DecodeObject(x, cursor, error) decodes a record.
//   Within(&S::rec, property)
//                         a property of this class whose typed field is a member
//                         of the record `rec` it holds (any kind above).
//   Unused(key)           a property the client neither reads nor fills (null).
//
// ---- The list and array rules (Numbers, Texts, Records, *Pairs) ----
//
//   std::array<E, N>      fixed array: at most N entries are copied from the
//                         start, extra wire entries ignored, slots not sent
//                         keep their value. `.FailWhenLonger()`: a longer wire
//                         array fails the message instead. `.Fresh()`: zeroed
//                         at every decode. Always written with N entries.
//   std::vector<E>        list (or an InlineList<E, N>, the same rules): emptied,
//                         then filled in wire order (`.Append()`
//                         keeps what it holds). Missing: left empty
//                         (`.CreateWhenAbsent(n)`: n default entries). Written
//                         as null when empty (`.WriteEmpty()` for []).
//                         `.WriteCount(n)`: always written as exactly n entries,
//                         the first n it holds, then 0, "" or null.
//                         With `.NullWhenEmpty()` an empty list is null; with
//                         `.PadWithNull()` a list of values pads with nulls.
//                         `.WriteZerosFrom(n)`: written with every entry, those
//                         from position n on (pairs for a pair array) as zeros.
//   std::optional<std::vector<E>>
//                         list that may be unset: missing leaves it unset
//                         (`.CreateWhenAbsent(n)`: n default entries instead);
//                         `.AbsentIfEmptyArray()`: an empty wire array leaves it
//                         unset too.
//   std::optional<std::array<E, N>>
//                         fixed array that exists only once its wire array has
//                         been received (missing leaves it unset).
//   `.Cap(n)`             at most n wire entries (pairs) are looked at; with
//                         `.FailWhenLonger()` more fail the message.
//   `.KeepIf(fn)` / `.KeepPositive()`
//                         filter after conversion (ids > 0); filtered entries
//                         still count towards the cap.
//   `.Required()`         a missing array fails the message.
//   `.ConvertFirst(n)`    only the first n entries of a list are converted;
//                         later ones are kept as empty entries.
//
// ---- Hooks (the exception, not the rule) ----
//
// A class may declare, publicly, `void AfterInitJson()` (or
// `bool AfterInitJson(DecodeError&)` to fail the message) for a conversion
// the kinds above cannot state (a field derived from others, a cap taken
// from another member), and `void BeforeWriteJson()` to prepare typed fields
// before they are written. A base record's hook runs before the derived one's;
// nested records run their own.
//
// ---- Receiving ----
//
// Decoding reads the received text forward once (platform/JsonForward.h),
// each property's reader taking the cursor by value and returning it past
// the value: in the written order each member goes to its property directly,
// any other key through a static sorted key index; unknown keys are checked
// and skipped; a null member is a missing one. Then each missing property
// applies its rule (texts and numbers become 0, false, "" or unset; lists as
// above; required members fail). A record decodes into a copy of itself that
// it takes only once the whole text has been read, and shared value holders
// take their values then: a text that fails anywhere leaves the record as it
// was. A text the document reader (platform::JsonReader) would refuse is
// refused with that reader's reason.
// A failure gives a DecodeError naming the key path and the reason, never a
// value. Records: `bool InitJson(text or JsonValue, DecodeError*)`. Messages:
// the receive path's JSON::parse + InitJson(); a failed message logs
// "Msg Decode Error,Type = <code>,Key = <path>,<reason>", answers
// DecodeFailed() and is not routed by ProcessMsg. A received record is made
// by its default constructor, and then every property is converted, so
// constructor defaults of wire fields do not survive a decode.
//
// ---- Binary form ----
//
//     static constexpr auto Binary() {
//         using S = SArenaFightResult;
//         return wire::bin::Layout(wire::bin::Field(&S::nTargetPos),   // int32
//                                  wire::bin::Field(&S::bMiss),        // uint8
//                                  wire::bin::Field(&S::bCriticalHit), // bool8
//                                  wire::bin::Text<33>(&S::strName),   // text[33]
//                                  wire::bin::Skip<3>(),               // reserved
//                                  wire::bin::Field(&S::vAttr),        // int32 x 36 (std::array)
//                                  wire::bin::Array<5>(&S::sHeros));   // 5 records (std::vector)
//     }
//     static_assert(wire::BinarySize<SArenaHeroInfo>() == 657);
//
// Field takes int8..int64, float, bool (bool8), enums, nested records with a
// Binary() (inline) and std::array of those; Bytes<N> raw bytes;
// BytesCountedBy(&S::nCount, &S::bytes) a count read earlier; RestText the
// bytes left up to the message's end; `Field(&S::n).Clamp(lo, hi)` stores an
// integer read outside [lo, hi] as the nearest bound, `.AtMost(max, "name")`
// fails the read (logged) for an unsigned length above max; Custom(read, write) a
// part that another record reads or writes at the cursor (functions
// void(S&, NativeCursor&) and void(const S&, NativeCursor&), either may be
// null). A base record's layout comes first.
// Records get `bool Init(NativeCursor&)` and `bool Write(NativeCursor&) const`.
// ============================================================================

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "messages/WireCodec.h"
#include "messages/WireFields.h"
#include "messages/WireLayout.h"
#include "net/IntptrToObject.h"
#include "net/JSON.h"

namespace tolvane {

namespace wire {
namespace detail {

template <class D>
struct BaseOf {
    using type = void;
};
template <class D>
requires requires { typename D::WireBaseType; }
struct BaseOf<D> {
    using type = typename D::WireBaseType;
};

// Whether a class converts its base record's properties on receipt.
template <class D>
constexpr bool ReadsBase() {
    if constexpr (requires { D::kWireBaseRead; }) {
        return D::kWireBaseRead == BaseRead::Convert;
    } else {
        return true;
    }
}

template <class D>
constexpr auto OwnFields() {
    using B = typename BaseOf<D>::type;
    if constexpr (requires { D::Wire(); }) {
        if constexpr (!std::is_void_v<B>) {
            // A derived class without a Wire() of its own sees its base's.
            if constexpr (requires { B::Wire(); }) {
                if constexpr (std::is_same_v<decltype(D::Wire()), decltype(B::Wire())>) return Pack<>{};
                else return D::Wire().items;
            } else {
                return D::Wire().items;
            }
        } else {
            return D::Wire().items;
        }
    } else {
        return Pack<>{};
    }
}

template <class D>
constexpr auto OwnLayout() {
    using B = typename BaseOf<D>::type;
    if constexpr (requires { D::Binary(); }) {
        if constexpr (!std::is_void_v<B>) {
            if constexpr (requires { B::Binary(); }) {
                if constexpr (std::is_same_v<decltype(D::Binary()), decltype(B::Binary())>) return Pack<>{};
                else return D::Binary().items;
            } else {
                return D::Binary().items;
            }
        } else {
            return D::Binary().items;
        }
    } else {
        return Pack<>{};
    }
}

// Keys of up to 7 bytes (every key of the catalogue) are looked up as one
// integer: the bytes, and the length in the top byte. Longer keys get a
// marker and are compared as text.
inline constexpr uint64_t kLongKey = platform::kLongKey;

constexpr uint64_t PackKey(std::string_view key) { return platform::PackShortKey(key); }

struct KeySlot {
    uint64_t packed;
    std::string_view key;
    uint16_t index;
};

// The class that declares a member function (for hooks: only a class's own).
template <class P>
struct OwnerOf;
template <class R, class X, class... A>
struct OwnerOf<R (X::*)(A...)> {
    using type = X;
};
template <class R, class X, class... A>
struct OwnerOf<R (X::*)(A...) const> {
    using type = X;
};

template <class D>
constexpr bool OwnsAfterInit() {
    if constexpr (requires { &D::AfterInitJson; }) {
        return std::is_same_v<typename OwnerOf<decltype(&D::AfterInitJson)>::type, D>;
    } else {
        return false;
    }
}

template <class D>
constexpr bool OwnsBeforeWrite() {
    if constexpr (requires { &D::BeforeWriteJson; }) {
        return std::is_same_v<typename OwnerOf<decltype(&D::BeforeWriteJson)>::type, D>;
    } else {
        return false;
    }
}

}  // namespace detail

template <class D>
struct Schema;
template <class D>
struct BinarySchema;

namespace detail {

template <class D>
constexpr auto BaseFields() {
    using B = typename BaseOf<D>::type;
    if constexpr (std::is_void_v<B>) {
        return Pack<>{};
    } else {
        return Schema<B>::fields;
    }
}

template <class D>
constexpr auto BaseLayout() {
    using B = typename BaseOf<D>::type;
    if constexpr (std::is_void_v<B>) {
        return Pack<>{};
    } else {
        return BinarySchema<B>::layout;
    }
}

}  // namespace detail

// The static description of one class: its properties (base first), the key
// index and the writing order. Built at compile time, once per class.
template <class D>
struct Schema {
    using Base = typename detail::BaseOf<D>::type;

    static constexpr auto fields = Cat(detail::BaseFields<D>(), detail::OwnFields<D>());
    static constexpr std::size_t kBaseCount = kPackSize<decltype(detail::BaseFields<D>())>;
    static constexpr std::size_t kCount = kPackSize<decltype(fields)>;
    static_assert(kCount <= kMaxWireFields, "too many wire properties in one class");

    static constexpr std::array<std::string_view, kCount> keys = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, kCount>{Get<I>(fields).key...};
    }
    (std::make_index_sequence<kCount>{});

    static constexpr std::array<int32_t, kCount> orders = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<int32_t, kCount>{Get<I>(fields).order...};
    }
    (std::make_index_sequence<kCount>{});

    static constexpr std::array<detail::KeySlot, kCount> keyIndex = [] {
        std::array<detail::KeySlot, kCount> slots{};
        for (std::size_t i = 0; i < kCount; ++i)
            slots[i] = {detail::PackKey(keys[i]), keys[i], static_cast<uint16_t>(i)};
        std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
            if (a.packed != b.packed) return a.packed < b.packed;
            return a.key < b.key;
        });
        return slots;
    }();

    static constexpr bool kUniqueKeys = [] {
        for (std::size_t i = 1; i < kCount; ++i)
            if (keyIndex[i - 1].key == keyIndex[i].key) return false;
        return true;
    }();
    static_assert(kUniqueKeys, "two wire properties of one class (base records included) share a key");

    // Base properties in the base's order, then the class's own by Order, ties by ordinal key.
    static constexpr std::array<uint16_t, kCount> writeOrder = [] {
        std::array<uint16_t, kCount> order{};
        if constexpr (!std::is_void_v<Base>) {
            for (std::size_t i = 0; i < kBaseCount; ++i) order[i] = Schema<Base>::writeOrder[i];
        }
        for (std::size_t i = kBaseCount; i < kCount; ++i) order[i] = static_cast<uint16_t>(i);
        std::sort(order.begin() + kBaseCount, order.end(), [](uint16_t a, uint16_t b) {
            if (orders[a] != orders[b]) return orders[a] < orders[b];
            return keys[a] < keys[b];
        });
        return order;
    }();

    using ReadFn = platform::JsonCursor (*)(D&, platform::JsonCursor, DecodeError&);
    using WriteFn = void (*)(const D&, platform::JsonWriter&);
    using AbsentFn = bool (*)(D&, DecodeError&);
    using PrepareFn = void (*)(D&);

    template <std::size_t I>
    static platform::JsonCursor ReadAt(D& d, platform::JsonCursor c, DecodeError& e) {
        return Get<I>(fields).Read(d, c, e);
    }
    template <std::size_t I>
    static void WriteAt(const D& d, platform::JsonWriter& w) {
        Get<I>(fields).Write(d, w);
    }
    template <std::size_t I>
    static bool AbsentAt(D& d, DecodeError& e) {
        return Get<I>(fields).Missing(d, e);
    }
    template <std::size_t I>
    static void PrepareAt(D& d) {
        Get<I>(fields).PrepareWrite(d);
    }

    static constexpr std::array<ReadFn, kCount> reads = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ReadFn, kCount>{&ReadAt<I>...};
    }
    (std::make_index_sequence<kCount>{});
    static constexpr std::array<WriteFn, kCount> writes = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<WriteFn, kCount>{&WriteAt<I>...};
    }
    (std::make_index_sequence<kCount>{});
    static constexpr std::array<AbsentFn, kCount> absents = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<AbsentFn, kCount>{&AbsentAt<I>...};
    }
    (std::make_index_sequence<kCount>{});
    static constexpr std::array<PrepareFn, kCount> prepares = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<PrepareFn, kCount>{&PrepareAt<I>...};
    }
    (std::make_index_sequence<kCount>{});

    // The keys in writing order, packed, and where each property is written:
    // received members mostly come in the order they were written, so the
    // next key is looked for there first.
    static constexpr std::array<uint64_t, kCount> packedInWriteOrder = [] {
        std::array<uint64_t, kCount> packed{};
        for (std::size_t i = 0; i < kCount; ++i) packed[i] = detail::PackKey(keys[writeOrder[i]]);
        return packed;
    }();
    static constexpr std::array<uint16_t, kCount> writePosition = [] {
        std::array<uint16_t, kCount> position{};
        for (std::size_t i = 0; i < kCount; ++i) position[writeOrder[i]] = static_cast<uint16_t>(i);
        return position;
    }();

    // The property of a key, or -1. `next` is the writing position the key is
    // looked for first; it moves past the property found.
    static int32_t FindFrom(std::string_view key, std::size_t& next) {
        return FindFrom(key, detail::PackKey(key), next);
    }
    static int32_t FindFrom(std::string_view key, uint64_t packed, std::size_t& next) {
        if (next < kCount && packed != detail::kLongKey && packedInWriteOrder[next] == packed)
            return writeOrder[next++];
        const int32_t index = Find(key, packed);
        if (index >= 0) next = writePosition[static_cast<std::size_t>(index)] + std::size_t{1};
        return index;
    }

    static int32_t Find(std::string_view key) { return Find(key, detail::PackKey(key)); }

    static int32_t Find(std::string_view key, uint64_t packed) {
        auto it = std::lower_bound(keyIndex.begin(), keyIndex.end(), packed,
                                   [](const detail::KeySlot& slot, uint64_t p) { return slot.packed < p; });
        for (; it != keyIndex.end() && it->packed == packed; ++it) {
            if (packed != detail::kLongKey || it->key == key) return it->index;
        }
        return -1;
    }
};

// The binary layout of one class, base first.
template <class D>
struct BinarySchema {
    static constexpr auto layout = Cat(detail::BaseLayout<D>(), detail::OwnLayout<D>());
    static constexpr std::size_t kItems = kPackSize<decltype(layout)>;
    static constexpr std::size_t kFixedSize =
        Apply([](const auto&... item) { return (std::size_t{0} + ... + std::decay_t<decltype(item)>::kSize); }, layout);
    static constexpr bool kFixed =
        Apply([](const auto&... item) { return (true && ... && std::decay_t<decltype(item)>::kFixed); }, layout);
};

template <class X>
constexpr bool HasBinaryLayout() {
    return BinarySchema<X>::kItems > 0;
}

// The bytes of a layout without variable parts (the fixed part otherwise).
template <class X>
constexpr std::size_t BinaryFixedSize() {
    return BinarySchema<X>::kFixedSize;
}

// The size of a fixed layout; does not compile for one with a variable part.
template <class X>
constexpr std::size_t BinarySize() {
    static_assert(BinarySchema<X>::kFixed, "the layout has a part of variable length");
    return BinarySchema<X>::kFixedSize;
}

template <class X>
void ReadBinaryBody(NativeCursor& p, X& record) {
    Apply([&](const auto&... item) { (item.Read(p, record), ...); }, BinarySchema<X>::layout);
}

template <class X>
void WriteBinaryBody(NativeCursor& p, const X& record) {
    Apply([&](const auto&... item) { (item.Write(p, record), ...); }, BinarySchema<X>::layout);
}

// ---- JSON walkers ----

template <class D>
bool RunAfterInit(D& d, DecodeError& e) {
    using B = typename detail::BaseOf<D>::type;
    if constexpr (!std::is_void_v<B> && detail::ReadsBase<D>()) {
        if (!RunAfterInit<B>(d, e)) return false;
    }
    if constexpr (detail::OwnsAfterInit<D>()) {
        if constexpr (requires { d.D::AfterInitJson(e); }) {
            return d.D::AfterInitJson(e);
        } else {
            d.D::AfterInitJson();
        }
    }
    return true;
}

template <class D>
void RunWriteHookChain(D& d) {
    using B = typename detail::BaseOf<D>::type;
    if constexpr (!std::is_void_v<B>) RunWriteHookChain<B>(d);
    if constexpr (detail::OwnsBeforeWrite<D>()) d.D::BeforeWriteJson();
}

// The write hooks of the class, then of every nested record.
template <class X>
void RunBeforeWrite(X& record) {
    RunWriteHookChain(record);
    for (auto prepare : Schema<X>::prepares) prepare(record);
}

// One member of a received object, its property found already (-1 for none),
// its value at the cursor; the cursor past the value. A null member counts
// as missing; a member of no property is only looked at.
template <class D>
platform::JsonCursor DecodeMemberAt(D& d, int32_t index, std::string_view key, platform::JsonCursor value,
                                    Presence& present, DecodeError& e) {
    if (index < 0 || (!detail::ReadsBase<D>() && static_cast<std::size_t>(index) < Schema<D>::kBaseCount))
        return detail::SkipValue(value, e);
    if (value.Peek() == 'n') {
        const platform::JsonCursor after = platform::JsonSkipNull(value);
        if (after.Failed()) return detail::Malformed(e);
        present.Clear(static_cast<std::size_t>(index));
        return after;
    }
    present.Set(static_cast<std::size_t>(index));
    const platform::JsonCursor after = Schema<D>::reads[static_cast<std::size_t>(index)](d, value, e);
    if (after.Failed()) detail::PrefixKey(e, key);
    return after;
}

// The rules of the missing members, then the hooks.
template <class D>
bool FinishDecode(D& d, const Presence& present, DecodeError& e) {
    const std::size_t first = detail::ReadsBase<D>() ? 0 : Schema<D>::kBaseCount;
    if (!present.ForEachMissing(first, Schema<D>::kCount, [&](std::size_t i) {
            if (Schema<D>::absents[i](d, e)) return true;
            detail::PrefixKey(e, Schema<D>::keys[i]);
            return false;
        }))
        return false;
    return RunAfterInit(d, e);
}

// A record made for a missing member, converted as an object without members.
template <class X>
bool DecodeEmpty(X& record, DecodeError& error) {
    return FinishDecode(record, Presence{}, error);
}

// The record an empty received object makes, made once and never changed;
// null when such an object fails the class's decode. It is charged to no
// decode: every decode of an empty object would otherwise pay for it anew.
template <class X>
const X* SharedEmptyRecord() {
    static_assert(!detail::OwnsAfterInit<X>() && !detail::OwnsBeforeWrite<X>() &&
                      std::is_void_v<typename detail::BaseOf<X>::type>,
                  "a class whose slots share records has no hooks and no base");
    // Never destroyed: slots of static records may still read it at exit.
    static const X* const shared = []() -> const X* {
        const DecodeBudget::Unbudgeted unbudgeted;
        auto record = std::make_unique<X>();
        DecodeError error;
        if (!DecodeEmpty(*record, error)) return nullptr;
        return record.release();
    }();
    return shared;
}

namespace detail {

// The member at the cursor when it is the property written at position P,
// converted by that property directly, and the cursor moved to the next
// member (`done` when the object ended there). False, leaving the cursor,
// when the member is another one, and on a failure (`failed`).
template <class X, std::size_t P>
[[gnu::always_inline]] inline bool DecodeExpected(X& record, platform::JsonCursor& c, std::size_t& next,
                                                  Presence& present, bool& done, bool& failed, DecodeError& error) {
    constexpr std::size_t I = Schema<X>::writeOrder[P];
    constexpr uint64_t packed = Schema<X>::packedInWriteOrder[P];
    if constexpr (packed == kLongKey) {
        return false;
    } else {
        if (done || !platform::JsonKeyIs<packed>(c)) return false;
        next = P + 1;
        const platform::JsonCursor value = c.Skip(2);
        platform::JsonCursor after;
        if constexpr (ReadsBase<X>() || I >= Schema<X>::kBaseCount) {
            if (value.Peek() == 'n') {
                after = platform::JsonSkipNull(value);
                if (after.Failed()) {
                    Malformed(error);
                    failed = true;
                    return false;
                }
                present.Clear(I);
            } else {
                present.Set(I);
                after = Get<I>(Schema<X>::fields).Read(record, value, error);
                if (after.Failed()) {
                    PrefixKey(error, Schema<X>::keys[I]);
                    failed = true;
                    return false;
                }
            }
        } else {
            after = SkipValue(value, error);
            if (after.Failed()) {
                failed = true;
                return false;
            }
        }
        const char sep = after.Peek();
        if (sep == '}') {
            done = true;
        } else if (sep != ',') {
            Malformed(error);
            failed = true;
            return false;
        }
        c = after.Next();
        return true;
    }
}

}  // namespace detail

// Received members nearly always come in the order they were written: they
// are taken in that order, each by its own property, until one is not the
// expected one; from there each member is looked up by its key. The cursor
// is at the object's opening bracket; the cursor past its closing one is
// returned.
template <class X>
platform::JsonCursor DecodeObject(X& record, platform::JsonCursor c, DecodeError& error) {
    if (c.Peek() != '{') return detail::FailAt(error, detail::kNotObject);
    Presence present;
    std::size_t next = 0;
    c = c.Next();
    bool done = c.Peek() == '}';
    if (done) c = c.Next();
    bool failed = false;
    [&]<std::size_t... P>(std::index_sequence<P...>) {
        (detail::DecodeExpected<X, P>(record, c, next, present, done, failed, error) && ...);
    }
    (std::make_index_sequence<Schema<X>::kCount>{});
    if (failed) return platform::kJsonFault;
    std::string scratch;
    while (!done) {
        std::string_view key;
        const platform::JsonCursor value = platform::JsonKeyAt(c, key, scratch);
        if (value.Failed()) return detail::Malformed(error);
        const int32_t index = Schema<X>::FindFrom(key, detail::PackKey(key), next);
        const platform::JsonCursor after = DecodeMemberAt(record, index, key, value, present, error);
        if (after.Failed()) return after;
        const char sep = after.Peek();
        if (sep == '}') {
            done = true;
        } else if (sep != ',') {
            return detail::Malformed(error);
        }
        c = after.Next();
    }
    if (!FinishDecode(record, present, error)) return platform::kJsonFault;
    return c;
}

template <class D>
void WriteMembersOf(const D& d, platform::JsonWriter& w) {
    for (const uint16_t i : Schema<D>::writeOrder) {
        w.Key(Schema<D>::keys[i]);
        Schema<D>::writes[i](d, w);
    }
}

template <class X>
void WriteObjectOf(const X& record, platform::JsonWriter& writer) {
    writer.BeginObject();
    WriteMembersOf(record, writer);
    writer.EndObject();
}

// Decodes the object of a whole text into the record, reading the text
// forward once. The record is built apart, from a copy of it, and takes the
// result only when the whole text has been read: a text that fails anywhere
// leaves it as it was. A text the document reader refuses fails with that
// reader's reason. `body` is the size the decode's budget is measured
// against (the text's, unless it was cut from a larger one).
template <class X>
bool DecodeText(X& record, std::string_view text, DecodeError& error, std::size_t readableAfter = 0,
                std::size_t body = kNoCap) {
    TextScan scan;
    platform::JsonScanner& scanner = scan.Scanner();
    if (!scanner.Scan(text, readableAfter)) {
        error = DecodeError{"", scanner.ErrorMessage()};
        return false;
    }
    const auto attempt = [&](X& into, DecodeError& e) {
        DecodeBudget::Account account{0, body == kNoCap ? text.size() : body};
        DecodeBudget::Scope scope(account);
        const platform::JsonCursor end = DecodeObject(into, scanner.Root(), e);
        if (end.Failed()) return false;
        if (scanner.AtEnd(end)) return true;
        detail::Malformed(e);
        return false;
    };
    HolderDeferral deferral;
    X fresh(record);
    DecodeError e;
    if (!attempt(fresh, e)) {
        if (RefusedText(scanner, text, readableAfter, error)) return false;
        if (e.reason != detail::kMalformed) {
            error = std::move(e);
            return false;
        }
        // The document reader took the text: the first read only bounded the
        // depth of a value it skipped. Read it again without that bound.
        const platform::JsonTrustDepth trust;
        deferral.Clear();
        fresh = record;
        e = DecodeError{};
        if (!scanner.Scan(text, readableAfter) || !attempt(fresh, e)) {
            error = std::move(e);
            return false;
        }
    }
    deferral.Apply();
    record = std::move(fresh);
    return true;
}

// Reads the members of a whole text one by one (JSON::parse on a record or
// message): `member(key, value)` takes each value at its cursor and returns
// the cursor past it (a failed cursor for a fault in the text). False, with
// the document reader's reason in `error`, when the text is refused.
template <class F>
bool ReadTextMembers(std::string_view text, std::size_t readableAfter, std::string* error, F&& member) {
    TextScan scan;
    platform::JsonScanner& scanner = scan.Scanner();
    if (!scanner.Scan(text, readableAfter)) {
        if (error) *error = scanner.ErrorMessage();
        return false;
    }
    const auto walk = [&] {
        platform::JsonCursor c = scanner.Root();
        if (c.Peek() != '{') return false;
        c = c.Next();
        if (c.Peek() == '}') return scanner.AtEnd(c.Next());
        std::string scratch;
        for (;;) {
            std::string_view key;
            const platform::JsonCursor value = platform::JsonKeyAt(c, key, scratch);
            if (value.Failed()) return false;
            const platform::JsonCursor after = member(key, value);
            if (after.Failed()) return false;
            const char sep = after.Peek();
            c = after.Next();
            if (sep == '}') return scanner.AtEnd(c);
            if (sep != ',') return false;
        }
    };
    if (walk()) return true;
    DecodeError refused;
    if (RefusedText(scanner, text, readableAfter, refused)) {
        if (error) *error = refused.reason;
        return false;
    }
    // Accepted by the document reader: the first read only bounded the depth
    // of a value it skipped.
    const platform::JsonTrustDepth trust;
    if (scanner.Scan(text, readableAfter) && walk()) return true;
    if (error) *error = std::string(detail::kMalformed);
    return false;
}

// One member for ReadTextMembers, converted into the record; a failure (that
// `onFailure` records, or not) leaves the member as far as it came, and the
// walk goes on past its value.
template <class D, class OnFailure>
platform::JsonCursor ReadOneMember(D& d, std::string_view key, platform::JsonCursor value, Presence& present,
                                   OnFailure&& onFailure) {
    DecodeError e;
    const platform::JsonCursor after = DecodeMemberAt(d, Schema<D>::Find(key), key, value, present, e);
    if (!after.Failed() || e.reason == detail::kMalformed) return after;
    onFailure(std::move(e));
    DecodeError skipped;
    return detail::SkipValue(value, skipped);
}

}  // namespace wire

namespace wire::detail {

template <class B>
struct RecordRoot {
    using type = B;
};
template <>
struct RecordRoot<void> {
    using type = JsonRecord;
};

}  // namespace wire::detail

namespace wire {

// The root of a record reached only as its own type, never as a JsonRecord:
// it carries no table of virtual functions, so it is no larger than its
// fields. For the small records a snapshot holds by the ten thousand (an
// item's properties, the items themselves), whose pointer to the table was
// a third of their size and a store in every one made.
struct PlainRoot {};

}  // namespace wire

// Records in numbered slots (equipment by part, a line-up by position): a null
// entry on the wire is an empty slot, not a gap that later entries close.
// An empty slot holds no record (see Slot).
template <class X>
using RecordSlots = std::vector<Slot<X>>;

// The base of every wire record (see the top of this file). Base is the
// record this one derives from, or void; kBaseRead says whether its
// properties are converted on receipt. Root is what the record derives from
// in the end: the base record, else JsonRecord, or wire::PlainRoot for a
// record without virtual functions (PlainWireRecord); the members below are
// the same for all, and override JsonRecord's where it is the root.
template <class D, class Base = void, wire::BaseRead kBaseRead = wire::BaseRead::Convert,
          class Root = typename wire::detail::RecordRoot<Base>::type>
class WireRecord : public Root {
public:
    using WireBaseType = Base;
    static constexpr wire::BaseRead kWireBaseRead = kBaseRead;

    // The codec members are defined below the class: a record's header
    // names its base `extern template` and the record's source instantiates
    // it, so a file that holds, passes or converts a record calls its codec
    // instead of building it again (for the record's table of virtual
    // functions, or at each call).

    // Decodes one received object (a JsonValue) or JSON text; false with the
    // failure in `error` when the body breaks a rule of the declaration.
    bool InitJson(const platform::JsonValue& object, DecodeError* error = nullptr);
    bool InitJson(std::string_view text, DecodeError* error = nullptr) { return InitText(text, 0, error); }
    // A text held in a std::string: the parser reads it in place when its
    // spare capacity leaves room for the parser's padding.
    template <class S>
    requires std::same_as<S, std::string>
    bool InitJson(const S& text, DecodeError* error = nullptr) {
        return InitText(text, text.capacity() - text.size(), error);
    }

    // Runs the write hooks; WriteMembers then writes the typed fields.
    void WriteJson();
    std::string ToJson();

    // Both override JsonRecord's where it is the root (a record that did not
    // would be abstract and could not be made).
    void WriteMembers(platform::JsonWriter& writer) const;
    // For JSON::parse on a record: converts each member it is given. The rules
    // of missing members and failures need InitJson; use that for received data.
    void ReadMember(std::string_view key, const platform::JsonValue& value);
    // JSON::parse on a record: each member of the text as ReadMember would.
    bool ReadJsonText(std::string_view text, std::size_t readableAfter, std::string* error);

    // Copies every typed field of another record of the class; nothing for none.
    void InitData(const D& other) { Self() = other; }
    void InitData(const D* other) {
        if (other) Self() = *other;
    }

    // The binary form: false when the cursor ran out (the record is then
    // filled as far as the bytes went).
    bool Init(NativeCursor& p) requires(wire::HasBinaryLayout<D>());
    bool Write(NativeCursor& p) const requires(wire::HasBinaryLayout<D>());

private:
    D& Self() { return static_cast<D&>(*this); }
    const D& Self() const { return static_cast<const D&>(*this); }
    bool InitText(std::string_view text, std::size_t readableAfter, DecodeError* error);
    // Each member of the text into the record, the decode measured against `body` bytes.
    bool ReadMembers(std::string_view text, std::size_t readableAfter, std::string* error, std::size_t body);
};

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::InitJson(const platform::JsonValue& object, DecodeError* error) {
    // A value of a document read already: its text is decoded, measured
    // against the whole text it came from.
    DecodeError e;
    const bool ok = wire::DecodeText(Self(), wire::ValueText(object), e, 0, object.SourceSize());
    if (!ok && error) *error = std::move(e);
    return ok;
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
void WireRecord<D, Base, kBaseRead, Root>::WriteJson() {
    wire::RunBeforeWrite(Self());
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
std::string WireRecord<D, Base, kBaseRead, Root>::ToJson() {
    WriteJson();
    platform::JsonWriter writer;
    wire::WriteObjectOf(Self(), writer);
    return writer.TakeText();
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::Init(NativeCursor& p) requires(wire::HasBinaryLayout<D>()) {
    wire::ReadBinaryBody(p, Self());
    return p.ok;
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::Write(NativeCursor& p) const requires(wire::HasBinaryLayout<D>()) {
    wire::WriteBinaryBody(p, Self());
    return p.ok;
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::InitText(std::string_view text, std::size_t readableAfter,
                                                    DecodeError* error) {
    DecodeError e;
    const bool ok = wire::DecodeText(Self(), text, e, readableAfter);
    if (!ok && error) *error = std::move(e);
    return ok;
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
void WireRecord<D, Base, kBaseRead, Root>::WriteMembers(platform::JsonWriter& writer) const {
    wire::WriteMembersOf(Self(), writer);
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
void WireRecord<D, Base, kBaseRead, Root>::ReadMember(std::string_view key, const platform::JsonValue& value) {
    // A value of a document read already: the member's text is decoded,
    // measured against the whole text it came from.
    ReadMembers(wire::MemberText(key, value), 0, nullptr, value.SourceSize());
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::ReadJsonText(std::string_view text, std::size_t readableAfter,
                                                        std::string* error) {
    return ReadMembers(text, readableAfter, error, text.size());
}

template <class D, class Base, wire::BaseRead kBaseRead, class Root>
bool WireRecord<D, Base, kBaseRead, Root>::ReadMembers(std::string_view text, std::size_t readableAfter,
                                                       std::string* error, std::size_t body) {
    wire::DecodeBudget::Account account{0, body};
    wire::DecodeBudget::Scope scope(account);
    return wire::ReadTextMembers(text, readableAfter, error, [&](std::string_view k, platform::JsonCursor v) {
        wire::Presence present;
        return wire::ReadOneMember(Self(), k, v, present, [](DecodeError&&) {});
    });
}

// A record without virtual functions (see wire::PlainRoot); it converts as
// every other record but cannot be handed to what takes a JsonRecord.
template <class D>
using PlainWireRecord = WireRecord<D, void, wire::BaseRead::Convert, wire::PlainRoot>;

}  // namespace tolvane
