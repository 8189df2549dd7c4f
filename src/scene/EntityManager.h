#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/RecycledBlocks.h"
#include "resources/ResInfo.h"
#include "scene/Entity.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityDefines.h"

namespace tolvane {

// The entity registry, and the base of the one factory per entity type.
//
// The static side hands out handles (first 1, never reused, -1 for none),
// makes entities through the factories, keeps them in a static and a
// dynamic map, queues additions and deletions while GlobleConfig's updating
// flag is set, groups handles for preloading and drives every entity in the
// three frame ticks. A factory keeps every live entity it made and a cache
// of deleted ones by resource id, so that a later request for the same
// resource revives one instead of loading again.
//
// Entities are shared objects: the maps hold them, everyone else holds a
// handle (or a weak reference), so nothing reaches an entity once it is
// destroyed.
class EntityManager {
public:
    enum ePreloadResType : int32_t {
        preloadResType_GamePersist = 0,
        preloadResType_RoleDepend = 1,
        preloadResType_SceneDepend = 2,
        preloadResType_Max = 3,
    };

    struct DelayDeleteEntity {
        bool bStatic = false;
        uint32_t uHandle = 0;
        bool bCache = true;
    };

    // A cache bucket: the entities of one resource, longest cached first.
    using Bucket = std::vector<std::shared_ptr<Entity>>;

    explicit EntityManager(eEntityType eType = eStaticEntity) : m_Type(eType) {}
    virtual ~EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // ---- Registry ----------------------------------------------------------------
    // One factory per type: static, bone, component, dynamic, sound,
    // terrain, effect (a type already registered keeps its factory).
    static void Init();
    // The new entity's handle; -1 when the type has no factory (no number is
    // used) or no entity was made (the number is used up).
    static uint32_t CreateEntity(eEntityType eType, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> info,
                                 bool bLoadResourceImmediate = false);
    // Waiting additions first, then the static or the dynamic map.
    static Entity* GetEntity(uint32_t uHandle, bool bStatic);
    // Moves whenever an entity of the type may have gone out of reach of its
    // handle (a deletion, a move between the maps, an emptied registry); a
    // new entity does not move it. What GetEntity found under a handle is
    // found again while the generation of the found entity's own type stays
    // the same: the effects a fight makes and drops every frame leave the
    // creatures' bodies where they were found.
    static uint64_t Generation(eEntityType eType) { return s_auGeneration[TypeSlot(eType)]; }
    // bCache has no effect: the entity's own cache time decides.
    static void DeleteEntity(uint32_t uHandle, bool bStatic, bool bCache = true);
    static eEntityType GetEntityTypeByResType(ResType resType);
    static void AddPreLoadEntity(ePreloadResType group, uint32_t uHandle);
    static void DeletePreloadEntity(ePreloadResType group);
    static void DeleteAllPreloadEntity();
    static void SetGlobalCacheTime(eEntityType eType, float fSeconds);
    static void ForceClearAllCachedEntity();
    static void SingletonBeforeUpdate(float fTime, float fDTime);
    static void SingletonUpdate(float fTime, float fDTime);
    static void SingletonAfterUpdate(float fTime, float fDTime);
    static void ImpAddEntity();
    static void ImpDeleteEntity();
    static void DeleteAllEntity();
    static void Shutdown();
    static int32_t GetEntitysNum();
    static const DictionaryView<uint32_t, std::shared_ptr<Entity>>& _GetEntityMap(bool bStatic);
    // The factory of a type; null when none is registered.
    static EntityManager* GetFactory(eEntityType eType);
    static const std::vector<uint32_t>* GetPreloadEntitys(ePreloadResType group);
    // Puts the three ticks into the singleton registry's entity phase.
    static void InstallFrameTicks();
    // An empty registry, handles from 1 again (tests and shutdown).
    static void Reset();

    // ---- Factory -------------------------------------------------------------------
    // A new entity of the factory's class; null for no record or handle 0.
    virtual std::shared_ptr<Entity> CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                                 uint32_t uHandle);
    std::shared_ptr<Entity> GetOrCreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                              uint32_t uHandle, bool& bRevived);
    // The longest cached entity of the record's resource, revived under the
    // handle; null when revival is off or the bucket is empty.
    std::shared_ptr<Entity> TryGetEntityFromCache(const std::shared_ptr<EntityBaseInfo>& info, uint32_t uHandle);
    void RemoveEntity(uint32_t uHandle, bool bCache = true);
    bool PushToPool(const std::shared_ptr<Entity>& entity);
    void RemoveCacheEntity(const EntityBaseInfo& info, const Entity& entity);
    void ReleaseCache();
    void ForceClearCachedEntity();
    // Ages the first bucket only; destroys at most one expired entity.
    void UpdateCacheEntity(float fDTime);
    void PreUpdate(float fTime, float fDTime);
    void Update(float fTime, float fDTime);
    void LateUpdate(float fTime, float fDTime);
    const DictionaryView<uint32_t, std::shared_ptr<Entity>>& GetAllEntitys() const { return m_mapFastFindEntity; }
    const std::vector<std::pair<uint32_t, Bucket>>& GetCache() const { return m_mapCache; }
    eEntityType GetFactoryType() const { return m_Type; }
    bool IsAlwaysCached() const { return m_bAlwaysCached; }
    void SetAlwaysCached(bool b) { m_bAlwaysCached = b; }
    float GetGlobalCacheTime() const { return m_fGlobalCacheTime; }
    void SetGlobalCacheTime(float f) { m_fGlobalCacheTime = f; }

    bool m_bNeedPreUpdate = false;
    bool m_bNeedPostUpdate = false;
    eEntityType m_Type;
    uint32_t m_uCacheMax = 32;  // 0: no revival; otherwise no bound
    uint32_t m_uCurCacheNums = 0;
    uint32_t m_uPushPoolMax = 64;  // not consulted

protected:
    // Buckets in the order they were made.
    std::vector<std::pair<uint32_t, Bucket>> m_mapCache;
    DictionaryView<uint32_t, std::shared_ptr<Entity>> m_mapFastFindEntity;
    bool m_bAlwaysCached = false;
    float m_fGlobalCacheTime = 0.0f;

private:
    // One generation per entity type, and one more for any other number.
    static constexpr std::size_t kTypeSlots = eShatterEntity + 2;
    static constexpr std::size_t TypeSlot(eEntityType eType) {
        return eType >= 0 && static_cast<std::size_t>(eType) < kTypeSlots - 1 ? static_cast<std::size_t>(eType)
                                                                              : kTypeSlots - 1;
    }
    static inline std::array<uint64_t, kTypeSlots> s_auGeneration{};
    static void EntityMoved(const Entity& entity) { ++s_auGeneration[TypeSlot(entity.GetEntityType())]; }
    static void EntitiesMoved() {
        for (uint64_t& uGeneration : s_auGeneration) ++uGeneration;
    }
    Bucket* FindBucket(uint32_t nResID);
    void DropBucket(uint32_t nResID);
    static bool _DeleteEntity(uint32_t uHandle, bool bStatic);
};

// The factory of one entity class.
template <class T, eEntityType Type>
class TEntityFactory : public EntityManager {
public:
    TEntityFactory() : EntityManager(Type) {}
    std::shared_ptr<Entity> CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                         uint32_t uHandle) override {
        if (!info || uHandle == 0) return nullptr;
        // Every kind of entity takes its block from the kept ones of its own
        // type: a crowd makes and drops effect entities every frame.
        return std::allocate_shared<T>(RecycledBlocks<T, 1, kCrowdKeep>(), uHandle, std::move(notify), Type,
                                       std::move(info));
    }
};

}  // namespace tolvane
