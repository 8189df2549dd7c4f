/*
 * Routes each resource request to the manager registered for the entry's type and drives all
 * managers once per frame. The registry is a single static object holding the managers in
 * registration order, together with the time of the last collection. Requests by id or name are
 * first resolved to a catalogue entry, whose type then selects the manager. Calls that can run
 * callbacks or destroy resources walk a copy of the list, so the registry may change underneath
 * them. Managers have to be registered before the first request, because an unknown type yields a
 * null resource.
 */
#include "resources/ResourceManagerFactory.h"

#include <limits>
#include <utility>
#include <vector>

#include "core/CoreHooks.h"
#include "core/DebugCustom.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "resources/ResInfosResource.h"

namespace tolvane {

namespace {

struct Registry {
    // A vector rather than a map, because the registration order is also the order of updates and
    // listings.
    std::vector<std::pair<ResType, std::shared_ptr<ResourceManager>>> managers;
    // The lowest float makes the elapsed time huge, so the first collection is never held back by
    // the 3 s limit.
    float lastDestroyTime = std::numeric_limits<float>::lowest();
};

// Built on first use, so it is ready even for code that runs during static initialisation.
Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

// Drops the registry's references without calling UnLoadAll, and lets the next collection run
// without a wait.
void ResourceManagerFactory::Reset() { State() = Registry{}; }

namespace {
const bool kResetResourceManagerFactory = platform::RegisterProcessReset(&ResourceManagerFactory::Reset);
}  // namespace

float ResourceManagerFactory::LastDestroyTime() { return State().lastDestroyTime; }

void ResourceManagerFactory::RegManager(ResType eType, std::shared_ptr<ResourceManager> manager) {
    if (!manager || GetManager(eType)) return;
    State().managers.emplace_back(eType, std::move(manager));
}

void ResourceManagerFactory::UnRegManager(ResType eType) {
    auto& managers = State().managers;
    for (auto it = managers.begin(); it != managers.end(); ++it) {
        if (it->first != eType) continue;
        // Keeps the manager alive after the erase. Since it is unregistered first, GetManager no
        // longer finds it while its resources are destroyed.
        const std::shared_ptr<ResourceManager> manager = it->second;
        managers.erase(it);
        manager->UnLoadAll(true);
        return;
    }
}

// The pointer is borrowed: the registry keeps ownership, so it should not be stored beyond
// UnRegManager, UnLoadAll(true) or Reset.
ResourceManager* ResourceManagerFactory::GetManager(ResType eType) {
    for (const auto& [type, manager] : State().managers)
        if (type == eType) return manager.get();
    return nullptr;
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(const std::shared_ptr<ResInfo>& resInfo,
                                                               ResourceLoadedCallBack callback) {
    if (!resInfo) return nullptr;
    ResourceManager* manager = GetManager(resInfo->iType);
    if (!manager) {
        DebugCustom::LogError("not found right res type " + ResTypeName(resInfo->iType));
        return nullptr;
    }
    return manager->LoadResource(resInfo, std::move(callback));
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(uint32_t nResID, ResourceLoadedCallBack callback) {
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(static_cast<int64_t>(nResID));
    if (!info) return nullptr;
    ResourceManager* manager = GetManager(info->iType);
    // An entry of an unregistered type gives null without the error log that the overload taking
    // an entry writes.
    return manager ? manager->LoadResource(info, std::move(callback)) : nullptr;
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(const std::string& strName,
                                                               ResourceLoadedCallBack callback) {
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(strName, false);
    if (!info) return nullptr;
    return LoadResource(info, std::move(callback));
}

void ResourceManagerFactory::UnLoadResource(const std::shared_ptr<Resource>& resource) {
    // The type is known only through the entry, so a resource without one cannot be matched to a
    // manager and is left alone.
    if (!resource || !resource->m_resInfo) return;
    if (ResourceManager* manager = GetManager(resource->m_resInfo->iType)) manager->UnLoadResource(resource);
}

void ResourceManagerFactory::UnLoadResource(const ResInfo& resInfo) {
    if (ResourceManager* manager = GetManager(resInfo.iType)) manager->UnLoadResource(resInfo.nResID);
}

int32_t ResourceManagerFactory::GetRefCount(const ResInfo& resInfo) {
    ResourceManager* manager = GetManager(resInfo.iType);
    return manager ? manager->GetRef(resInfo.nResID) : 0;
}

float ResourceManagerFactory::GetLoadingPercent(const ResInfo& resInfo) {
    ResourceManager* manager = GetManager(resInfo.iType);
    if (!manager) return 0.0f;
    // A loaded resource reports 1 whatever its own download progress says; an unknown one falls
    // through to the manager's 0.
    if (manager->IsLoaded(resInfo.nResID)) return 1.0f;
    return manager->GetLoadingPercent(resInfo.nResID);
}

bool ResourceManagerFactory::IsLoaded(const ResInfo* resInfo) {
    if (!resInfo) return false;
    ResourceManager* manager = GetManager(resInfo->iType);
    return manager && manager->IsLoaded(resInfo->nResID);
}

std::string ResourceManagerFactory::PrintResources() {
    std::string out;
    for (const auto& [type, manager] : State().managers) out += manager->PrintResources();
    return out;
}

std::string ResourceManagerFactory::PrintUnLoadResources() {
    std::string out;
    for (const auto& [type, manager] : State().managers) out += manager->PrintUnloadResources();
    return out;
}

void ResourceManagerFactory::DestroyAllUnloadedResourceAndGC() {
    bool anyWaiting = false;
    // Walk a copy: destroying a resource may release others through the
    // registry.
    const auto managers = State().managers;
    for (const auto& [type, manager] : managers)
        if (manager->DestroyAllUnloadedResource()) anyWaiting = true;
    // The collection is costly: at most once every 3 s of real time.
    const float now = platform::Time::GetInstance().realtimeSinceStartup;
    // A manager whose unload map was not empty is enough, even if nothing in it could be
    // destroyed. With the last collection at 10.0 s, a call at 12.5 s skips it and one at 13.5 s
    // runs it.
    if (anyWaiting && now - State().lastDestroyTime > 3.0f) {
        State().lastDestroyTime = now;
        GC();
    }
}

// Writes a log line and does nothing else.
void ResourceManagerFactory::GC() { DebugCustom::Log("Res GC"); }

void ResourceManagerFactory::AfterResLoadeAsyc() {
    const auto managers = State().managers;
    // The counterpart of the test in ResourceManager::Update: each manager is delivered by one of
    // the two, depending on its flag.
    for (const auto& [type, manager] : managers)
        if (manager->m_bLoadAsync) manager->GameObjectCallBack();
}

void ResourceManagerFactory::UnLoadAll(bool bTrueUnload) {
    const auto managers = State().managers;
    for (const auto& [type, manager] : managers) manager->UnLoadAll(bTrueUnload);
    // Cleared only after every manager has been emptied; the copy above keeps them alive until
    // this function returns.
    if (bTrueUnload) State().managers.clear();
}

void ResourceManagerFactory::SingletonBeforeUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
}

void ResourceManagerFactory::SingletonUpdate(float fTime, float fDTime) {
    // Update runs completion callbacks, which may register or remove managers. The copy keeps the
    // loop valid, and a manager added meanwhile gets its first update next frame.
    const auto managers = State().managers;
    for (const auto& [type, manager] : managers) manager->Update(fTime, fDTime);
}

void ResourceManagerFactory::SingletonAfterUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
}

void ResourceManagerFactory::InstallFrameTicks() {
    // Plain function pointers are assigned, so installing them again only overwrites the same
    // values.
    StaticTicks& ticks = CoreHooks::Get().ResourceManagerTicks;
    ticks.before = &ResourceManagerFactory::SingletonBeforeUpdate;
    ticks.update = &ResourceManagerFactory::SingletonUpdate;
    ticks.after = &ResourceManagerFactory::SingletonAfterUpdate;
}

}  // namespace tolvane
