#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "net/JasonFieldCodec.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

// The value conversions of the wire record layer (see messages/WireRecord.h
// for how records and messages are declared): one wire value to one typed
// value and back, and the small shared types of a declaration.

namespace tolvane {

// A text field that can be unset. Unset (std::nullopt) goes out as JSON null;
// an empty text goes out as "". Plain std::string fields can never be null.
using OptionalText = std::optional<std::string>;

// Why a received body could not be converted. `key` is the path of the member
// that failed, outermost first ("3DA.5DA[2].1HD"); it never holds a value, so
// the text is safe to log for every message.
struct DecodeError {
    std::string key;
    std::string reason;

    std::string Text() const;
};

namespace wire {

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
using Presence = std::bitset<kMaxWireFields>;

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

template <class T>
struct Unwrap {
    using type = T;
};
template <class E>
struct Unwrap<std::optional<E>> {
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

// Sets a holder's value, making the holder when there is none.
template <class T>
void SetHolder(T& holder, typename HolderOf<T>::Value value) {
    if (!holder) holder = std::make_shared<typename HolderOf<T>::Holder>();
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

// A decoded text into its typed field, by the field codec.
template <class T>
bool ParseText(std::string_view text, T& out, bool strict, BoolRule rule, DecodeError& error) {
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
    } else if constexpr (std::is_same_v<T, bool>) {
        if (rule == BoolRule::Positive || rule == BoolRule::NonZero) {
            int32_t n = 0;
            if (strict && !text.empty() && !ParsesStrictly<int32_t>(text)) return Fail(error, kNotWhole);
            JasonFieldCodec::ReadJasonParse(text, n);
            out = rule == BoolRule::Positive ? n > 0 : n != 0;
            return true;
        }
        if (strict && !text.empty() && !ParsesStrictly<bool>(text)) return Fail(error, kNotWhole);
        JasonFieldCodec::ReadJasonParse(text, out);
        return true;
    } else {
        static_assert(kIsTextValue<T>, "a text property fills a number, bool, enum or text field");
        if (strict && !text.empty() && !ParsesStrictly<T>(text)) return Fail(error, kNotWhole);
        JasonFieldCodec::ReadJasonParse(text, out);
        return true;
    }
}

// A JSON value of a text property into its typed field. A JSON integer is
// taken as its decimal text; null is the missing text.
template <class T>
bool ReadTextValue(const platform::JsonValue& value, T& out, bool strict, BoolRule rule, DecodeError& error) {
    std::string_view text;
    std::string digits;
    if (value.GetString(text)) {
    } else if (value.IsNull()) {
        if constexpr (std::is_same_v<T, OptionalText>) {
            out.reset();
            return true;
        }
    } else if (int64_t i = 0; value.GetInt64(i)) {
        digits = IntToString(i);
        text = digits;
    } else if (uint64_t u = 0; value.GetUInt64(u)) {
        digits = UIntToString(u);
        text = digits;
    } else {
        return Fail(error, kNotText);
    }
    return ParseText(text, out, strict, rule, error);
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
template <class T>
bool ReadNumberValue(const platform::JsonValue& value, T& out, BoolRule rule, int32_t scale, DecodeError& error) {
    static_assert(kIsNumberValue<T>, "a number property fills an integer, bool, enum or float field");
    if constexpr (kIsHolder<T>) {
        typename HolderOf<T>::Value held{};
        if (!ReadNumberValue(value, held, rule, scale, error)) return false;
        SetHolder(out, held);
        return true;
    } else {
        int64_t n = 0;
        if (!value.GetInt64(n)) return Fail(error, value.IsNumber() ? kOutOfRange : kNotNumber);
        if constexpr (!IsWideNumber<T>()) {
            if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
                return Fail(error, kOutOfRange);
        }
        if constexpr (std::is_same_v<T, bool>) {
            out = rule == BoolRule::NonZero ? n != 0 : n > 0;
        } else if constexpr (std::is_same_v<T, float>) {
            out = static_cast<float>(static_cast<int32_t>(n)) / static_cast<float>(scale);
        } else {
            out = static_cast<T>(n);
        }
        return true;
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
