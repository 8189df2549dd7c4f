#include <cstdint>
#include <string>
#include <string_view>

#include "character/LogicCommon.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "platform/UIWidgets.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/UndueCharXML.h"
#include "settings/UndueWordXML.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"

// Checks of texts the player types or the server sends, and short number
// texts.

namespace tolvane {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterOrDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string LogicCommon::AnalyzeURLFromUILabel(std::string_view strLabel) {
    static constexpr std::string_view kOpen = "[url=";
    static constexpr std::string_view kClose = "][u]";
    const size_t nOpen = strLabel.find(kOpen);
    const size_t nClose = strLabel.find(kClose);
    if (nOpen == std::string_view::npos || nClose == std::string_view::npos || nClose < nOpen + kOpen.size()) return {};
    const std::string_view link = strLabel.substr(nOpen + kOpen.size(), nClose - nOpen - kOpen.size());
    // Only web addresses are opened: another scheme in a label could start
    // anything the device can open.
    if (link.starts_with("http://") || link.starts_with("https://")) return std::string(link);
    return {};
}

std::string LogicCommon::AnalyzeURLFromUILabel(const platform::UILabel* pLabel) {
    return pLabel ? AnalyzeURLFromUILabel(pLabel->text) : std::string();
}

bool LogicCommon::IsNumeric(std::string_view strText) {
    if (strText.empty()) return false;
    // A byte of a non-ASCII character is never a digit.
    for (char c : strText)
        if (!IsAsciiDigit(c)) return false;
    return true;
}

bool LogicCommon::IsDigitOrNumber(std::string_view strText) {
    // The whole text must be letters and digits: no line end may slip past.
    const int32_t nLength = Utf16Length(strText);
    if (nLength < 6 || nLength > 16) return false;
    for (char c : strText)
        if (!IsAsciiLetterOrDigit(c)) return false;
    return true;
}

bool LogicCommon::CheckStringInLow(std::string_view strText) {
    return UndueCharXML::GetInstance().CheckCharInLow(strText) && UndueWordXML::GetInstance().CheckCharInLow(strText);
}

bool LogicCommon::CheckSameSkillName(const std::string& strName) {
    if (GameCustomSkillMgr::GetInstance().CheckSameSkillName(strName)) return true;
    const CSkillTable* table = CSkillTable::Instance();
    return table && table->CheckSameSkillName(strName);
}

std::string LogicCommon::GetAbbrNumber(int32_t nNumber) {
    if (nNumber < 100000) return IntToString(nNumber);
    const CStringTable* table = CStringTable::Instance();
    const auto nTenThousands = static_cast<int32_t>(static_cast<float>(nNumber) / 10000.0f);
    return IntToString(nTenThousands) + (table ? table->GetString(eEnumType_TenThousand) : std::string());
}

}  // namespace tolvane
