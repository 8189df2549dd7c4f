#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The version log of the first launcher protocol ("verlog.kestra"): lines
// "maxindex=", "index=" and "filename=" read into LauncherCfg::m_VersionLog.
class LauncherVerLog : public Resource {
public:
    explicit LauncherVerLog(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // False (logged) for an index seen twice or a value that is not a
    // decimal integer, keeping what was read.
    static bool ReadVerLog(std::string_view strText);

    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class LauncherVerLogResourceManager : public ResourceManager {
public:
    LauncherVerLogResourceManager() : ResourceManager(eRT_launch_verlog) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherVerLog>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherVerLogResourceManager"; }
};

}  // namespace tolvane
