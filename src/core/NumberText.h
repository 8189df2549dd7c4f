#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// Number text as the server, the tables and the stored files write it and
// expect it back, independent of the process locale.
//
// Strict parsing follows the runtime's integer parse: blanks around the
// number and one leading sign are allowed, then decimal digits only; a value
// out of the type's range fails. Float parsing also takes a decimal point, an
// exponent, thousands separators (",") in the integral part and the symbols
// "Infinity", "-Infinity" and "NaN"; a finite value beyond the type's range
// fails.
bool TryParseInt32(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);
bool TryParseInt16(std::string_view text, int16_t& value);
bool TryParseSByte(std::string_view text, int8_t& value);
bool TryParseUInt32(std::string_view text, uint32_t& value);
bool TryParseUInt64(std::string_view text, uint64_t& value);
bool TryParseUInt16(std::string_view text, uint16_t& value);
bool TryParseByte(std::string_view text, uint8_t& value);
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);
// "True"/"False" in any letter case, with surrounding blanks.
bool TryParseBool(std::string_view text, bool& value);

// Lenient forms: 0 (false) when the text does not parse.
int32_t ParseInt32OrZero(std::string_view text);
int64_t ParseInt64OrZero(std::string_view text);
uint32_t ParseUInt32OrZero(std::string_view text);
uint64_t ParseUInt64OrZero(std::string_view text);
float ParseFloatOrZero(std::string_view text);
double ParseDoubleOrZero(std::string_view text);

// The general text of a float: 7 significant digits, rounded half away from
// zero, trailing zeros dropped; exponent form when the exponent is below -5 or
// at least 7 ("1E+07", "1.5E-05"). "NaN", "Infinity", "-Infinity"; minus zero
// is "0".
std::string FloatToString(float value);
// The same for a double with 15 significant digits.
std::string DoubleToString(double value);
// The general text with a chosen number of significant digits.
std::string GeneralNumberText(double value, int32_t precision);
std::string IntToString(int64_t value);
std::string UIntToString(uint64_t value);
inline std::string BoolToString(bool value) { return value ? "True" : "False"; }

// The decimal digits of a finite value rounded half away from zero to
// `precision` significant digits: the building block of the general and
// fixed formats. digits holds no leading zeros (empty for zero); the value is
// 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int32_t exponent = 0;
    bool negative = false;
};
DecimalDigits ToDecimalDigits(double value, int32_t precision);

}  // namespace tolvane
