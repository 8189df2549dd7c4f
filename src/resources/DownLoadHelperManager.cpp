/*
 * Schedules resource fetches and tells their callers how they ended. HelpMe accepts a resource,
 * either as one of many parallel records or, in single mode, as the one current fetch with at most
 * one other waiting. The helper component reports through ThankYou, PleaseYou and DownFailed,
 * which only raise flags. The before-update tick first acts on the flags of the previous tick,
 * then polls the transfers and steps the helper, so a notice never runs from inside the helper's
 * own stepping.
 */
#include "resources/DownLoadHelperManager.h"

#include <string>

#include "core/CoreHooks.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "core/SingletonName.h"
#include "platform/DownloadCache.h"
#include "platform/GameObject.h"
#include "platform/HttpFetcher.h"
#include "platform/Time.h"
#include "resources/LocalFiles.h"
#include "resources/Resource.h"

namespace tolvane {

DownLoadHelperManager::DownLoadHelperManager() : Singleton(true) {
    m_helperGO = platform::GameObject::Create("BraskHelper");
    // The helper starts inactive and is not stepped until HelpMe wakes it.
    m_helperGO->SetActive(false);
    dh = &m_helperGO->AddComponent<DownLoadHelper>();
    dh->Parent = this;
    MultiDownload = !GlobleConfig::IsLoadRawResource();
    // The hook looks the instance up when called and captures nothing, so calling it never creates
    // a scheduler.
    CoreHooks::Get().DisableMultiDownload = [] {
        if (HasInstance()) GetInstance().MultiDownload = false;
    };
}

DownLoadHelperManager::~DownLoadHelperManager() {
    // Running transfers end before the fetcher that owns them.
    Destroy();
    // The registry forgets the scheduler under whichever name it was
    // registered: the game's start-up uses the class name, Register the
    // short one. A name held by another singleton stays.
    if (SingletonManager::HasInstance()) {
        SingletonManager& registry = SingletonManager::GetInstance();
        for (const std::string& name : {SingletonName::s_DownLoadHelper, std::string("DownLoadHelperManager")})
            if (registry.GetSingleton(name) == this) registry.RemoveSingleton(name);
    }
    CoreHooks::Get().DisableMultiDownload = nullptr;
    // The seam is cleared only when it still points at this object; a fetcher installed later by
    // someone else stays in place.
    if (&ResourceFetcher::Get() == static_cast<IResourceFetcher*>(this)) ResourceFetcher::Install(nullptr);
}

void DownLoadHelperManager::Register() {
    DownLoadHelperManager& self = GetInstance();
    SingletonManager::GetInstance().AddSingleton(SingletonName::s_DownLoadHelper, &self);
    // The scheduler owns itself; the seam only points at it.
    ResourceFetcher::Install(std::shared_ptr<IResourceFetcher>(std::shared_ptr<void>(), &self));
}

platform::HttpFetcher& DownLoadHelperManager::Http() {
    // Created on first use, so a run that reads only shipped or raw files needs no fetcher; the
    // tick polls it only if it exists.
    if (!m_http) m_http = std::make_unique<platform::HttpFetcher>();
    return *m_http;
}

platform::DownloadCache& DownLoadHelperManager::Cache() {
    if (!m_cache)
        m_cache = std::make_unique<platform::DownloadCache>(
            "downloadcache",
            [](const std::string& path, std::string_view bytes) { return localfiles::WriteText(path, bytes); },
            [](const std::string& path) { localfiles::Delete(path); });
    return *m_cache;
}

bool DownLoadHelperManager::HelpMe(const std::shared_ptr<Resource>& resource, HelpEnd onFinished) {
    if (!resource || !m_helperGO) return false;
    m_helperGO->SetActive(true);
    if (MultiDownload) {
        auto record = std::make_unique<DownloadInfo>();
        record->m_res = resource;
        record->m_WhenDownLoadFinished = std::move(onFinished);
        // The record lives on the heap behind its own pointer, so this reference stays valid when
        // the list grows.
        DownloadInfo& ref = *record;
        ReqDownloadList.push_back(std::move(record));
        return dh->InitNewDownLoadMuti(resource, ref);
    }
    if (m_curDownLoadRes) {
        // Busy: the most urgent offer waits as the next one.
        if (!m_nextDownLoadRes || resource->m_ResLoadPriority > m_nextDownLoadRes->m_ResLoadPriority)
            m_nextDownLoadRes = resource;
        // False means that the offer was not started and its notice was not kept, so the caller
        // has to offer the resource again. On equal priority the one already waiting keeps its
        // place.
        return false;
    }
    // Once the scheduler is free, the waiting resource goes first: any other offer is turned down
    // until that one has been offered again.
    if (m_nextDownLoadRes && m_nextDownLoadRes != resource) return false;
    m_nextDownLoadRes.reset();
    m_curDownLoadRes = resource;
    m_WhenDownLoadFinished = std::move(onFinished);
    dh->InitNewDownLoad(resource);
    return true;
}

void DownLoadHelperManager::ThankYou(DownloadInfo* record) {
    if (!record) {
        m_bNeedNotify = true;
        return;
    }
    record->m_bNeedNotify = true;
}

void DownLoadHelperManager::PleaseYou(DownloadInfo* record) {
    if (!record) {
        m_bNeedHelp = true;
        return;
    }
    record->m_bNeedHelp = true;
}

void DownLoadHelperManager::DownFailed(DownloadInfo* record) {
    if (!record) {
        m_bFailed = true;
        return;
    }
    record->m_bFailed = true;
}

namespace {

// A fetch that failed for good always answers its resource, so no caller
// waits for ever; outside the launcher the failure is also raised for the
// player.
void DeliverFailure(const HelpEnd& notice, Resource& resource) {
    // The notice is the same one that a success gets; the resource's m_bDownloadSucceed, set to
    // false by the helper, tells the two apart.
    GlobleConfig::DownLoadFailed(true);
    if (notice) notice(resource);
}

}  // namespace

void DownLoadHelperManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!m_helperGO) return;
    if (!MultiDownload) {
        // With no current fetch in single mode the helper is put to sleep; HelpMe wakes it again.
        if (!m_curDownLoadRes && m_helperGO->activeSelf()) m_helperGO->SetActive(false);
        if ((m_bNeedNotify || m_bFailed) && m_curDownLoadRes) {
            // Resource, notice and result are copied out and the slot is emptied before the notice
            // runs, so the notice can offer the next fetch and have it accepted at once.
            const std::shared_ptr<Resource> res = m_curDownLoadRes;
            const HelpEnd notice = std::move(m_WhenDownLoadFinished);
            // If both flags are up, success wins.
            const bool failed = m_bFailed && !m_bNeedNotify;
            m_bNeedNotify = m_bFailed = false;
            m_curDownLoadRes.reset();
            m_WhenDownLoadFinished = nullptr;
            if (failed) {
                DeliverFailure(notice, *res);
            } else if (notice) {
                notice(*res);
            }
        }
        // A retry starts one tick after the failure, and the resource stays current in between, so
        // other offers still find the scheduler busy.
        if (m_bNeedHelp) {
            m_bNeedHelp = false;
            dh->RestartDownLoad();
        }
    }
    UpdateDownloadList();

    // The requests advance; what they finish is acted on in the next tick.
    if (m_http) m_http->Poll();
    // This step follows the flag handling, so whatever it finishes is delivered one tick later.
    if (m_helperGO->activeSelf()) {
        const auto& time = platform::Time::GetInstance();
        dh->Update(time.deltaTime, time.unscaledDeltaTime);
    }
}

void DownLoadHelperManager::RemoveRecord(size_t index) {
    // The attempt is disposed before the record is erased, as cancelling needs the request that
    // the record holds.
    dh->Dispose(ReqDownloadList[index]->CoroutineDownload);
    ReqDownloadList.erase(ReqDownloadList.begin() + static_cast<std::ptrdiff_t>(index));
}

void DownLoadHelperManager::UpdateDownloadList() {
    size_t i = 0;
    while (i < ReqDownloadList.size()) {
        DownloadInfo& record = *ReqDownloadList[i];
        if (record.m_bNeedNotify || record.m_bFailed) {
            // These copies are needed because RemoveRecord destroys the record that the reference
            // points to.
            const std::shared_ptr<Resource> res = record.m_res;
            const HelpEnd notice = record.m_WhenDownLoadFinished;
            const bool failed = record.m_bFailed && !record.m_bNeedNotify;
            RemoveRecord(i);
            // The notice may offer new fetches: it runs after the record left.
            if (failed) {
                DeliverFailure(notice, *res);
            } else if (notice) {
                notice(*res);
            }
            // The index stays where it is, since erasing moved the next record into this place:
            // with A, B, C and B finished at 1, C is now at 1. Records added by the notice go to
            // the end and are reached in this same pass.
            continue;
        }
        if (record.m_bNeedHelp) {
            record.m_bNeedHelp = false;
            dh->RestartDownLoad(record);
        }
        ++i;
    }
}

void DownLoadHelperManager::Destroy() {
    // A second call returns here, so the destructor can run this even after an explicit Destroy.
    if (!dh) return;
    ReqDownloadList.clear();
    // The single attempt is disposed while the fetcher still exists, because cancelling goes
    // through it.
    dh->Dispose(dh->m_single);
    m_http.reset();
    m_helperGO.reset();
    // The pointer refers to a component of the helper object just released. Without that object
    // HelpMe refuses every offer and the tick returns at once.
    dh = nullptr;
}

template class StaticInstance<DownLoadHelperManager>;

}  // namespace tolvane
