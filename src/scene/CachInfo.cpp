/*
 * Ties one resource to a spawn pool, so that its objects are spawned and given back rather than
 * created and destroyed. BuildResCacheInfo makes the entry and stores it on the ResInfo; until
 * that has run, InstantiateResource finds no entry and makes a plain copy. With an entry, the
 * template goes to CachInfo::Instantiate, which sets up the per-template pool on the first spawn.
 * The entry holds the pool by plain pointer, so the methods reach it through Pool(), which checks
 * that its object still lives.
 */
#include "scene/CachInfo.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"
#include "resources/Resource.h"

namespace tolvane {

namespace {
// Runs Reset on a process reset, which only puts the static log switch back to false; entries and
// their pools are untouched.
const bool kResetCachInfo = platform::RegisterProcessReset(&CachInfo::Reset);
}

void CachInfo::BuildCacheInfo(const std::string& strResName, platform::Transform* persistParent,
                              platform::Transform* nonPersistParent, const PrefabPoolSetting* setting) {
    if (persistParent) {
        m_parentObj = persistParent->gameObject().shared_from_this();
        m_bPersistCache = true;
    } else {
        // The resource "Orc" gets the object "OrcFolder", and that name is also the key under
        // which the pool is registered, found and destroyed.
        m_parentObj = platform::GameObject::Create(strResName + g_cachePostfixString);
        if (nonPersistParent) m_parentObj->transform().SetParent(nonPersistParent);
    }
    // The settings of the first call stay. The optional holds a value from here on, which
    // Instantiate relies on when it dereferences it.
    if (!m_prefabSetting) m_prefabSetting = setting ? *setting : PrefabPoolSetting{};

    // Resources under one persistent parent look up the same name: the first makes the pool, the
    // second finds it here, and no error is logged for that.
    if (platform::SpawnPool* existing = platform::PoolManager::Find(m_parentObj->name)) {
        m_spawnPool = existing;
        m_poolObject = existing->gameObject().weak_from_this();
        if (!persistParent) DebugCustom::LogError(m_parentObj->name + " pool already exist,did not to create again");
        return;
    }
    auto& pool = m_parentObj->AddComponent<platform::SpawnPool>();
    pool.poolName = m_parentObj->name;
    pool.dontDestroyOnLoad = true;
    platform::PoolManager::Add(pool);
    m_spawnPool = &pool;
    m_poolObject = m_parentObj;
}

// m_spawnPool is a plain pointer to a component and would dangle once its object dies; the weak
// pointer tells when that has happened.
platform::SpawnPool* CachInfo::Pool() const { return m_poolObject.expired() ? nullptr : m_spawnPool; }

std::shared_ptr<platform::GameObject> CachInfo::Instantiate(const std::shared_ptr<platform::GameObject>& prefab,
                                                            bool bPos, float x, float y, float z) {
    platform::SpawnPool* pool = Pool();
    if (pool && prefab) {
        if (!m_prefabPool) {
            // A template pool that this entry did not make is only logged; m_prefabPool stays null
            // and the spawn below still goes ahead.
            if (platform::PrefabPool* held = pool->GetPrefabPool(*prefab)) {
                DebugCustom::LogError(held->prefab->name + " Already exist,but not saved reference ");
            } else {
                auto made = std::make_shared<platform::PrefabPool>(prefab);
                const PrefabPoolSetting& s = *m_prefabSetting;
                made->_logMessages = s._logMessages;
                made->preloadAmount = s.preloadAmount;
                made->limitInstances = s.limitInstances;
                made->limitAmount = s.limitAmount;
                made->limitFIFO = s.limitFIFO;
                made->cullDespawned = s.cullDespawned;
                made->cullAbove = s.cullAbove;
                made->cullDelay = s.cullDelay;
                pool->CreatePrefabPool(made);
                pool->_perPrefabPoolOptions.push_back(made);
                // Once this is set, later spawns skip the whole setup. The settings are therefore
                // read only once, before the pool is created.
                m_prefabPool = made.get();
            }
        }
        auto instance = bPos ? pool->Spawn(prefab, {x, y, z}, platform::Quaternion::identity) : pool->Spawn(prefab);
        if (instance) return instance;
    }
    // An empty result is silent unless the switch is on; a null template is logged with an empty
    // name.
    if (g_bResInstantiateLog) DebugCustom::LogWarning((prefab ? prefab->name : std::string()) + " Spawn null");
    return nullptr;
}

bool CachInfo::DestroyInstance(platform::Transform& instance) {
    platform::SpawnPool* pool = Pool();
    return pool && pool->Despawn(instance);
}

bool CachInfo::DestroyPool() {
    if (m_bPersistCache) return false;
    // The registry refusing means the pool is already gone: this entry is
    // done with it all the same, so the entry lets go of its pool info and
    // the next load of the resource builds a live pool.
    if (!platform::PoolManager::DestroyPool(m_parentObj ? m_parentObj->name : std::string()))
        DebugCustom::LogError("Failed to DestroyPool");
    // With the pointer cleared, Pool() gives null even while the pool's object still lives, so
    // later spawns through this entry return null.
    m_spawnPool = nullptr;
    m_prefabPool = nullptr;
    return true;
}

void BuildResCacheInfo(ResInfo& resInfo, platform::Transform* persistParent, platform::Transform* nonPersistParent,
                       const PrefabPoolSetting* setting) {
    if (resInfo.m_CacheInfo) {
        DebugCustom::LogError("already created cache info " + resInfo.strName);
        return;
    }
    auto cache = std::make_shared<CachInfo>();
    cache->BuildCacheInfo(resInfo.strName, persistParent, nonPersistParent, setting);
    resInfo.m_CacheInfo = cache;
}

std::shared_ptr<platform::GameObject> InstantiateResource(const Resource& res) {
    // Null when the resource has no info, no entry or an entry of another type; each case ends in
    // a plain copy.
    CachInfo* cache = res.m_resInfo ? dynamic_cast<CachInfo*>(res.m_resInfo->m_CacheInfo.get()) : nullptr;
    if (Resource::IsLoadLocalRes()) {
        if (!res.m_ObjectNoPack) {
            DebugCustom::LogWarning("failed to  instantiate " +
                                    (res.m_resInfo ? res.m_resInfo->strUrl : std::string()));
            return nullptr;
        }
        // Local loading needs both an entry and the optimise switch to use the pool; the bundle
        // path below needs only the entry.
        if (cache && GlobleConfig::m_bOptimzieLoad)
            return cache->Instantiate(res.m_ObjectNoPack, false, 0.0f, 0.0f, 0.0f);
        return platform::GameObject::Instantiate(*res.m_ObjectNoPack);
    }
    // The kept bundle's main object first, else the object read from it; the
    // state is not asked: whatever is held can be copied.
    const platform::BundleAsset* main = res.m_AssertBundle ? res.m_AssertBundle->mainAsset() : nullptr;
    const std::shared_ptr<platform::GameObject>& asset =
        main && main->gameObject ? main->gameObject : res.m_LoadedAsset;
    if (!asset) return nullptr;
    if (cache) return cache->Instantiate(asset, false, 0.0f, 0.0f, 0.0f);
    return platform::GameObject::Instantiate(*asset);
}

}  // namespace tolvane
