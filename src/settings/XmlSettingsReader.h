#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/Vector3.h"

namespace tolvane {

// The first bad value of a settings file: the loader's guard catches it, logs
// its text as an error and ends that file's load.
struct SettingsLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What every settings loader shares: the guarded walk of one file and the
// value forms its attributes are written in.
//
// A loader hands its text and its walk to Load. The walk reads attributes
// with the getters below, which store nothing themselves and throw
// SettingsLoadError for an absent or malformed value, so the first failure
// ends the walk and whatever the walk stored before it stays. The texts come
// from downloaded packs (one from the network), so they are parsed without
// any document type processing and with a cap on their size and on the depth
// of their elements.
class XmlSettingsReader {
public:
    XmlSettingsReader() = delete;

    // No settings file comes near this; a larger text is damaged or hostile.
    static constexpr size_t kMaxTextBytes = XML::kMaxTextBytes;

    // Parses the text and runs walk on its root element. A null text (the
    // file is missing), an oversized or malformed text and every error the
    // walk throws are logged as one error line starting with strFile; the
    // answer says whether the walk ran to its end.
    static bool Load(std::string_view strFile, const std::string* strText,
                     const std::function<void(const XmlElement& root)>& walk);

    // The attribute's text, or null when the element has none.
    static std::optional<std::string_view> Text(const XmlElement& element, std::string_view strName) {
        return element.Attribute(strName);
    }
    // The attribute's text; absent throws.
    static std::string_view RequiredText(const XmlElement& element, std::string_view strName);
    // The attribute's text, empty when absent.
    static std::string TextOrEmpty(const XmlElement& element, std::string_view strName);

    // Decimal int and float ("." separator) attributes; absent or malformed
    // throws.
    static int32_t Int(const XmlElement& element, std::string_view strName);
    static float Float(const XmlElement& element, std::string_view strName);
    // An int attribute read as a switch: true when not 0, or when at least 1.
    static bool FlagNotZero(const XmlElement& element, std::string_view strName) { return Int(element, strName) != 0; }
    static bool FlagAtLeastOne(const XmlElement& element, std::string_view strName) {
        return Int(element, strName) >= 1;
    }
    // An int attribute given in per cent, as a fraction (30 gives 0.3).
    static float PerCent(const XmlElement& element, std::string_view strName);
    // A float attribute brought to two decimal places, halves away from zero.
    static float TwoPlaceFloat(const XmlElement& element, std::string_view strName);

    // Ints joined by "|" appended to out. With bSkipBelowOne pieces below 1 are
    // left out; with bAbsentAddsNothing an absent or empty attribute appends
    // nothing instead of failing. An empty or malformed piece throws.
    static void IdList(const XmlElement& element, std::string_view strName, std::vector<int32_t>& out,
                       bool bSkipBelowOne, bool bAbsentAddsNothing);
    // Pairs "a*b" joined by "|": each piece of exactly two parts is handed to
    // add; other pieces are skipped. Absent throws; a malformed number throws.
    static void LoosePairList(const XmlElement& element, std::string_view strName,
                              const std::function<void(int32_t, int32_t)>& add);
    // The same text read strictly: the first two parts of every piece are
    // read, a piece of one part throws, and a pair is handed to add only when
    // both of its values are at least 1.
    static void StrictPairList(const XmlElement& element, std::string_view strName,
                               const std::function<void(int32_t, int32_t)>& add);
    // Three ints joined by "*" written to v as floats; any other number of
    // parts leaves v unchanged. Absent throws.
    static void Triple(const XmlElement& element, std::string_view strName, platform::Vector3& v);

    // Text pieces of the forms above, for loaders with forms of their own.
    static int32_t ParseInt(std::string_view strText, std::string_view strWhat);
    static float ParseFloat(std::string_view strText, std::string_view strWhat);
    static std::vector<std::string_view> Split(std::string_view strText, char cSeparator);
    // "a*b*c" as a vector when it has exactly three parts.
    static bool ParseTriple(std::string_view strText, std::string_view strWhat, platform::Vector3& v);

    // Add into a map where a repeated key is a fault of the file: throws
    // instead of keeping the first value.
    template <class TKey, class TValue>
    static void AddUnique(DictionaryView<TKey, TValue>& map, const TKey& key, TValue value) {
        if (map.ContainsKey(key))
            throw SettingsLoadError("the key " + IntToString(static_cast<int64_t>(key)) + " is already present");
        map.Add(key, std::move(value));
    }
};

}  // namespace tolvane
