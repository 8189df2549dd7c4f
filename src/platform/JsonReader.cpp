#include "platform/JsonReader.h"

#include <simdjson.h>

#include <cstring>
#include <vector>

namespace tolvane::platform {

namespace dom = simdjson::dom;
namespace tape = simdjson::internal;

// The handles read the parser's tape themselves (see detail::JsonTape); these
// checks keep the two in step.
static_assert(static_cast<char>(tape::tape_type::ROOT) == 'r');
static_assert(static_cast<char>(tape::tape_type::START_OBJECT) == '{');
static_assert(static_cast<char>(tape::tape_type::START_ARRAY) == '[');
static_assert(static_cast<char>(tape::tape_type::STRING) == '"');
static_assert(static_cast<char>(tape::tape_type::INT64) == 'l');
static_assert(static_cast<char>(tape::tape_type::UINT64) == 'u');
static_assert(static_cast<char>(tape::tape_type::DOUBLE) == 'd');
static_assert(static_cast<char>(tape::tape_type::TRUE_VALUE) == 't');
static_assert(static_cast<char>(tape::tape_type::FALSE_VALUE) == 'f');
static_assert(static_cast<char>(tape::tape_type::NULL_VALUE) == 'n');
static_assert(tape::JSON_VALUE_MASK == detail::kTapePayload);
static_assert(tape::JSON_COUNT_MASK == detail::kTapeCount);
static_assert(JsonReader::kPadding >= simdjson::SIMDJSON_PADDING);

struct JsonReader::Impl {
    explicit Impl(std::size_t keep) : kept(keep) { Reserve(); }

    // Buffers for texts of `kept` bytes, the parser's and the document's.
    void Reserve() {
        if (kept == 0) return;
        if (parser.allocate(kept) != simdjson::SUCCESS || parser.doc.allocate(kept) != simdjson::SUCCESS)
            parser = dom::parser();  // the first parse allocates again, and fails when it cannot
    }

    std::size_t kept;
    dom::parser parser;
    // The parser wants readable padding after the text; a text without it
    // is copied into this buffer, grown once, rather than into a fresh one.
    std::vector<char> padded;
    detail::JsonTape tape;
    JsonValue root;
    std::string error;
};

JsonReader::JsonReader(std::size_t kept) : m_impl(std::make_unique<Impl>(kept)) {}
JsonReader::~JsonReader() = default;

bool JsonReader::Parse(std::string_view text, std::size_t readableAfter) {
    Impl& impl = *m_impl;
    impl.root = JsonValue();
    impl.tape = {};
    impl.error.clear();
    const char* at = text.data();
    if (readableAfter < kPadding || text.empty()) {
        const std::size_t need = text.size() + simdjson::SIMDJSON_PADDING;
        if (impl.padded.size() < need) impl.padded.resize(need);
        if (!text.empty()) std::memcpy(impl.padded.data(), text.data(), text.size());
        std::memset(impl.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        at = impl.padded.data();
    }

    dom::element root;
    const auto err = impl.parser.parse(at, text.size(), false).get(root);
    if (err != simdjson::SUCCESS) {
        impl.error = simdjson::error_message(err);
        return false;
    }
    const uint32_t source = text.size() > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(text.size());
    impl.tape = {impl.parser.doc.tape.get(), impl.parser.doc.string_buf.get(), source};
    // The first word is the root's frame; the value follows it.
    impl.root = JsonValue::At(&impl.tape, impl.tape.words + 1);
    return true;
}

void JsonReader::Trim() {
    Impl& impl = *m_impl;
    impl.root = JsonValue();
    impl.tape = {};
    if (impl.padded.size() > impl.kept + simdjson::SIMDJSON_PADDING) std::vector<char>().swap(impl.padded);
    const std::size_t kept = impl.kept < dom::MINIMAL_DOCUMENT_CAPACITY ? dom::MINIMAL_DOCUMENT_CAPACITY : impl.kept;
    if (impl.parser.capacity() <= kept && impl.parser.doc.capacity() <= kept) return;
    // The old buffers go before the new ones are made.
    impl.parser = dom::parser();
    impl.Reserve();
}

JsonValue JsonReader::Root() const { return m_impl->root; }

const std::string& JsonReader::ErrorMessage() const { return m_impl->error; }

}  // namespace tolvane::platform
