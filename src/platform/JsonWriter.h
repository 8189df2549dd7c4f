#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane::platform {

// Compact JSON text, written front to back: no blanks or line breaks between
// tokens, members in the order the caller writes them.
//
// Strings get the standard escapes only: \" and \\, the short forms \b \f \n
// \r \t, and \u00XX (lower-case hex) for the other control characters below
// U+0020. Everything else, non-ASCII UTF-8 included, is copied byte for byte.
// Integers are written exactly, in decimal, independent of the locale.
//
// Commas are placed by the writer. It does not check the nesting: the caller
// pairs Begin/End and writes Key before each member value.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view text);
    void Int64(int64_t value);
    void UInt64(uint64_t value);
    void Bool(bool value);
    void Null();

    const std::string& Text() const { return m_out; }
    // Hands the text over and leaves the writer empty for the next one.
    std::string TakeText();
    void Clear() { m_out.clear(); }

    // Appends `text` as the body of a JSON string (no quotes) with the
    // escapes above.
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    void Separate();
    std::string m_out;
};

}  // namespace tolvane::platform
