#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResInfo.h"
#include "resources/Resource.h"
#include "resources/ResourceFetcher.h"
#include "resources/ResourceManager.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"

namespace tolvane::test {

// A fetcher that holds every accepted resource until the test completes it,
// as the download scheduler does across frames.
class HeldFetcher final : public IResourceFetcher {
public:
    struct Pending {
        std::shared_ptr<Resource> resource;
        HelpEnd onFinished;
    };

    bool HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) override {
        ++offers;
        if (refuse) return false;
        pending.push_back({resource, std::move(onFinished)});
        return true;
    }
    // The oldest fetch arrives with these bytes (none: the download failed).
    void Complete(std::vector<uint8_t> bytes) {
        Pending p = std::move(pending.front());
        pending.pop_front();
        p.resource->m_bDownloadSucceed = !bytes.empty();
        if (!bytes.empty()) p.resource->ReadSetFetchedBytes(std::move(bytes));
        p.onFinished(*p.resource);
    }
    void CompleteAll() {
        while (!pending.empty()) Complete({1, 2, 3});
    }

    std::deque<Pending> pending;
    int offers = 0;
    bool refuse = false;
};

// A manager of plain resources for one type.
class PlainManager : public ResourceManager {
public:
    explicit PlainManager(ResType type = eRT_Model, float cacheTime = 30.0f, bool canUnload = true)
        : ResourceManager(type) {
        m_fCacheTime = cacheTime;
        m_bCanUnload = canUnload;
    }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<Resource>(resInfo);
    }
    std::string GetTypeName() const override { return "PlainManager"; }
};

inline std::shared_ptr<ResInfo> MakeEntry(uint32_t id, std::string name, ResType type = eRT_Model) {
    auto info = std::make_shared<ResInfo>();
    info->nResID = id;
    info->strName = name;
    info->strUrl = "res/" + name + ".kestra";
    info->iType = type;
    info->iSize = 100;
    return info;
}

// Every test starts from the start-up state of the process, with the
// persistent-data folder in a fresh temporary folder and the held fetcher
// installed.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        m_dir =
            std::filesystem::temp_directory_path() / ("tolvane_res_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        platform::SetPersistentDataPath(m_dir);
        fetcher = std::make_shared<HeldFetcher>();
        ResourceFetcher::Install(fetcher);
    }
    void TearDown() override {
        ResetAll();
        std::filesystem::remove_all(m_dir);
    }
    static void ResetAll() {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
        platform::Time::ResetInstance();
    }
    // Local-package mode: a fetch that fails is not the remote road.
    static void LocalPackageMode() { GlobleConfig::SetLoadResourceFromLocalBundle(true); }

    std::filesystem::path m_dir;
    std::shared_ptr<HeldFetcher> fetcher;
    FakeClock clock;
};

}  // namespace tolvane::test
