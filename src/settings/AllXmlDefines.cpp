#include "settings/AllXmlDefines.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "core/StringHelper.h"
#include "core/XMLManager.h"
#include "messages/MessagesHooks.h"
#include "platform/Storage.h"
#include "resources/Resource.h"
#include "settings/GameXMLMgr.h"
#include "settings/ServerListXML.h"

namespace tolvane {

namespace {

// Folders deeper than this under the configuration root are not scanned: the
// shipped layout is a few levels deep.
constexpr int kMaxScanDepth = 32;

// The entries of a folder of the wanted kind, links left out, in name order
// so that the registration order does not depend on the file system.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder, bool bFolders) {
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink(ec)) continue;
        if (bFolders ? it->is_directory(ec) : it->is_regular_file(ec)) entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void Scan(const std::filesystem::path& folder, const std::string& strRoot, std::string_view strSuffix, int depth) {
    if (depth > kMaxScanDepth) return;
    for (const std::filesystem::path& sub : Entries(folder, true))
        if (sub.filename().string().find(".svn") == std::string::npos) Scan(sub, strRoot, strSuffix, depth + 1);
    for (const std::filesystem::path& file : Entries(folder, false)) {
        const std::string name = file.filename().string();
        const size_t at = name.find(strSuffix);
        if (at == std::string::npos || at + strSuffix.size() != name.size()) continue;
        const std::string full = file.generic_string();
        // Every walked path starts with the root: the walk never leaves it.
        if (full.compare(0, strRoot.size(), strRoot) != 0) continue;
        XMLManager::GetInstance().AddCreateXML(StringHelper::ConvFileName(full.substr(strRoot.size())));
    }
}

}  // namespace

void AllXmlDefines::RegisteAllTables() {
    GameXMLMgr& mgr = GameXMLMgr::Instance();
    // The XML manager calls the receiver without owning it: GameXMLMgr's own
    // reset removes it from there.
    XMLManager::GetInstance().SetXmlMgr(std::shared_ptr<XMLWrapper>(&mgr, [](XMLWrapper*) {}));
    // A server list that arrives from the network replaces the file's.
    MessagesHooks::Get().LoadServerListXML = [](const std::string& xml) { ServerListXML::Instance().LoadXML(&xml); };
    if (!Resource::IsLoadLocalRes()) return;
    const std::filesystem::path root = platform::GetApplicationDataPath() / "Config" / "config";
    ProcessFile(root, root, ".xml");
}

void AllXmlDefines::ProcessFile(const std::filesystem::path& folder, const std::filesystem::path& strRootPath,
                                std::string_view strSuffix) {
    std::error_code ec;
    const std::filesystem::path canonicalRoot = std::filesystem::weakly_canonical(strRootPath, ec);
    if (ec) return;
    const std::filesystem::path canonicalFolder = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return;
    std::string strRoot = canonicalRoot.generic_string();
    if (strRoot.empty() || strRoot.back() != '/') strRoot += '/';
    const std::string strFolder = canonicalFolder.generic_string() + '/';
    if (strFolder.compare(0, strRoot.size(), strRoot) != 0) return;
    Scan(canonicalFolder, strRoot, strSuffix, 0);
}

}  // namespace tolvane
