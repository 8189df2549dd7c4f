#pragma once

#include <bit>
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
// is inline and reads the parser's tape directly; a handle is no more than
// where its value stands on the tape, and each getter reads the value's kind
// and value there. Through the tape it also knows the size of the text it
// was parsed from (what a decode may spend is measured against it).

enum class JsonType : uint8_t { Null, Bool, Int64, UInt64, Double, String, Array, Object };

// A key of up to 7 bytes as one integer: its bytes from the lowest byte up,
// its length in the top byte. Longer keys all pack to kLongKey and have to be
// compared as text. Decoders match keys by this number (JsonMembers gives it
// without a loop over the bytes).
inline constexpr uint64_t kLongKey = ~uint64_t{0};

constexpr uint64_t PackShortKey(std::string_view key) {
    if (key.size() > 7) return kLongKey;
    uint64_t packed = static_cast<uint64_t>(key.size()) << 56;
    for (std::size_t i = 0; i < key.size(); ++i)
        packed |= static_cast<uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
    return packed;
}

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
// `source` is the size of the text it was parsed from, saturating at 4 GiB.
struct JsonTape {
    const uint64_t* words = nullptr;
    const uint8_t* strings = nullptr;
    uint32_t source = 0;
};

inline constexpr uint64_t kTapePayload = 0x00FFFFFFFFFFFFFF;
inline constexpr uint32_t kTapeCount = 0xFFFFFF;  // an object or array's count, saturating

inline char TapeKind(uint64_t word) { return static_cast<char>(word >> 56); }

// The word the no-value handle stands on: a null.
inline constexpr uint64_t kNullWord = uint64_t{'n'} << 56;

// The value type of each tape kind (Null for every byte that is no kind).
inline constexpr auto kTypeOfKind = [] {
    struct Table {
        JsonType type[256] = {};
    } table;
    table.type[static_cast<unsigned char>('t')] = JsonType::Bool;
    table.type[static_cast<unsigned char>('f')] = JsonType::Bool;
    table.type[static_cast<unsigned char>('l')] = JsonType::Int64;
    table.type[static_cast<unsigned char>('u')] = JsonType::UInt64;
    table.type[static_cast<unsigned char>('d')] = JsonType::Double;
    table.type[static_cast<unsigned char>('"')] = JsonType::String;
    table.type[static_cast<unsigned char>('[')] = JsonType::Array;
    table.type[static_cast<unsigned char>('{')] = JsonType::Object;
    return table;
}();

inline std::string_view TapeText(const JsonTape& tape, uint64_t word) {
    const uint8_t* at = tape.strings + (word & kTapePayload);
    uint32_t size;
    std::memcpy(&size, at, sizeof size);
    return std::string_view(reinterpret_cast<const char*>(at + sizeof size), size);
}

// PackShortKey of the text of a tape word. Every text in the string buffer is
// followed by its NUL and the next text, or by the buffer's padding (the
// parser keeps more than 8 bytes of it), so the first 8 bytes of a short
// text are read at once and the bytes past its length masked off.
[[gnu::always_inline]] inline uint64_t TapePackedKey(const JsonTape& tape, uint64_t word) {
    const uint8_t* at = tape.strings + (word & kTapePayload);
    uint32_t size;
    std::memcpy(&size, at, sizeof size);
    if (size > 7) return kLongKey;
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t bytes;
        std::memcpy(&bytes, at + sizeof size, sizeof bytes);
        return (bytes & ((uint64_t{1} << (8 * size)) - 1)) | (static_cast<uint64_t>(size) << 56);
    } else {
        return PackShortKey(std::string_view(reinterpret_cast<const char*>(at + sizeof size), size));
    }
}

// Whether the text of a tape word is the short key that `kPacked` packs
// (TapePackedKey(tape, word) == kPacked): the text's length and bytes are
// compared, as words, with constants. The length word and the bytes after it
// can be read 8 at a time as TapePackedKey reads them, so a key of up to 4
// bytes is one load and one compare.
template <uint64_t kPacked>
[[gnu::always_inline]] inline bool TapeKeyIs(const JsonTape& tape, uint64_t word) {
    static_assert(kPacked != kLongKey, "a long key is compared as text");
    constexpr uint32_t kSize = static_cast<uint32_t>(kPacked >> 56);
    static_assert(kSize <= 7);
    constexpr uint64_t kBytes = kPacked & ((uint64_t{1} << (8 * kSize)) - 1);
    if constexpr (std::endian::native == std::endian::little) {
        const uint8_t* at = tape.strings + (word & kTapePayload);
        uint64_t head;
        std::memcpy(&head, at, sizeof head);
        if constexpr (kSize <= 4) {
            // The length (4 bytes) and the key's bytes, in one word.
            constexpr uint64_t kMask = ~uint64_t{0} >> (8 * (4 - kSize));
            return (head & kMask) == (kSize | (kBytes << 32));
        } else {
            uint64_t bytes;
            std::memcpy(&bytes, at + sizeof(uint32_t), sizeof bytes);
            return static_cast<uint32_t>(head) == kSize && (bytes & ((uint64_t{1} << (8 * kSize)) - 1)) == kBytes;
        }
    } else {
        return TapePackedKey(tape, word) == kPacked;
    }
}

// The word after the value that starts at `at`.
[[gnu::always_inline]] inline const uint64_t* TapeAfter(const JsonTape& tape, const uint64_t* at) {
    const uint64_t word = *at;
    const char kind = TapeKind(word);
    if (kind == '{' || kind == '[') return tape.words + static_cast<uint32_t>(word);
    return at + 1 + (kind == 'l' || kind == 'u' || kind == 'd');
}

// The word after the array element that starts at `at`. An array's elements
// are mostly of one kind, so the step is taken by a branch the processor
// predicts: the walk then runs ahead of the loads of the elements' kind
// words, where a step computed from each word (TapeAfter) waits for its load.
[[gnu::always_inline]] inline const uint64_t* TapeAfterElement(const JsonTape& tape, const uint64_t* at) {
    const uint64_t word = *at;
    if (TapeKind(word) == 'l') [[likely]]
        return at + 2;
    return TapeAfter(tape, at);
}

}  // namespace detail

class JsonValue {
public:
    JsonValue() = default;

    JsonType Type() const { return detail::kTypeOfKind.type[static_cast<unsigned char>(Kind())]; }
    bool IsNull() const { return Kind() == 'n'; }
    bool IsBool() const { return Kind() == 't' || Kind() == 'f'; }
    bool IsString() const { return Kind() == '"'; }
    bool IsArray() const { return Kind() == '['; }
    bool IsObject() const { return Kind() == '{'; }
    // Any of the three number kinds.
    bool IsNumber() const { return Kind() == 'l' || Kind() == 'u' || Kind() == 'd'; }

    // Each getter is false, leaving `out` as it is, when the value is not of
    // that kind. The integer getters are exact: an integral number that the
    // type cannot hold fails, and so does a number written with a fraction
    // or an exponent. GetDouble takes every number.
    [[gnu::always_inline]] bool GetString(std::string_view& out) const {
        if (!IsString()) return false;
        out = detail::TapeText(*m_tape, *m_at);
        return true;
    }
    [[gnu::always_inline]] bool GetInt64(int64_t& out) const {
        if (Kind() == 'l') {
            out = Number<int64_t>();
            return true;
        }
        return false;  // a UInt64 is always beyond int64
    }
    [[gnu::always_inline]] bool GetUInt64(uint64_t& out) const {
        if (Kind() == 'u') {
            out = Number<uint64_t>();
            return true;
        }
        if (Kind() == 'l' && Number<int64_t>() >= 0) {
            out = static_cast<uint64_t>(Number<int64_t>());
            return true;
        }
        return false;
    }
    bool GetDouble(double& out) const {
        switch (Kind()) {
            case 'd': out = Number<double>(); return true;
            case 'l': out = static_cast<double>(Number<int64_t>()); return true;
            case 'u': out = static_cast<double>(Number<uint64_t>()); return true;
            default: return false;
        }
    }
    [[gnu::always_inline]] bool GetBool(bool& out) const {
        if (!IsBool()) return false;
        out = Kind() == 't';
        return true;
    }

    // Empty views when the value is not an object or array.
    inline JsonObject GetObject() const;
    inline JsonArray GetArray() const;

    // The length in bytes of the whole text this value was parsed from
    // (saturating at 4 GiB); 0 for the no-value handle.
    std::size_t SourceSize() const { return m_tape ? m_tape->source : 0; }

private:
    template <class Entry, bool kKeyed>
    friend class detail::TapeRange;
    friend class JsonObject;
    friend class JsonArray;
    friend class JsonMembers;
    friend class JsonReader;
    // The object or array handle over this value's words; empty when the
    // value is of another type.
    template <class Range>
    Range OpenRange(char kind) const;

    char Kind() const { return detail::TapeKind(*m_at); }
    // A number's value: the word after its kind word.
    template <class T>
    T Number() const {
        T value;
        std::memcpy(&value, m_at + 1, sizeof(T));
        return value;
    }

    // The value whose tape word is at `at`. Made for every member and element
    // of every received body, so it only points: the getters read the word.
    [[gnu::always_inline]] static JsonValue At(const detail::JsonTape* tape, const uint64_t* at) {
        JsonValue v;
        v.m_at = at;
        v.m_tape = tape;
        return v;
    }

    const uint64_t* m_at = &detail::kNullWord;  // the value's word on the tape
    const detail::JsonTape* m_tape = nullptr;   // null for the no-value handle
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
            if constexpr (kKeyed) return Entry{TapeText(*m_tape, *m_at), JsonValue::At(m_tape, m_at + 1)};
            else return JsonValue::At(m_tape, m_at);
        }
        Iterator& operator++() {
            if constexpr (kKeyed) m_at = TapeAfter(*m_tape, m_at + 1);
            else m_at = TapeAfterElement(*m_tape, m_at);
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        friend class TapeRange;
        const uint64_t* m_at = nullptr;  // the entry's first word
        const JsonTape* m_tape = nullptr;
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
                const JsonValue value = JsonValue::At(m_tape, at + 1);
                at = TapeAfter(*m_tape, at + 1);
                if (!f(key, value)) return false;
            } else {
                const JsonValue value = JsonValue::At(m_tape, at);
                at = TapeAfterElement(*m_tape, at);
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
        return it;
    }

    const uint64_t* m_first = nullptr;  // the first entry
    const uint64_t* m_end = nullptr;    // the closing word
    const JsonTape* m_tape = nullptr;
};

}  // namespace detail

// A cursor over the members of an object, for decoders that follow a
// record's field order member by member: the key is looked at (as packed
// integer first) before the value is read.
class JsonMembers {
public:
    bool Done() const { return m_at == m_end; }
    std::string_view Key() const { return detail::TapeText(*m_tape, *m_at); }
    // PackShortKey(Key()).
    [[gnu::always_inline]] uint64_t PackedKey() const { return detail::TapePackedKey(*m_tape, *m_at); }
    // PackedKey() == kPacked, for a short key known when compiling.
    template <uint64_t kPacked>
    [[gnu::always_inline]] bool KeyIs() const {
        return detail::TapeKeyIs<kPacked>(*m_tape, *m_at);
    }
    [[gnu::always_inline]] JsonValue Value() const { return JsonValue::At(m_tape, m_at + 1); }
    [[gnu::always_inline]] void Next() { m_at = detail::TapeAfter(*m_tape, m_at + 1); }

private:
    friend class JsonObject;
    const uint64_t* m_at = nullptr;  // the member's key word
    const uint64_t* m_end = nullptr;
    const detail::JsonTape* m_tape = nullptr;
};

// The members of an object in the order of the text, duplicates included.
class JsonObject : public detail::TapeRange<JsonMember, true> {
public:
    JsonMembers Members() const {
        JsonMembers m;
        m.m_at = m_first;
        m.m_end = m_end;
        m.m_tape = m_tape;
        return m;
    }
    // The first member with this key; false when there is none.
    bool Find(std::string_view key, JsonValue& out) const {
        for (const uint64_t* at = m_first; at != m_end; at = detail::TapeAfter(*m_tape, at + 1)) {
            if (detail::TapeText(*m_tape, *at) == key) {
                out = JsonValue::At(m_tape, at + 1);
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
Range JsonValue::OpenRange(char kind) const {
    Range range;
    const uint64_t word = *m_at;
    if (detail::TapeKind(word) != kind) return range;
    range.m_tape = m_tape;
    range.m_first = m_at + 1;
    range.m_end = m_tape->words + static_cast<uint32_t>(word) - 1;
    return range;
}

inline JsonObject JsonValue::GetObject() const { return OpenRange<JsonObject>('{'); }

inline JsonArray JsonValue::GetArray() const { return OpenRange<JsonArray>('['); }

// Parses JSON texts into a document it owns. Keep one reader and reuse it:
// its buffers (about 14 times the size of the text they can take) are made
// up front for texts of up to `kept` bytes and reused; a longer text grows
// them, and Trim gives the growth back. Nothing here throws; a text that is
// not one well-formed JSON value (UTF-8, nesting at most 1024 deep, integers
// within 64 bits) is refused with a message.
class JsonReader {
public:
    explicit JsonReader(std::size_t kept = 0);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // The bytes the parser may read past the end of a text it parses in place.
    static constexpr std::size_t kPadding = 64;

    // False when the text does not parse; ErrorMessage() then says why and
    // Root() is the no-value handle. Either way, earlier handles are invalid.
    // `readableAfter` is how many bytes past the text's end the caller's
    // memory may be read (what they hold does not matter, a std::string's
    // spare capacity will do): with at least kPadding the text is parsed
    // where it is, otherwise it is first copied into the reader's own
    // padded buffer.
    bool Parse(std::string_view text, std::size_t readableAfter = 0);
    // Back to the buffers for texts of `kept` bytes when a longer text grew
    // them; handles are invalid afterwards, as after a Parse. Call it once
    // the document has been read: otherwise one large text would keep many
    // times its size for as long as the reader lives.
    void Trim();
    JsonValue Root() const;
    const std::string& ErrorMessage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvane::platform
