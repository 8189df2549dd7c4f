/*
 * Converts single message fields to text and back, with one overload per C++ type so that the
 * caller's variable picks the conversion. Writers hand back a new string built by the shared
 * number helpers. Readers return no status: they overwrite the caller's variable, so a caller
 * cannot tell a text of "0" from one that did not parse.
 */
#include "net/JasonFieldCodec.h"

#include "core/NumberText.h"

namespace tolvane {

std::string JasonFieldCodec::WriteJasonParse(bool value) { return value ? "1" : "0"; }
std::string JasonFieldCodec::WriteJasonParse(uint8_t value) { return UIntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(int16_t value) { return IntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(uint16_t value) { return UIntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(int32_t value) { return IntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(uint32_t value) { return UIntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(int64_t value) { return IntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(uint64_t value) { return UIntToString(value); }
std::string JasonFieldCodec::WriteJasonParse(float value) { return FloatToString(value); }
std::string JasonFieldCodec::WriteJasonParse(std::string_view value) { return std::string(value); }
std::string JasonFieldCodec::WriteJasonParse(const std::string& value) { return value; }
// The null check has to come first, because building a std::string from a null pointer is
// undefined behaviour. Null and "" both come out as an empty string.
std::string JasonFieldCodec::WriteJasonParse(const char* value) { return value ? std::string(value) : std::string(); }

namespace {

// Reset to zero, then take the parse only when it succeeds: a failed parse
// must not leave a partial value behind.
template <class T, class Parse>
void ReadNumber(std::string_view text, T& value, Parse parse) {
    value = T{};
    if (text.empty()) return;
    T parsed{};
    if (parse(text, parsed)) value = parsed;
}

}  // namespace

void JasonFieldCodec::ReadJasonParse(std::string_view text, bool& value) {
    value = false;
    if (text.empty()) return;
    // ReadNumber does not fit here: it would hand the parser a bool to fill, while TryParseByte
    // fills a uint8_t.
    uint8_t b = 0;
    if (TryParseByte(text, b)) value = b != 0;
}

// Parse is deduced from the function's name, so the parser passed in must not be overloaded, and
// its output parameter has to match the type of value.
void JasonFieldCodec::ReadJasonParse(std::string_view text, uint8_t& value) { ReadNumber(text, value, TryParseByte); }
void JasonFieldCodec::ReadJasonParse(std::string_view text, int16_t& value) { ReadNumber(text, value, TryParseInt16); }
void JasonFieldCodec::ReadJasonParse(std::string_view text, uint16_t& value) {
    ReadNumber(text, value, TryParseUInt16);
}
void JasonFieldCodec::ReadJasonParse(std::string_view text, int32_t& value) { ReadNumber(text, value, TryParseInt32); }
void JasonFieldCodec::ReadJasonParse(std::string_view text, uint32_t& value) {
    ReadNumber(text, value, TryParseUInt32);
}
void JasonFieldCodec::ReadJasonParse(std::string_view text, int64_t& value) { ReadNumber(text, value, TryParseInt64); }
void JasonFieldCodec::ReadJasonParse(std::string_view text, uint64_t& value) {
    ReadNumber(text, value, TryParseUInt64);
}
void JasonFieldCodec::ReadJasonParse(std::string_view text, float& value) { ReadNumber(text, value, TryParseFloat); }

// Copies the characters as they are, with no trimming, so the value does not depend on the text's
// storage afterwards.
void JasonFieldCodec::ReadJasonParse(std::string_view text, std::string& value) { value.assign(text); }

}  // namespace tolvane
