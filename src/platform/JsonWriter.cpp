#include "platform/JsonWriter.h"

#include <charconv>

namespace tolvane::platform {

// A value or key needs a comma in front unless it is the first thing written
// or follows an opening bracket or a key's colon. The last byte written tells
// which: a finished value always ends in a quote, a digit, a letter of
// true/false/null or a closing bracket.
void JsonWriter::Separate() {
    if (m_out.empty()) return;
    const char last = m_out.back();
    if (last != '{' && last != '[' && last != ':') m_out.push_back(',');
}

void JsonWriter::BeginObject() {
    Separate();
    m_out.push_back('{');
}

void JsonWriter::EndObject() { m_out.push_back('}'); }

void JsonWriter::BeginArray() {
    Separate();
    m_out.push_back('[');
}

void JsonWriter::EndArray() { m_out.push_back(']'); }

void JsonWriter::Key(std::string_view key) {
    Separate();
    m_out.push_back('"');
    AppendEscaped(m_out, key);
    m_out.append("\":", 2);
}

void JsonWriter::String(std::string_view text) {
    Separate();
    m_out.push_back('"');
    AppendEscaped(m_out, text);
    m_out.push_back('"');
}

void JsonWriter::Int64(int64_t value) {
    Separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, r.ptr);
}

void JsonWriter::UInt64(uint64_t value) {
    Separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, r.ptr);
}

void JsonWriter::Bool(bool value) {
    Separate();
    m_out.append(value ? "true" : "false");
}

void JsonWriter::Null() {
    Separate();
    m_out.append("null", 4);
}

std::string JsonWriter::TakeText() {
    std::string text = std::move(m_out);
    m_out.clear();
    return text;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t plain = 0;  // start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out.append("\\\"", 2); break;
            case '\\': out.append("\\\\", 2); break;
            case '\b': out.append("\\b", 2); break;
            case '\f': out.append("\\f", 2); break;
            case '\n': out.append("\\n", 2); break;
            case '\r': out.append("\\r", 2); break;
            case '\t': out.append("\\t", 2); break;
            default: {
                const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(esc, 6);
            }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
}

}  // namespace tolvane::platform
