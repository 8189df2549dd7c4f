#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The per-pack file configuration "filecfg.xml" (packed as
// "filecfg.kestra"): one "pack" element per package, by its "name", with its
// recharge table ("Diamond") and name check ("checkname"), read into
// LauncherCfg::m_sSingleFileCfg.
class SingleFileCfg : public Resource {
public:
    explicit SingleFileCfg(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Reads "filecfg.xml" from the installed package's "/config/" folder
    // (bLocal) or from the persistent-data folder; false when it is absent.
    static bool ReadFileCfg(bool bLocal);
    // Rebuilds the records from the text; false (logged) when it is not XML.
    static bool ReadFileCfg(std::string_view strText);
    // Texts must not fall to the bool form.
    static bool ReadFileCfg(const char* strText) { return ReadFileCfg(std::string_view(strText)); }
    static bool ReadFileCfg(const std::string& strText) { return ReadFileCfg(std::string_view(strText)); }
    // Saves the text as "filecfg.xml" in the persistent-data folder.
    static void WriteFileCfg(std::string_view strText);

    // The packed configuration arrived: parsed, saved and kept.
    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class SingleFileCfgResourceManager : public ResourceManager {
public:
    SingleFileCfgResourceManager() : ResourceManager(eRT_SingleFileCfg) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<SingleFileCfg>(resInfo);
    }
    std::string GetTypeName() const override { return "SingleFileCfgResourceManager"; }
};

}  // namespace tolvane
