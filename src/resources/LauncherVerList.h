#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The version file index of the first launcher protocol (XML): per
// "VersionIndex" element (attribute "Number") the names of its "File"
// elements. Kept for the process; the client consults it nowhere.
class LauncherVerList : public Resource {
public:
    explicit LauncherVerList(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    using FileMap = DictionaryView<int32_t, std::vector<std::string>>;

    // Adds the text's lists; false (logged) when the text is not XML or a
    // "Number" is not a decimal integer, keeping what was read before.
    static bool ReadVerList(std::string_view strText);
    // Appends the name to the version's list, creating it.
    static void InsertData(int32_t nVersion, const std::string& strName);
    static void ClearList();
    // The version's names; null when it has none.
    static const std::vector<std::string>* GetFileList(int32_t nVersion);
    static const FileMap& Files();
    static void SetCheckVersion(int32_t nMinVer, int32_t nMaxVer);

    static inline int32_t m_nMinVer = 0;
    static inline int32_t m_nMaxVer = 0;

    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class LauncherVerListResourceManager : public ResourceManager {
public:
    LauncherVerListResourceManager() : ResourceManager(eRT_launch_verlist) { m_bCanUnload = false; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherVerList>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherVerListResourceManager"; }
};

// The server list of the first launcher protocol: its text is kept unread
// as "serverlist.ini" in local storage.
class LauncherServerList : public Resource {
public:
    explicit LauncherServerList(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }

    static constexpr const char* kFileName = "serverlist.ini";
    // Saves the text, replacing the file (a failed write is logged).
    static void ReadServerList(std::string_view strText);

    void ReadSetFetchedBytes(std::vector<uint8_t> bytes) override;
};

class LauncherServerListResourceManager : public ResourceManager {
public:
    LauncherServerListResourceManager() : ResourceManager(eRT_launch_serverlist) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<LauncherServerList>(resInfo);
    }
    std::string GetTypeName() const override { return "LauncherServerListResourceManager"; }
};

}  // namespace tolvane
