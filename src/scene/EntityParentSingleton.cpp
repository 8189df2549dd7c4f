#include "scene/EntityParentSingleton.h"

#include "platform/ProcessState.h"
#include "scene/CachInfo.h"

namespace tolvane {

namespace {

std::unique_ptr<EntityParentSingleton>& Slot() {
    static std::unique_ptr<EntityParentSingleton> slot;
    return slot;
}

const bool kReset = platform::RegisterProcessReset(&EntityParentSingleton::Reset);

std::shared_ptr<platform::GameObject> Group(const char* name) {
    auto group = platform::GameObject::Create(name);
    group->SetActive(true);
    return group;
}

}  // namespace

EntityParentSingleton& EntityParentSingleton::GetInstance() {
    if (!Slot()) Slot().reset(new EntityParentSingleton());
    return *Slot();
}

void EntityParentSingleton::Reset() { Slot().reset(); }

EntityParentSingleton::EntityParentSingleton() {
    StaticEntityObjParent = Group("StaticEntity");
    BoneEntityObjParent = Group("BoneEntity");
    DynamicEntityObjParent = Group("DynamicEntity");
    ComponentEntityObjParent = Group("ComponentEntity");
    SoundEntityObjParent = Group("SoundEntity");
    TerrainEntityObjParent = Group("TerrainEntity");
    EffectEntityObjParent = Group("EffectEntity");
    ShatterEntityObjParent = Group("ShatterEntity");
    SceneObjParent = Group("SCENEOBJECT");
    BoneEntityPersistGoParent = platform::GameObject::Create("BoneEntityPersist" + CachInfo::g_cachePostfixString);
    BoneEntityPersistGoParent->transform().SetParent(&BoneEntityObjParent->transform());
    EffectEntityPersistGoParent = platform::GameObject::Create("EffectEntityPersist" + CachInfo::g_cachePostfixString);
    EffectEntityPersistGoParent->transform().SetParent(&EffectEntityObjParent->transform());
}

platform::Transform& EntityParentSingleton::GroupOf(eEntityType eType) const {
    switch (eType) {
        case eStaticEntity: return StaticEntityObjParent->transform();
        case eDynamicEntity: return DynamicEntityObjParent->transform();
        case eBoneEntity: return BoneEntityObjParent->transform();
        case eComponentEntity: return ComponentEntityObjParent->transform();
        case eSoundEntity: return SoundEntityObjParent->transform();
        case eTerrainEntity: return TerrainEntityObjParent->transform();
        case eEffectEntity: return EffectEntityObjParent->transform();
        case eShatterEntity: return ShatterEntityObjParent->transform();
    }
    return SceneObjParent->transform();
}

}  // namespace tolvane
