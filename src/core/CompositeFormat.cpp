/*
 * Expands format texts with numbered items such as "{0,5:F2}" into finished strings. The outer
 * loop copies plain text, splits each item into index, width and specifier, and passes the
 * argument on by its type. Integers are formatted exactly where the specifier allows it and
 * otherwise go on as doubles; reals take either a standard letter or a custom digit pattern.
 * Failure travels up as false and ends in a log entry and the unformatted text.
 */
#include "core/CompositeFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The specifier's letter and precision ("d2" -> 'D', 2); precision -1 when absent.
bool StandardSpec(std::string_view spec, char& letter, int32_t& precision) {
    // No specifier means general format at the type's own precision.
    if (spec.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    char c = spec[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return false;
    precision = -1;
    if (spec.size() > 1) {
        // At most two precision digits fit. Anything longer is no standard specifier, and for real
        // numbers it is then tried as a custom pattern.
        if (spec.size() > 3) return false;
        precision = 0;
        for (char d : spec.substr(1)) {
            if (!IsDigit(d)) return false;
            precision = precision * 10 + (d - '0');
        }
    }
    letter = c;
    return true;
}

std::string GroupThousands(const std::string& integral) {
    std::string out;
    const size_t n = integral.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(integral[i]);
        // A comma follows a digit when the count still to come is a multiple of three: "1234567"
        // gets one after the 1 and one after the 4.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Integral and fractional digits of a value rounded half away from zero to
// `decimals` places, starting from `significant` significant digits.
void FixedParts(double value, int32_t significant, int32_t decimals, bool& negative, std::string& integral,
                std::string& fraction) {
    // exponent is the number of digits before the decimal point: 12.345 gives "12345" with
    // exponent 2. Two decimals then keep 4 digits, the dropped 5 rounds up, and the result is
    // 12.35.
    DecimalDigits d = ToDecimalDigits(value, significant);
    // Round the digit string again at the requested number of decimals.
    const int32_t keep = d.exponent + decimals;
    if (!d.digits.empty() && keep < static_cast<int32_t>(d.digits.size())) {
        // The value lies more than one place below the last decimal shown, so it cannot round up
        // to it: 0.001 at one decimal becomes zero.
        if (keep < 0) {
            d.digits.clear();
        } else {
            const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
            d.digits.resize(static_cast<size_t>(keep));
            if (up) {
                int32_t i = keep - 1;
                while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
                // The carry ran through every kept digit, or none was kept. 9.996 at two decimals
                // turns "999" into "000", gains a leading 1 and exponent 2, and prints as 10.00;
                // 0.006 keeps no digit and becomes 0.01.
                if (i < 0) {
                    d.digits.insert(d.digits.begin(), '1');
                    ++d.exponent;
                } else {
                    ++d.digits[static_cast<size_t>(i)];
                }
            }
            while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
        }
    }
    // Tested after rounding, so -0.001 at two decimals prints 0.00 without a sign.
    negative = d.negative && !d.digits.empty();
    integral.clear();
    fraction.clear();
    for (int32_t pos = 0; pos < d.exponent; ++pos)
        integral.push_back(pos < static_cast<int32_t>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)] : '0');
    if (integral.empty()) integral = "0";
    for (int32_t k = 0; k < decimals; ++k) {
        const int32_t pos = d.exponent + k;
        fraction.push_back(pos >= 0 && pos < static_cast<int32_t>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)]
                                                                                   : '0');
    }
}

std::string ScientificText(double value, int32_t significant, int32_t decimals, char e) {
    // Asks for no more digits than the type carries; the resize below fills the remaining places
    // with zeros.
    DecimalDigits d = ToDecimalDigits(value, std::min(decimals + 1, significant));
    std::string out = d.negative ? "-" : "";
    std::string digits = d.digits.empty() ? "0" : d.digits;
    digits.resize(static_cast<size_t>(decimals + 1), '0');
    out += digits[0];
    if (decimals > 0) {
        out += '.';
        out += digits.substr(1);
    }
    // Scientific form has one digit before the point, hence one less than exponent: 1234.5 with
    // two decimals has exponent 4 and gives 1.23E+003.
    const int32_t exp = d.digits.empty() ? 0 : d.exponent - 1;
    out += e;
    out += exp < 0 ? '-' : '+';
    std::string mag = IntToString(exp < 0 ? -exp : exp);
    if (mag.size() < 3) mag.insert(0, 3 - mag.size(), '0');
    return out + mag;
}

// Custom digit pattern: '0' forces a digit, '#' shows one if any, '.' starts
// the decimals, ',' between digit places groups thousands; other characters
// are copied.
bool CustomNumber(double value, int32_t significant, std::string_view pattern, std::string& out) {
    const size_t point = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, point);
    const std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int32_t minInt = 0;
    bool grouping = false;
    bool seenDigit = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        if (c == '0' || c == '#') seenDigit = true;
        if (c == ',' && seenDigit) grouping = true;
    }
    int32_t minFrac = 0, maxFrac = 0;
    for (char c : fracPart) {
        // The last '0' sets the minimum, so any '#' before it becomes a required place too: "0.#0"
        // always shows two decimals.
        if (c == '0') minFrac = ++maxFrac;
        else if (c == '#') ++maxFrac;
    }
    // A pattern without any digit place cannot show the number and counts as a bad specifier.
    if (!seenDigit && maxFrac == 0) return false;
    bool negative;
    std::string integral, fraction;
    FixedParts(value, significant, maxFrac, negative, integral, fraction);
    // A lone zero is dropped here and comes back only through a '0' place: 0.5 is ".5" under
    // "#.##" and "0.5" under "0.##".
    if (integral == "0") integral.clear();
    if (static_cast<int32_t>(integral.size()) < minInt)
        integral.insert(0, static_cast<size_t>(minInt) - integral.size(), '0');
    while (static_cast<int32_t>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
    // Grouping comes after the padding so that filled-in zeros are grouped as well: 12 under
    // "0,000" gives 0,012.
    if (grouping) integral = GroupThousands(integral);

    std::string prefix, suffix;
    bool inNumber = false, afterNumber = false;
    // The first run of number characters marks where the value goes. Text before it becomes the
    // prefix and text after it the suffix, so "Lv 0!" turns 7 into "Lv 7!".
    for (char c : pattern) {
        const bool numberChar = c == '0' || c == '#' || c == ',' || c == '.';
        if (numberChar && !afterNumber) {
            inNumber = true;
            continue;
        }
        if (inNumber) afterNumber = true;
        (afterNumber ? suffix : prefix).push_back(c);
    }
    // The sign goes ahead of the prefix, not directly before the digits.
    out = (negative && (!integral.empty() || !fraction.empty()) ? "-" : "") + prefix + integral;
    if (!fraction.empty()) out += "." + fraction;
    out += suffix;
    return true;
}

// Sign and magnitude arrive apart so that the full signed and unsigned 64-bit ranges share one
// path.
bool FormatInteger(bool negative, uint64_t magnitude, std::string_view spec, std::string& out) {
    char letter;
    int32_t precision;
    if (StandardSpec(spec, letter, precision)) {
        switch (letter) {
            case 'D':
            case 'G': {
                std::string digits = UIntToString(magnitude);
                // The precision counts digits without the sign: -5 under "D3" gives -005.
                if (letter == 'D' && precision > static_cast<int32_t>(digits.size()))
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                out = (negative ? "-" : "") + digits;
                return true;
            }
            case 'X': {
                // Two's complement in unsigned arithmetic: negating in int64 would
                // overflow for the magnitude of INT64_MIN.
                uint64_t bits = negative ? uint64_t{0} - magnitude : magnitude;
                // A negative value that fits 32 bits is shown as 32 bits, so -1 gives FFFFFFFF and
                // not sixteen digits. Positive values must skip the mask or they would lose their
                // upper half.
                if (negative && static_cast<int64_t>(bits) >= INT32_MIN) bits &= 0xffffffffULL;
                const char* hex = spec[0] == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
                std::string digits;
                // The body runs once even for zero, which therefore prints as "0".
                do {
                    digits.insert(digits.begin(), hex[bits & 15]);
                    bits >>= 4;
                } while (bits);
                if (precision > static_cast<int32_t>(digits.size()))
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                out = digits;
                return true;
            }
            default: break;
        }
    }
    // Other specifiers work on a double, so magnitudes above 2^53 may lose their last digits. The
    // call below cannot loop back here, because a double goes to FormatReal.
    const double v = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    return FormatValue(FormatArg(v), spec, out);
}

bool FormatReal(double value, int32_t significant, std::string_view spec, std::string& out) {
    // Handled before the specifier is read, since these values have no digits to lay out; the
    // specifier is ignored.
    if (std::isnan(value) || std::isinf(value)) {
        out = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    char letter;
    int32_t precision;
    if (!StandardSpec(spec, letter, precision)) return CustomNumber(value, significant, spec, out);
    bool negative;
    std::string integral, fraction;
    switch (letter) {
        case 'G': out = GeneralNumberText(value, precision <= 0 ? significant : precision); return true;
        case 'F':
        case 'N':
        case 'P': {
            const int32_t decimals = precision < 0 ? 2 : precision;
            // Scaling comes before rounding, so the decimals apply to the percentage: 0.256 under
            // "P1" gives "25.6 %".
            FixedParts(letter == 'P' ? value * 100.0 : value, significant, decimals, negative, integral, fraction);
            if (letter != 'F') integral = GroupThousands(integral);
            out = (negative ? "-" : "") + integral + (decimals > 0 ? "." + fraction : "");
            if (letter == 'P') out += " %";
            return true;
        }
        case 'E':
            out = ScientificText(value, significant, precision < 0 ? 6 : precision, spec[0] == 'e' ? 'e' : 'E');
            return true;
        // A letter unknown here is refused rather than tried as a pattern; 'D' and 'X' on a real
        // number end here too.
        default: return false;
    }
}

}  // namespace

bool FormatValue(const FormatArg& arg, std::string_view spec, std::string& out) {
    const auto& v = arg.Get();
    if (auto* i = std::get_if<int64_t>(&v)) {
        const bool negative = *i < 0;
        // Negated as unsigned because the magnitude of INT64_MIN does not fit in int64_t.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i);
        return FormatInteger(negative, magnitude, spec, out);
    }
    if (auto* u = std::get_if<uint64_t>(&v)) return FormatInteger(false, *u, spec, out);
    // Seven digits for a float and fifteen for a double hide the noise of binary storage: 0.1f
    // prints as 0.1.
    if (auto* f = std::get_if<float>(&v)) return FormatReal(static_cast<double>(*f), 7, spec, out);
    if (auto* d = std::get_if<double>(&v)) return FormatReal(*d, 15, spec, out);
    if (auto* b = std::get_if<bool>(&v)) {
        out = BoolToString(*b);
        return true;
    }
    // Like a bool, a text ignores its specifier.
    out = std::get<std::string>(v);
    return true;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    const std::vector<FormatArg> list(args);
    // The texts the game formats are a line or two; the format comes from
    // data, and items that pad or repeat a value could otherwise make one
    // short text grow without bound. Each text argument may still appear
    // whole.
    size_t limit = kFormatOutputLimit + format.size();
    for (const FormatArg& arg : list)
        if (const auto* text = std::get_if<std::string>(&arg.Get())) limit += text->size();
    std::string out;
    out.reserve(format.size() + 16);
    // Whatever was built so far is discarded and the caller gets the format text itself back.
    auto fail = [&](const char* why) {
        DebugCustom::LogError(std::string("bad format text (") + why + "): " + std::string(format));
        return std::string(format);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a specifier cannot contain one.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) return fail("unclosed '{'");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The specifier is split off before the width is looked for, so the comma in "{0:#,##0}"
        // stays part of the pattern.
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int32_t width = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            // The runtime's own limit: a million characters of padding
            // either way is refused, never allocated.
            constexpr int32_t kWidthLimit = 1000000;
            if (!TryParseInt32(item.substr(comma + 1), width) || width <= -kWidthLimit || width >= kWidthLimit)
                return fail("bad alignment");
            item = item.substr(0, comma);
        }
        int32_t index;
        if (!TryParseInt32(item, index) || index < 0) return fail("bad index");
        if (index >= static_cast<int32_t>(list.size())) return fail("index beyond the arguments");
        std::string text;
        if (!FormatValue(list[static_cast<size_t>(index)], spec, text)) return fail("bad specifier");
        const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        // Checked with the padded size before any padding is added, so a wide item is refused
        // without growing the text.
        if (out.size() + std::max(text.size(), pad) > limit) return fail("the text would be too long");
        if (text.size() < pad) {
            // A positive width aligns right and a negative one left: 42 under "{0,5}" gets three
            // spaces before it, under "{0,-5}" three after.
            if (width > 0) text.insert(0, pad - text.size(), ' ');
            else text.append(pad - text.size(), ' ');
        }
        out += text;
        // Resumes behind the closing brace. The inserted text is not scanned again, so braces
        // inside an argument stay as they are.
        i = close;
    }
    return out;
}

}  // namespace tolvane
