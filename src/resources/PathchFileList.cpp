#include "resources/PathchFileList.h"

#include <cstddef>
#include <map>
#include <tuple>

#include "core/DebugCustom.h"
#include "core/Memory.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/ProcessState.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

// Triples in the order of their numbers. The list is downloaded: an index
// hashed on the numbers could be sent triples that all fall on one bucket,
// which makes every look-up walk all of them; an ordered index costs the
// same whatever the numbers are.
struct VersionOrder {
    bool operator()(const SVersionInfo& a, const SVersionInfo& b) const {
        return std::tie(a.m_nMainVersion, a.m_nPatchVersion, a.m_nUtilitesPatchVersion) <
               std::tie(b.m_nMainVersion, b.m_nPatchVersion, b.m_nUtilitesPatchVersion);
    }
};

// The lists in first-met order, and where each triple's list sits, so that a
// list of many versions reads in n log n time. The index is never walked.
struct Records {
    PathchFileList::FileDictionary dictionary;
    std::map<SVersionInfo, size_t, VersionOrder> slot;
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
const bool kResetPathchFileList = platform::RegisterProcessReset(&PathchFileList::ClearFileDictionary);
}  // namespace

const PathchFileList::FileDictionary& PathchFileList::GetFileDictionary() { return Dictionary(); }

const VersionFileList* PathchFileList::Find(const SVersionInfo& version) {
    const auto at = Store().slot.find(version);
    return at == Store().slot.end() ? nullptr : &Store().dictionary[at->second].second;
}

namespace {

// The triple's list, created empty at the end of the dictionary when new.
std::vector<FileDetail>& ListOf(const SVersionInfo& version) {
    Records& store = Store();
    const auto [at, added] = store.slot.try_emplace(version, store.dictionary.size());
    if (added) store.dictionary.emplace_back(version, VersionFileList{});
    return store.dictionary[at->second].second.m_listFileList;
}

}  // namespace

void PathchFileList::AddRecord(const SVersionInfo& version, FileDetail record) {
    ListOf(version).push_back(std::move(record));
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
        size_t files = 0;
        for (const XmlElement& file : patch.Children()) files += file.Tag() == "File" ? 1 : 0;
        if (files == 0) continue;
        std::vector<FileDetail>& list = ListOf(version);
        Memory::MakeRoom(list, files);
        for (const XmlElement& file : patch.Children()) {
            if (file.Tag() != "File") continue;
            FileDetail& detail = list.emplace_back();
            if (const std::optional<std::string_view> path = file.Attribute("Path")) detail.strPath = *path;
            if (const std::optional<std::string_view> size = file.Attribute("Size"))
                detail.m_iFileSize = ParseInt32OrZero(*size);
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
    // A list that did not come, or did not parse, stays a failed resource:
    // marked as parsed it would pass for an empty list, and the launch would
    // take a patch it never saw as applied.
    if (!m_bListRead) return false;
    UnloadParesedResource();
    return true;
}

void PathchFileList::ReadSetResourceLocalRaw() {
    std::string path;
    if (!ReadRawTextAsset(".xml", path)) DebugCustom::LogError("failed to load " + path);
}

}  // namespace tolvane
