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

namespace {

JsonType TypeOf(dom::element_type type) {
    switch (type) {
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

}  // namespace

struct JsonAccess {
    template <class T, class Handle>
    static T Load(const Handle& handle) {
        T value;
        std::memcpy(static_cast<void*>(&value), handle.m_raw, sizeof(T));
        return value;
    }
    template <class Handle>
    static bool Valid(const Handle& handle) {
        return handle.m_valid;
    }
    // A handle made from another keeps its source's size.
    template <class Handle, class T>
    static Handle Make(const T& value, uint32_t source) {
        Handle handle;
        handle.m_source = source;
        handle.m_valid = true;
        if constexpr (std::is_same_v<Handle, JsonValue>) {
            handle.m_type = TypeOf(value.type());
            switch (handle.m_type) {
                case JsonType::Object:
                case JsonType::Array: Store(handle, value); break;
                case JsonType::String: {
                    const std::string_view text = value.get_string().value_unsafe();
                    const char* data = text.data();
                    const std::size_t size = text.size();
                    std::memcpy(handle.m_raw, &data, sizeof data);
                    std::memcpy(handle.m_raw + 8, &size, sizeof size);
                    break;
                }
                case JsonType::Int64: Store(handle, value.get_int64().value_unsafe()); break;
                case JsonType::UInt64: Store(handle, value.get_uint64().value_unsafe()); break;
                case JsonType::Double: Store(handle, value.get_double().value_unsafe()); break;
                case JsonType::Bool: Store(handle, value.get_bool().value_unsafe()); break;
                case JsonType::Null: break;
            }
        } else {
            Store(handle, value);
        }
        return handle;
    }
    template <class Handle, class T>
    static void Store(Handle& handle, const T& value) {
        static_assert(sizeof(T) <= sizeof(handle.m_raw));
        std::memcpy(handle.m_raw, static_cast<const void*>(&value), sizeof(T));
    }
};

namespace {

dom::element Element(const JsonValue& v) { return JsonAccess::Load<dom::element>(v); }

}  // namespace

// ---- JsonValue ----

JsonObject JsonValue::GetObject() const {
    if (m_type != JsonType::Object) return {};
    dom::object o;
    if (Element(*this).get_object().get(o) != simdjson::SUCCESS) return {};
    return JsonAccess::Make<JsonObject>(o, m_source);
}

JsonArray JsonValue::GetArray() const {
    if (m_type != JsonType::Array) return {};
    dom::array a;
    if (Element(*this).get_array().get(a) != simdjson::SUCCESS) return {};
    return JsonAccess::Make<JsonArray>(a, m_source);
}

// ---- JsonObject ----

JsonMember JsonObject::Iterator::operator*() const {
    const auto it = JsonAccess::Load<dom::object::iterator>(*this);
    return JsonMember{it.key(), JsonAccess::Make<JsonValue>(it.value(), m_source)};
}

JsonObject::Iterator& JsonObject::Iterator::operator++() {
    auto it = JsonAccess::Load<dom::object::iterator>(*this);
    ++it;
    *this = JsonAccess::Make<Iterator>(it, m_source);
    return *this;
}

JsonObject::Iterator JsonObject::begin() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::object>(*this).begin(), m_source);
}

JsonObject::Iterator JsonObject::end() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::object>(*this).end(), m_source);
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

std::size_t JsonObject::Take(Iterator& it, JsonMember* out, std::size_t max) const {
    if (!m_valid || !JsonAccess::Valid(it)) return 0;
    const auto end = JsonAccess::Load<dom::object>(*this).end();
    auto at = JsonAccess::Load<dom::object::iterator>(it);
    std::size_t n = 0;
    for (; n < max && at != end; ++at, ++n)
        out[n] = JsonMember{at.key(), JsonAccess::Make<JsonValue>(at.value(), m_source)};
    it = JsonAccess::Make<Iterator>(at, m_source);
    return n;
}

// ---- JsonArray ----

JsonValue JsonArray::Iterator::operator*() const {
    return JsonAccess::Make<JsonValue>(*JsonAccess::Load<dom::array::iterator>(*this), m_source);
}

JsonArray::Iterator& JsonArray::Iterator::operator++() {
    auto it = JsonAccess::Load<dom::array::iterator>(*this);
    ++it;
    *this = JsonAccess::Make<Iterator>(it, m_source);
    return *this;
}

JsonArray::Iterator JsonArray::begin() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::array>(*this).begin(), m_source);
}

JsonArray::Iterator JsonArray::end() const {
    if (!m_valid) return {};
    return JsonAccess::Make<Iterator>(JsonAccess::Load<dom::array>(*this).end(), m_source);
}

std::size_t JsonArray::Take(Iterator& it, JsonValue* out, std::size_t max) const {
    if (!m_valid || !JsonAccess::Valid(it)) return 0;
    const auto end = JsonAccess::Load<dom::array>(*this).end();
    auto at = JsonAccess::Load<dom::array::iterator>(it);
    std::size_t n = 0;
    for (; n < max && at != end; ++at, ++n) out[n] = JsonAccess::Make<JsonValue>(*at, m_source);
    it = JsonAccess::Make<Iterator>(at, m_source);
    return n;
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
    const uint32_t source = text.size() > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(text.size());
    impl.root = JsonAccess::Make<JsonValue>(root, source);
    return true;
}

JsonValue JsonReader::Root() const { return m_impl->root; }

const std::string& JsonReader::ErrorMessage() const { return m_impl->error; }

}  // namespace tolvane::platform
