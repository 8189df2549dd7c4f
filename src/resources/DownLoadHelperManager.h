#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "resources/DownLoadHelper.h"
#include "resources/ResourceFetcher.h"

namespace tolvane {

namespace platform {
class GameObject;
class HttpFetcher;
class DownloadCache;
}  // namespace platform

// One concurrent fetch.
struct DownloadInfo {
    std::shared_ptr<Resource> m_res;
    HelpEnd m_WhenDownLoadFinished;
    FetchAttempt CoroutineDownload;
    bool m_bNeedNotify = false;
    bool m_bNeedHelp = false;
    bool m_bFailed = false;
    int32_t failedCount = 0;
};

// The download scheduler: every resource the managers offer is fetched from
// the local package, the version-keyed download cache or the file server,
// read, retried up to 3 times, and its completion notice delivered in a
// later before-update tick. Concurrent mode starts every offered fetch at
// once; single mode (raw-resource mode) runs one at a time and lets the most
// urgent waiting resource go next. Main thread only.
//
// A fetch that fails for good always delivers its notice (the callbacks then
// see the resource failed); outside the launcher it also raises the global
// download-failed flag.
class DownLoadHelperManager final : public Singleton,
                                    public IResourceFetcher,
                                    public StaticInstance<DownLoadHelperManager> {
public:
    ~DownLoadHelperManager() override;

    // Registers the scheduler as the update singleton "DownLoadHelper" and
    // as the managers' fetcher; start-up calls it once.
    static void Register();

    bool HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) override;
    void ThankYou(DownloadInfo* record);
    void PleaseYou(DownloadInfo* record);
    void DownFailed(DownloadInfo* record);

    void SingletonBeforeUpdate(float fTime, float fDTime) override;
    void BeforeUpdate(float fTime, float fDTime) override { SingletonBeforeUpdate(fTime, fDTime); }
    void UpdateDownloadList();
    void Destroy();

    platform::HttpFetcher& Http();
    platform::DownloadCache& Cache();
    DownLoadHelper& Helper() { return *dh; }

    std::vector<std::unique_ptr<DownloadInfo>> ReqDownloadList;
    bool MultiDownload = true;
    DownLoadHelper* dh = nullptr;
    std::shared_ptr<platform::GameObject> m_helperGO;
    std::shared_ptr<Resource> m_curDownLoadRes;
    std::shared_ptr<Resource> m_nextDownLoadRes;
    HelpEnd m_WhenDownLoadFinished;
    bool m_bNeedNotify = false;
    bool m_bNeedHelp = false;
    bool m_bFailed = false;

private:
    friend class StaticInstance<DownLoadHelperManager>;
    DownLoadHelperManager();
    void RemoveRecord(size_t index);

    std::unique_ptr<platform::HttpFetcher> m_http;
    std::unique_ptr<platform::DownloadCache> m_cache;
};

extern template class StaticInstance<DownLoadHelperManager>;

}  // namespace tolvane
