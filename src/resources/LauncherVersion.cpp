#include "resources/LauncherVersion.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

bool ParseNumber(std::string_view file, std::string_view key, std::string_view value, int32_t& out) {
    if (TryParseInt32(value, out)) return true;
    DebugCustom::LogError(std::string(file) + ": " + std::string(key) + " is not an integer: " + std::string(value));
    return false;
}

}  // namespace

bool LauncherVersion::ReadVersionFile(std::string_view strText) {
    LauncherCfg& cfg = LauncherCfg::Instance();
    constexpr std::string_view kFile = "version.kestra";
    for (std::string_view line : restext::Lines(strText)) {
        const bool header = line.find("newver") != std::string_view::npos;
        if (!header && line.find("index") == std::string_view::npos) continue;
        SVersion_Info step;
        for (std::string_view field : restext::Split(line, '|')) {
            const auto parts = restext::Split(field, '=');
            if (parts.size() < 2) continue;
            const std::string_view key = restext::Trim(parts[0]);
            const std::string_view value = restext::Trim(parts[1]);
            const auto is = [&](std::string_view name) { return restext::EqualsIgnoreCase(key, name); };
            if (header) {
                if (is("newver") && !ParseNumber(kFile, key, value, cfg.m_VersionCfg.nSVersion)) return false;
                if (is("newresver") && !ParseNumber(kFile, key, value, cfg.m_VersionCfg.nResVersion)) return false;
                if (is("newshowver")) cfg.m_VersionCfg.strSShowVersion = std::string(value);
                continue;
            }
            int32_t mainVer = 0;
            if (is("index") && !ParseNumber(kFile, key, value, step.nIndex)) return false;
            if (is("cur") && !ParseNumber(kFile, key, value, step.nOldVer)) return false;
            if (is("next") && !ParseNumber(kFile, key, value, step.nNewVer)) return false;
            if (is("resver") && !ParseNumber(kFile, key, value, step.nResVer)) return false;
            if (is("showver")) step.strShowVer = std::string(value);
            if (is("mainver")) {
                if (!ParseNumber(kFile, key, value, mainVer)) return false;
                step.bMainVer = mainVer != 0;
            }
        }
        if (!header) cfg.m_VersionList.vecVersionData.push_back(std::move(step));
    }
    return true;
}

void LauncherVersion::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    ReadVersionFile(restext::TextOf(bytes));
    SetByte(std::move(bytes));
}

bool LauncherLocalVersion::ReadVersionFile() {
    const std::string& file = GlobleConfig_IP::s_strLocVersionInfo;
    std::string text;
    if (!localfiles::Exists(file) || !localfiles::ReadText(file, text)) return false;
    return ReadVersionFile(restext::TextOf(text));
}

bool LauncherLocalVersion::ReadVersionFile(std::string_view strText) {
    Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    for (std::string_view line : restext::Lines(strText)) {
        const auto parts = restext::Split(line, '=');
        if (parts.size() < 2) continue;
        const std::string_view key = restext::Trim(parts[0]);
        const std::string_view value = restext::Trim(parts[1]);
        if (restext::EqualsIgnoreCase(key, "version")) {
            if (!ParseNumber(GlobleConfig_IP::s_strLocVersionInfo, key, value, cfg.nCVersion)) return false;
        } else if (restext::EqualsIgnoreCase(key, "showversion")) {
            cfg.strCShowVersion = std::string(value);
        }
    }
    return true;
}

void LauncherLocalVersion::WriteVersionFile() {
    const Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    const std::string text = "version=" + IntToString(cfg.nCVersion) + "\n" + "showversion=" + cfg.strCShowVersion +
                             "\n" + "resversion=" + IntToString(cfg.nResVersion) + "\n";
    std::string error;
    if (!localfiles::WriteText(GlobleConfig_IP::s_strLocVersionInfo, text, &error)) DebugCustom::LogError(error);
}

void LauncherLocalVersion::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    ReadVersionFile(restext::TextOf(bytes));
    WriteVersionFile();
    SetByte(std::move(bytes));
}

}  // namespace tolvane
