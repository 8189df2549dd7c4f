#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The field codec between typed values and the decimal texts that JSON
// messages carry. Message classes use it through the wire records; it knows
// nothing of the router.
//
// Writing: bool as "1"/"0"; integers in plain decimal; float in the general
// format (7 significant digits, "1E+07"); text unchanged, a missing text stays
// missing (JSON null).
//
// Reading never fails: the value is first reset to 0 (false, ""), then an
// empty or missing text leaves it there; integers take blanks around the
// digits and one sign, anything else or a value outside the type's range
// leaves 0; bool reads the text as a byte 0..255 and is true when it is not
// 0 ("1", "7" true; "0", "true", "-1", "256" false); float takes sign,
// point, thousands separators and exponent.
class JasonFieldCodec {
public:
    static std::string WriteJasonParse(bool value);
    static std::string WriteJasonParse(uint8_t value);
    static std::string WriteJasonParse(int16_t value);
    static std::string WriteJasonParse(uint16_t value);
    static std::string WriteJasonParse(int32_t value);
    static std::string WriteJasonParse(uint32_t value);
    static std::string WriteJasonParse(int64_t value);
    static std::string WriteJasonParse(uint64_t value);
    static std::string WriteJasonParse(float value);
    static std::string WriteJasonParse(std::string_view value);
    static std::string WriteJasonParse(const std::string& value);
    // Without this a string literal would pick the bool overload.
    static std::string WriteJasonParse(const char* value);
    template <std::same_as<std::optional<std::string>> Text>
    static std::optional<std::string> WriteJasonParse(const Text& value) {
        return value;
    }
    // Any other pointer would silently become a bool.
    template <class T>
    static std::string WriteJasonParse(const T* value) = delete;

    static void ReadJasonParse(std::string_view text, bool& value);
    static void ReadJasonParse(std::string_view text, uint8_t& value);
    static void ReadJasonParse(std::string_view text, int16_t& value);
    static void ReadJasonParse(std::string_view text, uint16_t& value);
    static void ReadJasonParse(std::string_view text, int32_t& value);
    static void ReadJasonParse(std::string_view text, uint32_t& value);
    static void ReadJasonParse(std::string_view text, int64_t& value);
    static void ReadJasonParse(std::string_view text, uint64_t& value);
    static void ReadJasonParse(std::string_view text, float& value);
    static void ReadJasonParse(std::string_view text, std::string& value);
    // A wire property that may be missing: missing reads as the empty text.
    template <std::same_as<std::optional<std::string>> Text, class T>
    static void ReadJasonParse(const Text& text, T& value) {
        ReadJasonParse(text ? std::string_view(*text) : std::string_view(), value);
    }
};

}  // namespace tolvane
