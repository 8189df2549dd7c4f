/*
 * Serves requests for resources of one type, from the first request to the final destruction.
 * LoadResource finds or creates the resource and queues it; Update offers the queue to the
 * fetcher, whose notice reaches OnDownLoadFinished, and the resulting callback pairs wait in
 * m_resDownLoadFinished for GameObjectCallBack. Releasing the last reference moves a resource from
 * the active map to the unload map, where a new request revives it or Update destroys it once its
 * cache time runs out. Lists are swapped out or copied before they are walked, because callbacks
 * and fetches can add to the same members.
 */
#include "resources/ResourceManager.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "platform/Time.h"
#include "resources/AssetDependenceResource.h"
#include "resources/ResText.h"
#include "resources/ResourceFetcher.h"

namespace tolvane {

namespace {
bool LogResource() { return GlobleConfig::m_bLogResource; }
}  // namespace

void ResourceManager::Finalize() {
    m_mapResource.Clear();
    m_mapUnLoad.Clear();
}

// A null result makes LoadResource give up, so a manager that is to load anything needs an
// override.
std::shared_ptr<Resource> ResourceManager::CreateResource(const std::shared_ptr<ResInfo>& resInfo) {
    (void)resInfo;
    return nullptr;
}

std::shared_ptr<Resource> ResourceManager::Find(uint32_t nResID) const {
    if (const auto* found = m_mapResource.Find(nResID)) return *found;
    if (const auto* found = m_mapUnLoad.Find(nResID)) return *found;
    return nullptr;
}

// Every path that returns a resource has counted one reference for the caller, whatever state the
// resource is in, so each successful call needs its own release.
std::shared_ptr<Resource> ResourceManager::LoadResource(const std::shared_ptr<ResInfo>& resInfo,
                                                        ResourceLoadedCallBack callback) {
    if (!resInfo) return nullptr;
    // The shared entry itself is normalised, so every later lookup and
    // address sees the same name and path.
    resInfo->strName = restext::ToLower(resInfo->strName);
    // The check keeps an address that was converted by an earlier request from being converted a
    // second time, since the entry is shared between requests.
    if (!StringHelper::IsConvertedFileName(resInfo->strUrl))
        resInfo->strUrl = StringHelper::ConvFileName(resInfo->strUrl);
    if (resInfo->iType != eRT_Dependence && GlobleConfig::m_bLogResDepend)
        DebugCustom::LogWarning("try request load resource " + GlobleConfig::GetPlatformLoadPath() + resInfo->strUrl);
    // The result becomes the resource's waiting flag below, which holds back both the hand-off to
    // the fetcher and the delivery of callbacks.
    const bool waiting = AssetDependenceResource::LoadBundleDependence_Local(resInfo->strUrl);
    const int32_t dependRequests = AssetDependenceResource::HasDependence(resInfo->strUrl) ? 1 : 0;
    if (LogResource()) DebugCustom::Log("Request LoadResource " + resInfo->strUrl);

    std::shared_ptr<Resource> res = GetResource(*resInfo);
    // The resource remembers how many of its requests asked for dependencies: three requests of
    // one bundle with dependencies leave 3 here.
    if (res) res->m_nDependRequests += dependRequests;
    if (!res) {
        res = CreateResource(resInfo);
        if (!res) {
            // No resource exists to carry the dependency request just made, so it is given back at
            // once.
            AssetDependenceResource::ReleaseDependence(resInfo->strUrl, dependRequests);
            return nullptr;
        }
        res->m_nDependRequests = dependRequests;
        res->AddCallBackEvent(std::move(callback));
        // GetResource found nothing and so added no reference; this one belongs to the first
        // caller.
        res->m_iRef = 1;
        res->m_fCache = m_fCacheTime;
        m_mapResource.Set(resInfo->nResID, res);
        m_RequireDownLoader.push_back(res);
        res->m_bWaitingDependResource = waiting;
        return res;
    }
    res->m_bWaitingDependResource = waiting;
    switch (res->GetResState()) {
        case eRS_Loading: res->AddCallBackEvent(std::move(callback)); break;
        case eRS_Loaded:
            // Even a finished resource answers through the queue, so the caller has the return
            // value before its callback runs.
            m_resDownLoadFinished.push_back(DelegateResPair{std::move(callback), res});
            if (LogResource()) DebugCustom::Log("add to resource loaded queue directly ");
            break;
        case eRS_Failed:
            // A new fetch for every request of a failed resource.
            res->SetResInfo(resInfo);
            res->AddCallBackEvent(std::move(callback));
            m_RequireDownLoader.push_back(res);
            break;
    }
    return res;
}

std::shared_ptr<Resource> ResourceManager::GetResource(const ResInfo& resInfo) {
    const uint32_t id = resInfo.nResID;
    if (const auto* found = m_mapResource.Find(id)) {
        (*found)->AddRef();
        return *found;
    }
    if (const auto* found = m_mapUnLoad.Find(id)) {
        // A copy of the pointer, because the found slot belongs to the map that the entry is about
        // to leave.
        std::shared_ptr<Resource> res = *found;
        res->AddRef();
        // A revived resource gets the full cache time again; what it used up while waiting in the
        // unload map does not count against its next release.
        res->m_fCache = m_fCacheTime;
        m_mapUnLoad.Remove(id);
        m_mapResource.Set(id, res);
        return res;
    }
    return nullptr;
}

std::shared_ptr<Resource> ResourceManager::GetResourceRef(const ResInfo& resInfo) const { return Find(resInfo.nResID); }

bool ResourceManager::UnLoadResource(const std::shared_ptr<Resource>& resource) {
    if (!resource) return false;
    if (LogResource()) DebugCustom::Log("Try UnLoadResource " + resource->GetFullUrl());
    const int32_t before = resource->m_iRef;
    resource->SubRef();
    // Only the step from 1 to 0 moves the resource: a count of 2 falls to 1 and it stays active.
    // With unloading switched off the count still falls, but the resource stays in the active map,
    // where UnLoadAll(false) can pick it up later.
    if (before != 1 || !m_bCanUnload) return true;
    const uint32_t id = resource->m_resInfo ? resource->m_resInfo->nResID : 0;
    m_mapResource.Remove(id);
    m_mapUnLoad.Set(id, resource);
    if (LogResource()) DebugCustom::Log("Push to Resource UnLoad queue " + resource->GetFullUrl());
    return true;
}

bool ResourceManager::UnLoadResource(uint32_t nResID) {
    const auto* found = m_mapResource.Find(nResID);
    if (!found) return false;
    // Keeps the resource alive and independent of the map slot, which the call below may remove.
    const std::shared_ptr<Resource> res = *found;
    return UnLoadResource(res);
}

void ResourceManager::DestroyResource(const ResInfo& resInfo) {
    const auto* found = m_mapResource.Find(resInfo.nResID);
    if (!found) return;
    const std::shared_ptr<Resource> res = *found;
    const int32_t before = res->m_iRef;
    res->SubRef();
    // Unlike UnLoadResource, the last release skips the unload map and its cache time.
    if (before == 1 && m_bCanUnload) {
        m_mapResource.Remove(resInfo.nResID);
        res->DestroyResource();
    }
}

int32_t ResourceManager::GetRef(uint32_t nResID) const {
    const auto res = Find(nResID);
    return res ? res->GetRef() : 0;
}

float ResourceManager::GetLoadingPercent(uint32_t nResID) const {
    const auto res = Find(nResID);
    return res ? res->GetDownLoadProcess() : 0.0f;
}

bool ResourceManager::IsLoaded(uint32_t nResID) const {
    const auto res = Find(nResID);
    return res && res->IsLoaded();
}

void ResourceManager::OfferDownloads() {
    if (m_RequireDownLoader.empty()) return;
    std::vector<std::shared_ptr<Resource>> waiting;
    // The member list is emptied first, so that requests made while the fetcher runs collect there
    // without disturbing this walk.
    waiting.swap(m_RequireDownLoader);
    // The notice must not reach a manager that was dropped while a fetch was
    // out; a manager not owned by a shared pointer (tests) is reached as is.
    const std::weak_ptr<ResourceManager> weak = weak_from_this();
    // An expired weak pointer alone cannot tell a manager that never had an owner from one already
    // dropped, so the difference is recorded before the hand-off.
    const bool owned = !weak.expired();
    IResourceFetcher& fetcher = ResourceFetcher::Get();
    std::vector<std::shared_ptr<Resource>> stay;
    for (const auto& res : waiting) {
        const bool accepted =
            !res->m_bWaitingDependResource && fetcher.HelpMe(res, [this, weak, owned](Resource& done) {
                if (owned && weak.expired()) return;
                OnDownLoadFinished(done);
            });
        // Refused resources keep their order. With A, B and C waiting, B refused and D requested
        // meanwhile, the next frame starts with B, D.
        if (!accepted) stay.push_back(res);
    }
    // Requests made while the fetcher ran come after the ones that stayed.
    stay.insert(stay.end(), m_RequireDownLoader.begin(), m_RequireDownLoader.end());
    m_RequireDownLoader.swap(stay);
}

void ResourceManager::Update(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Before the new fetches, so that a step that stopped short goes on a
    // frame later, never twice in the frame it started.
    ContinueReading();
    OfferDownloads();
    // With m_bLoadAsync set, the factory's asynchronous pump delivers instead.
    if (!m_bLoadAsync) GameObjectCallBack();
    // While unloading is off, the cache times in the unload map stand still as well.
    if (!m_bCanUnload) return;
    const float delta = platform::Time::GetInstance().deltaTime;
    // Expired resources are gathered first, because removing them inside the loop would change the
    // map being walked.
    std::vector<std::shared_ptr<Resource>> expired;
    for (const auto& entry : m_mapUnLoad)
        if (entry.Value->UpdatingCacheTime(delta)) expired.push_back(entry.Value);
    for (const auto& res : expired) {
        if (LogResource()) DebugCustom::LogError("do resource unload " + res->GetFullUrl());
        m_mapUnLoad.Remove(res->m_resInfo ? res->m_resInfo->nResID : 0);
        res->DestroyResource();
    }
}

bool ResourceManager::GameObjectCallBack() {
    if (m_resDownLoadFinished.empty()) return false;
    // A delivery started by a callback finds the kept room taken and makes
    // its own lists.
    std::vector<DelegateResPair> due = std::move(m_deliveryRoom);
    // A moved-from vector has no guaranteed content, so the clear is needed before the swap;
    // otherwise leftovers could end up in the member queue.
    due.clear();
    due.swap(m_resDownLoadFinished);
    std::vector<DelegateResPair> held = std::move(m_heldRoom);
    held.clear();
    for (auto& pair : due) {
        const std::shared_ptr<Resource>& res = pair.m_resInfo;
        // Brings the waiting flag up to date just before it is tested, so a resource whose
        // dependencies have arrived is delivered in this pass.
        if (res->m_bDownloadSucceed) AssetDependenceResource::SetFlagWhenDependResourceLoaded(*res);
        if (res->m_bDownloadSucceed && res->m_bWaitingDependResource) {
            // The download is there but its dependencies are not: the pair goes back to the queue
            // and is tried again at the next delivery.
            held.push_back(std::move(pair));
            continue;
        }
        if (pair.m_callBackFun) {
            if (GlobleConfig::m_bLogResDepend) DebugCustom::LogError("Res Loaded Callback " + res->GetFullUrl());
            pair.m_callBackFun(*res);
        }
    }
    // Pairs queued by the callbacks themselves wait for the next delivery.
    for (auto& pair : m_resDownLoadFinished) held.push_back(std::move(pair));
    // Held pairs come before new ones. If A is held and B's callback queues C, the queue
    // afterwards is A, C.
    m_resDownLoadFinished.swap(held);
    // Clearing releases the resource references and callbacks but keeps the capacity, which is
    // what the two rooms are kept for.
    due.clear();
    held.clear();
    m_deliveryRoom = std::move(due);
    m_heldRoom = std::move(held);
    return false;
}

void ResourceManager::ContinueReading() {
    if (m_ReadingResources.empty()) return;
    std::vector<std::shared_ptr<Resource>> reading;
    // A resource that is still not done is pushed onto the member list again by
    // OnDownLoadFinished, so the walk needs a list of its own.
    reading.swap(m_ReadingResources);
    for (const auto& res : reading) OnDownLoadFinished(*res);
}

// Ends in one of three ways: the resource reads on next frame, completes normally, or is marked
// failed. The last two both add to the queue of due callbacks, so no callback runs from here.
void ResourceManager::OnDownLoadFinished(Resource& resource) {
    const bool ok = resource.LoadResourceWhenDownloaded();
    if (!ok && resource.IsStillReading()) {
        // Still loading, callbacks attached: the next update goes on.
        m_ReadingResources.push_back(resource.shared_from_this());
        return;
    }
    const bool onlyDownload = resource.m_resInfo && resource.m_resInfo->bOnlyDownload;
    // A failed post-download step still counts as a normal completion when the entry only wanted
    // the file downloaded, or when the download itself failed in HTTP mode.
    if (ok || onlyDownload || (GlobleConfig::IsLoadResourceFromHttp() && !resource.m_bDownloadSucceed)) {
        resource.OnDownLoadFinished(m_resDownLoadFinished);
        return;
    }
    if (LogResource()) DebugCustom::LogError("OnDownLoadFinished failed load " + resource.GetFullUrl());
    resource.FailAndDeliver(m_resDownLoadFinished);
}

bool ResourceManager::DestroyAllUnloadedResource() {
    if (m_mapUnLoad.Count() == 0) return false;
    // Shared copies keep each resource alive while it is destroyed and taken out of the map.
    std::vector<std::shared_ptr<Resource>> snapshot;
    for (const auto& entry : m_mapUnLoad) {
        if (LogResource()) DebugCustom::LogError("do resource unload " + entry.Value->GetFullUrl());
        snapshot.push_back(entry.Value);
    }
    for (const auto& res : snapshot) {
        // The remaining cache time is ignored here, but a resource that is not loaded stays in the
        // map and only its state is logged.
        if (res->IsLoaded()) {
            res->DestroyResource();
            m_mapUnLoad.Remove(res->m_resInfo ? res->m_resInfo->nResID : 0);
        } else {
            DebugCustom::Log(res->GetFullUrl() + " " + ResourceStateName(res->GetResState()));
        }
    }
    return true;
}

void ResourceManager::UnLoadAll(bool bTrueUnload) {
    if (bTrueUnload) {
        for (const auto& entry : m_mapResource) entry.Value->DestroyResource();
        for (const auto& entry : m_mapUnLoad) entry.Value->DestroyResource();
        m_mapResource.Clear();
        m_mapUnLoad.Clear();
        // Nothing destroyed may still be fetched or called back.
        m_RequireDownLoader.clear();
        m_resDownLoadFinished.clear();
        m_ReadingResources.clear();
    } else if (m_bCanUnload) {
        std::vector<std::shared_ptr<Resource>> unused;
        // A count of zero in the active map comes from releases made while unloading was switched
        // off.
        for (const auto& entry : m_mapResource)
            if (entry.Value->GetRef() == 0) unused.push_back(entry.Value);
        for (const auto& res : unused) {
            // No cache time is granted, as these resources have already been unused for a while.
            res->m_fCache = 0.0f;
            const uint32_t id = res->m_resInfo ? res->m_resInfo->nResID : 0;
            m_mapResource.Remove(id);
            m_mapUnLoad.Set(id, res);
        }
    }
    DebugCustom::Log(GetTypeName() + "---剩余资源数量---:" + IntToString(m_mapResource.Count()));
}

// Counts the map entries that share a name, not their references: two entries named "a" and one
// named "b" give "a:2,b:1".
std::string ResourceManager::Listing(const DictionaryView<uint32_t, std::shared_ptr<Resource>>& map) {
    DictionaryView<std::string, int32_t> counts;
    for (const auto& entry : map) {
        const std::string name = entry.Value->m_resInfo ? entry.Value->m_resInfo->strName : std::string();
        if (int32_t* count = counts.Find(name)) {
            ++*count;
        } else {
            counts.Add(name, 1);
        }
    }
    std::string out;
    for (const auto& entry : counts) {
        if (!out.empty()) out += ",";
        out += entry.Key + ":" + IntToString(entry.Value);
    }
    return out;
}

std::string ResourceManager::PrintResources() const { return Listing(m_mapResource); }

std::string ResourceManager::PrintUnloadResources() const { return Listing(m_mapUnLoad); }

void ResourceManager::LoadResourceImmediate() {
    // Outside raw-resource mode this does nothing, and Update alone moves the queues.
    if (!GlobleConfig::IsLoadRawResource()) return;
    ContinueReading();
    if (!m_RequireDownLoader.empty()) {
        const std::shared_ptr<Resource> front = m_RequireDownLoader.front();
        if (ResourceFetcher::Get().HelpMe(front, [this](Resource& done) { OnDownLoadFinished(done); }))
            m_RequireDownLoader.erase(m_RequireDownLoader.begin());
    }
    const platform::Time& time = platform::Time::GetInstance();
    // Gives the fetcher a step of its own, so that what was just handed over can progress without
    // waiting for the frame tick.
    ResourceFetcher::Get().BeforeUpdate(time.unscaledTime, time.unscaledDeltaTime);
    if (!m_resDownLoadFinished.empty()) {
        // The pair leaves the queue before its callback runs, since the callback may itself queue
        // more pairs and move the vector's storage.
        DelegateResPair pair = std::move(m_resDownLoadFinished.front());
        m_resDownLoadFinished.erase(m_resDownLoadFinished.begin());
        if (pair.m_callBackFun) pair.m_callBackFun(*pair.m_resInfo);
    }
}

}  // namespace tolvane
