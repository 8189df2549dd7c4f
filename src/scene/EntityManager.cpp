/*
 * Creates, finds, ticks, caches and deletes entities by handle. The static functions share one
 * registry and pass each request to the factory for the entity's type; a factory ticks its live
 * entities and keeps removed ones in buckets by resource id for revival. While
 * GlobleConfig::m_bUpdating is set, new entities wait in m_mapDelayAdd and deletions of registered
 * ones in m_listDelay, until SingletonAfterUpdate applies both. Init has to run before the first
 * creation, because without a factory CreateEntity returns kInvalidEntityHandle.
 */
#include "scene/EntityManager.h"

#include <algorithm>

#include "core/CoreHooks.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "scene/EntityFactories.h"

namespace tolvane {

namespace {

using EntityMap = DictionaryView<uint32_t, std::shared_ptr<Entity>>;

struct RegistryState {
    // The last handle given out. It is raised before use, so the first entity gets 1 and
    // DeleteEntity can treat 0 as no entity.
    uint32_t s_uHandle = 0;
    EntityMap m_mapStaticEntity;
    EntityMap m_mapDynamicEntity;
    std::vector<EntityManager::DelayDeleteEntity> m_listDelay;
    // Entities made during an update. They are in neither of the two maps above until ImpAddEntity
    // moves them.
    EntityMap m_mapDelayAdd;
    // Kept in order of registration, which is also the order in which factories are ticked.
    std::vector<std::pair<eEntityType, std::unique_ptr<EntityManager>>> m_mapEntityFactory;
    DictionaryView<int32_t, std::vector<uint32_t>> m_preloadedEntity;
};

// Built on first use, so code that runs during static initialization can already call it.
RegistryState& State() {
    static RegistryState state;
    return state;
}

const bool kResetEntityManager = platform::RegisterProcessReset(&EntityManager::Reset);

template <class Factory>
void Register(eEntityType eType) {
    // A type that is already registered keeps its factory, and with it the cache and live
    // entities, so a second Init changes nothing.
    auto& factories = State().m_mapEntityFactory;
    for (const auto& [type, factory] : factories)
        if (type == eType) return;
    factories.emplace_back(eType, std::make_unique<Factory>());
}

// The entities of a map, so that a tick can walk them while they add and
// delete entities.
std::vector<std::shared_ptr<Entity>> Snapshot(const EntityMap& map) {
    std::vector<std::shared_ptr<Entity>> entities;
    entities.reserve(static_cast<size_t>(map.Count()));
    for (const auto& entry : map) entities.push_back(entry.Value);
    return entities;
}

}  // namespace

// ---- Registry -------------------------------------------------------------------

void EntityManager::Init() {
    Register<StaticEntityFactory>(eStaticEntity);
    Register<BoneEntityFactory>(eBoneEntity);
    Register<CombineEntityFactory>(eComponentEntity);
    Register<DynamicEntityFactory>(eDynamicEntity);
    Register<SoundEntityFactory>(eSoundEntity);
    Register<TerrainEntityFactory>(eTerrainEntity);
    Register<EffectEntityFactory>(eEffectEntity);
}

// Null for a type that was not registered, such as eShatterEntity, and for every type before Init
// or after Shutdown.
EntityManager* EntityManager::GetFactory(eEntityType eType) {
    for (const auto& [type, factory] : State().m_mapEntityFactory)
        if (type == eType) return factory.get();
    return nullptr;
}

uint32_t EntityManager::CreateEntity(eEntityType eType, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> info,
                                     bool bLoadResourceImmediate) {
    (void)bLoadResourceImmediate;
    EntityManager* factory = GetFactory(eType);
    if (!factory) return kInvalidEntityHandle;
    auto& state = State();
    // The handle is used up even when creation fails below, so handles may have gaps.
    const uint32_t handle = ++state.s_uHandle;
    bool bRevived = false;
    // notify is passed as a copy because the revival branch at the end still needs it;
    // GetOrCreateEntity hands it on only when it builds a new entity.
    std::shared_ptr<Entity> entity = factory->GetOrCreateEntity(info, notify, handle, bRevived);
    if (!entity) return kInvalidEntityHandle;
    // From here on the factory ticks the entity, even while it still waits in m_mapDelayAdd.
    factory->m_mapFastFindEntity.Set(handle, entity);
    const auto& time = platform::Time::GetInstance();
    entity->Update(time.time, time.deltaTime);
    if (GlobleConfig::m_bUpdating) {
        state.m_mapDelayAdd.Set(handle, entity);
    } else {
        (info && info->m_bStatic ? state.m_mapStaticEntity : state.m_mapDynamicEntity).Set(handle, entity);
        // An entity without a cache time of its own takes the factory's. With 0 on the entity and
        // 30 on the factory it gets 30, and RemoveEntity will then try to cache it instead of
        // destroying it.
        if (entity->GetCacheTime() <= 0.0f && factory->m_fGlobalCacheTime > 0.0f)
            entity->SetCacheTime(factory->m_fGlobalCacheTime);
    }
    // A revived entity was set up again before it had its new handle and
    // registration; its former owner's notifications were dropped when it
    // was cached. The new caller's notification joins now and is sent once
    // the entity can be found under the handle.
    if (bRevived) {
        const uint32_t id = entity->AddInitNotify(std::move(notify));
        if (id != 0 && entity->IsInited()) entity->CallInitNotify();
    }
    return handle;
}

// Waiting entities are searched first and match whatever bStatic says; registered ones are found
// only with the right flag. The pointer does not own the entity, so do not keep it past a
// deletion.
Entity* EntityManager::GetEntity(uint32_t uHandle, bool bStatic) {
    auto& state = State();
    if (auto* waiting = state.m_mapDelayAdd.Find(uHandle)) return waiting->get();
    auto* found = (bStatic ? state.m_mapStaticEntity : state.m_mapDynamicEntity).Find(uHandle);
    return found ? found->get() : nullptr;
}

void EntityManager::DeleteEntity(uint32_t uHandle, bool bStatic, bool bCache) {
    if (uHandle == 0) return;
    auto& state = State();
    // A waiting entity is in neither main map, so it can be removed at once, even during an
    // update. The local shared_ptr keeps it alive after the map lets go, since the factory lookup
    // still needs it.
    if (auto* waiting = state.m_mapDelayAdd.Find(uHandle)) {
        const std::shared_ptr<Entity> entity = *waiting;
        state.m_mapDelayAdd.Remove(uHandle);
        EntityMoved(*entity);
        if (EntityManager* factory = GetFactory(entity->GetEntityType()))
            factory->RemoveEntity(entity->GetEntityHandle());
        else DebugCustom::LogWarning("DelayAdd Entity Delete fail " + entity->GetName());
        return;
    }
    if (GlobleConfig::m_bUpdating) {
        // The main maps stay unchanged during an update; ImpDeleteEntity sends this request
        // through DeleteEntity again later.
        state.m_listDelay.push_back({bStatic, uHandle, bCache});
        return;
    }
    if (!_DeleteEntity(uHandle, bStatic) && GlobleConfig::m_bLogOtherInfo)
        DebugCustom::LogWarning(std::string("_DeleteEntity fail ") + (bStatic ? "static" : "dynamic"));
}

// Returns false when the handle is not in the map chosen by bStatic, or when the type has no
// factory. In the second case the entity has already left the map.
bool EntityManager::_DeleteEntity(uint32_t uHandle, bool bStatic) {
    auto& state = State();
    EntityMap& map = bStatic ? state.m_mapStaticEntity : state.m_mapDynamicEntity;
    auto* found = map.Find(uHandle);
    if (!found) return false;
    const std::shared_ptr<Entity> entity = *found;
    map.Remove(uHandle);
    EntityMoved(*entity);
    EntityManager* factory = GetFactory(entity->GetEntityType());
    if (!factory) return false;
    factory->RemoveEntity(entity->GetEntityHandle());
    return true;
}

// Kinds not listed become static entities. eDynamicEntity is never returned, so a caller who wants
// one must name it.
eEntityType EntityManager::GetEntityTypeByResType(ResType resType) {
    switch (resType) {
        case eRT_Bone: return eBoneEntity;
        case eRT_Effect: return eEffectEntity;
        case eRT_Terrain: return eTerrainEntity;
        case eRT_SkinnedCompenont:
        case eRT_AttachCompenont: return eComponentEntity;
        case eRT_Sound: return eSoundEntity;
        default: return eStaticEntity;
    }
}

void EntityManager::AddPreLoadEntity(ePreloadResType group, uint32_t uHandle) {
    auto& groups = State().m_preloadedEntity;
    if (auto* list = groups.Find(group)) {
        list->push_back(uHandle);
        return;
    }
    groups.Add(group, {uHandle});
}

void EntityManager::DeletePreloadEntity(ePreloadResType group) {
    auto* list = State().m_preloadedEntity.Find(group);
    if (!list) return;
    // The handles are taken out first, so a destroy callback that adds to this group cannot
    // disturb the loop. The group itself stays, now empty, and GetPreloadEntitys then returns an
    // empty list instead of null.
    const std::vector<uint32_t> handles = std::move(*list);
    list->clear();
    // The handles are looked up as dynamic, so a preloaded entity must not be one that was filed
    // as static.
    for (uint32_t handle : handles) DeleteEntity(handle, false, false);
}

void EntityManager::DeleteAllPreloadEntity() {
    DeletePreloadEntity(preloadResType_GamePersist);
    DeletePreloadEntity(preloadResType_RoleDepend);
    DeletePreloadEntity(preloadResType_SceneDepend);
}

const std::vector<uint32_t>* EntityManager::GetPreloadEntitys(ePreloadResType group) {
    return State().m_preloadedEntity.Find(group);
}

void EntityManager::SetGlobalCacheTime(eEntityType eType, float fSeconds) {
    // Entities read this value when they are created, so a change does not reach those already
    // registered.
    if (EntityManager* factory = GetFactory(eType)) factory->m_fGlobalCacheTime = fSeconds;
}

void EntityManager::ForceClearAllCachedEntity() {
    for (const auto& [type, factory] : State().m_mapEntityFactory) factory->ForceClearCachedEntity();
}

void EntityManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    // The loop walks the factory list itself, so no factory may be added or dropped from inside a
    // tick.
    for (const auto& [type, factory] : State().m_mapEntityFactory)
        if (factory->m_bNeedPreUpdate) factory->PreUpdate(fTime, fDTime);
}

void EntityManager::SingletonUpdate(float fTime, float fDTime) {
    for (const auto& [type, factory] : State().m_mapEntityFactory) factory->Update(fTime, fDTime);
}

void EntityManager::SingletonAfterUpdate(float fTime, float fDTime) {
    ImpAddEntity();
    // m_bUpdating must be false by now. If it is still set, DeleteEntity puts each request back in
    // the queue and the deletion waits for the next frame.
    ImpDeleteEntity();
    for (const auto& [type, factory] : State().m_mapEntityFactory) {
        factory->UpdateCacheEntity(fDTime);
        if (factory->m_bNeedPostUpdate) factory->LateUpdate(fTime, fDTime);
    }
}

void EntityManager::ImpAddEntity() {
    auto& state = State();
    // A waiting entity that goes to the static map is no longer found as a
    // dynamic one.
    for (const auto& entry : state.m_mapDelayAdd) {
        EntityMoved(*entry.Value);
        (entry.Value->IsStaticEntity() ? state.m_mapStaticEntity : state.m_mapDynamicEntity)
            .Set(entry.Key, entry.Value);
    }
    state.m_mapDelayAdd.Clear();
}

void EntityManager::ImpDeleteEntity() {
    // The queue is emptied before the loop because DeleteEntity and the callbacks it triggers may
    // append to it.
    auto queued = std::move(State().m_listDelay);
    State().m_listDelay.clear();
    for (const auto& item : queued) DeleteEntity(item.uHandle, item.bStatic, item.bCache);
}

void EntityManager::DeleteAllEntity() {
    // Brings waiting entities into the two maps, so that the loop below reaches them too.
    ImpAddEntity();
    auto& state = State();
    for (EntityMap* map : {&state.m_mapStaticEntity, &state.m_mapDynamicEntity}) {
        for (const auto& entity : Snapshot(*map)) {
            // Entities are destroyed directly here, without RemoveEntity, so none of them goes to
            // a cache.
            entity->OnDestroy();
            entity->Destroy();
            // A destroyed entity is ticked no more.
            if (EntityManager* factory = GetFactory(entity->GetEntityType()))
                factory->m_mapFastFindEntity.Remove(entity->GetEntityHandle());
        }
        map->Clear();
    }
    EntitiesMoved();
    // The groups hold only handles, and the entities behind them are gone.
    state.m_preloadedEntity.Clear();
}

void EntityManager::Shutdown() {
    auto& state = State();
    // Caches belong to the factories and must be released before these are dropped. With the
    // factories gone, a callback run by DeleteAllEntity cannot create a new entity, as
    // CreateEntity finds no factory.
    for (const auto& [type, factory] : state.m_mapEntityFactory) factory->ReleaseCache();
    state.m_mapEntityFactory.clear();
    DeleteAllEntity();
}

// Counts registered entities only; waiting and cached ones are left out.
int32_t EntityManager::GetEntitysNum() {
    return State().m_mapStaticEntity.Count() + State().m_mapDynamicEntity.Count();
}

const DictionaryView<uint32_t, std::shared_ptr<Entity>>& EntityManager::_GetEntityMap(bool bStatic) {
    return bStatic ? State().m_mapStaticEntity : State().m_mapDynamicEntity;
}

void EntityManager::InstallFrameTicks() {
    StaticTicks& ticks = CoreHooks::Get().EntityManagerTicks;
    ticks.before = &EntityManager::SingletonBeforeUpdate;
    ticks.update = &EntityManager::SingletonUpdate;
    ticks.after = &EntityManager::SingletonAfterUpdate;
}

void EntityManager::Reset() {
    auto& state = State();
    // Factories go first so that no tick reaches an entity of the old run.
    auto factories = std::move(state.m_mapEntityFactory);
    // The handle counter starts again at 0, so a handle kept from before the reset may later name
    // a different entity. Unlike Shutdown, this calls neither OnDestroy nor Destroy, and Init is
    // needed before entities can be made again.
    state = RegistryState{};
    EntitiesMoved();
    factories.clear();
}

// ---- Factory ----------------------------------------------------------------------

std::shared_ptr<Entity> EntityManager::CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                                    uint32_t uHandle) {
    (void)info;
    (void)notify;
    (void)uHandle;
    // The base makes nothing; a factory that does not override this leads to kInvalidEntityHandle.
    return nullptr;
}

std::shared_ptr<Entity> EntityManager::GetOrCreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                                         uint32_t uHandle, bool& bRevived) {
    bRevived = false;
    // The cache is searched by the record's resource id, so a request without a record goes
    // straight to creation. After a revival notify has not been used, and bRevived tells the
    // caller to add it.
    if (info) {
        if (auto revived = TryGetEntityFromCache(info, uHandle)) {
            bRevived = true;
            return revived;
        }
    }
    return CreateEntity(std::move(info), std::move(notify), uHandle);
}

// The pointer leads into m_mapCache, so use it before buckets are added or dropped.
EntityManager::Bucket* EntityManager::FindBucket(uint32_t nResID) {
    for (auto& [id, bucket] : m_mapCache)
        if (id == nResID) return &bucket;
    return nullptr;
}

void EntityManager::DropBucket(uint32_t nResID) {
    std::erase_if(m_mapCache, [nResID](const auto& entry) { return entry.first == nResID; });
}

std::shared_ptr<Entity> EntityManager::TryGetEntityFromCache(const std::shared_ptr<EntityBaseInfo>& info,
                                                             uint32_t uHandle) {
    if (m_uCacheMax == 0 || m_uCurCacheNums == 0) return nullptr;
    Bucket* bucket = FindBucket(info->m_nResID);
    if (!bucket || bucket->empty()) return nullptr;
    // PushToPool appends, so the front is the entity cached longest. The copy keeps it alive once
    // it is erased from the bucket.
    std::shared_ptr<Entity> entity = bucket->front();
    --m_uCurCacheNums;
    entity->ReAlive(uHandle, info);
    bucket->erase(bucket->begin());
    if (bucket->empty()) DropBucket(info->m_nResID);
    // Clears what was left of the old cache time, so that CreateEntity can apply the factory's
    // value again.
    entity->SetCacheTime(0.0f);
    return entity;
}

void EntityManager::RemoveEntity(uint32_t uHandle, bool bCache) {
    (void)bCache;
    auto* found = m_mapFastFindEntity.Find(uHandle);
    if (!found) return;
    const std::shared_ptr<Entity> entity = *found;
    // Decided before OnDestroy runs, so nothing that call changes can affect the choice. A cache
    // time of 5 makes the entity cacheable; 0 does so only if it is always cached.
    const bool cacheable = entity->GetCacheTime() > 0.0f || entity->IsAlwaysCached();
    entity->OnDestroy();
    // PushToPool refuses an entity without an object or record, and it is then destroyed like one
    // that is not cacheable.
    if (!cacheable || !PushToPool(entity)) entity->Destroy();
    // Ends the ticking, for cached and destroyed entities alike.
    m_mapFastFindEntity.Remove(uHandle);
}

bool EntityManager::PushToPool(const std::shared_ptr<Entity>& entity) {
    if (!entity || !entity->GetObject() || !entity->GetEntityBaseInfo()) return false;
    const uint32_t resId = entity->GetEntityBaseInfo()->m_nResID;
    Bucket* bucket = FindBucket(resId);
    // A new bucket goes to the back, and UpdateCacheEntity works on the front one, so its cache
    // times start to run only when the buckets before it are gone.
    if (!bucket) bucket = &m_mapCache.emplace_back(resId, Bucket{}).second;
    entity->SetActive(false);
    // Whoever asked for the entity before is done with it: a later revival
    // must not call them back.
    entity->ForgetOwners();
    bucket->push_back(entity);
    ++m_uCurCacheNums;
    return true;
}

// Takes exactly this entity out of its bucket, without calling Destroy on it. Nothing happens if
// it is not cached.
void EntityManager::RemoveCacheEntity(const EntityBaseInfo& info, const Entity& entity) {
    Bucket* bucket = FindBucket(info.m_nResID);
    if (!bucket) return;
    auto it = std::find_if(bucket->begin(), bucket->end(), [&](const auto& held) { return held.get() == &entity; });
    if (it == bucket->end()) return;
    bucket->erase(it);
    --m_uCurCacheNums;
    if (bucket->empty()) DropBucket(info.m_nResID);
}

void EntityManager::ReleaseCache() {
    // The cache is moved out first, so calls made by the entities while they are destroyed cannot
    // change the buckets being walked.
    auto cache = std::move(m_mapCache);
    m_mapCache.clear();
    for (auto& [id, bucket] : cache)
        for (const auto& entity : bucket) {
            entity->OnDestroy();
            entity->Destroy();
        }
}

void EntityManager::ForceClearCachedEntity() {
    if (m_mapCache.empty()) return;
    for (const auto& entity : m_mapCache.front().second) {
        if (entity->GetObject() && !entity->GetObject()->name.empty())
            DebugCustom::LogError("强制删除 " + entity->GetObject()->name);
        // Nothing is destroyed here. The zeroed times apply to the front bucket, and
        // UpdateCacheEntity does the removal on later ticks.
        entity->SetCacheTime(0.0f);
    }
}

void EntityManager::UpdateCacheEntity(float fDTime) {
    if (m_mapCache.empty()) return;
    Bucket& bucket = m_mapCache.front().second;
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        const std::shared_ptr<Entity> entity = *it;
        // The time is updated first, so it also runs for entities that are always cached, though
        // these are not removed.
        if (entity->UpdatingCacheTime(fDTime) && !entity->IsAlwaysCached()) {
            bucket.erase(it);
            entity->Destroy();
            // The erase made the iterator invalid, so the loop must end; at most one entity per
            // factory is destroyed in a tick.
            break;
        }
    }
    // Dropping the empty bucket lets the next resource id move to the front.
    if (bucket.empty()) m_mapCache.erase(m_mapCache.begin());
}

void EntityManager::PreUpdate(float fTime, float fDTime) {
    // An entity added during the walk is not in the snapshot and joins at the next pass, while one
    // removed during it stays alive until the loop ends. Update and LateUpdate work the same way.
    for (const auto& entity : Snapshot(m_mapFastFindEntity)) entity->PreUpdate(fTime, fDTime);
}

void EntityManager::Update(float fTime, float fDTime) {
    for (const auto& entity : Snapshot(m_mapFastFindEntity)) entity->Update(fTime, fDTime);
}

void EntityManager::LateUpdate(float fTime, float fDTime) {
    for (const auto& entity : Snapshot(m_mapFastFindEntity)) entity->LateUpdate(fTime, fDTime);
}

}  // namespace tolvane
