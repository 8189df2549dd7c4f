/*
 * Runs the real-name window: it takes a legal name and a card number, tests them on the client and
 * sends them to the server through LoginNet. Button_OKOnButtonClick drives this: it needs the
 * terms agreed, then tests card format, empty name, name length and age, and the first failure
 * picks the warning shown. A request that goes out starts the wait that UpdateUI counts down;
 * HideCheckIDWaiting ends it early, and IDCardCheckResult_Success closes the window. The card
 * tests are static and depend on no window state, only on the date that Today supplies.
 */
#include "account/RegisterLogic.h"

#include <cmath>
#include <regex>

#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "platform/WallClock.h"
#include "player/ConvertDataTimeHelper.h"
#include "ui/MessageTipsLogic.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

RegisterLogic::SDate LocalToday() {
    const GameDateTime now{platform::GetWallClock().LocalTicks()};
    return {now.Year(), now.Month(), now.Day()};
}

// Puts the real clock back after a caller has replaced the function behind Today.
const bool kResetRegisterLogic = platform::RegisterProcessReset([] { RegisterLogic::Today() = &LocalToday; });

// The x between the codes stops a match across two neighbours: without it, 11 followed by 22 would
// also contain 12.
constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool IsDate(int32_t y, int32_t m, int32_t d) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    // February gains a day in leap years: 29 February passes for 2000, which divides by 400, and
    // fails for 1900.
    return d <= kDays[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}

// Exactly n ASCII digits from `at`.
bool Digits(std::string_view text, size_t at, size_t n, int32_t& value) {
    // The length is tested first, so a short text fails instead of being read past its end. On a
    // later failure value may hold a partial number, so callers use it only after true.
    if (at + n > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::string Trim(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t from = 0;
    size_t to = text.size();
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

}  // namespace

// Returns a reference so that a caller can put another date source in place; CheckYoung asks it
// anew on every call.
std::function<RegisterLogic::SDate()>& RegisterLogic::Today() {
    static std::function<SDate()> today = &LocalToday;
    return today;
}

std::shared_ptr<platform::GameObject> RegisterLogic::Widget(const char* name) const {
    return FindWidgetUnder(m_RootObj, name);
}

std::string RegisterLogic::FieldText(const char* name) const { return widget::InputText(Widget(name)); }

void RegisterLogic::SetFieldText(const char* name, const std::string& text) {
    widget::SetInputText(Widget(name), text);
}

void RegisterLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    // Label_Name and Label_IDCard are input fields that also act as buttons: a click on one
    // empties it for fresh typing.
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_Select", &RegisterLogic::Button_SelectOnButtonClick},
                        {"Button_CloseService", &RegisterLogic::Button_CloseServiceOnButtonClick},
                        {"Button_Agree", &RegisterLogic::Button_AgreeOnButtonClick},
                        {"Button_OK", &RegisterLogic::Button_OKOnButtonClick},
                        {"Label_Name", &RegisterLogic::Button_NameOnButtonClick},
                        {"Label_IDCard", &RegisterLogic::Button_IDCardOnButtonClick},
                        {"Button_Servics", &RegisterLogic::Button_ServicsOnButtonClick},
                    });
    // The legal name and the card number are personal data: the dump masks
    // them like password fields.
    for (const char* name : {"Label_Name", "Label_IDCard"})
        if (auto obj = Widget(name))
            if (auto* input = obj->GetComponent<platform::UIInput>()) input->isSensitive = true;
    InitShow();
}

void RegisterLogic::InitShow() {
    SetAgree(false);
    if (auto panel = Widget("Panel_ServicesInfo")) panel->SetActive(false);
}

// The one place that writes m_bAgree, so the flag and the tick change together. The flag changes
// even when the tick widget is absent.
void RegisterLogic::SetAgree(bool bAgree) {
    m_bAgree = bAgree;
    if (auto tick = Widget("Sprite_Sel")) tick->SetActive(m_bAgree);
}

void RegisterLogic::Button_SelectOnButtonClick() { SetAgree(!m_bAgree); }

void RegisterLogic::Button_ServicsOnButtonClick() {
    if (auto panel = Widget("Panel_ServicesInfo")) panel->SetActive(true);
}

void RegisterLogic::Button_CloseServiceOnButtonClick() {
    if (auto panel = Widget("Panel_ServicesInfo")) panel->SetActive(false);
}

void RegisterLogic::Button_AgreeOnButtonClick() {
    Button_CloseServiceOnButtonClick();
    SetAgree(true);
}

void RegisterLogic::Button_NameOnButtonClick() { SetFieldText("Label_Name", ""); }

void RegisterLogic::Button_IDCardOnButtonClick() { SetFieldText("Label_IDCard", ""); }

void RegisterLogic::HideCheckIDWaiting() {
    if (!m_RootObj) return;
    // With the time at zero UpdateUI returns early and leaves the waiting panel alone.
    m_fCheckWaitingTimeLeft = 0.0f;
    if (auto waiting = Widget("Waiting")) waiting->SetActive(false);
}

void RegisterLogic::SetCheckIDWaiting(bool bReset, int32_t nSeconds) {
    if (auto waiting = Widget("Waiting")) waiting->SetActive(true);
    // Without bReset the remaining time is kept. If that is already zero, UpdateUI does not count,
    // and the panel stays until HideCheckIDWaiting.
    if (bReset) m_fCheckWaitingTimeLeft = static_cast<float>(nSeconds);
}

void RegisterLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    // The wait counts down only while the window is shown; a hidden window keeps its remaining
    // time.
    if (!IsShow() || m_fCheckWaitingTimeLeft <= 0.0f) return;
    m_fCheckWaitingTimeLeft -= fDTime;
    if (m_fCheckWaitingTimeLeft > 0.0f) {
        // Rounded up, so 9.98 seconds left reads 10 and 0.3 reads 1; zero is never displayed,
        // because the panel closes at that point.
        const int32_t nLeft = static_cast<int32_t>(std::ceil(m_fCheckWaitingTimeLeft));
        if (auto label = Widget("Label_Waiting"))
            if (auto* text = label->GetComponent<platform::UILabel>())
                text->text = FormatComposite(AccountText(eEnumType_IDCheckWaiting), {nLeft});
        return;
    }
    if (auto waiting = Widget("Waiting")) waiting->SetActive(false);
}

void RegisterLogic::IDCardCheckResult_Success() {
    SetVisible(false);
    // The login goes on from here only when LoginNet already has its data loaded; otherwise this
    // just closes the window.
    if (LoginNet::GetInstance().m_bDataLoaded)
        if (LoginLogic* login = Window<LoginLogic>()) login->AckLogin();
}

bool RegisterLogic::IsIDCard(const std::string& strText) {
    if (Utf16Length(strText) == 15) return CheckIDCard15(strText);
    // The first branch takes 18 characters with a birth year of 1949 to 1999 or 2000 to 2021, the
    // second 15 digits with a two-digit year. Plain 15-character text has already left through
    // CheckIDCard15, so the second branch serves a 15-digit card followed by a line feed, which
    // counts as 16.
    static const std::regex kPattern(
        "(^(11|12|13|14|15|21|22|23|31|32|33|34|35|36|37|41|42|43|44|45|46|50|51|52|53|54|61|62|63|64|65|71|81|82|91)"
        "[0-9]{4}(19(4(9)|[5-9][0-9])|20((0|1)([0-9])|(2(0|1))))((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)[0-9]{"
        "3}[0-9Xx]$)|(^(11|12|13|14|15|21|22|23|31|32|33|34|35|36|37|41|42|43|44|45|46|50|51|52|53|54|61|62|63|64|65|"
        "71|81|82|91)[0-9]{4}[0-9]{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)[0-9]{2}[0-9]$)");
    // The card is checked before its line breaks are removed, and an end
    // anchor also matches before one final line feed.
    std::string text = strText;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return std::regex_match(text, kPattern);
}

bool RegisterLogic::CheckIDCard15(const std::string& strText) {
    int64_t lValue = 0;
    // A value this large needs 15 digits. In the 15 characters that IsIDCard passes on, a sign, a
    // blank or a leading zero leaves at most 14, so such text fails here.
    if (!TryParseInt64(strText, lValue) || lValue < 100000000000000LL) return false;
    if (strText.size() < 12 || kRegions.find(std::string_view(strText).substr(0, 2)) == std::string_view::npos)
        return false;
    int32_t yy = 0;
    int32_t mm = 0;
    int32_t dd = 0;
    // The 15-digit form holds the region in its first six digits, then year, month and day with
    // two digits each.
    if (!Digits(strText, 6, 2, yy) || !Digits(strText, 8, 2, mm) || !Digits(strText, 10, 2, dd)) return false;
    // A two-digit year is read into the century window 1950-2049.
    return IsDate(yy < 50 ? 2000 + yy : 1900 + yy, mm, dd);
}

std::string RegisterLogic::Convert15to18(const std::string& strText) {
    // Trimming lets a card with a trailing line break, which IsIDCard accepts, still reach the
    // length tests as 15 or 18 characters. Any other length gives an empty string.
    const std::string text = Trim(strText);
    if (text.size() == 18) return text;
    if (text.size() != 15) return {};
    // Six region digits, the century and the other nine digits make the 17 digits that the check
    // character is computed from.
    const std::string body = text.substr(0, 6) + "19" + text.substr(6);
    static constexpr int32_t kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[] = "10X98765432";
    int32_t nSum = 0;
    for (size_t i = 0; i < 17; ++i) {
        if (body[i] < '0' || body[i] > '9') return {};
        nSum += (body[i] - '0') * kWeights[i];
    }
    // The weighted sum modulo 11 indexes the check characters: 110000500101001 becomes
    // 11000019500101001, its sum is 73, 73 % 11 is 7, and position 7 holds 5. The string has 11
    // characters, one for each remainder.
    return body + kCheck[nSum % 11];
}

bool RegisterLogic::CheckYoung(const std::string& strCard) {
    std::string text = strCard;
    if (Utf16Length(text) != 18) text = Convert15to18(text);
    // False also stands for a card that cannot be read, not just for an adult, so
    // Button_OKOnButtonClick runs CheckIDCard before this.
    if (text.size() != 18) return false;
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    if (!Digits(text, 6, 4, y) || !Digits(text, 10, 2, m) || !Digits(text, 12, 2, d) || !IsDate(y, m, d)) return false;
    const SDate today = Today()();
    const int32_t nYears = today.nYear - y;
    // The difference in years decides unless it is exactly 18; then month and day tell whether the
    // birthday has come. With equal months, day 10 today against a birth day of 11 is still under
    // age, while a birth day of 10 counts as 18.
    if (nYears != 18) return nYears < 18;
    if (today.nMonth != m) return today.nMonth < m;
    return today.nDay < d;
}

std::string RegisterLogic::CheckDelOtherChar(const std::string& strText) {
    std::string out;
    out.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        // This matches the two typed characters backslash and n, not a line feed, and skips both.
        // A backslash before another character, or at the very end, is kept.
        if (strText[i] == '\\' && i + 1 < strText.size() && strText[i + 1] == 'n') {
            ++i;
            continue;
        }
        if (strText[i] == '\n' || strText[i] == '\r') continue;
        out.push_back(strText[i]);
    }
    return out;
}

eString_EnumType RegisterLogic::CheckIDCard(const std::string& strCard) {
    if (strCard.empty()) return eEnumType_Young3;
    if (!IsIDCard(strCard)) return eEnumType_Young4;
    return eEnumType_None;
}

void RegisterLogic::Button_OKOnButtonClick() {
    if (!m_bAgree) {
        MessageTipsLogic::ShowTips(AccountText(eEnumType_NotAgree));
        ShowWarmBox(eEnumType_NotAgree);
        return;
    }
    const std::string strName = FieldText("Label_Name");
    const std::string strCard = FieldText("Label_IDCard");
    // From here on the first error wins, since each later test runs only while eError is still
    // eEnumType_None. The format and age tests take the raw card text; the cleaned copies serve
    // the length test and the request.
    eString_EnumType eError = CheckIDCard(strCard);
    if (eError == eEnumType_None && (strName.empty() || strCard.empty())) eError = eEnumType_Young11;
    const std::string strCleanName = CheckDelOtherChar(strName);
    const std::string strCleanCard = CheckDelOtherChar(strCard);
    // The limit counts bytes after cleaning: ten Chinese characters of three bytes each make 30
    // and pass, eleven make 33 and are refused.
    if (eError == eEnumType_None && strCleanName.size() > static_cast<size_t>(kMaxNameBytes)) eError = eEnumType_Young6;
    if (eError == eEnumType_None && CheckYoung(strCard)) eError = eEnumType_YoungCantGame;
    if (eError != eEnumType_None) {
        ShowWarmBox(eError);
        return;
    }
    LoginNet::GetInstance().ReqIDCardCheck(strCleanName, strCleanCard);
    SetCheckIDWaiting(true, kWaitSeconds);
}

}  // namespace tolvane
