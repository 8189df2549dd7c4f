#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/InlineList.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "net/JasonFieldCodec.h"
#include "platform/JsonForward.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

// The value conversions of the wire record layer (see messages/WireRecord.h
// for how records and messages are declared): one wire value to one typed
// value and back, and the small shared types of a declaration.

namespace tolvane {

// A text field that can be unset. Unset (std::nullopt) goes out as JSON null;
// an empty text goes out as "". Plain std::string fields can never be null.
using OptionalText = std::optional<std::string>;

// One numbered slot of a record list (equipment by part, a line-up by
// position) that may be empty: used like std::optional<X>, but the record
// lives on the heap, so an empty slot costs one pointer. Lists of slots are
// often made whole before the wire fills a few of them (five empty hero
// slots per arena opponent); inline they would each hold a full record.
//
// A slot may also read a record it does not own (Share): one record that
// outlives every slot and never changes, such as the record every empty
// object of the wire makes. Such a slot costs one pointer too; the first
// access that may change its record (a non-const *, ->, value()) gives it a
// copy of its own first, so it behaves as a slot holding that copy.
template <class X>
class Slot {
    static_assert(alignof(X) >= 2, "the lowest bit of a record's address marks a shared record");

public:
    Slot() = default;
    Slot(std::nullopt_t) {}
    Slot(const X& value) : m_bits(Owned(new X(value))) {}
    Slot(X&& value) : m_bits(Owned(new X(std::move(value)))) {}
    // A shared record stays shared by the copy.
    Slot(const Slot& other) : m_bits(other.IsShared() || !other.m_bits ? other.m_bits : Owned(new X(*other.Get()))) {}
    Slot(Slot&& other) noexcept : m_bits(std::exchange(other.m_bits, 0)) {}
    Slot& operator=(const Slot& other) {
        if (this != &other) {
            Slot copy(other);
            std::swap(m_bits, copy.m_bits);
        }
        return *this;
    }
    Slot& operator=(Slot&& other) noexcept {
        if (this != &other) {
            reset();
            m_bits = std::exchange(other.m_bits, 0);
        }
        return *this;
    }
    Slot& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    ~Slot() { reset(); }

    bool has_value() const { return m_bits != 0; }
    explicit operator bool() const { return m_bits != 0; }
    X& operator*() { return *Mutable(); }
    const X& operator*() const { return *Get(); }
    X* operator->() { return Mutable(); }
    const X* operator->() const { return Get(); }
    // Throws std::bad_optional_access when empty, as std::optional does.
    X& value() {
        if (!m_bits) throw std::bad_optional_access();
        return *Mutable();
    }
    const X& value() const {
        if (!m_bits) throw std::bad_optional_access();
        return *Get();
    }
    // A new default record in the slot (the old one, if any, is dropped).
    X& emplace() {
        X* record = new X();
        reset();
        m_bits = Owned(record);
        return *record;
    }
    // The slot reads `record`, which must outlive it and never change.
    void Share(const X& record) {
        reset();
        m_bits = reinterpret_cast<std::uintptr_t>(&record) | kShared;
    }
    void reset() {
        if (m_bits && !IsShared()) std::default_delete<X>()(Get());
        m_bits = 0;
    }

private:
    static constexpr std::uintptr_t kShared = 1;

    static std::uintptr_t Owned(X* record) { return reinterpret_cast<std::uintptr_t>(record); }
    bool IsShared() const { return (m_bits & kShared) != 0; }
    X* Get() const { return reinterpret_cast<X*>(m_bits & ~kShared); }
    X* Mutable() {
        if (IsShared()) m_bits = Owned(new X(*Get()));
        return Get();
    }

    // The record's address; its lowest bit set when the record is shared.
    std::uintptr_t m_bits = 0;
};

// Why a received body could not be converted. `key` is the path of the member
// that failed, outermost first ("3DA.5DA[2].1HD"); it never holds a value, so
// the text is safe to log for every message.
struct DecodeError {
    std::string key;
    std::string reason;

    std::string Text() const;
};

namespace wire {

// What one decode may allocate. A few bytes of wire text can ask for a lot of
// memory ("[{},{},...]" makes one record per three bytes, and a record can
// create default lists of its own), so every list, dictionary and created
// entry is charged, before it is allocated, against an allowance of a fixed
// multiple of the body's size (plus a floor for small bodies). A decode that
// would go beyond it fails like any other decode error. Texts are not
// charged: a text never holds more bytes than it took on the wire.
//
// The charge of a decode is kept in an Account by whoever spans the decode (a
// message keeps one across its members); a Scope makes it the thread's
// current account unless one is current already, so nested decodes charge
// the outermost one.
class DecodeBudget {
public:
    // What a full character snapshot charges is well under a tenth of its
    // text's size; a body that asks for eight times its size is hostile.
    static constexpr std::size_t kPerBodyByte = 8;
    // What a small body may ask for beyond that: the dearest of the records
    // a server sends short. A tournament entry whose event log was not sent
    // gets its thirty empty history slots (2.4 KB from ten bytes of text), and
    // a list of a few entries that each make a run of default records needs
    // about as much. Hero units that hold only their hero keep their arrays
    // unmade, and empty units and empty opponents in slots read one shared
    // record, so line-ups no longer set the floor.
    static constexpr std::size_t kFloor = 3072;

    struct Account {
        std::size_t charged = 0;
        std::size_t body = 0;  // the body's size in bytes

        std::size_t Allowance() const { return kFloor + kPerBodyByte * body; }
    };

    class Scope {
    public:
        // Out of line: the compiler cannot see that the destructor clears
        // the account's address before the account goes, and would warn.
        explicit Scope(Account& account);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_owner;
    };

    // No account is current while it lives: for a record made once and kept
    // for every later decode.
    class Unbudgeted {
    public:
        Unbudgeted() : m_saved(std::exchange(t_current, nullptr)) {}
        ~Unbudgeted() { t_current = m_saved; }
        Unbudgeted(const Unbudgeted&) = delete;
        Unbudgeted& operator=(const Unbudgeted&) = delete;

    private:
        Account* m_saved;
    };

    // Charges `count` entries of `entryBytes` to the current account; false
    // (with the failure in `error`) when that would pass its allowance. With
    // no current account nothing is charged. Inline: every list of every
    // received record is charged, and its entry size is then a constant.
    static bool Charge(std::size_t count, std::size_t entryBytes, DecodeError& error) {
        Account* account = t_current;
        if (!account || count == 0) return true;
        // Compared by division first: a count from the wire times a record's
        // size must not wrap.
        if (count > (account->Allowance() - account->charged) / entryBytes) return Refuse(error);
        account->charged += count * entryBytes;
        return true;
    }

private:
    // The failure of a charge beyond the allowance.
    static bool Refuse(DecodeError& error);

    static inline thread_local Account* t_current = nullptr;
};

// The first pass over a whole received text, for its forward decode: the
// shared scanner, or one of its own while the shared one is busy (a text
// decoded while another is, from a hook).
class TextScan {
public:
    TextScan();
    ~TextScan();
    TextScan(const TextScan&) = delete;
    TextScan& operator=(const TextScan&) = delete;

    platform::JsonScanner& Scanner() { return *m_scanner; }

private:
    platform::JsonScanner* m_scanner;
    std::unique_ptr<platform::JsonScanner> m_own;
};

// The verdict on a text whose forward decode stopped, `scanner` holding its
// first pass still: true, with the document reader's reason in `error`, when
// that reader refuses it (or its root is no object), as the text would be
// refused before any member. The whole text is checked forward first; only
// a text that fails that check is parsed into a document, for its reason.
bool RefusedText(const platform::JsonScanner& scanner, std::string_view text, std::size_t readableAfter,
                 DecodeError& error);

// The JSON text of one member, as `{"key":value}`, for a value handed over
// as a document handle (see WireRecord::ReadMember).
std::string MemberText(std::string_view key, const platform::JsonValue& value);
// The JSON text of a document value.
std::string ValueText(const platform::JsonValue& value);

// How a text or number becomes a bool.
enum class BoolRule : uint8_t {
    Default,   // flag text for texts ("1" true, see the field codec), greater than 0 for numbers
    FlagText,  // the field codec's flag reading
    Positive,  // read as int32, true when greater than 0
    NonZero,   // read as int32, true when not 0
};

// What a record or list member does when its key is missing or null.
enum class Absent : uint8_t {
    Optional,  // nothing happens: the member keeps what it had
    Create,    // an unset member is created (a default record, an empty or zero-filled list)
    Required,  // the message fails to decode
};

// What a null entry inside an array of records does.
enum class NullEntries : uint8_t {
    Default,  // Skip for record elements, Keep for std::optional elements
    Skip,     // the entry is left out (it still counts towards a cap)
    Fail,     // the message fails to decode
    Keep,     // the entry is kept as std::nullopt (element type std::optional<X>)
};

// What a key that occurs twice in one array does to a dictionary.
enum class RepeatedKey : uint8_t { Fail, KeepFirst, KeepLast };

// Whether a derived record converts its base record's properties on receipt.
enum class BaseRead : uint8_t { Convert, Ignore };

inline constexpr std::size_t kNoCap = std::numeric_limits<std::size_t>::max();

// Properties per class, base records included.
inline constexpr std::size_t kMaxWireFields = 128;
// Which properties of a class a received object held, one bit each. Set and
// tested once per member of every received object, so without the checks
// and proxies of std::bitset.
class Presence {
public:
    void Set(std::size_t i) { m_bits[i / 64] |= uint64_t{1} << (i % 64); }
    void Clear(std::size_t i) { m_bits[i / 64] &= ~(uint64_t{1} << (i % 64)); }
    bool Test(std::size_t i) const { return ((m_bits[i / 64] >> (i % 64)) & 1) != 0; }
    void reset() { m_bits = {}; }

    // Calls f(i) for each i in [first, count) that is not set, in ascending
    // order, while f returns true; false when f stopped. A received record
    // usually has all its properties, so only the missing ones are visited.
    template <class F>
    bool ForEachMissing(std::size_t first, std::size_t count, F&& f) const {
        for (std::size_t w = first / 64; w * 64 < count; ++w) {
            uint64_t missing = ~m_bits[w];
            if (w == first / 64) missing &= ~uint64_t{0} << (first % 64);
            if (count - w * 64 < 64) missing &= (uint64_t{1} << (count - w * 64)) - 1;
            for (; missing != 0; missing &= missing - 1) {
                if (!f(w * 64 + static_cast<std::size_t>(std::countr_zero(missing)))) return false;
            }
        }
        return true;
    }

private:
    std::array<uint64_t, (kMaxWireFields + 63) / 64> m_bits{};
};

// The number a key begins with: "10SX" -> 10.
constexpr int32_t KeyOrder(std::string_view key) {
    int32_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class E>
struct IsOptional<Slot<E>> : std::true_type {};

// Entries whose record is allocated apart from the list that holds them.
template <class T>
struct IsSlot : std::false_type {};
template <class E>
struct IsSlot<Slot<E>> : std::true_type {};

template <class T>
struct Unwrap {
    using type = T;
};
template <class E>
struct Unwrap<std::optional<E>> {
    using type = E;
};
template <class E>
struct Unwrap<Slot<E>> {
    using type = E;
};

// The containers a list-like property can fill.
enum class Shape : uint8_t { None, Fixed, OptFixed, Vector, OptVector, Dict };

template <class T>
struct Container {
    static constexpr Shape kShape = Shape::None;
};
template <class E, std::size_t N>
struct Container<std::array<E, N>> {
    static constexpr Shape kShape = Shape::Fixed;
    using Elem = E;
    static constexpr std::size_t kSize = N;
};
template <class E, std::size_t N>
struct Container<std::optional<std::array<E, N>>> {
    static constexpr Shape kShape = Shape::OptFixed;
    using Elem = E;
    static constexpr std::size_t kSize = N;
};
template <class E, class A>
struct Container<std::vector<E, A>> {
    static constexpr Shape kShape = Shape::Vector;
    using Elem = E;
    static constexpr std::size_t kSize = kNoCap;
};
template <class E, std::size_t N>
struct Container<InlineList<E, N>> {
    static constexpr Shape kShape = Shape::Vector;
    using Elem = E;
    static constexpr std::size_t kSize = kNoCap;
};
template <class E, class A>
struct Container<std::optional<std::vector<E, A>>> {
    static constexpr Shape kShape = Shape::OptVector;
    using Elem = E;
    static constexpr std::size_t kSize = kNoCap;
};
template <class K, class V, class H, class Q>
struct Container<DictionaryView<K, V, H, Q>> {
    static constexpr Shape kShape = Shape::Dict;
    using Key = K;
    using Elem = V;
    static constexpr std::size_t kSize = kNoCap;
};

template <class T>
inline constexpr bool kIsCodecNumber =
    std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, float>;

// A number kept in a shared value holder: std::shared_ptr<H>, where H names
// the value's wire type (H::WireValue) and has SetData(value) and GetData().
// Reading sets the holder's value (a missing holder is made first), so every
// record sharing the holder sees it; writing sends the holder's value.
template <class T>
struct HolderOf {
    static constexpr bool kIs = false;
};
template <class H>
requires requires { typename H::WireValue; }
struct HolderOf<std::shared_ptr<H>> {
    static constexpr bool kIs = true;
    using Holder = H;
    using Value = typename H::WireValue;
};
template <class T>
inline constexpr bool kIsHolder = HolderOf<T>::kIs;

// A typed field a text property can fill.
template <class T>
inline constexpr bool kIsTextValue = kIsCodecNumber<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                                     std::is_same_v<T, OptionalText> || kIsHolder<T>;

// A typed value a JSON number can fill.
template <class T>
inline constexpr bool kIsNumberValue =
    (kIsCodecNumber<T> && !std::is_same_v<T, uint64_t>) || std::is_enum_v<T> || kIsHolder<T>;

}  // namespace detail

// A decode into a copy of a record (see DecodeText) gives the value holders
// that the record shares with others their values only once the whole body
// has been read: until then the copy reads a private holder of its own. A
// body that fails anywhere leaves every shared holder as it was.
class HolderDeferral {
public:
    // The thread's current deferral while it lives (a decode started from
    // inside another one hands over its own holders).
    HolderDeferral();
    ~HolderDeferral();
    HolderDeferral(const HolderDeferral&) = delete;
    HolderDeferral& operator=(const HolderDeferral&) = delete;

    // Takes `holder` (shared) off to a private copy, when a deferral is
    // current; false otherwise.
    template <class H>
    static bool Defer(std::shared_ptr<H>& holder) {
        HolderDeferral* current = t_current;
        if (!current) return false;
        auto clone = std::make_shared<H>(*holder);
        current->m_pending.push_back({&holder, holder, clone, &Hand<H>});
        holder = std::move(clone);
        return true;
    }

    // Every field back to its shared holder, which takes the value its
    // private copy got; the latest first, so that a holder taken off twice
    // ends with its last value.
    void Apply();
    // The decode starts again from a new copy: nothing is handed over.
    void Clear() { m_pending.clear(); }

private:
    struct Pending {
        void* field;
        std::shared_ptr<void> shared;
        std::shared_ptr<void> own;
        void (*hand)(Pending&);
    };

    template <class H>
    static void Hand(Pending& p) {
        auto& field = *static_cast<std::shared_ptr<H>*>(p.field);
        auto shared = std::static_pointer_cast<H>(p.shared);
        shared->SetData(static_cast<const H&>(*std::static_pointer_cast<H>(p.own)).GetData());
        field = std::move(shared);
    }

    std::vector<Pending> m_pending;
    HolderDeferral* m_saved;
    static inline thread_local HolderDeferral* t_current = nullptr;
};

namespace detail {

// Sets a holder's value, making the holder when there is none. A holder the
// record shares with others is set only once the body has been read whole,
// when the decode defers it (HolderDeferral).
template <class T>
void SetHolder(T& holder, typename HolderOf<T>::Value value) {
    if (!holder) {
        holder = std::make_shared<typename HolderOf<T>::Holder>();
    } else if (holder.use_count() > 1) {
        HolderDeferral::Defer(holder);
    }
    holder->SetData(value);
}

// A holder's value in its wire type; 0 for no holder.
template <class T>
typename HolderOf<T>::Value HolderValue(const T& holder) {
    using V = typename HolderOf<T>::Value;
    return holder ? static_cast<V>(holder->GetData()) : V{};
}

template <class T>
constexpr bool IsWideNumber() {
    if constexpr (std::is_enum_v<T>) {
        return sizeof(std::underlying_type_t<T>) > 4;
    } else {
        return sizeof(T) > 4 && !std::is_same_v<T, float>;
    }
}

bool Fail(DecodeError& error, std::string_view reason);
// Puts the member's key in front of a nested failure's path.
void PrefixKey(DecodeError& error, std::string_view key);
// Puts "[index]" in front of a failure inside an array entry.
void PrefixIndex(DecodeError& error, std::size_t index);

inline constexpr std::string_view kNotText = "not a text";
inline constexpr std::string_view kNotNumber = "not a number";
inline constexpr std::string_view kOutOfRange = "number out of range";
inline constexpr std::string_view kNotWhole = "not a whole number";
inline constexpr std::string_view kNotArray = "not an array";
inline constexpr std::string_view kNotObject = "not an object";
inline constexpr std::string_view kTooMany = "more entries than the array holds";
inline constexpr std::string_view kNullEntry = "null entry in an array of records";
inline constexpr std::string_view kRepeatedKey = "repeated key";
inline constexpr std::string_view kRequired = "required member missing";
inline constexpr std::string_view kTooLarge = "more memory than the body's size allows";
// A fault in the text itself; the text is then refused as the document
// reader refuses it (see DecodeText), so this reason names no member.
inline constexpr std::string_view kMalformed = "malformed JSON";

// The failed cursor of a decode failure, with its reason.
inline platform::JsonCursor FailAt(DecodeError& error, std::string_view reason) {
    Fail(error, reason);
    return platform::kJsonFault;
}
inline platform::JsonCursor Malformed(DecodeError& error) { return FailAt(error, kMalformed); }

// How many objects and arrays at most hold a value a decoder reads: records
// nest far less deep than this, so a value skipped there is checked against
// the depth limit as if this many held it (see platform::JsonSkipValue).
inline constexpr std::size_t kDecodeDepth = 64;

// Past the value at the cursor, checked; a fault as malformed.
inline platform::JsonCursor SkipValue(platform::JsonCursor c, DecodeError& error) {
    const platform::JsonCursor after = platform::JsonSkipValue(c, kDecodeDepth);
    return after.Failed() ? Malformed(error) : after;
}

// True when the text is a number the type can hold (the strict parse).
template <class T>
bool ParsesStrictly(std::string_view text) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t>) {
        uint8_t v = 0;
        return TryParseByte(text, v);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        int16_t v = 0;
        return TryParseInt16(text, v);
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        uint16_t v = 0;
        return TryParseUInt16(text, v);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        int32_t v = 0;
        return TryParseInt32(text, v);
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        uint32_t v = 0;
        return TryParseUInt32(text, v);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        int64_t v = 0;
        return TryParseInt64(text, v);
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        uint64_t v = 0;
        return TryParseUInt64(text, v);
    } else if constexpr (std::is_same_v<T, float>) {
        float v = 0;
        return TryParseFloat(text, v);
    } else {
        return true;
    }
}

// The form nearly every number text of the wire takes: an optional '-' and at
// most 18 decimal digits (so the magnitude cannot overflow). Such texts are
// converted here without the field codec's general parse.
[[gnu::always_inline]] inline bool PlainDecimal(std::string_view text, bool& negative, uint64_t& magnitude) {
    // A lone digit (half the number texts of a snapshot: counts, flags,
    // kinds) is read without the loop and its exits.
    if (text.size() == 1) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(text[0])) - '0';
        negative = false;
        magnitude = d;
        return d <= 9;
    }
    std::size_t i = 0;
    negative = !text.empty() && text.front() == '-';
    if (negative) i = 1;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 18) return false;
    uint64_t m = 0;
    for (; i < text.size(); ++i) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
        if (d > 9) return false;
        m = m * 10 + d;
    }
    magnitude = m;
    return true;
}

// A plain decimal as an integer type; false when the type cannot hold it.
template <class T>
[[gnu::always_inline]] inline bool FitDecimal(bool negative, uint64_t magnitude, T& out) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if constexpr (std::is_signed_v<T>) {
        const auto max = static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (negative) {
            if (magnitude > max + 1) return false;
            out = static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
        } else {
            if (magnitude > max) return false;
            out = static_cast<T>(magnitude);
        }
    } else {
        if (negative ? magnitude != 0 : magnitude > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(magnitude);
    }
    return true;
}

// The fields a plain decimal text fills without the field codec's general parse.
template <class T>
inline constexpr bool kReadsPlainDecimal = std::is_integral_v<T> || std::is_same_v<T, float>;

// A plain decimal into its typed field as the field codec reads it; false,
// leaving the field, when the field cannot hold it. An integer is the value;
// a flag is read as a byte (true when not 0), or as an int32 for the int32
// rules. A float is the whole number: the general parse rounds the decimal to
// the nearest double, then to a float; the conversion of the integer does the
// same, so the value is the same to the bit.
template <class T>
[[gnu::always_inline]] inline bool FromPlainDecimal(bool negative, uint64_t magnitude, BoolRule rule, T& out) {
    static_assert(kReadsPlainDecimal<T>);
    if constexpr (std::is_same_v<T, bool>) {
        if (rule == BoolRule::Positive || rule == BoolRule::NonZero) {
            int32_t n = 0;
            if (!FitDecimal(negative, magnitude, n)) return false;
            out = rule == BoolRule::Positive ? n > 0 : n != 0;
        } else {
            uint8_t byte = 0;
            if (!FitDecimal(negative, magnitude, byte)) return false;
            out = byte != 0;
        }
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        const double whole = static_cast<double>(magnitude);
        out = static_cast<float>(negative ? -whole : whole);
        return true;
    } else {
        return FitDecimal(negative, magnitude, out);
    }
}

// A decoded text into its typed field, by the field codec.
template <class T>
[[gnu::noinline]] bool ParseText(std::string_view text, T& out, bool strict, BoolRule rule, DecodeError& error) {
    if constexpr (kIsHolder<T>) {
        typename HolderOf<T>::Value value{};
        if (!ParseText(text, value, strict, rule, error)) return false;
        SetHolder(out, value);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int32_t raw = 0;
        if (!ParseText(text, raw, strict, rule, error)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, OptionalText>) {
        out = std::string(text);
        return true;
    } else {
        static_assert(kIsTextValue<T>, "a text property fills a number, bool, enum or text field");
        if constexpr (kReadsPlainDecimal<T>) {
            bool negative = false;
            uint64_t magnitude = 0;
            if (PlainDecimal(text, negative, magnitude)) {
                if (FromPlainDecimal(negative, magnitude, rule, out)) return true;
                // A plain decimal beyond the field reads as 0 (false).
                if (strict) return Fail(error, kNotWhole);
                out = T{};
                return true;
            }
        }
        if constexpr (std::is_same_v<T, bool>) {
            if (rule == BoolRule::Positive || rule == BoolRule::NonZero) {
                if (strict && !text.empty() && !ParsesStrictly<int32_t>(text)) return Fail(error, kNotWhole);
                int32_t n = 0;
                JasonFieldCodec::ReadJasonParse(text, n);
                out = rule == BoolRule::Positive ? n > 0 : n != 0;
                return true;
            }
        }
        if (strict && !text.empty() && !ParsesStrictly<T>(text)) return Fail(error, kNotWhole);
        JasonFieldCodec::ReadJasonParse(text, out);
        return true;
    }
}

// A value of a text property that is no plain decimal text: a text with
// escapes or that the field codec parses, a JSON integer (taken as its
// decimal text) or null (the missing text).
template <class T>
[[gnu::noinline]] platform::JsonCursor ReadTextValueOther(platform::JsonCursor c, T& out, bool strict, BoolRule rule,
                                                          DecodeError& error) {
    std::string digits;
    const char kind = c.Peek();
    if (kind == '"') {
        std::string_view text;
        if (!platform::JsonTextAt(c, text, digits)) return Malformed(error);
        if (!ParseText(text, out, strict, rule, error)) return platform::kJsonFault;
        return c.Next();
    }
    if (kind == 'n') {
        if (!platform::JsonWordIs(c, "null")) return Malformed(error);
        if constexpr (std::is_same_v<T, OptionalText>) {
            out.reset();
            return c.Next();
        }
    } else if (kind == '-' || (kind >= '0' && kind <= '9')) {
        const platform::JsonNumber n = platform::JsonNumberAt(c);
        if (n.kind == platform::JsonNumberKind::Invalid) return Malformed(error);
        if (n.kind == platform::JsonNumberKind::Int64) {
            digits = IntToString(n.i);
        } else if (n.kind == platform::JsonNumberKind::UInt64) {
            digits = UIntToString(n.u);
        } else {
            return FailAt(error, kNotText);
        }
    } else {
        return FailAt(error, kNotText);
    }
    if (!ParseText(std::string_view(digits), out, strict, rule, error)) return platform::kJsonFault;
    return c.Next();
}

// A JSON value of a text property into its typed field; the cursor past it.
// A JSON integer is taken as its decimal text; null is the missing text.
template <class T>
[[gnu::always_inline]] inline platform::JsonCursor ReadTextValue(platform::JsonCursor c, T& out, bool strict,
                                                                 BoolRule rule, DecodeError& error) {
    std::string_view text;
    if (c.Peek() == '"' && platform::JsonRawText(c, text)) {
        if constexpr (kReadsPlainDecimal<T>) {
            // Nearly every number of a received body: a plain decimal that the
            // field holds, read here without the general parse.
            bool negative = false;
            uint64_t magnitude = 0;
            if (PlainDecimal(text, negative, magnitude) && FromPlainDecimal(negative, magnitude, rule, out))
                return c.Next();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!platform::JsonHasEscape(text)) {
                out.assign(text.data(), text.size());
                return c.Next();
            }
        }
    }
    return ReadTextValueOther(c, out, strict, rule, error);
}

// What a missing text property leaves in its typed field: 0, false, "" or unset.
template <class T>
void ResetValue(T& out) {
    if constexpr (kIsHolder<T>) {
        SetHolder(out, typename HolderOf<T>::Value{});
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.clear();
    } else {
        out = T{};
    }
}

template <class T>
void WriteTextValue(platform::JsonWriter& writer, const T& value) {
    if constexpr (kIsHolder<T>) {
        WriteTextValue(writer, HolderValue(value));
    } else if constexpr (std::is_same_v<T, OptionalText>) {
        if (value) {
            writer.String(*value);
        } else {
            writer.Null();
        }
    } else if constexpr (std::is_enum_v<T>) {
        writer.String(JasonFieldCodec::WriteJasonParse(static_cast<int32_t>(value)));
    } else {
        static_assert(kIsTextValue<T>, "a text property is written from a number, bool, enum or text field");
        writer.String(JasonFieldCodec::WriteJasonParse(value));
    }
}

// A JSON number into its typed field. The wire value is an int32 (an int64
// for 64-bit fields); a narrower field keeps its low bits, a bool follows the
// rule, a float is the value divided by `scale`.
// Inline: the number arrays of a body call it once per entry.
template <class T>
[[gnu::always_inline]] inline platform::JsonCursor ReadNumberValue(platform::JsonCursor c, T& out, BoolRule rule,
                                                                   int32_t scale, DecodeError& error) {
    static_assert(kIsNumberValue<T>, "a number property fills an integer, bool, enum or float field");
    if constexpr (kIsHolder<T>) {
        typename HolderOf<T>::Value held{};
        const platform::JsonCursor after = ReadNumberValue(c, held, rule, scale, error);
        if (after.Failed()) return after;
        SetHolder(out, held);
        return after;
    } else {
        const char kind = c.Peek();
        if (kind != '-' && (kind < '0' || kind > '9')) return FailAt(error, kNotNumber);
        const platform::JsonNumber number = platform::JsonNumberAt(c);
        if (number.kind != platform::JsonNumberKind::Int64) {
            if (number.kind == platform::JsonNumberKind::Invalid) return Malformed(error);
            return FailAt(error, kOutOfRange);
        }
        const int64_t n = number.i;
        if constexpr (!IsWideNumber<T>()) {
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
                return FailAt(error, kOutOfRange);
        }
        if constexpr (std::is_same_v<T, bool>) {
            out = rule == BoolRule::NonZero ? n != 0 : n > 0;
        } else if constexpr (std::is_same_v<T, float>) {
            out = static_cast<float>(static_cast<int32_t>(n)) / static_cast<float>(scale);
        } else {
            out = static_cast<T>(n);
        }
        return c.Next();
    }
}

template <class T>
void WriteNumberValue(platform::JsonWriter& writer, const T& value, int32_t scale) {
    if constexpr (kIsHolder<T>) {
        WriteNumberValue(writer, HolderValue(value), scale);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Int64(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Int64(SaturatingFloatToInt32(static_cast<double>(value * static_cast<float>(scale))));
    } else {
        writer.Int64(static_cast<int64_t>(value));
    }
}

}  // namespace detail
}  // namespace wire
}  // namespace tolvane
