/*
 * Builds the scene's parent objects for entities on first use and hands out the transform that
 * fits an entity type. The constructor makes nine root groups through Group, which also enters
 * them in the scene's object list, and then hangs two persistent-cache parents below the bone and
 * effect groups. The single instance lives in Slot; Reset takes the roots out of the scene list
 * and drops it, so the next GetInstance builds a fresh set.
 */
#include "scene/EntityParentSingleton.h"

#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "scene/CachInfo.h"

namespace tolvane {

namespace {

// Being local to the function, the slot is constructed at the first call, so it is ready even for
// a caller that runs during static initialization.
std::unique_ptr<EntityParentSingleton>& Slot() {
    static std::unique_ptr<EntityParentSingleton> slot;
    return slot;
}

// Initializing this constant is what registers Reset; its value is not read here.
const bool kResetEntityParentSingleton = platform::RegisterProcessReset(&EntityParentSingleton::Reset);

// A group is a root of the scene, so the objects of its entities are found
// by name and tag and their behaviours run, as any scene object's.
std::shared_ptr<platform::GameObject> Group(const char* name) {
    auto group = platform::GameObject::Create(name);
    group->SetActive(true);
    platform::SceneObjects::Add(group);
    return group;
}

}  // namespace

// The reference holds until Reset destroys the instance; a caller that keeps it, or a transform
// from GroupOf, across a reset is left with a dangling one.
EntityParentSingleton& EntityParentSingleton::GetInstance() {
    if (!Slot()) Slot().reset(new EntityParentSingleton());
    return *Slot();
}

// Looks into Slot instead of calling GetInstance, so a reset before first use does not build the
// groups just to drop them.
void EntityParentSingleton::Reset() {
    if (const auto& groups = Slot()) {
        // The two persist parents are absent because they were never added to the scene list; they
        // are children of the bone and effect groups.
        for (const auto* group :
             {&groups->StaticEntityObjParent, &groups->BoneEntityObjParent, &groups->DynamicEntityObjParent,
              &groups->ComponentEntityObjParent, &groups->SoundEntityObjParent, &groups->TerrainEntityObjParent,
              &groups->EffectEntityObjParent, &groups->ShatterEntityObjParent, &groups->SceneObjParent})
            if (*group) platform::SceneObjects::Remove(group->get());
    }
    // Comes last, since the removals above need the group pointers still held by the instance.
    Slot().reset();
}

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
    // Needs the bone group to exist already, so the roots are made first.
    BoneEntityPersistGoParent->transform().SetParent(&BoneEntityObjParent->transform());
    EffectEntityPersistGoParent = platform::GameObject::Create("EffectEntityPersist" + CachInfo::g_cachePostfixString);
    EffectEntityPersistGoParent->transform().SetParent(&EffectEntityObjParent->transform());
}

// Dereferences the group without a null check, relying on the constructor having filled each one.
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
    // Reached for a value that matches no case.
    return SceneObjParent->transform();
}

}  // namespace tolvane
