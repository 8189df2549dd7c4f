#include "resources/PathchFileList.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/XML.h"
#include "platform/ProcessState.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

PathchFileList::FileDictionary& Dictionary() {
    static PathchFileList::FileDictionary dictionary;
    return dictionary;
}

bool VersionAttribute(const XmlElement& patch, std::string_view name, int32_t& value) {
    const std::string* text = patch.Attribute(name);
    if (text && TryParseInt32(*text, value)) return true;
    DebugCustom::LogError("patch file list: Patch " + std::string(name) +
                          " is not an integer: " + (text ? *text : std::string("(missing)")));
    return false;
}

}  // namespace

void PathchFileList::ClearFileDictionary() { Dictionary().clear(); }

namespace {
const bool kReset = platform::RegisterProcessReset(&PathchFileList::ClearFileDictionary);
}  // namespace

const PathchFileList::FileDictionary& PathchFileList::GetFileDictionary() { return Dictionary(); }

const VersionFileList* PathchFileList::Find(const SVersionInfo& version) {
    for (const auto& [key, list] : Dictionary())
        if (key == version) return &list;
    return nullptr;
}

void PathchFileList::AddRecord(const SVersionInfo& version, FileDetail record) {
    for (auto& [key, list] : Dictionary()) {
        if (key == version) {
            list.m_listFileList.push_back(std::move(record));
            return;
        }
    }
    Dictionary().emplace_back(version, VersionFileList{{std::move(record)}});
}

bool PathchFileList::ParseFileList(std::string_view strText) {
    XmlElement root;
    try {
        root = XML::Read(strText);
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(std::string("patch file list is not XML: ") + e.what());
        return false;
    }
    for (const XmlElement& patch : root.Children) {
        if (patch.Tag != "Patch") continue;
        SVersionInfo version;
        if (!VersionAttribute(patch, "MainVersion", version.m_nMainVersion) ||
            !VersionAttribute(patch, "PatchVersion", version.m_nPatchVersion) ||
            !VersionAttribute(patch, "UtilitesPatchVersion", version.m_nUtilitesPatchVersion))
            return false;
        for (const XmlElement& file : patch.Children) {
            if (file.Tag != "File") continue;
            FileDetail detail;
            if (const std::string* path = file.Attribute("Path")) detail.strPath = *path;
            if (const std::string* size = file.Attribute("Size")) detail.m_iFileSize = ParseInt32OrZero(*size);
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
