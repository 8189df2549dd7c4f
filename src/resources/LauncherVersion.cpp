/*
 * Reads the server's version list and the local version file into the shared LauncherCfg, and
 * writes the local file back from it. Server header fields and local fields meet in m_VersionCfg,
 * while upgrade steps are appended to m_VersionList. Fetched text is parsed before its bytes are
 * handed to SetByte, and the local version is also saved in between. Parsing stops at the first
 * bad number without undoing what is already stored.
 */
#include "resources/LauncherVersion.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

// Shared by both parsers; the file and key serve only to name the place in the log.
bool ParseNumber(std::string_view file, std::string_view key, std::string_view value, int32_t& out) {
    if (TryParseInt32(value, out)) return true;
    DebugCustom::LogError(std::string(file) + ": " + std::string(key) + " is not an integer: " + std::string(value));
    return false;
}

}  // namespace

bool LauncherVersion::ReadVersionFile(std::string_view strText) {
    LauncherCfg& cfg = LauncherCfg::Instance();
    constexpr std::string_view kFile = "version.kestra";
    const auto isHeader = [](std::string_view line) { return line.find("newver") != std::string_view::npos; };
    // Holds for "index" anywhere in the line, even in a value. Both loops test isHeader first, so
    // a line with both words is a header and never a step.
    const auto isStep = [](std::string_view line) { return line.find("index") != std::string_view::npos; };
    // The steps get their room at once: a list of many tiny step lines would
    // otherwise hold up to three times its records while it grows.
    size_t steps = 0;
    for (std::string_view line : restext::Lines(strText)) steps += !isHeader(line) && isStep(line) ? 1 : 0;
    std::vector<SVersion_Info>& list = cfg.m_VersionList.vecVersionData;
    // Adds to the current size because steps of an earlier read stay in the list: with 4 held and
    // 3 found, room is made for 7.
    list.reserve(list.size() + steps);
    for (std::string_view line : restext::Lines(strText)) {
        const bool header = isHeader(line);
        if (!header && !isStep(line)) continue;
        // A fresh record for each line, so a field missing from a step keeps its default and takes
        // nothing from the line before.
        SVersion_Info step;
        for (std::string_view field : restext::Parts(line, '|')) {
            const restext::FirstParts parts = restext::SplitFirstTwo(field, '=');
            // A field without "=" is skipped silently and does not end the parse.
            if (parts.count < 2) continue;
            const std::string_view key = restext::Trim(parts.first);
            const std::string_view value = restext::Trim(parts.second);
            const auto is = [&](std::string_view name) { return restext::EqualsIgnoreCase(key, name); };
            if (header) {
                // The key test stands first, so the number is parsed only for its own key; a text
                // value under another key cannot fail here. Header values go straight into the
                // configuration, so those before a bad number stay.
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
                // Any number but 0 marks a main version: "mainver=0" gives false, "mainver=2"
                // gives true.
                step.bMainVer = mainVer != 0;
            }
        }
        // Reached only when the whole line has parsed, so the list gets no half-filled step. For
        // example, "index=1|cur=100|next=101" is stored with nIndex 1, nOldVer 100 and nNewVer
        // 101, but with "next=x" the line is dropped and the parse ends.
        if (!header) list.push_back(std::move(step));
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
    // An absent or unreadable file gives false without a log entry, since no error text is
    // requested here.
    if (!localfiles::Exists(file) || !localfiles::ReadText(file, text)) return false;
    return ReadVersionFile(restext::TextOf(text));
}

// The "resversion" line that WriteVersionFile saves matches neither key and is passed over; in
// this code nResVersion is set from "newresver" of the server's list.
bool LauncherLocalVersion::ReadVersionFile(std::string_view strText) {
    Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    for (std::string_view line : restext::Lines(strText)) {
        const restext::FirstParts parts = restext::SplitFirstTwo(line, '=');
        if (parts.count < 2) continue;
        const std::string_view key = restext::Trim(parts.first);
        const std::string_view value = restext::Trim(parts.second);
        if (restext::EqualsIgnoreCase(key, "version")) {
            if (!ParseNumber(GlobleConfig_IP::s_strLocVersionInfo, key, value, cfg.nCVersion)) return false;
        } else if (restext::EqualsIgnoreCase(key, "showversion")) {
            cfg.strCShowVersion = std::string(value);
        }
    }
    return true;
}

// Renders the values m_VersionCfg holds at the moment of the call, so set them first. The names
// before "=" must stay in step with the keys the parser compares.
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
    // Must follow the parse, because the file is written from m_VersionCfg and not from the
    // fetched bytes.
    WriteVersionFile();
    SetByte(std::move(bytes));
}

void LauncherVersion::ReadSetResourceLocalRaw() {
    std::string path;
    // The path is an output of the call and is not used here.
    ReadRawTextAsset(".bytes", path);
}

void LauncherLocalVersion::ReadSetResourceLocalRaw() {
    std::string path;
    ReadRawTextAsset(".bytes", path);
}

}  // namespace tolvane
