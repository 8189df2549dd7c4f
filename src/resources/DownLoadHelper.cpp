/*
 * Carries out the fetch attempts that the manager orders and turns their bytes into asset bundles.
 * Start chooses between a shipped file, the version-keyed cache and an HTTP request; the first two
 * finish at once but are still judged by Step on a later Update. Step waits, detects stalls, opens
 * the bundle, fills the resource and decides on a retry. Update passes each outcome to the manager
 * as a flag, and the manager delivers the notice or restarts the attempt in its next tick. Single
 * mode uses m_single and m_res, while multi mode keeps an attempt in every record.
 */
#include "resources/DownLoadHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/AssetBundle.h"
#include "platform/DownloadCache.h"
#include "platform/HttpFetcher.h"
#include "platform/ProcessState.h"
#include "platform/SafePath.h"
#include "platform/Storage.h"
#include "resources/DownLoadHelperManager.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/Resource.h"

namespace tolvane {

int32_t DownLoadHelper::nMaxTry = DownLoadHelper::kDefaultMaxTry;

namespace {

// Initialising this constant registers the reset, which puts the retry limit back to its default
// when the process state is reset, even if start-up had raised it.
const bool kMaxTryReset =
    platform::RegisterProcessReset([] { DownLoadHelper::nMaxTry = DownLoadHelper::kDefaultMaxTry; });

// Larger files are refused rather than read into memory.
constexpr uintmax_t kMaxFileBytes = 512u * 1024u * 1024u;

bool ReadShippedFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    const std::filesystem::path full = platform::GetStreamingAssetsPath() / path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) {
        error = "no such file " + full.string();
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(full, ec);
    if (ec || size > kMaxFileBytes) {
        error = "cannot read " + full.string();
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    // The buffer gets the size measured above, and the byte count is compared after the read, so a
    // file that shrank in between is reported as unreadable and not passed on half filled.
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<uintmax_t>(in.gcount()) != size) {
        error = "cannot read " + full.string();
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace

// An attempt that was never started or was disposed is not done. File reads and cache hits set the
// done flag themselves, since they have no request to ask.
bool FetchAttempt::IsDone() const {
    if (!running) return false;
    if (done) return true;
    return m_www && m_www->isDone();
}

void DownLoadHelper::Start(FetchAttempt& attempt, Resource& resource) {
    // Everything from the previous attempt is cleared first, so a retry starts with no old error,
    // bytes or stall time.
    attempt = FetchAttempt{};
    attempt.running = true;
    attempt.address = resource.GetFullUrl();
    const ResInfo* info = resource.m_resInfo.get();
    if (attempt.address.find("file://") != std::string::npos) {
        // A shipped file is read by its path below the shipped-files folder,
        // never by the full address; a path that could leave that folder is
        // refused for good.
        attempt.isFileRead = true;
        // The read below is synchronous. Success or failure, the attempt counts as done, and Step
        // learns of a failure from the error text.
        attempt.done = true;
        const std::string path = (GlobleConfig_IP::m_bUseFakeURL && info && !info->strFakeUrl.empty())
                                     ? info->strFakeUrl
                                     : (info ? info->strUrl : std::string());
        if (!platform::IsSafeRelativePath(path)) {
            attempt.refused = true;
            attempt.error = "unsafe path refused: " + path;
            return;
        }
        ReadShippedFile(path, attempt.bytes, attempt.error);
        return;
    }
    // The lookup uses address and version together, so a raised version misses the old entry and
    // goes to the network.
    if (info && (info->nCacheflags != 0 || info->iType == eRT_Dependence)) {
        attempt.cachedDownload = true;
        if (auto stored = Parent->Cache().Find(attempt.address, info->iVersion)) {
            attempt.bytes = std::move(*stored);
            attempt.done = true;
            return;
        }
    }
    attempt.m_www = Parent->Http().Get(attempt.address);
}

void DownLoadHelper::Dispose(FetchAttempt& attempt) {
    // Only a transfer still under way is cancelled. On an attempt without a request this is just a
    // reset, so it may be called at any time.
    if (attempt.m_www && !attempt.m_www->isDone()) Parent->Http().Cancel(attempt.m_www);
    attempt = FetchAttempt{};
}

void DownLoadHelper::InitNewDownLoad(const std::shared_ptr<Resource>& resource) {
    // In raw-resource mode the resource is filled inside this call, but the caller's notice still
    // waits for the manager's next tick.
    if (m_single.running || m_res) return;
    m_res = resource;
    if (Resource::IsLoadLocalRes()) {
        LoadReourceNotBundle();
        return;
    }
    DownLoad();
}

bool DownLoadHelper::InitNewDownLoadMuti(const std::shared_ptr<Resource>& resource, DownloadInfo& record) {
    m_res = resource;
    if (GlobleConfig::m_bLogResource) DebugCustom::Log("do real Res Load  " + resource->GetFullUrl());
    DownLoadMulti(record);
    return true;
}

void DownLoadHelper::RestartDownLoad() {
    // After a failed attempt Step has disposed the request while m_res is still held, which is the
    // state a retry needs.
    if (m_single.running || !m_res) return;
    DownLoad();
}

void DownLoadHelper::RestartDownLoad(DownloadInfo& record) {
    // The record's old request must be cancelled here, before Start overwrites the attempt and
    // loses the pointer to it.
    Dispose(record.CoroutineDownload);
    DownLoadMulti(record);
}

void DownLoadHelper::LoadReourceNotBundle() {
    if (!m_res) return;
    // The object is read first, because success is judged by whether the resource then has one.
    // ThankYou is called either way, so the notice goes out and the receiver has to check
    // m_bDownloadSucceed.
    m_res->ReadSetResourceLocalRaw();
    m_res->m_bDownloadSucceed = m_res->HasRawObject();
    Parent->ThankYou(nullptr);
    m_res.reset();
}

void DownLoadHelper::DownLoad() {
    if (!m_res) return;
    m_fCountTime = 0.0f;
    Start(m_single, *m_res);
}

void DownLoadHelper::DownLoadMulti(DownloadInfo& record) {
    m_fCountTime = 0.0f;
    Start(record.CoroutineDownload, *record.m_res);
}

DownLoadHelper::Outcome DownLoadHelper::Step(FetchAttempt& attempt, Resource& resource, int32_t& failures,
                                             float fRealDeltaTime) {
    if (!attempt.running) return Outcome::Pending;
    bool stalled = false;
    if (!attempt.IsDone()) {
        const uint64_t received = attempt.m_www ? attempt.m_www->bytesReceived() : 0;
        // Any change in the byte count restarts the stall clock, so a slow download may run far
        // longer than the limit. With frames of 0.5 s and the limit of 30 s, 60 frames without
        // data reach exactly 30 and still wait; the 61st ends the attempt.
        if (received != attempt.lastReceived) {
            attempt.lastReceived = received;
            attempt.stalledTime = 0.0f;
        } else {
            attempt.stalledTime += fRealDeltaTime;
        }
        if (attempt.stalledTime <= m_fStallTimeOut) return Outcome::Pending;
        // Nothing arrived for too long: the attempt ends as failed instead of
        // waiting for ever.
        DebugCustom::LogError("www Download Stalled " + attempt.address);
        stalled = true;
    }

    std::vector<uint8_t> bytes;
    std::string error = attempt.error;
    if (stalled) {
        error = "stalled";
    } else if (attempt.m_www) {
        error = attempt.m_www->error();
        // The bytes are taken only from a request without an error; otherwise the buffer stays
        // empty and the bundle step is skipped.
        if (error.empty()) bytes = attempt.m_www->TakeBytes();
    } else {
        bytes = std::move(attempt.bytes);
    }
    if (!error.empty()) DebugCustom::LogError(error + " " + attempt.address);
    // What is needed later is copied out before Dispose, which clears the attempt and cancels a
    // stalled request.
    const bool refused = attempt.refused;
    const bool downloaded = attempt.m_www != nullptr;
    // A cache hit has no request, so its bytes are not written back to the cache they came from.
    const bool storeInCache = attempt.cachedDownload && downloaded;
    const int32_t version = resource.m_resInfo ? resource.m_resInfo->iVersion : 0;
    const std::string address = attempt.address;
    Dispose(attempt);

    std::shared_ptr<platform::AssetBundle> bundle;
    // The catalogue's sizes are not checked here: they serve the progress and
    // the totals, and need not be byte-exact; a damaged file fails as a
    // bundle instead.
    if (error.empty()) {
        std::string why;
        bundle = platform::AssetBundle::LoadFromMemory(bytes, &why);
        if (!bundle) DebugCustom::LogError("not an asset bundle (" + why + ") " + address);
    }
    if (bundle) {
        // Storing waits until the bytes have opened as a bundle, which keeps a damaged download
        // out of the cache.
        if (storeInCache)
            Parent->Cache().Store(address, version,
                                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        resource.m_bDownloadSucceed = true;
        // The catalogue entry decides whether the named asset is loaded here and handed over with
        // the bundle, or the resource gets the bundle alone.
        if (resource.m_resInfo && resource.m_resInfo->m_bAsyncLoadAsset) {
            const platform::BundleAsset asset = bundle->LoadAsset(resource.m_resInfo->strName);
            resource.ReadSetAsyncResource(bundle, asset);
        } else {
            resource.ReadSetResource(bundle);
        }
        failures = 0;
        return Outcome::Succeeded;
    }
    // With the limit at 3, failures 0, 1 and 2 each lead to a retry, and the fourth failed attempt
    // ends the fetch. A refused path skips the retries, as its address would be refused again. The
    // counter returns to zero at the end so that the next fetch has its full number of tries.
    if (failures < nMaxTry && !refused) {
        DebugCustom::LogWarning("please try " + IntToString(failures) + "times, www is down loss data " + address);
        ++failures;
        return Outcome::Retry;
    }
    DebugCustom::LogError("down fail : " + address);
    resource.m_bDownloadSucceed = false;
    failures = 0;
    return Outcome::Failed;
}

void DownLoadHelper::Update(float fDeltaTime, float fRealDeltaTime) {
    // The single mode's watch: progress and the time-out log every 3 s.
    if (m_single.running && !m_single.IsDone() && m_res) {
        const float progress = m_single.m_www ? m_single.m_www->progress() : 0.0f;
        m_res->SetDownLoadProcess(progress);
        // This clock only drives the warning, which is logged when no progress was made at all;
        // ending a silent download is the work of the stall clock in Step.
        m_fCountTime += fDeltaTime;
        if (m_fCountTime > m_fCmpTime) {
            if (progress <= 0.0f)
                DebugCustom::LogWarning(
                    (m_single.isFileRead ? " bundleLoadRequest Download Timeout " : "www Download Timeout ") +
                    m_single.address);
            m_fCountTime = 0.0f;
        }
    }
    if (m_single.running && m_res) {
        // The local pointer keeps the resource alive through the switch, where m_res may be
        // released.
        const std::shared_ptr<Resource> res = m_res;
        switch (Step(m_single, *res, failedCount, fRealDeltaTime)) {
            case Outcome::Pending: break;
            case Outcome::Succeeded:
                Parent->ThankYou(nullptr);
                m_res.reset();
                break;
            case Outcome::Retry: Parent->PleaseYou(nullptr); break;
            case Outcome::Failed:
                Parent->DownFailed(nullptr);
                // The next fetch must be able to start.
                m_res.reset();
                break;
        }
    }
    for (const auto& record : Parent->ReqDownloadList) {
        // A flagged record has had its attempt ended and waits for the manager, so it is not
        // stepped again before that.
        if (record->m_bNeedNotify || record->m_bFailed || record->m_bNeedHelp) continue;
        switch (Step(record->CoroutineDownload, *record->m_res, record->failedCount, fRealDeltaTime)) {
            case Outcome::Pending: break;
            case Outcome::Succeeded:
                Parent->ThankYou(record.get());
                // Multi mode leaves the latest resource in m_res; it is let go when its own record
                // succeeds.
                if (m_res == record->m_res) m_res.reset();
                break;
            case Outcome::Retry: Parent->PleaseYou(record.get()); break;
            case Outcome::Failed: Parent->DownFailed(record.get()); break;
        }
    }
}

}  // namespace tolvane
