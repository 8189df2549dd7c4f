/*
 * Turns the configure elements of color.xml into three tables keyed by the same id, so the getters
 * answer with one lookup and convert nothing. LoadXML splits the comma-separated text and fills
 * the tables in the order packed number, markup, float colour, skipping an id already held by the
 * packed table. The getters share no fallback: a key without an entry gives a packed number, a
 * default markup or m_sNormColor, depending on the form asked for.
 */
#include "settings/CColor_Configure.h"

#include <string_view>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The two upper-case digits of a component; a value outside 0 to 255 has no
// digits and fails the element.
void AppendHex(std::string& out, int32_t value) {
    if (value < 0 || value > 255)
        throw SettingsLoadError("colour component " + IntToString(value) + " is outside 0 to 255");
    // The quotient picks the high digit and the remainder the low one: 200 gives 12 and 8, so
    // "C8". The range check above keeps both indexes within 0 to 15.
    out += kHexDigits[static_cast<size_t>(value / 16)];
    out += kHexDigits[static_cast<size_t>(value % 16)];
}

}  // namespace

const platform::Color CColor_Configure::m_sNormColor{1.0f, 1.0f, 1.0f, 1.0f};

void CColor_Configure::LoadXML(const std::string* strContent) {
    XmlSettingsReader::Load("color.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() != "configure") continue;
            const int32_t nID = XmlSettingsReader::Int(element, "id");
            const std::optional<std::string_view> strColor = XmlSettingsReader::Text(element, "color");
            // Tested before the colour text is looked at, so a repeated id is skipped with a
            // warning even when its colour is absent or malformed.
            if (color_configure.ContainsKey(nID)) {
                DebugCustom::LogWarning("The Color Has Add!|ID=" + IntToString(nID) + "|");
                continue;
            }
            if (!strColor) throw SettingsLoadError("<configure> has no attribute \"color\"");
            const std::vector<std::string_view> parts = XmlSettingsReader::Split(*strColor, ',');
            if (parts.size() < 4)
                throw SettingsLoadError("colour \"" + std::string(*strColor) + "\" of id " + IntToString(nID) +
                                        " has fewer than four parts");
            XmlSettingsReader::ParseInt(parts[0], "colour");  // read, not used
            const int32_t r = XmlSettingsReader::ParseInt(parts[1], "colour");
            const int32_t g = XmlSettingsReader::ParseInt(parts[2], "colour");
            const int32_t b = XmlSettingsReader::ParseInt(parts[3], "colour");
            // Parts 255, 128 and 0 are stored as 0x00FF8000.
            color_configure.Add(nID, ARGBtoDWORD(0, r, g, b));

            std::string strMarkup = GlobleConfig::m_strColor_Prefix;
            AppendHex(strMarkup, r);
            AppendHex(strMarkup, g);
            AppendHex(strMarkup, b);
            strMarkup += GlobleConfig::m_strColor_Suffix;
            m_colorstring_configure.Add(nID, std::move(strMarkup));

            // AppendHex has already accepted the three components, so the quotients below stay
            // within 0 to 1; 51 becomes 0.2.
            const float fR = XmlSettingsReader::ParseFloat(parts[1], "colour");
            const float fG = XmlSettingsReader::ParseFloat(parts[2], "colour");
            const float fB = XmlSettingsReader::ParseFloat(parts[3], "colour");
            m_color_configure.Add(nID, platform::Color{fR / 255.0f, fG / 255.0f, fB / 255.0f, 1.0f});
        }
    });
}

uint32_t CColor_Configure::getColor(ColorConfigure type) const {
    if (color_configure.Count() == 0) return 0xFFFFFFFFu;
    const uint32_t* packed = color_configure.Find(type);
    return packed ? *packed : 0u;
}

std::string CColor_Configure::getColorString(ColorConfigure type) const {
    const std::string* markup = m_colorstring_configure.Find(type);
    return markup ? *markup : GlobleConfig::m_strColor_Default;
}

platform::Color CColor_Configure::getColorex(ColorConfigure type) const {
    const platform::Color* color = m_color_configure.Find(type);
    return color ? *color : m_sNormColor;
}

uint32_t CColor_Configure::ARGBtoDWORD(int32_t a, int32_t r, int32_t g, int32_t b) {
    (void)a;
    return ((static_cast<uint32_t>(r) & 0xFFu) << 16) | ((static_cast<uint32_t>(g) & 0xFFu) << 8) |
           (static_cast<uint32_t>(b) & 0xFFu);
}

// Pairs with the extern template line in the header: the singleton's members are instantiated
// here, and other units that include the header link to them.
template class StaticInstance<CColor_Configure>;

}  // namespace tolvane
