#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The resource index: as a resource, the fetched index pack whose bytes are
// parsed once they have arrived; as a process-wide catalogue, every entry by
// id and by lower-case name. Entries live for the process; nothing removes
// them, and a second parse adds only ids and names not yet present.
class ResInfosResource : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".bytes").
    void ReadSetResourceLocalRaw() override;
    explicit ResInfosResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Parses the kept index bytes into the catalogue: an int32 count, then
    // that many entries. A duplicate id or name is logged and the first one
    // kept in that map; an unreadable entry ends the parse with the entries
    // read so far. True when the catalogue holds an entry afterwards.
    bool LoadResourceWhenDownloaded() override;

    // By name, case ignored; a miss is logged unless bIgnoreNull. An entry
    // named in the downloaded-file record turns remote (cache flag 2).
    static std::shared_ptr<ResInfo> GetResInfo(const std::string& strName, bool bIgnoreNull);
    // By id; a miss is always logged.
    static std::shared_ptr<ResInfo> GetResInfo(int64_t nResID);
    // Whether the catalogue has an entry of that id; nothing is logged or
    // marked.
    static bool HasResInfo(int64_t nResID);
    static bool HasLoaded();
    static int32_t GetResCount();
    // The entries of the loaded index that could not be read (a bad entry
    // alone, or every entry after a cut), 0 for a whole index: a resource
    // missing from a damaged index may be one of them.
    static int32_t UnreadableEntries();
    // A dependency bundle's entry, numbered after the index entries.
    static void AddDependResInfo(std::shared_ptr<ResInfo> resInfo);
    // Room for that many more dependency entries, added together.
    static void ReserveDependResInfos(size_t count);
    // Entries in the id map right after the index was read.
    static int32_t MaxOrigResID();

    // An empty catalogue (tests and shutdown).
    static void ClearCatalogue();
};

class ResInfosResourceManager : public ResourceManager {
public:
    ResInfosResourceManager() : ResourceManager(eRT_ResInfos) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<ResInfosResource>(resInfo);
    }
    std::string GetTypeName() const override { return "ResInfosResourceManager"; }
};

}  // namespace tolvane
