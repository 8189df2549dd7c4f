#pragma once

#include <cstddef>
#include <cstdint>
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

enum class JsonType : uint8_t { Null, Bool, Int64, UInt64, Double, String, Array, Object };

class JsonObject;
class JsonArray;

class JsonValue {
public:
    JsonValue() = default;

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    // Any of the three number kinds.
    bool IsNumber() const;

    // Each getter is false, leaving `out` as it is, when the value is not of
    // that kind. The integer getters are exact: an integral number that the
    // type cannot hold fails, and so does a number written with a fraction
    // or an exponent. GetDouble takes every number.
    bool GetString(std::string_view& out) const;
    bool GetInt64(int64_t& out) const;
    bool GetUInt64(uint64_t& out) const;
    bool GetDouble(double& out) const;
    bool GetBool(bool& out) const;

    // Empty views when the value is not an object or array.
    JsonObject GetObject() const;
    JsonArray GetArray() const;

private:
    friend struct JsonAccess;
    alignas(8) unsigned char m_raw[16] = {};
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
        bool operator==(const Iterator& other) const;

    private:
        friend struct JsonAccess;
        alignas(8) unsigned char m_raw[16] = {};
        bool m_valid = false;
    };

    JsonObject() = default;
    Iterator begin() const;
    Iterator end() const;
    bool Empty() const { return begin() == end(); }
    // The first member with this key; false when there is none.
    bool Find(std::string_view key, JsonValue& out) const;

private:
    friend struct JsonAccess;
    alignas(8) unsigned char m_raw[16] = {};
    bool m_valid = false;
};

// The elements of an array in order.
class JsonArray {
public:
    class Iterator {
    public:
        JsonValue operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

    private:
        friend struct JsonAccess;
        alignas(8) unsigned char m_raw[16] = {};
        bool m_valid = false;
    };

    JsonArray() = default;
    Iterator begin() const;
    Iterator end() const;
    std::size_t Size() const;

private:
    friend struct JsonAccess;
    alignas(8) unsigned char m_raw[16] = {};
    bool m_valid = false;
};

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
