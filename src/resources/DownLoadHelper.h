#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

namespace platform {
class HttpRequest;
}

class Resource;
class DownLoadHelperManager;
struct DownloadInfo;

// The engine requests of one fetch attempt: a read of a shipped file, a
// download, or a download through the version-keyed cache.
struct FetchAttempt {
    bool running = false;
    std::string address;
    bool isFileRead = false;                       // bundleLoadRequest
    std::shared_ptr<platform::HttpRequest> m_www;  // download
    bool cachedDownload = false;
    bool done = false;           // file read or cache hit finished at start
    bool refused = false;        // the address may not be fetched at all
    std::vector<uint8_t> bytes;  // what a file read or cache hit gave
    std::string error;
    float stalledTime = 0.0f;
    uint64_t lastReceived = 0;

    bool IsDone() const;
};

// The fetching component on the scheduler's hidden object: starts the
// attempts of both modes, steps them once per frame and watches the single
// mode's download. A step that ends an attempt only sets the scheduler's
// flags; the scheduler acts on them in its next before-update tick.
class DownLoadHelper final : public platform::Component {
public:
    // Failed attempts that are retried: a fetch is tried at most nMaxTry + 1
    // times. 3 until the game's start-up raises it to 5.
    static constexpr int32_t kDefaultMaxTry = 3;
    static int32_t nMaxTry;

    int32_t failedCount = 0;
    float m_fCountTime = 0.0f;
    float m_fCmpTime = 3.0f;
    // A download that receives nothing for this long (real seconds) is
    // cancelled and counts as a failed attempt.
    float m_fStallTimeOut = 30.0f;
    FetchAttempt m_single;  // single mode's requests
    std::shared_ptr<Resource> m_res;
    DownLoadHelperManager* Parent = nullptr;

    // Single mode: ignored while a request or a resource is held.
    void InitNewDownLoad(const std::shared_ptr<Resource>& resource);
    bool InitNewDownLoadMuti(const std::shared_ptr<Resource>& resource, DownloadInfo& record);
    void RestartDownLoad();
    void RestartDownLoad(DownloadInfo& record);
    void LoadReourceNotBundle();
    void DownLoad();
    void DownLoadMulti(DownloadInfo& record);
    // Stops an attempt and forgets its requests.
    void Dispose(FetchAttempt& attempt);

    // Once per frame while the object is active: steps every attempt and
    // watches the single mode's download.
    void Update(float fDeltaTime, float fRealDeltaTime);

private:
    enum class Outcome { Pending, Succeeded, Retry, Failed };
    void Start(FetchAttempt& attempt, Resource& resource);
    Outcome Step(FetchAttempt& attempt, Resource& resource, int32_t& failures, float fRealDeltaTime);
};

}  // namespace tolvane
