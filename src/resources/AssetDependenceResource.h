#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// A dependency bundle, and the process-wide tables of which bundle needs
// which dependency bundles (read once from "ResDepend.xml"). A bundle that
// needs others is held back until they are loaded; it holds one reference
// to each dependency per request and gives them all back when it is
// destroyed.
class AssetDependenceResource : public Resource {
public:
    explicit AssetDependenceResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    struct ResRecord {
        std::string m_strPath;
        std::string m_strFakePath;
        std::string m_strAssetName;
        int32_t m_iSize = 0;
    };

    // Reads the dependency file once per process (never in raw-resource
    // mode). A bundle path met a second time is logged and that element
    // skipped; a dependency without "Path" or with an unreadable "Size" ends
    // its element, logged.
    static void LoadResDepend(const std::string& strText);
    // "Config/Config/ResDepend.xml" below the persistent-data folder, when
    // it exists.
    static void LoadBundleDependence_Local();
    // Requests the dependency bundles of a bundle path, one reference each;
    // true when the requesting resource must wait.
    static bool LoadBundleDependence_Local(const std::string& strPath);
    static bool HasDependence(const std::string& strPath);
    static void SetFlagWhenDependResourceLoaded(Resource& resource);
    static bool CheckAllDependResLoaded(const std::string& strPath);
    // Gives back every dependency reference the resource's requests took.
    static void DestroyResource(Resource& resource);
    // Gives back one reference per dependency of the path, count times.
    static void ReleaseDependence(const std::string& strPath, int32_t count);
    static void OnDependResourceLoaded(Resource& resource);
    static void CheckSatisfyRes(const std::string& strName, const Resource& resource);

    static std::vector<std::shared_ptr<ResInfo>> GetDependence(const std::string& strPath);
    static std::vector<ResRecord> GetRecords(const std::string& strPath);
    static const std::vector<std::string>& WaitingRequests();
    static int32_t RecordedBundleCount();
    static void ResetStatics();

    using Resource::DestroyResource;
};

class AssetDependenceResourceManager : public ResourceManager {
public:
    AssetDependenceResourceManager() : ResourceManager(eRT_Dependence) { m_fCacheTime = 30.0f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<AssetDependenceResource>(resInfo);
    }
    std::string GetTypeName() const override { return "AssetDependenceResourceManager"; }
};

}  // namespace tolvane
