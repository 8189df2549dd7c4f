#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// A published version triple.
struct SVersionInfo {
    int32_t m_nMainVersion = 0;
    int32_t m_nPatchVersion = 0;
    int32_t m_nUtilitesPatchVersion = 0;
    bool operator==(const SVersionInfo&) const = default;
};

// One changed file of a patch.
struct FileDetail {
    std::string strPath;  // its file name without extension is its catalogue name
    int32_t m_iFileSize = 0;
};

struct VersionFileList {
    std::vector<FileDetail> m_listFileList;
    const std::vector<FileDetail>& GetFileList() const { return m_listFileList; }
};

// The patch file list "patchfilelist.kestra" (XML): per "Patch" element with
// its version triple, the "File" elements (Path, Size) that version changed.
// The records of the process only grow.
class PathchFileList : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".xml"); a missing
    // one is logged.
    void ReadSetResourceLocalRaw() override;
    using FileDictionary = std::vector<std::pair<SVersionInfo, VersionFileList>>;

    explicit PathchFileList(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Adds the records of the text. False (logged) when the text is not XML
    // or a version attribute is not a decimal integer: a list that cannot be
    // read must not pass for one without changes. Records read before the
    // error stay.
    static bool ParseFileList(std::string_view strText);
    // Appends the record to the triple's list, creating the list.
    static void AddRecord(const SVersionInfo& version, FileDetail record);
    // The lists in the order their triples were first met.
    static const FileDictionary& GetFileDictionary();
    static const VersionFileList* Find(const SVersionInfo& version);
    static void ClearFileDictionary();

    // The packed list arrived: parsed, bytes kept.
    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
    // Releases the parsed data; true when the list was read.
    bool LoadResourceWhenDownloaded() override;

private:
    bool m_bListRead = false;
};

class PathFileListResourceManager : public ResourceManager {
public:
    PathFileListResourceManager() : ResourceManager(eRT_PatchVersionFileList) { m_fCacheTime = 1.0f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<PathchFileList>(resInfo);
    }
    std::string GetTypeName() const override { return "PathFileListResourceManager"; }
};

}  // namespace tolvane
