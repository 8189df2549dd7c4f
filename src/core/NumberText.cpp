/*
 * Converts between text and numbers, with no state shared between calls. Integer parsing goes
 * through SplitInteger, which yields a sign and a 64-bit magnitude that ParseSigned or
 * ParseUnsigned then fits to the target type. Floating parsing rebuilds a plain spelling in
 * ParseFloating and hands it to std::from_chars. In the other direction, ToDecimalDigits rounds a
 * value to decimal digits and GeneralTextImpl lays them out. The TryParse functions write their
 * output only on success, so a caller's default survives a failed parse.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace tolvane {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters, empty when the text is all blanks.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Sign and magnitude of a strict integer text; false when it is not one.
bool SplitInteger(std::string_view text, bool& negative, uint64_t& magnitude) {
    negative = false;
    // Table cells and wire texts are mostly bare digits: those are read in
    // one pass, without trimming. Nineteen digits cannot pass 2^64.
    if (!text.empty() && text.size() <= 19) {
        // Collected in a local, so a text that stops this scan, such as " 42" or "-7", is read
        // again from its start below.
        uint64_t m = 0;
        size_t i = 0;
        for (; i < text.size(); ++i) {
            // Unsigned subtraction wraps for characters below '0', so the single test against 9
            // rejects both sides: '/' gives 4294967295.
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
            if (digit > 9) break;
            m = m * 10 + digit;
        }
        if (i == text.size()) {
            magnitude = m;
            return true;
        }
    }
    std::string_view s = Trim(text);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches empty text, blanks only and a lone sign.
    if (s.empty()) return false;
    magnitude = 0;
    if (s.size() <= 19) {
        // Nineteen digits cannot pass 2^64: no check per digit.
        for (char c : s) {
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
            if (digit > 9) return false;
            magnitude = magnitude * 10 + digit;
        }
        return true;
    }
    // Twenty or more digits can still fit, for instance with leading zeros, so length alone
    // decides nothing here.
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, because the product could wrap unnoticed. With
        // 1844674407370955161 read so far, a next digit of 5 passes and gives the largest
        // uint64_t, while 6 lowers the limit to 1844674407370955160 and fails.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

template <class T>
bool ParseSigned(std::string_view text, T& value) {
    bool negative;
    uint64_t magnitude;
    if (!SplitInteger(text, negative, magnitude)) return false;
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        // The negative side reaches one further than the positive: int8_t takes -128 but not 128.
        if (magnitude > maxPositive + 1) return false;
        // Subtracting 1 before negating keeps the lowest int64_t representable at each step. For
        // -128 this computes -127 - 1. For "-0" the unsigned wrap becomes -1 as int64_t, and 1 - 1
        // gives 0.
        value = static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
    } else {
        if (magnitude > maxPositive) return false;
        value = static_cast<T>(magnitude);
    }
    return true;
}

template <class T>
bool ParseUnsigned(std::string_view text, T& value) {
    bool negative;
    uint64_t magnitude;
    if (!SplitInteger(text, negative, magnitude)) return false;
    // A minus sign is accepted only in front of zero: "-0" reads as 0 and "-1" fails.
    if (negative ? magnitude != 0 : magnitude > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(magnitude);
    return true;
}

bool ParseFloating(std::string_view text, double& value) {
    std::string_view s = Trim(text);
    // Compared before the sign is taken off, so "-NaN" and "+NaN" fail. Both symbols are
    // case-sensitive.
    if (s == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        // The sign has to go because std::from_chars accepts no leading plus; a minus is applied
        // again at the end.
        s.remove_prefix(1);
    }
    if (s == "Infinity") {
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // Digits, thousands separators before the point, an optional fraction and
    // an optional exponent: rebuild the plain form for from_chars.
    std::string plain;
    plain.reserve(s.size());
    size_t i = 0;
    bool digits = false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ','); ++i) {
        // Separators are dropped without checking group sizes: "1,234" gives 1234 and so does
        // "12,34". One before the first digit fails.
        if (s[i] != ',') {
            plain.push_back(s[i]);
            digits = true;
        } else if (!digits) {
            return false;
        }
    }
    if (i < s.size() && s[i] == '.') {
        plain.push_back('.');
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            plain.push_back(s[i]);
            digits = true;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass and "." fails.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain.push_back(s[i++]);
        const size_t expStart = i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) plain.push_back(s[i]);
        if (i == expStart) return false;
    }
    // Anything left over fails the whole text, including a comma after the point.
    if (i != s.size()) return false;
    double parsed = 0.0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed, std::chars_format::general);
    if (end != plain.data() + plain.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        if (std::fabs(parsed) >= 1.0) return false;
        parsed = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

// General ("G") format from rounded digits.
std::string GeneralTextImpl(double value, int32_t precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const DecimalDigits d = ToDecimalDigits(value, precision);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int32_t sciExp = d.exponent - 1;  // exponent of d1.d2d3...
    // Plain notation covers 0.0001 up to the chosen precision. With 7 digits, 1234567 stays plain,
    // 12345678 becomes "1.234568E+07" and 0.00001 becomes "1E-05".
    if (sciExp > -5 && sciExp < precision) {
        // 0.05 has digits "5" and exponent -1, so one zero goes between the point and the digits.
        if (d.exponent <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-d.exponent), '0');
            out += d.digits;
        } else if (static_cast<size_t>(d.exponent) >= d.digits.size()) {
            // 1200 has digits "12" and exponent 4, so two zeros restore its size.
            out += d.digits;
            out.append(static_cast<size_t>(d.exponent) - d.digits.size(), '0');
        } else {
            // 12.5 has digits "125" and exponent 2, which puts the point after "12".
            out += d.digits.substr(0, static_cast<size_t>(d.exponent));
            out += '.';
            out += d.digits.substr(static_cast<size_t>(d.exponent));
        }
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += sciExp < 0 ? "E-" : "E+";
    const int32_t mag = sciExp < 0 ? -sciExp : sciExp;
    // The exponent has at least two digits; three-digit ones are written in full.
    if (mag < 10) out += '0';
    out += IntToString(mag);
    return out;
}

}  // namespace

// The type of v selects the template instance and with it the range check.
bool TryParseInt32(std::string_view t, int32_t& v) { return ParseSigned(t, v); }
bool TryParseInt64(std::string_view t, int64_t& v) { return ParseSigned(t, v); }
bool TryParseInt16(std::string_view t, int16_t& v) { return ParseSigned(t, v); }
bool TryParseSByte(std::string_view t, int8_t& v) { return ParseSigned(t, v); }
bool TryParseUInt32(std::string_view t, uint32_t& v) { return ParseUnsigned(t, v); }
bool TryParseUInt64(std::string_view t, uint64_t& v) { return ParseUnsigned(t, v); }
bool TryParseUInt16(std::string_view t, uint16_t& v) { return ParseUnsigned(t, v); }
bool TryParseByte(std::string_view t, uint8_t& v) { return ParseUnsigned(t, v); }

bool TryParseDouble(std::string_view text, double& value) {
    double parsed;
    if (!ParseFloating(text, parsed)) return false;
    value = parsed;
    return true;
}

bool TryParseFloat(std::string_view text, float& value) {
    double parsed;
    if (!ParseFloating(text, parsed)) return false;
    // Checked as a double before narrowing: "1e39" fails here, while infinities and NaN pass
    // through.
    if (std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(parsed);
    return true;
}

bool TryParseBool(std::string_view text, bool& value) {
    std::string_view s = Trim(text);
    // Only the text is folded to lower case, so word must be given in lower case.
    auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) {
        value = true;
        return true;
    }
    if (equalsNoCase("false")) {
        value = false;
        return true;
    }
    return false;
}

// In these lenient forms an out-of-range number also gives 0, so the caller cannot tell it from a
// real zero.
int32_t ParseInt32OrZero(std::string_view t) {
    int32_t v = 0;
    return TryParseInt32(t, v) ? v : 0;
}
int64_t ParseInt64OrZero(std::string_view t) {
    int64_t v = 0;
    return TryParseInt64(t, v) ? v : 0;
}
uint32_t ParseUInt32OrZero(std::string_view t) {
    uint32_t v = 0;
    return TryParseUInt32(t, v) ? v : 0;
}
uint64_t ParseUInt64OrZero(std::string_view t) {
    uint64_t v = 0;
    return TryParseUInt64(t, v) ? v : 0;
}
float ParseFloatOrZero(std::string_view t) {
    float v = 0;
    return TryParseFloat(t, v) ? v : 0.0f;
}
double ParseDoubleOrZero(std::string_view t) {
    double v = 0;
    return TryParseDouble(t, v) ? v : 0.0;
}

DecimalDigits ToDecimalDigits(double value, int32_t precision) {
    DecimalDigits d;
    // Minus zero returns here too, before the sign is recorded.
    if (value == 0.0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    // Enough digits that a tie at the cut can be told from a near-tie: a
    // binary value and a different short decimal never agree to 40 digits.
    char buf[80];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 40);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    std::string all;
    all.push_back(text[0]);
    all.append(text.substr(2, e - 2));
    int32_t exponent = 0;
    // std::from_chars reads a minus but not a plus, so the plus is skipped.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Moves from d.ddd to 0.dddd form: 12.5 is printed as 1.25e+01 and ends with exponent 2.
    exponent += 1;

    std::string kept = all.substr(0, static_cast<size_t>(precision));
    if (static_cast<size_t>(precision) < all.size() && all[static_cast<size_t>(precision)] >= '5') {
        int32_t i = precision - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        // Every kept digit was 9. At precision 2, 9.96 turns "99" into "00", then "10", and the
        // exponent rises from 1 to 2; with its zero trimmed that is 0.1 x 10^2.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    d.digits = std::move(kept);
    d.exponent = exponent;
    return d;
}

std::string GeneralNumberText(double value, int32_t precision) { return GeneralTextImpl(value, precision); }

// Seven digits hide the widening noise: 0.1f is about 0.10000000149 as a double and still prints
// "0.1".
std::string FloatToString(float value) { return GeneralTextImpl(static_cast<double>(value), 7); }

// Distinct doubles can share a text: 0.1 + 0.2 prints "0.3", so parsing it back may give a
// neighbouring value.
std::string DoubleToString(double value) { return GeneralTextImpl(value, 15); }

std::string IntToString(int64_t value) {
    // The longest 64-bit value takes 20 characters. std::to_chars adds no terminator, so res.ptr
    // marks the end.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string UIntToString(uint64_t value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace tolvane
