#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane::platform {

// JSON reading over a parsed document (a DOM). The parser stays behind this
// adapter so that the many record decoders do not each pull in its header;
// values are small handles into the reader's document.
//
// A handle is valid until the reader that produced it parses again or is
// destroyed. A default-constructed value stands for "no value": its type is
// Null and every getter fails.
//
// Every received message walks these handles member by member, so the walk
// is inline and reads the parser's tape directly; a handle carries its type
// and, for a text, number or bool, the value itself. It also carries the size
// of the text it was parsed from (what a decode may spend is measured
// against it).

enum class JsonType : uint8_t { Null, Bool, Int64, UInt64, Double, String, Array, Object };

class JsonObject;
class JsonArray;
class JsonReader;

namespace detail {

template <class Entry, bool kKeyed>
class TapeRange;

// The parsed document as the handles read it: the parser's tape, one 64-bit
// word per value (the kind in the top byte; a text's offset into the string
// buffer, or for an object or array the index of the word after its end, in
// the rest; a number's value in the next word), and the string buffer (each
// text as a 32-bit length, its bytes and a NUL). The reader checks these
// constants against the parser's own.
struct JsonTape {
    const uint64_t* words = nullptr;
    const uint8_t* strings = nullptr;
};

inline constexpr uint64_t kTapePayload = 0x00FFFFFFFFFFFFFF;
inline constexpr uint32_t kTapeCount = 0xFFFFFF;  // an object or array's count, saturating

inline char TapeKind(uint64_t word) { return static_cast<char>(word >> 56); }

inline std::string_view TapeText(const JsonTape& tape, uint64_t word) {
    const uint8_t* at = tape.strings + (word & kTapePayload);
    uint32_t size;
    std::memcpy(&size, at, sizeof size);
    return std::string_view(reinterpret_cast<const char*>(at + sizeof size), size);
}

// The word after the value that starts at `at`.
inline const uint64_t* TapeAfter(const JsonTape& tape, const uint64_t* at) {
    switch (TapeKind(*at)) {
        case '{':
        case '[': return tape.words + static_cast<uint32_t>(*at);
        case 'l':
        case 'u':
        case 'd': return at + 2;
        default: return at + 1;
    }
}

}  // namespace detail

class JsonValue {
public:
    JsonValue() = default;

    JsonType Type() const { return m_type; }
    bool IsNull() const { return m_type == JsonType::Null; }
    bool IsBool() const { return m_type == JsonType::Bool; }
    bool IsString() const { return m_type == JsonType::String; }
    bool IsArray() const { return m_type == JsonType::Array; }
    bool IsObject() const { return m_type == JsonType::Object; }
    // Any of the three number kinds.
    bool IsNumber() const {
        return m_type == JsonType::Int64 || m_type == JsonType::UInt64 || m_type == JsonType::Double;
    }

    // Each getter is false, leaving `out` as it is, when the value is not of
    // that kind. The integer getters are exact: an integral number that the
    // type cannot hold fails, and so does a number written with a fraction
    // or an exponent. GetDouble takes every number.
    bool GetString(std::string_view& out) const {
        if (m_type != JsonType::String) return false;
        out = std::string_view(Scalar<const char*>(0), Scalar<std::size_t>(8));
        return true;
    }
    bool GetInt64(int64_t& out) const {
        if (m_type == JsonType::Int64) {
            out = Scalar<int64_t>(0);
            return true;
        }
        return false;  // a UInt64 is always beyond int64
    }
    bool GetUInt64(uint64_t& out) const {
        if (m_type == JsonType::UInt64) {
            out = Scalar<uint64_t>(0);
            return true;
        }
        if (m_type == JsonType::Int64 && Scalar<int64_t>(0) >= 0) {
            out = static_cast<uint64_t>(Scalar<int64_t>(0));
            return true;
        }
        return false;
    }
    bool GetDouble(double& out) const {
        switch (m_type) {
            case JsonType::Double: out = Scalar<double>(0); return true;
            case JsonType::Int64: out = static_cast<double>(Scalar<int64_t>(0)); return true;
            case JsonType::UInt64: out = static_cast<double>(Scalar<uint64_t>(0)); return true;
            default: return false;
        }
    }
    bool GetBool(bool& out) const {
        if (m_type != JsonType::Bool) return false;
        out = Scalar<bool>(0);
        return true;
    }

    // Empty views when the value is not an object or array.
    inline JsonObject GetObject() const;
    inline JsonArray GetArray() const;

    // The length in bytes of the whole text this value was parsed from
    // (saturating at 4 GiB); 0 for the no-value handle.
    std::size_t SourceSize() const { return m_source; }

private:
    template <class Entry, bool kKeyed>
    friend class detail::TapeRange;
    friend class JsonObject;
    friend class JsonArray;
    friend class JsonReader;
    // The object or array handle over this value's words; empty when the
    // value is of another type.
    template <class Range>
    Range OpenRange(JsonType type) const;

    template <class T>
    T Scalar(std::size_t offset) const {
        T value;
        std::memcpy(&value, m_raw + offset, sizeof(T));
        return value;
    }
    template <class T>
    void Store(std::size_t offset, const T& value) {
        std::memcpy(m_raw + offset, &value, sizeof(T));
    }

    // The value whose tape word is at `at`. Made for every member and element
    // of every received body: always inline.
    [[gnu::always_inline]] static JsonValue At(const detail::JsonTape* tape, const uint64_t* at, uint32_t source) {
        JsonValue v;
        v.m_source = source;
        const uint64_t word = *at;
        switch (detail::TapeKind(word)) {
            case '"': {
                const std::string_view text = detail::TapeText(*tape, word);
                v.Store(0, text.data());
                v.Store(8, text.size());
                v.m_type = JsonType::String;
                break;
            }
            case 'l':
                v.Store(0, at[1]);
                v.m_type = JsonType::Int64;
                break;
            case 'u':
                v.Store(0, at[1]);
                v.m_type = JsonType::UInt64;
                break;
            case 'd':
                v.Store(0, at[1]);
                v.m_type = JsonType::Double;
                break;
            case 't':
            case 'f':
                v.Store(0, detail::TapeKind(word) == 't');
                v.m_type = JsonType::Bool;
                break;
            case '{':
            case '[':
                v.Store(0, at);
                v.Store(8, tape);
                v.m_type = detail::TapeKind(word) == '{' ? JsonType::Object : JsonType::Array;
                break;
            default: break;  // null
        }
        return v;
    }

    // A text: its pointer and length. A number or bool: its value. An object
    // or array: its tape word and the tape.
    alignas(8) unsigned char m_raw[16] = {};
    uint32_t m_source = 0;
    JsonType m_type = JsonType::Null;
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

namespace detail {

// What an object and an array share: their run of tape words between the
// opening and the closing word, its iterator and its walks. An object's entry
// is its key word followed by the value; an array's entry is the value.
template <class Entry, bool kKeyed>
class TapeRange {
public:
    class Iterator {
    public:
        [[gnu::always_inline]] Entry operator*() const {
            if constexpr (kKeyed) return Entry{TapeText(*m_tape, *m_at), JsonValue::At(m_tape, m_at + 1, m_source)};
            else return JsonValue::At(m_tape, m_at, m_source);
        }
        Iterator& operator++() {
            m_at = TapeAfter(*m_tape, m_at + (kKeyed ? 1 : 0));
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        friend class TapeRange;
        const uint64_t* m_at = nullptr;  // the entry's first word
        const JsonTape* m_tape = nullptr;
        uint32_t m_source = 0;
    };

    Iterator begin() const { return Make(m_first); }
    Iterator end() const { return Make(m_end); }
    bool Empty() const { return m_first == m_end; }
    // Up to `max` entries from `it` on into `out`, moving `it` past them;
    // 0 at the end.
    std::size_t Take(Iterator& it, Entry* out, std::size_t max) const {
        std::size_t n = 0;
        for (; n < max && it.m_at != m_end; ++n, ++it) out[n] = *it;
        return n;
    }
    // Calls f(key, value) for each member of an object, f(value) for each
    // element of an array, in order while it returns true; false when f
    // stopped the walk. Every received message walks every member of every
    // object: the walk reads the tape directly.
    template <class F>
    bool ForEach(F&& f) const {
        for (const uint64_t* at = m_first; at != m_end;) {
            if constexpr (kKeyed) {
                const std::string_view key = TapeText(*m_tape, *at);
                const JsonValue value = JsonValue::At(m_tape, at + 1, m_source);
                at = TapeAfter(*m_tape, at + 1);
                if (!f(key, value)) return false;
            } else {
                const JsonValue value = JsonValue::At(m_tape, at, m_source);
                at = TapeAfter(*m_tape, at);
                if (!f(value)) return false;
            }
        }
        return true;
    }

protected:
    friend class tolvane::platform::JsonValue;
    Iterator Make(const uint64_t* at) const {
        Iterator it;
        it.m_at = at;
        it.m_tape = m_tape;
        it.m_source = m_source;
        return it;
    }

    const uint64_t* m_first = nullptr;  // the first entry
    const uint64_t* m_end = nullptr;    // the closing word
    const JsonTape* m_tape = nullptr;
    uint32_t m_source = 0;
};

}  // namespace detail

// The members of an object in the order of the text, duplicates included.
class JsonObject : public detail::TapeRange<JsonMember, true> {
public:
    // The first member with this key; false when there is none.
    bool Find(std::string_view key, JsonValue& out) const {
        for (const uint64_t* at = m_first; at != m_end; at = detail::TapeAfter(*m_tape, at + 1)) {
            if (detail::TapeText(*m_tape, *at) == key) {
                out = JsonValue::At(m_tape, at + 1, m_source);
                return true;
            }
        }
        return false;
    }
};

// The elements of an array in order.
class JsonArray : public detail::TapeRange<JsonValue, false> {
public:
    std::size_t Size() const {
        if (!m_first) return 0;
        // The tape stores the count for arrays below 2^24 entries; beyond
        // that it saturates, so count by walking.
        const std::size_t stored = (m_first[-1] >> 32) & detail::kTapeCount;
        if (stored < detail::kTapeCount) return stored;
        std::size_t n = 0;
        for (const uint64_t* at = m_first; at != m_end; at = detail::TapeAfter(*m_tape, at)) ++n;
        return n;
    }
};

template <class Range>
Range JsonValue::OpenRange(JsonType type) const {
    Range range;
    if (m_type != type) return range;
    const auto* at = Scalar<const uint64_t*>(0);
    range.m_tape = Scalar<const detail::JsonTape*>(8);
    range.m_first = at + 1;
    range.m_end = range.m_tape->words + static_cast<uint32_t>(*at) - 1;
    range.m_source = m_source;
    return range;
}

inline JsonObject JsonValue::GetObject() const { return OpenRange<JsonObject>(JsonType::Object); }

inline JsonArray JsonValue::GetArray() const { return OpenRange<JsonArray>(JsonType::Array); }

// Parses JSON texts into a document it owns. Keep one reader and reuse it:
// its buffers grow to the largest text seen and are then reused. Nothing here
// throws; a text that is not one well-formed JSON value (UTF-8, nesting at
// most 1024 deep, integers within 64 bits) is refused with a message.
class JsonReader {
public:
    JsonReader();
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // False when the text does not parse; ErrorMessage() then says why and
    // Root() is the no-value handle. Either way, earlier handles are invalid.
    bool Parse(std::string_view text);
    JsonValue Root() const;
    const std::string& ErrorMessage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvane::platform
