#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The version list of the first launcher protocol ("version.kestra"): one
// record a line, fields "key=value" separated by "|". The header line (it
// holds "newver") gives the server version; every other line holding
// "index" is one version step of LauncherCfg::m_VersionList.
class LauncherVersion : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".bytes").
    void ReadSetResourceLocalRaw() override;
    explicit LauncherVersion(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Lines are told apart by the lower-case words "newver" and "index";
    // the keys inside a line are compared without regard to case. False
    // (logged) when a number does not parse; what was read stays.
    static bool ReadVersionFile(std::string_view strText);

    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

// The first protocol's local version ("localversion.txt" in the
// persistent-data folder): "version=", "showversion=", "resversion=".
class LauncherLocalVersion : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".bytes").
    void ReadSetResourceLocalRaw() override;
    explicit LauncherLocalVersion(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Reads the saved file; false when it is absent.
    static bool ReadVersionFile();
    // "version" and "showversion" into LauncherCfg::m_VersionCfg; false
    // (logged) when the version does not parse.
    static bool ReadVersionFile(std::string_view strText);
    // Writes the three lines, replacing the file.
    static void WriteVersionFile();

    // The packed local version arrived: parsed, then saved.
    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class LauncherVersionResourceManager : public ResourceManager {
public:
    LauncherVersionResourceManager() : ResourceManager(eRT_launch_version) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherVersion>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherVersionResourceManager"; }
};

class LauncherLocalVersionResourceManager : public ResourceManager {
public:
    LauncherLocalVersionResourceManager() : ResourceManager(eRT_launch_localversion) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherLocalVersion>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherLocalVersionResourceManager"; }
};

}  // namespace tolvane
