/*
 * Hands out instances of template objects and takes them back for reuse, and keeps a registry of
 * pools by name. Spawn moves an instance into a template's spawned list and Despawn moves it to
 * the despawned list, from which the next Spawn takes the oldest. The registry refers to a pool's
 * object weakly, so an entry whose object has gone is passed over.
 */
#include "platform/ObjectPool.h"

#include <algorithm>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct PoolEntry {
    std::string name;
    // Tells whether the raw pool pointer may still be used: lookups return it only while this has
    // not expired.
    std::weak_ptr<GameObject> object;
    SpawnPool* pool = nullptr;
};

std::vector<PoolEntry>& Pools() {
    static std::vector<PoolEntry> pools;
    return pools;
}

const bool kResetObjectPool = RegisterProcessReset(&PoolManager::Reset);

}  // namespace

PrefabPool* SpawnPool::GetPrefabPool(const GameObject& prefab) const {
    for (const auto& pool : m_pools)
        if (pool->prefab.get() == &prefab) return pool.get();
    return nullptr;
}

void SpawnPool::CreatePrefabPool(const std::shared_ptr<PrefabPool>& pool) {
    // Ignores a null pool, one without a template and a second pool for the same template, which
    // keeps the first one's settings.
    if (pool && pool->prefab && !GetPrefabPool(*pool->prefab)) m_pools.push_back(pool);
}

std::shared_ptr<GameObject> SpawnPool::Spawn(const std::shared_ptr<GameObject>& prefab) {
    if (!prefab) return nullptr;
    PrefabPool* pool = GetPrefabPool(*prefab);
    if (!pool) {
        CreatePrefabPool(std::make_shared<PrefabPool>(prefab));
        pool = GetPrefabPool(*prefab);
    }
    std::shared_ptr<GameObject> instance;
    // A returned instance comes first, even at the limit. With limitAmount 2, limitFIFO and two
    // out, a third spawn takes the first one again and moves it to the back of the list.
    if (!pool->despawned.empty()) {
        instance = pool->despawned.front();
        pool->despawned.erase(pool->despawned.begin());
    } else if (pool->limitInstances && static_cast<int32_t>(pool->spawned.size()) >= pool->limitAmount) {
        if (!pool->limitFIFO || pool->spawned.empty()) return nullptr;
        instance = pool->spawned.front();
        pool->spawned.erase(pool->spawned.begin());
    } else {
        instance = GameObject::Instantiate(*prefab);
        instance->transform().SetParent(&gameObject().transform());
    }
    instance->SetActive(true);
    pool->spawned.push_back(instance);
    return instance;
}

std::shared_ptr<GameObject> SpawnPool::Spawn(const std::shared_ptr<GameObject>& prefab, Vector3 pos, Quaternion rot) {
    auto instance = Spawn(prefab);
    if (instance) {
        instance->transform().position = pos;
        instance->transform().rotation = rot;
    }
    return instance;
}

bool SpawnPool::Despawn(Transform& instance) {
    for (const auto& pool : m_pools) {
        auto it = std::find_if(pool->spawned.begin(), pool->spawned.end(),
                               [&](const auto& object) { return &object->transform() == &instance; });
        if (it == pool->spawned.end()) continue;
        (*it)->SetActive(false);
        (*it)->transform().SetParent(&gameObject().transform());
        // Stored before the erase, which makes the iterator invalid.
        pool->despawned.push_back(*it);
        pool->spawned.erase(it);
        return true;
    }
    return false;
}

bool PoolManager::Add(SpawnPool& pool) {
    if (Find(pool.poolName)) return false;
    Pools().push_back({pool.poolName, pool.gameObject().weak_from_this(), &pool});
    return true;
}

SpawnPool* PoolManager::Find(std::string_view name) {
    for (const auto& entry : Pools())
        if (entry.name == name && !entry.object.expired()) return entry.pool;
    return nullptr;
}

bool PoolManager::DestroyPool(std::string_view name) {
    auto& pools = Pools();
    auto it = std::find_if(pools.begin(), pools.end(),
                           [&](const PoolEntry& entry) { return entry.name == name && !entry.object.expired(); });
    if (it == pools.end()) return false;
    GameObject::Destroy(it->object.lock());
    pools.erase(it);
    return true;
}

void PoolManager::Reset() { Pools().clear(); }

}  // namespace tolvane::platform
