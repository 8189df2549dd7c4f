#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/DictionaryView.h"
#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The pack main version file shipped with the client ("mainversion.kestra"):
// the versions the installed package was built with (int32 main, patch and
// extension patch version, little-endian) and nine "name:path" entries, the
// replacement paths of the configuration packs.
class MainVersionResource : public Resource {
public:
    // Raw-resource mode: the raw text asset of the address (".bytes"); a missing
    // one is logged.
    void ReadSetResourceLocalRaw() override;
    static constexpr int32_t kFakePathEntries = 9;

    explicit MainVersionResource(std::shared_ptr<ResInfo> resInfo);

    // Parses the kept bytes into the static values; false without bytes or
    // when the three versions are cut short.
    bool LoadResourceWhenDownloaded() override;

    // "name:path": exactly two parts, else logged and skipped; a name already
    // present keeps its first path.
    static void ParseCfgFakeURL(std::string_view strEntry);
    // The replacement path of a file name; "" and logged when unknown.
    static std::string GetCfgFakeURL(const std::string& strName);
    static int32_t GetPackMainVersion() { return m_iPackMainVersion; }
    static int32_t GetPackPatchVersion() { return m_iPackPatchVersion; }
    static int32_t GetUtilitesPackPatchVersion() { return m_iUtilitesPackPatchVersion; }

    static DictionaryView<std::string, std::string> g_CfgFakePair;
    static int32_t m_iPackMainVersion;
    static int32_t m_iPackPatchVersion;
    static int32_t m_iUtilitesPackPatchVersion;
    static void ResetStatics();
};

class MainVersionResourceManager : public ResourceManager {
public:
    MainVersionResourceManager() : ResourceManager(eRT_MainVersionInfo) { m_fCacheTime = 1.0f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<MainVersionResource>(resInfo);
    }
    std::string GetTypeName() const override { return "MainVersionResourceManager"; }
};

}  // namespace tolvane
