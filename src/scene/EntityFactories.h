/*
 * Ties entity classes to their eEntityType through TEntityFactory and sets pool limits where a
 * kind needs its own. EntityManager::Init registers one instance of each factory here.
 */
#pragma once

#include "scene/BoneEntity.h"
#include "scene/ComponentEntity.h"
#include "scene/DynamicEntity.h"
#include "scene/EffectEntity.h"
#include "scene/EntityManager.h"
#include "scene/SoundEntity.h"
#include "scene/StaticEntity.h"

namespace tolvane {

class StaticEntityFactory : public TEntityFactory<StaticEntity, eStaticEntity> {};
class DynamicEntityFactory : public TEntityFactory<DynamicEntity, eDynamicEntity> {};
class BoneEntityFactory : public TEntityFactory<BoneEntity, eBoneEntity> {};
class CombineEntityFactory : public TEntityFactory<ComponentEntity, eComponentEntity> {};
class SoundEntityFactory : public TEntityFactory<SoundEntity, eSoundEntity> {
public:
    SoundEntityFactory() { m_uPushPoolMax = 32; }
};
// Terrain pieces are never revived.
class TerrainEntityFactory : public TEntityFactory<TerrainEntity, eTerrainEntity> {
public:
    // With a limit of 0, TryGetEntityFromCache returns null at once, so each terrain request
    // builds a new entity.
    TerrainEntityFactory() { m_uCacheMax = 0; }
};
class EffectEntityFactory : public TEntityFactory<EffectEntity, eEffectEntity> {
public:
    EffectEntityFactory() { m_uCacheMax = 64; }
    // Effects always move with what shows them.
    std::shared_ptr<Entity> CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                         uint32_t uHandle) override {
        // This changes the caller's shared record and must come before the move empties info.
        // EntityManager::CreateEntity reads the flag afterwards when it picks the map, so a newly
        // built effect is found and deleted with bStatic false.
        if (info) info->m_bStatic = false;
        return TEntityFactory::CreateEntity(std::move(info), std::move(notify), uHandle);
    }
};

}  // namespace tolvane
