#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The instances of one template inside a spawn pool, with the pool
// package's settings. Spawning reuses a returned instance before making a
// new one; with limitInstances no more than limitAmount are out at once (the
// oldest is taken back with limitFIFO, else nothing is spawned).
class PrefabPool {
public:
    explicit PrefabPool(std::shared_ptr<GameObject> prefabObject) : prefab(std::move(prefabObject)) {}

    std::shared_ptr<GameObject> prefab;
    int32_t preloadAmount = 1;
    bool preloadTime = false;
    int32_t preloadFrames = 2;
    float preloadDelay = 0.0f;
    bool limitInstances = false;
    int32_t limitAmount = 100;
    bool limitFIFO = false;
    bool cullDespawned = false;
    int32_t cullAbove = 50;
    int32_t cullDelay = 60;
    int32_t cullMaxPerPass = 5;
    bool _logMessages = false;

    std::vector<std::shared_ptr<GameObject>> spawned;
    std::vector<std::shared_ptr<GameObject>> despawned;
};

// A pool of instances, a component of the object that parents them.
class SpawnPool : public Component {
public:
    std::string poolName;
    bool dontDestroyOnLoad = false;
    std::vector<std::shared_ptr<PrefabPool>> _perPrefabPoolOptions;

    // The per-template pool of that template; null when none.
    PrefabPool* GetPrefabPool(const GameObject& prefab) const;
    void CreatePrefabPool(const std::shared_ptr<PrefabPool>& pool);
    // An instance of the template (a per-template pool is made when there is
    // none), active under the pool's object; null at the limit.
    std::shared_ptr<GameObject> Spawn(const std::shared_ptr<GameObject>& prefab);
    std::shared_ptr<GameObject> Spawn(const std::shared_ptr<GameObject>& prefab, Vector3 pos, Quaternion rot);
    // Takes an instance back: inactive under the pool's object, kept for the
    // next spawn. False for an object this pool did not spawn.
    bool Despawn(Transform& instance);

private:
    std::vector<std::shared_ptr<PrefabPool>> m_pools;
};

// The pool registry by name.
class PoolManager {
public:
    // Registers the pool under its poolName; a name already held is refused.
    static bool Add(SpawnPool& pool);
    // The live pool of that name; null when none (or its object is gone).
    static SpawnPool* Find(std::string_view name);
    // Removes the pool's component from the registry and destroys its
    // object; false when no pool of that name is registered.
    static bool DestroyPool(std::string_view name);
    static void Reset();
};

}  // namespace tolvane::platform
