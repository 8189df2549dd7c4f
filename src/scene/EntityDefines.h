#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "core/InPlaceFunction.h"

namespace tolvane {

class Entity;

// The kinds of entity, each made by its own factory (7 has none).
enum eEntityType : int32_t {
    eStaticEntity = 0,
    eDynamicEntity = 1,
    eBoneEntity = 2,
    eComponentEntity = 3,
    eSoundEntity = 4,
    eTerrainEntity = 5,
    eEffectEntity = 6,
    eShatterEntity = 7,
};

// The replacement material kinds an entity can be asked to draw with.
enum ShaderType : int32_t {
    ST_ORIGIN = 0,  // the object's own material
    ST_DIFFUSE = 1,
    ST_OUTLINE = 2,
    ST_XRAY = 3,
    ST_TOONY = 4,
    ST_DISSOLVE = 5,
    ST_NOISE = 6,
    ST_TRANSPARENT = 7,
    ST_TOONYTRANSPARENT = 8,
    // 9 to 22: the widget toolkit's material kinds.
    ST_PREMULTIPLIEDMASK = 23,
    ST_MAX = 24,  // no request
};

// Attachment slots of a boned model.
enum eBone : int32_t {
    EB_none = 0,
    EB_back = 1,
    EB_hand_r = 2,
    EB_hand_l = 3,
    EB_shoulder_r = 4,
    EB_shoulder_l = 5,
    EB_Clothes = 6,
    EB_back_Zq = 7,
    EB_MAX = 8,
};

// The exchangeable parts of a model: skinned parts (1 to 4) are merged into
// the body mesh, attach parts hang under a bone.
enum eComponent : int32_t {
    eComponent_none = 0,
    eComponent_SkinMesh_body = 1,
    eComponent_SkinMesh_head = 2,
    eComponent_SkinMesh_Armor = 3,
    eComponent_SkinMesh_hand = 4,
    eComponent_Attatch_Armor = 5,
    eComponent_Attatch_Hand_l = 6,
    eComponent_Attatch_Hand_r = 7,
    eComponent_Attatch_shoulder_l = 8,
    eComponent_Attatch_Shoulder_r = 9,
    eComponent_Attatch_Effect = 10,
    eComponent_Attatch_Photo = 11,
    eComponent_Attatch_Ride_Link = 12,
    eComponent_Attatch_Wing = 13,
    eComponent_MAX = 14,
};

enum eComponentType : int32_t {
    eComponentType_unknown = 0,
    eComponentType_attach = 1,
    eComponentType_skinned = 2,
};

// The handle that means none: what a failed creation returns.
inline constexpr uint32_t kInvalidEntityHandle = 0xFFFFFFFFu;

// Called with the entity and the record's user object once the entity's
// object is set up.
using EntityInitNotify = InPlaceFunction<void(Entity&, const std::any&)>;
// Called with the entity when it is deleted.
using EntityDestroyNotify = std::function<void(Entity&)>;

}  // namespace tolvane
