#pragma once

#include <any>
#include <cstdint>
#include <functional>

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

// The handle that means none: what a failed creation returns.
inline constexpr uint32_t kInvalidEntityHandle = 0xFFFFFFFFu;

// Called with the entity and the record's user object once the entity's
// object is set up.
using EntityInitNotify = std::function<void(Entity&, const std::any&)>;
// Called with the entity when it is deleted.
using EntityDestroyNotify = std::function<void(Entity&)>;

}  // namespace tolvane
