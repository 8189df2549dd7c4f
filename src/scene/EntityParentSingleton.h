#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "scene/EntityDefines.h"

namespace tolvane {

// The group objects under which every entity's object is placed, one per
// entity type, plus the parents of the persistent object caches. Made on
// first use and kept for the process (a process reset makes them again).
class EntityParentSingleton {
public:
    static EntityParentSingleton& GetInstance();
    static void Reset();

    // The group of an entity type; the scene-object group for a type
    // without its own.
    platform::Transform& GroupOf(eEntityType eType) const;

    std::shared_ptr<platform::GameObject> SceneObjParent;
    std::shared_ptr<platform::GameObject> StaticEntityObjParent;
    std::shared_ptr<platform::GameObject> BoneEntityObjParent;
    std::shared_ptr<platform::GameObject> DynamicEntityObjParent;
    std::shared_ptr<platform::GameObject> ComponentEntityObjParent;
    std::shared_ptr<platform::GameObject> SoundEntityObjParent;
    std::shared_ptr<platform::GameObject> TerrainEntityObjParent;
    std::shared_ptr<platform::GameObject> EffectEntityObjParent;
    std::shared_ptr<platform::GameObject> ShatterEntityObjParent;
    std::shared_ptr<platform::GameObject> BoneEntityPersistGoParent;
    std::shared_ptr<platform::GameObject> EffectEntityPersistGoParent;

private:
    EntityParentSingleton();
};

}  // namespace tolvane
