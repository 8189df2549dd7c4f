#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The launcher settings file "launcher.ini" (lines of key "=" value; keys
// without regard to letter case) and its packed form, read into
// LauncherCfg::m_LauncherINI.
class LauncherINI : public Resource {
public:
    explicit LauncherINI(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    // Reads the saved settings from the persistent-data folder; false
    // (silently) when there are none.
    static bool ReadLauncherINI();
    // Parses settings text. A bad integer ends the parse with false, logged,
    // and the fields set before it keep their values.
    static bool ReadLauncherINI(std::string_view strText);
    // Saves the text as "launcher.ini", replacing it.
    static void WriteLauncherINI(std::string_view strText);

    // The packed settings arrived: parsed, saved and kept.
    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class LauncherINIResourceManager : public ResourceManager {
public:
    LauncherINIResourceManager() : ResourceManager(eRT_launch_ini) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherINI>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherINIResourceManager"; }
};

}  // namespace tolvane
