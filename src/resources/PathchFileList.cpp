#include "resources/PathchFileList.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/ProcessState.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

struct VersionHash {
    size_t operator()(const SVersionInfo& v) const {
        const uint64_t a = static_cast<uint32_t>(v.m_nMainVersion);
        const uint64_t b = static_cast<uint32_t>(v.m_nPatchVersion);
        const uint64_t c = static_cast<uint32_t>(v.m_nUtilitesPatchVersion);
        return std::hash<uint64_t>()((a << 32 | b) ^ (c * 0x9E3779B97F4A7C15ull));
    }
};

// The lists in first-met order, and where each triple's list sits, so that a
// list of many versions reads in linear time. The index is never walked.
struct Records {
    PathchFileList::FileDictionary dictionary;
    std::unordered_map<SVersionInfo, size_t, VersionHash> slot;
};

Records& Store() {
    static Records records;
    return records;
}

PathchFileList::FileDictionary& Dictionary() { return Store().dictionary; }

bool VersionAttribute(const XmlElement& patch, std::string_view name, int32_t& value) {
    const std::optional<std::string_view> text = patch.Attribute(name);
    if (text && TryParseInt32(*text, value)) return true;
    DebugCustom::LogError("patch file list: Patch " + std::string(name) +
                          " is not an integer: " + std::string(text.value_or("(missing)")));
    return false;
}

}  // namespace

void PathchFileList::ClearFileDictionary() {
    Store().dictionary.clear();
    Store().slot.clear();
}

namespace {
const bool kReset = platform::RegisterProcessReset(&PathchFileList::ClearFileDictionary);
}  // namespace

const PathchFileList::FileDictionary& PathchFileList::GetFileDictionary() { return Dictionary(); }

const VersionFileList* PathchFileList::Find(const SVersionInfo& version) {
    const auto at = Store().slot.find(version);
    return at == Store().slot.end() ? nullptr : &Store().dictionary[at->second].second;
}

void PathchFileList::AddRecord(const SVersionInfo& version, FileDetail record) {
    Records& store = Store();
    const auto [at, added] = store.slot.try_emplace(version, store.dictionary.size());
    if (!added) {
        store.dictionary[at->second].second.m_listFileList.push_back(std::move(record));
        return;
    }
    store.dictionary.emplace_back(version, VersionFileList{{std::move(record)}});
}

bool PathchFileList::ParseFileList(std::string_view strText) {
    XmlDocument document;
    try {
        document = XML::Read(strText);
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(std::string("patch file list is not XML: ") + e.what());
        return false;
    }
    const XmlElement root = document.Root();
    for (const XmlElement& patch : root.Children()) {
        if (patch.Tag() != "Patch") continue;
        SVersionInfo version;
        if (!VersionAttribute(patch, "MainVersion", version.m_nMainVersion) ||
            !VersionAttribute(patch, "PatchVersion", version.m_nPatchVersion) ||
            !VersionAttribute(patch, "UtilitesPatchVersion", version.m_nUtilitesPatchVersion))
            return false;
        for (const XmlElement& file : patch.Children()) {
            if (file.Tag() != "File") continue;
            FileDetail detail;
            if (const std::optional<std::string_view> path = file.Attribute("Path")) detail.strPath = *path;
            if (const std::optional<std::string_view> size = file.Attribute("Size"))
                detail.m_iFileSize = ParseInt32OrZero(*size);
            AddRecord(version, std::move(detail));
        }
    }
    return true;
}

void PathchFileList::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    m_bListRead = ParseFileList(restext::TextOf(bytes));
    SetByte(std::move(bytes));
}

bool PathchFileList::LoadResourceWhenDownloaded() {
    UnloadParesedResource();
    return m_bListRead;
}

}  // namespace tolvane
