/*
 * Fills the launcher's per-pack file records from an XML text that comes from the installed
 * package, the local files or freshly fetched bytes. All three sources end in the same parser,
 * which replaces the records held by LauncherCfg. Fetched bytes are also saved under the name that
 * a later non-package read looks for.
 */
#include "resources/SingleFileCfg.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

// The installed package's folder: the local package base without its
// "file://" scheme.
std::filesystem::path PackageFolder() {
    std::string_view base = GlobleConfig::GetPlatformLoadPath();
    constexpr std::string_view kFileScheme = "file://";
    if (base.starts_with(kFileScheme)) base.remove_prefix(kFileScheme.size());
    return std::filesystem::path(base);
}

bool ReadPackageFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    // The error-code overload reports a missing or unreadable path as false instead of throwing;
    // folders are refused too.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    // An empty file sets the fail bit on the buffer, not on the input stream, so it counts as read
    // with empty text.
    return static_cast<bool>(in) || in.eof();
}

}  // namespace

bool SingleFileCfg::ReadFileCfg(bool bLocal) {
    const std::string& name = GlobleConfig_IP::s_strSingleFileCfg;
    std::string text;
    if (bLocal) {
        if (!ReadPackageFile(PackageFolder() / "config" / name, text)) return false;
    } else {
        if (!localfiles::Exists(name) || !localfiles::ReadText(name, text)) return false;
    }
    ReadFileCfg(restext::TextOf(text));
    return true;
}

bool SingleFileCfg::ReadFileCfg(std::string_view strText) {
    auto& records = LauncherCfg::Instance().m_sSingleFileCfg.dicFileCfg;
    // The old records go before parsing, so malformed XML leaves the list empty.
    records.Clear();
    XmlDocument document;
    try {
        document = XML::Read(strText);
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(std::string("filecfg.xml is not XML: ") + e.what());
        return false;
    }
    const XmlElement root = document.Root();
    for (const XmlElement& pack : root.Children()) {
        if (pack.Tag() != "pack") continue;
        const std::optional<std::string_view> name = pack.Attribute("name");
        SFileUse use;
        if (const std::optional<std::string_view> diamond = pack.Attribute("Diamond")) use.strDiamondCSV = *diamond;
        if (const std::optional<std::string_view> check = pack.Attribute("checkname")) {
            bool flag = false;
            // The flag is set only when the attribute parses and its value is true.
            use.bCheckProName = TryParseBool(*check, flag) && flag;
        }
        // A pack without a name attribute is filed under the empty string.
        records.Set(std::string(name.value_or(std::string_view())), std::move(use));
    }
    return true;
}

void SingleFileCfg::WriteFileCfg(std::string_view strText) {
    std::string error;
    // A failed write is only logged; the records in memory stay in use.
    if (!localfiles::WriteText(GlobleConfig_IP::s_strSingleFileCfg, strText, &error)) DebugCustom::LogError(error);
}

void SingleFileCfg::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    // An empty fetch leaves the current records and the saved file untouched.
    if (bytes.empty()) return;
    const std::string text = restext::TextOf(bytes);
    ReadFileCfg(text);
    WriteFileCfg(text);
    // Moved last, after the text has been made from the bytes.
    SetByte(std::move(bytes));
}

}  // namespace tolvane
