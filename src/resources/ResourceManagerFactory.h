#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/ResourceManager.h"

namespace tolvane {

// The one entry point through which the client asks for files: a registry
// from resource type to the manager of that type, walked in registration
// order, and the per-frame ticks that drive every manager. All static; main
// thread only.
class ResourceManagerFactory {
public:
    ResourceManagerFactory() = delete;

    // A type already registered keeps its first manager.
    static void RegManager(ResType eType, std::shared_ptr<ResourceManager> manager);
    // Unloads everything of the type's manager and drops it.
    static void UnRegManager(ResType eType);
    static ResourceManager* GetManager(ResType eType);

    static std::shared_ptr<Resource> LoadResource(const std::shared_ptr<ResInfo>& resInfo,
                                                  ResourceLoadedCallBack callback = {});
    static std::shared_ptr<Resource> LoadResource(uint32_t nResID, ResourceLoadedCallBack callback = {});
    static std::shared_ptr<Resource> LoadResource(const std::string& strName, ResourceLoadedCallBack callback = {});
    static void UnLoadResource(const std::shared_ptr<Resource>& resource);
    static void UnLoadResource(const ResInfo& resInfo);

    static int32_t GetRefCount(const ResInfo& resInfo);
    static float GetLoadingPercent(const ResInfo& resInfo);
    static bool IsLoaded(const ResInfo* resInfo);

    static std::string PrintResources();
    static std::string PrintUnLoadResources();

    // Destroys every loaded resource waiting in an unload map now, and
    // collects garbage when something was waiting and more than 3 s of real
    // time have passed since the last collection.
    static void DestroyAllUnloadedResourceAndGC();
    static void GC();
    // Delivers the due callbacks of the managers that the asynchronous pump
    // serves.
    static void AfterResLoadeAsyc();
    // With bTrueUnload every manager is emptied and the registry dropped.
    static void UnLoadAll(bool bTrueUnload);

    // The three per-frame ticks, run by the singleton registry after its
    // registered managers. Only the update tick does work.
    static void SingletonBeforeUpdate(float fTime, float fDTime);
    static void SingletonUpdate(float fTime, float fDTime);
    static void SingletonAfterUpdate(float fTime, float fDTime);
    // Puts the three ticks into the singleton registry; start-up calls it
    // once, when it registers the managers.
    static void InstallFrameTicks();

    // Real time of the last collection; the lowest float until the first.
    static float LastDestroyTime();
    // An empty registry again (tests and shutdown).
    static void Reset();
};

}  // namespace tolvane
