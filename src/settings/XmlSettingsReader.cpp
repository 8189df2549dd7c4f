/*
 * Gives the settings loaders one way to parse a file, read typed attributes and report failure.
 * The helpers throw SettingsLoadError on a bad value; the exception passes through the loader's
 * callback and ends in Load, which logs it with the file name and returns false. One bad value
 * therefore stops the whole walk, and nothing already stored is rolled back. The attribute readers
 * build on the text-level functions ParseInt, ParseFloat and Split, with What supplying the label
 * for the message.
 */
#include "settings/XmlSettingsReader.h"

#include <cmath>
#include <exception>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"

namespace tolvane {

namespace {

// Builds the place named in error messages, for example "<server> port".
std::string What(const XmlElement& element, std::string_view strName) {
    return "<" + std::string(element.Tag()) + "> " + std::string(strName);
}

// Both pair forms, told apart by bStrict.
void PairList(const XmlElement& element, std::string_view strName, bool bStrict,
              const std::function<void(int32_t, int32_t)>& add) {
    // An empty attribute still yields one empty piece from Split, and that piece has a single
    // part. The loose form skips it and adds nothing; the strict form throws.
    const std::string_view text = XmlSettingsReader::RequiredText(element, strName);
    const std::string what = What(element, strName);
    for (std::string_view piece : XmlSettingsReader::Split(text, GlobleConfig::m_cSplitSymbol_Part)) {
        const std::vector<std::string_view> parts =
            XmlSettingsReader::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (!bStrict) {
            // The loose form forgives only a wrong number of parts. A piece with two parts of
            // which one is not an int still throws.
            if (parts.size() != 2) continue;
            add(XmlSettingsReader::ParseInt(parts[0], what), XmlSettingsReader::ParseInt(parts[1], what));
            continue;
        }
        // The strict form needs at least two parts and ignores any after the second, which are not
        // even parsed.
        if (parts.size() < 2) throw SettingsLoadError(what + ": \"" + std::string(piece) + "\" is not a pair");
        const int32_t first = XmlSettingsReader::ParseInt(parts[0], what);
        const int32_t second = XmlSettingsReader::ParseInt(parts[1], what);
        // Both numbers are parsed before this test, so a pair such as 3 and 0 is dropped silently,
        // while a pair with a non-number ends the load.
        if (first >= 1 && second >= 1) add(first, second);
    }
}

}  // namespace

bool XmlSettingsReader::Load(std::string_view strFile, const std::string* strText,
                             const std::function<void(const XmlElement& root)>& walk) {
    try {
        if (!strText) throw SettingsLoadError("no text");
        // Checked before parsing, so an oversized text costs no parsing work.
        if (strText->size() > kMaxTextBytes) {
            throw SettingsLoadError("the text of " + std::to_string(strText->size()) + " bytes is over the limit");
        }
        // The document lives only until the end of this block, so walk must copy whatever text it
        // wants to keep instead of holding the views.
        const XmlDocument document = XML::Read(*strText);
        walk(document.Root());
        // Reached only when walk returns normally. Exceptions derived from std::exception become a
        // log line and false; other types pass on to the caller.
        return true;
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string(strFile) + ": " + e.what());
        return false;
    }
}

// Only absence throws; an attribute that is present but empty comes back as an empty view.
std::string_view XmlSettingsReader::RequiredText(const XmlElement& element, std::string_view strName) {
    const std::optional<std::string_view> text = element.Attribute(strName);
    if (!text) {
        throw SettingsLoadError("<" + std::string(element.Tag()) + "> has no attribute \"" + std::string(strName) +
                                "\"");
    }
    return *text;
}

std::string XmlSettingsReader::TextOrEmpty(const XmlElement& element, std::string_view strName) {
    const std::optional<std::string_view> text = element.Attribute(strName);
    return text ? std::string(*text) : std::string();
}

int32_t XmlSettingsReader::Int(const XmlElement& element, std::string_view strName) {
    return ParseInt(RequiredText(element, strName), What(element, strName));
}

float XmlSettingsReader::Float(const XmlElement& element, std::string_view strName) {
    return ParseFloat(RequiredText(element, strName), What(element, strName));
}

float XmlSettingsReader::PerCent(const XmlElement& element, std::string_view strName) {
    // The cast comes before the division, so the fraction is kept; the attribute itself has to be
    // an int.
    return static_cast<float>(Int(element, strName)) / GlobleConfig::m_fRate_Per_100;
}

float XmlSettingsReader::TwoPlaceFloat(const XmlElement& element, std::string_view strName) {
    // Rounded in double precision from the parsed float; std::round takes
    // halves away from zero.
    const double scaled = static_cast<double>(Float(element, strName)) * 100.0;
    // A float times 100 cannot overflow a double, so this is true only when the parsed value was
    // itself infinite or not a number; it is returned that way.
    if (!std::isfinite(scaled)) return static_cast<float>(scaled);
    // 1.234 scales to about 123.4, rounds to 123 and gives 1.23; 0.125 scales to 12.5, rounds to
    // 13 and gives 0.13.
    return static_cast<float>(std::round(scaled) / 100.0);
}

void XmlSettingsReader::IdList(const XmlElement& element, std::string_view strName, std::vector<int32_t>& out,
                               bool bSkipBelowOne, bool bAbsentAddsNothing) {
    const std::optional<std::string_view> text = element.Attribute(strName);
    // Without bAbsentAddsNothing an absent attribute throws on the next line, and an empty one
    // reaches ParseInt as a single empty piece.
    if (bAbsentAddsNothing && (!text || text->empty())) return;
    const std::string_view list = RequiredText(element, strName);
    const std::string what = What(element, strName);
    for (std::string_view piece : Split(list, GlobleConfig::m_cSplitSymbol_Part)) {
        const int32_t id = ParseInt(piece, what);
        // The skip comes after parsing, so a piece that is not an int throws even when low ids are
        // ignored. Since out is appended to and never cleared, the ids before the bad piece stay
        // in it.
        if (bSkipBelowOne && id < 1) continue;
        out.push_back(id);
    }
}

void XmlSettingsReader::LoosePairList(const XmlElement& element, std::string_view strName,
                                      const std::function<void(int32_t, int32_t)>& add) {
    PairList(element, strName, false, add);
}

void XmlSettingsReader::StrictPairList(const XmlElement& element, std::string_view strName,
                                       const std::function<void(int32_t, int32_t)>& add) {
    PairList(element, strName, true, add);
}

void XmlSettingsReader::Triple(const XmlElement& element, std::string_view strName, platform::Vector3& v) {
    // A text without exactly three parts leaves v as the caller set it; a part that is not an int
    // throws.
    ParseTriple(RequiredText(element, strName), What(element, strName), v);
}

int32_t XmlSettingsReader::ParseInt(std::string_view strText, std::string_view strWhat) {
    int32_t value = 0;
    if (!TryParseInt32(strText, value)) {
        throw SettingsLoadError(std::string(strWhat) + ": \"" + std::string(strText) + "\" is not an int");
    }
    return value;
}

float XmlSettingsReader::ParseFloat(std::string_view strText, std::string_view strWhat) {
    float value = 0.0f;
    if (!TryParseFloat(strText, value)) {
        throw SettingsLoadError(std::string(strWhat) + ": \"" + std::string(strText) + "\" is not a number");
    }
    return value;
}

// Keeps empty pieces, so n separators always give n + 1 pieces: with ',' the text "a,,b" gives
// "a", "" and "b", and an empty text gives one empty piece. The pieces are views into strText,
// whose characters must outlive them.
std::vector<std::string_view> XmlSettingsReader::Split(std::string_view strText, char cSeparator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = strText.find(cSeparator, start);
        if (end == std::string_view::npos) {
            parts.push_back(strText.substr(start));
            return parts;
        }
        parts.push_back(strText.substr(start, end - start));
        // After a trailing separator start equals the text's length; find then reports npos and
        // substr returns the final empty piece without throwing.
        start = end + 1;
    }
}

bool XmlSettingsReader::ParseTriple(std::string_view strText, std::string_view strWhat, platform::Vector3& v) {
    const std::vector<std::string_view> parts = Split(strText, GlobleConfig::m_cSplitSymbol_VarLink);
    if (parts.size() != 3) return false;
    const int32_t x = ParseInt(parts[0], strWhat);
    const int32_t y = ParseInt(parts[1], strWhat);
    const int32_t z = ParseInt(parts[2], strWhat);
    // Assigned only after all three parts have parsed, so an exception never leaves v half
    // changed.
    v = platform::Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    return true;
}

}  // namespace tolvane
