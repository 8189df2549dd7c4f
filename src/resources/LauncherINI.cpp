/*
 * Reads "key=value" launcher settings into the shared LauncherCfg record, either from the local
 * file or from fetched bytes, which are also written back to that file. Both sources end in the
 * text overload of ReadLauncherINI, which matches keys against two tables of member pointers and
 * one integer key. Settings absent from the text keep their current values, so a later read
 * overlays an earlier one.
 */
#include "resources/LauncherINI.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

struct TextKey {
    std::string_view key;
    std::string Launcher_Config::*field;
};
struct FlagKey {
    std::string_view key;
    bool Launcher_Config::*field;
};

// A new text setting needs only a row here, since the parser assigns through the member pointer.
// Keys match in any letter case.
constexpr TextKey kTextKeys[] = {
    {"title", &Launcher_Config::strTitleName},
    {"propjectname", &Launcher_Config::strPropjectName},
    {"platname", &Launcher_Config::strPlatName},
    {"iniurl", &Launcher_Config::strPlatURL},
    {"serverlisturl", &Launcher_Config::strServerListURL},
    {"versionurl", &Launcher_Config::strVersionListURL},
    {"resinfourl", &Launcher_Config::strResinfourl},
    {"verlogurl", &Launcher_Config::strVerLogURL},
    {"resurl", &Launcher_Config::strResURL},
    {"browser", &Launcher_Config::strBrowserURL},
    {"downurl", &Launcher_Config::strDownURL},
    {"rechargeurl", &Launcher_Config::strRechargeURL},
    {"newusercardurl", &Launcher_Config::strNewUserCardURL},
    {"registerurl", &Launcher_Config::strRegisterURL},
    {"defwallowurl", &Launcher_Config::strDefWallowURL},
    {"agreementurl", &Launcher_Config::strAgreementURL},
};
constexpr FlagKey kFlagKeys[] = {
    {"publisher", &Launcher_Config::bPublisher},
    {"closerecharge", &Launcher_Config::bCloseRecharge},
    {"closecenshop", &Launcher_Config::bCloseCenShop},
};

bool ParseInteger(std::string_view key, std::string_view value, int32_t& out) {
    if (TryParseInt32(value, out)) return true;
    DebugCustom::LogError("launcher.ini: " + std::string(key) + " is not an integer: " + std::string(value));
    return false;
}

}  // namespace

// A missing file returns false silently, while one that exists but cannot be read is also logged.
bool LauncherINI::ReadLauncherINI() {
    const std::string& file = GlobleConfig_IP::s_strLauncherInfo;
    if (!localfiles::Exists(file)) return false;
    std::string text;
    std::string error;
    if (!localfiles::ReadText(file, text, &error)) {
        DebugCustom::LogError(error);
        return false;
    }
    return ReadLauncherINI(restext::TextOf(text));
}

// Fields are set as lines are met: a bad integer returns false with the earlier lines already
// applied and the later ones unread. Unknown keys are ignored, and a repeated key takes its last
// value.
bool LauncherINI::ReadLauncherINI(std::string_view strText) {
    Launcher_Config& cfg = LauncherCfg::Instance().m_LauncherINI;
    for (std::string_view line : restext::Lines(strText)) {
        if (line.empty()) continue;
        // The key is the part before the first "=", the value the part up to
        // the next one; the rest of the line is not read.
        const size_t first = line.find('=');
        if (first == std::string_view::npos) continue;
        const std::string_view rest = line.substr(first + 1);
        const std::string_view key = restext::Trim(line.substr(0, first));
        // "resurl = a=b" yields "a". Without a second "=", find gives npos and substr keeps the
        // whole remainder.
        const std::string_view value = restext::Trim(rest.substr(0, rest.find('=')));
        bool known = false;
        for (const auto& [name, field] : kTextKeys) {
            if (!restext::EqualsIgnoreCase(key, name)) continue;
            cfg.*field = std::string(value);
            known = true;
            break;
        }
        if (known) continue;
        if (restext::EqualsIgnoreCase(key, "linetype")) {
            if (!ParseInteger(key, value, cfg.nLineType)) return false;
            continue;
        }
        for (const auto& [name, field] : kFlagKeys) {
            if (!restext::EqualsIgnoreCase(key, name)) continue;
            int32_t number = 0;
            if (!ParseInteger(key, value, number)) return false;
            // Flags are numeric: 1 or 2 gives true, 0 or -1 gives false, and a word such as "true"
            // is not accepted.
            cfg.*field = number > 0;
            break;
        }
    }
    return true;
}

void LauncherINI::WriteLauncherINI(std::string_view strText) {
    std::string error;
    if (!localfiles::WriteText(GlobleConfig_IP::s_strLauncherInfo, strText, &error)) DebugCustom::LogError(error);
}

// Empty input leaves the settings, the file and the stored bytes untouched. The text is built
// first because the buffer is moved away in the last step.
void LauncherINI::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    const std::string text = restext::TextOf(bytes);
    ReadLauncherINI(text);
    WriteLauncherINI(text);
    SetByte(std::move(bytes));
}

}  // namespace tolvane
