#include "platform/JsonReader.h"

#include <simdjson.h>

#include <cstring>
#include <type_traits>
#include <vector>

namespace tolvane::platform {

namespace dom = simdjson::dom;

// The handles keep the parser's own small value types as raw bytes so that
// its header stays out of ours; these checks keep the two in step.
static_assert(sizeof(dom::element) == 16 && alignof(dom::element) <= 8);
static_assert(sizeof(dom::object) == 16 && sizeof(dom::array) == 16);
static_assert(sizeof(dom::object::iterator) == 16 && sizeof(dom::array::iterator) == 16);
static_assert(std::is_trivially_copyable_v<dom::element> && std::is_trivially_copyable_v<dom::object> &&
              std::is_trivially_copyable_v<dom::array> && std::is_trivially_copyable_v<dom::object::iterator> &&
              std::is_trivially_copyable_v<dom::array::iterator>);

struct JsonAccess {
    template <class T, class Handle>
    static T Load(const Handle& handle) {
        T value;
        std::memcpy(static_cast<void*>(&value), handle.m_raw, sizeof(T));
        return value;
    }
    template <class Handle, class T>
    static Handle Make(const T& value) {
        Handle handle;
        std::memcpy(handle.m_raw, static_cast<const void*>(&value), sizeof(T));
        handle.m_valid = true;
        return handle;
    }
    template <class It>
    static bool Equal(const It& a, const It& b) {
        if (!a.m_valid || !b.m_valid) return a.m_valid == b.m_valid;
        return std::memcmp(a.m_raw, b.m_raw, sizeof(a.m_raw)) == 0;
    }
};

namespace {

dom::element Element(const JsonValue& v) { return JsonAccess::Load<dom::element>(v); }

}  // namespace

// ---- JsonValue ----

JsonType JsonValue::Type() const {
    if (!m_valid) return JsonType::Null;
    switch (Element(*this).type()) {
        case dom::element_type::ARRAY: return JsonType::Array;
        case dom::element_type::OBJECT: return JsonType::Object;
        case dom::element_type::INT64: return JsonType::Int64;
        case dom::element_type::UINT64: return JsonType::UInt64;
        case dom::element_type::DOUBLE: return JsonType::Double;
        case dom::element_type::STRING: return JsonType::String;
        case dom::element_type::BOOL: return JsonType::Bool;
        case dom::element_type::NULL_VALUE: return JsonType::Null;
    }
    return JsonType::Null;
}

bool JsonValue::IsNumber() const {
    const JsonType t = Type();
    return t == JsonType::Int64 || t == JsonType::UInt64 || t == JsonType::Double;
}

bool JsonValue::GetString(std::string_view& out) const {
    if (!m_valid) return false;
    std::string_view s;
    if (Element(*this).get_string().get(s) != simdjson::SUCCESS) return false;
    out = s;
    return true;
}

bool JsonValue::GetInt64(int64_t& out) const {
    if (!m_valid) return false;
    int64_t v;
    if (Element(*this).get_int64().get(v) != simdjson::SUCCESS) return false;
    out = v;
    return true;
}

bool JsonValue::GetUInt64(uint64_t& out) const {
    if (!m_valid) return false;
    uint64_t v;
    if (Element(*this).get_uint64().get(v) != simdjson::SUCCESS) return false;
    out = v;
    return true;
}

bool JsonValue::GetDouble(double& out) const {
    if (!m_valid) return false;
    double v;
    if (Element(*this).get_double().get(v) != simdjson::SUCCESS) return false;
    out = v;
    return true;
}

bool JsonValue::GetBool(bool& out) const {
    if (!m_valid) return false;
    bool v;
    if (Element(*this).get_bool().get(v) != simdjson::SUCCESS) return false;
    out = v;
    return true;
}

JsonObject JsonValue::GetObject() const {
    if (!m_valid) return {};
    dom::object o;
    if (Element(*this).get_object().get(o) != simdjson::SUCCESS) return {};
    return JsonAccess::Make<JsonObject>(o);
}

JsonArray JsonValue::GetArray() const {
    if (!m_valid) return {};
    dom::array a;
    if (Element(*this).get_array().get(a) != simdjson::SUCCESS) return {};
    return JsonAccess::Make<JsonArray>(a);
}

// ---- JsonObject ----

JsonMember JsonObject::Iterator::operator*() const {
    const auto it = JsonAccess::Load<dom::object::iterator>(*this);
    return JsonMember{it.key(), JsonAccess::Make<JsonValue>(it.value())};
}

JsonObject::Iterator& JsonObject::Iterator::operator++() {
    auto it = JsonAccess::Load<dom::object::iterator>(*this);
    ++it;
    *this = JsonAccess::Make<Iterator>(it);
    return *this;
}

bool JsonObject::Iterator::operator==(const Iterator& other) const { return JsonAccess::Equal(*this, other); }

JsonObject::Iterator JsonObject::begin() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::object>(*this).begin());
}

JsonObject::Iterator JsonObject::end() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::object>(*this).end());
}

bool JsonObject::Find(std::string_view key, JsonValue& out) const {
    for (const JsonMember& m : *this) {
        if (m.key == key) {
            out = m.value;
            return true;
        }
    }
    return false;
}

// ---- JsonArray ----

JsonValue JsonArray::Iterator::operator*() const {
    return JsonAccess::Make<JsonValue>(*JsonAccess::Load<dom::array::iterator>(*this));
}

JsonArray::Iterator& JsonArray::Iterator::operator++() {
    auto it = JsonAccess::Load<dom::array::iterator>(*this);
    ++it;
    *this = JsonAccess::Make<Iterator>(it);
    return *this;
}

bool JsonArray::Iterator::operator==(const Iterator& other) const { return JsonAccess::Equal(*this, other); }

JsonArray::Iterator JsonArray::begin() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::array>(*this).begin());
}

JsonArray::Iterator JsonArray::end() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::array>(*this).end());
}

std::size_t JsonArray::Size() const {
    if (!m_valid) return 0;
    // The document stores the count for arrays below 2^24 entries; beyond
    // that it saturates, so count by walking.
    const std::size_t stored = JsonAccess::Load<dom::array>(*this).size();
    if (stored < 0xFFFFFF) return stored;
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

// ---- JsonReader ----

struct JsonReader::Impl {
    dom::parser parser;
    // The parser wants readable padding after the text; copying into our own
    // buffer, grown once, avoids an allocation per parse.
    std::vector<char> padded;
    JsonValue root;
    std::string error;
};

JsonReader::JsonReader() : m_impl(std::make_unique<Impl>()) {}
JsonReader::~JsonReader() = default;

bool JsonReader::Parse(std::string_view text) {
    Impl& impl = *m_impl;
    impl.root = JsonValue();
    impl.error.clear();
    const std::size_t need = text.size() + simdjson::SIMDJSON_PADDING;
    if (impl.padded.size() < need) impl.padded.resize(need);
    if (!text.empty()) std::memcpy(impl.padded.data(), text.data(), text.size());
    std::memset(impl.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);

    dom::element root;
    const auto err = impl.parser.parse(impl.padded.data(), text.size(), false).get(root);
    if (err != simdjson::SUCCESS) {
        impl.error = simdjson::error_message(err);
        return false;
    }
    impl.root = JsonAccess::Make<JsonValue>(root);
    return true;
}

JsonValue JsonReader::Root() const { return m_impl->root; }

const std::string& JsonReader::ErrorMessage() const { return m_impl->error; }

}  // namespace tolvane::platform
