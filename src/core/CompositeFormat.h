#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tolvane {

// One argument of a composite format. Floats keep their single precision:
// they are formatted from 7 significant digits, doubles from 15.
class FormatArg {
public:
    FormatArg(int32_t v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(int64_t v) : m_value(v) {}
    FormatArg(uint32_t v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(uint64_t v) : m_value(v) {}
    FormatArg(int16_t v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(uint16_t v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(uint8_t v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(float v) : m_value(v) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(bool v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(const std::string& v) : m_value(v) {}

    using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;
    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

// Fills a composite format text such as "{0} of {1}", "{0:d2}:{1:d2}",
// "{0,5}", "{0:F1}" or "{0:N0}"; "{{" and "}}" stand for braces. The texts come
// from data, so a bad format (unclosed brace, index beyond the arguments,
// unknown specifier) never fails the caller: it returns the format unchanged
// and logs the problem.
//
// Specifiers: D/d[n] and X/x[n] for integers; F/f[n], N/n[n], G/g[n], E/e[n],
// P/p[n] for all numbers; custom digit patterns such as "0.00" or "#,##0.#".
//
// The filled text is at most kFormatOutputLimit characters beyond the format
// and its text arguments; a format that would pass that is a bad format.
inline constexpr size_t kFormatOutputLimit = 64 * 1024;
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);

// Formats one value with one specifier; false when the specifier does not
// apply to the value.
bool FormatValue(const FormatArg& arg, std::string_view spec, std::string& out);

}  // namespace tolvane
