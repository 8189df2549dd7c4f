#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "resources/ResInfo.h"

namespace tolvane {

// The pool settings of one resource.
struct PrefabPoolSetting {
    int32_t preloadAmount = 1;
    bool preloadTime = false;
    int32_t preloadFrames = 2;
    float preloadDelay = 0.0f;
    bool limitInstances = true;
    int32_t limitAmount = 30;
    bool limitFIFO = false;
    bool cullDespawned = false;
    int32_t cullAbove = 15;
    int32_t cullDelay = 60;
    int32_t cullMaxPerPass = 5;
    bool _logMessages = false;
};

// The instance pool of one resource: its instances are spawned from and
// given back to a spawn pool instead of being made and destroyed each time.
// Resources that share a persistent parent share its spawn pool, each with
// its own per-template pool; every other resource has a parent object (and
// pool) of its own.
class CachInfo : public IResObjectCache {
public:
    static inline const std::string g_cachePostfixString = "Folder";
    // Warn when a spawn gives nothing; also the log switch the game hands to
    // the pool settings.
    static inline bool g_bResInstantiateLog = false;

    void BuildCacheInfo(const std::string& strResName, platform::Transform* persistParent,
                        platform::Transform* nonPersistParent, const PrefabPoolSetting* setting);
    // An instance of the template, at (x, y, z) with no rotation when bPos,
    // else at the template's placement; null without pool or instance.
    std::shared_ptr<platform::GameObject> Instantiate(const std::shared_ptr<platform::GameObject>& prefab, bool bPos,
                                                      float x, float y, float z);
    // Gives an instance back to the pool. False when there is no pool or the
    // pool did not spawn it.
    bool DestroyInstance(platform::Transform& instance);
    // A persistent pool is shared and stays: false, nothing done. Otherwise
    // the pool is destroyed through the registry; false, logged "Failed to
    // DestroyPool", when the registry refuses (the pool was already gone).
    bool DestroyPool() override;

    platform::SpawnPool* m_spawnPool = nullptr;
    std::shared_ptr<platform::GameObject> m_parentObj;
    bool m_bPersistCache = false;
    std::optional<PrefabPoolSetting> m_prefabSetting;
    platform::PrefabPool* m_prefabPool = nullptr;

    static void Reset() { g_bResInstantiateLog = false; }

private:
    // The pool, when its object still lives.
    platform::SpawnPool* Pool() const;
    std::weak_ptr<platform::GameObject> m_poolObject;
};

// The object-cache manager: a name only, it holds nothing.
class GameObjCacheMgr {
public:
    GameObjCacheMgr() = default;
};

// Builds the entry's pool once; a second call logs "already created cache
// info " and the name and changes nothing.
void BuildResCacheInfo(ResInfo& resInfo, platform::Transform* persistParent, platform::Transform* nonPersistParent,
                       const PrefabPoolSetting* setting);

// A new object made from the resource's main object (the raw object in
// raw-resource mode, else the kept bundle's main object or the object read
// from it): through the entry's pool when it has one, else a plain copy;
// null when there is none (in raw mode with a warning).
class Resource;
std::shared_ptr<platform::GameObject> InstantiateResource(const Resource& res);

}  // namespace tolvane
