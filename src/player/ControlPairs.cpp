/*
 * Turns a switch list into number pairs with one splitter used twice, first for the pieces and
 * then for the two fields inside each. An empty text gives an empty result.
 */
#include "player/ControlPairs.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

// Empty parts are kept, so a text with n separators gives n + 1 views: "5*" splits into "5" and
// "", which passes the count of two and then fails to parse. The views point into text and must
// not outlive it.
std::vector<std::string_view> SplitOn(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::pair<int32_t, int32_t>> SplitControlPairs(std::string_view strText, std::string_view strWho) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (strText.empty()) return pairs;
    for (std::string_view piece : SplitOn(strText, GlobleConfig::m_cSplitSymbol_Part)) {
        const std::vector<std::string_view> fields = SplitOn(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (fields.size() != 2) continue;
        int32_t nIndex = 0;
        int32_t nValue = 0;
        if (!TryParseInt32(fields[0], nIndex) || !TryParseInt32(fields[1], nValue)) {
            DebugCustom::LogError(std::string(strWho) + " bad pair:" + std::string(piece));
            break;
        }
        pairs.emplace_back(nIndex, nValue);
    }
    return pairs;
}

}  // namespace tolvane
