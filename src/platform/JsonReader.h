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
// Every received message walks these handles member by member, so a handle
// carries its type and, for a text, number or bool, the value itself: the
// kind tests and those getters are inline. It also carries the size of the
// text it was parsed from (what a decode may spend is measured against it).

enum class JsonType : uint8_t { Null, Bool, Int64, UInt64, Double, String, Array, Object };

class JsonObject;
class JsonArray;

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
    JsonObject GetObject() const;
    JsonArray GetArray() const;

    // The length in bytes of the whole text this value was parsed from
    // (saturating at 4 GiB); 0 for the no-value handle.
    std::size_t SourceSize() const { return m_source; }

private:
    friend struct JsonAccess;
    template <class T>
    T Scalar(std::size_t offset) const {
        T value;
        std::memcpy(&value, m_raw + offset, sizeof(T));
        return value;
    }

    // An object or array: the parser's handle. A text: its pointer and
    // length. A number or bool: its value.
    alignas(8) unsigned char m_raw[16] = {};
    uint32_t m_source = 0;
    JsonType m_type = JsonType::Null;
    bool m_valid = false;
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

// The members of an object in the order of the text, duplicates included.
class JsonObject {
public:
    class Iterator {
    public:
        JsonMember operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const {
            if (!m_valid || !other.m_valid) return m_valid == other.m_valid;
            return std::memcmp(m_raw, other.m_raw, sizeof(m_raw)) == 0;
        }

    private:
        friend struct JsonAccess;
        alignas(8) unsigned char m_raw[16] = {};
        uint32_t m_source = 0;
        bool m_valid = false;
    };

    JsonObject() = default;
    Iterator begin() const;
    Iterator end() const;
    bool Empty() const { return begin() == end(); }
    // The first member with this key; false when there is none.
    bool Find(std::string_view key, JsonValue& out) const;
    // Up to `max` members from `it` on into `out`, moving `it` past them;
    // 0 at the end. Decoders walk every member of every received object, and
    // one call per batch keeps that walk cheap.
    std::size_t Take(Iterator& it, JsonMember* out, std::size_t max) const;
    // Calls f(key, value) for each member in order while it returns true;
    // false when f stopped the walk.
    template <class F>
    bool ForEach(F&& f) const;

private:
    friend struct JsonAccess;
    alignas(8) unsigned char m_raw[16] = {};
    uint32_t m_source = 0;
    bool m_valid = false;
};

// The elements of an array in order.
class JsonArray {
public:
    class Iterator {
    public:
        JsonValue operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const {
            if (!m_valid || !other.m_valid) return m_valid == other.m_valid;
            return std::memcmp(m_raw, other.m_raw, sizeof(m_raw)) == 0;
        }

    private:
        friend struct JsonAccess;
        alignas(8) unsigned char m_raw[16] = {};
        uint32_t m_source = 0;
        bool m_valid = false;
    };

    JsonArray() = default;
    Iterator begin() const;
    Iterator end() const;
    std::size_t Size() const;
    // Up to `max` elements from `it` on into `out`, moving `it` past them;
    // 0 at the end.
    std::size_t Take(Iterator& it, JsonValue* out, std::size_t max) const;
    // Calls f(value) for each element in order while it returns true; false
    // when f stopped the walk.
    template <class F>
    bool ForEach(F&& f) const;

private:
    friend struct JsonAccess;
    alignas(8) unsigned char m_raw[16] = {};
    uint32_t m_source = 0;
    bool m_valid = false;
};

namespace detail {

// Room for a batch that Take fills; left unset, as most objects and arrays
// fill only a few of its entries (the entries are trivially copyable).
template <class T, std::size_t N>
union Batch {
    T items[N];
    Batch() {}
};

}  // namespace detail

template <class F>
bool JsonObject::ForEach(F&& f) const {
    constexpr std::size_t kBatch = 16;
    detail::Batch<JsonMember, kBatch> batch;
    Iterator it = begin();
    while (const std::size_t n = Take(it, batch.items, kBatch)) {
        for (std::size_t i = 0; i < n; ++i)
            if (!f(batch.items[i].key, batch.items[i].value)) return false;
    }
    return true;
}

template <class F>
bool JsonArray::ForEach(F&& f) const {
    constexpr std::size_t kBatch = 16;
    detail::Batch<JsonValue, kBatch> batch;
    Iterator it = begin();
    while (const std::size_t n = Take(it, batch.items, kBatch)) {
        for (std::size_t i = 0; i < n; ++i)
            if (!f(batch.items[i])) return false;
    }
    return true;
}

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
