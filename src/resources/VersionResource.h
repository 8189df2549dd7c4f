#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The server version file "versions.kestra": the versions now published
// (int32 CSV, resource, main, patch and extension patch version,
// little-endian) and two texts the client keeps unread.
class VersionResource : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".bytes").
    void ReadSetResourceLocalRaw() override;
    explicit VersionResource(std::shared_ptr<ResInfo> resInfo);

    // Parses the kept bytes into the static values; false without bytes or
    // when the five versions are cut short.
    bool LoadResourceWhenDownloaded() override;

    static int32_t m_iCsvVersion;
    static int32_t m_iResVersion;
    static int32_t m_iMainVersion;
    static int32_t m_iPatchVersion;
    static int32_t m_iUtilitesPatchVersion;
    static std::string m_strComCoreAndroid;
    static std::string m_strComCoreIOS;
    static void ResetStatics();
};

// Published versions stay for the whole run.
class VersionResourceManager : public ResourceManager {
public:
    VersionResourceManager() : ResourceManager(eRT_VersionInfo) { m_bCanUnload = false; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<VersionResource>(resInfo);
    }
    std::string GetTypeName() const override { return "VersionResourceManager"; }
};

}  // namespace tolvane
