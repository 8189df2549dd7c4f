#pragma once

#include <cstdint>

namespace tolvane {

// The component kinds of the entity and scene holders in the asset-bundle
// format: what the launch packs carry to their registries. Registering is
// idempotent; the game registers them at start-up and the content tool
// before it writes the packs.
//
// Records (little-endian, strings and counts as in the bundle format):
//   64 MaterialHolder: int32 n, n x material
//   65 AnimatorControllerHolder: int32 n, n x (string name, int32 byte
//      count, bytes: the controller's description text)
//   66 MeshCookingDataHolder: int32 n, n x (string name, int32 m,
//      m x material)
//   67 AnimationClipHolder: int32 n, n x (string name, float length)
//   68 Terrain: float size x, y, z, int32 height-map resolution r,
//      r x r float heights (sample (x, z) at x + z x r)
//   69 PrefabLightMapData: float light time, float shadow rise time, float
//      shadow fall time, float shadow distance max, int32 blend steps,
//      float blend interval, int32 n, n x (int32 renderer ordinal, int32
//      terrain ordinal (-1: none), int32 light-map index, float scale x,
//      scale y, offset x, offset y), then
//      per time of day 0 to 3 uint8 has light and, with one, string name,
//      float colour r, g, b, a, float intensity, int32 culling mask, float
//      rotation x, y, z, w
//   70 AreaSearch: int32 width, float bounds centre x, y, z, extents x, y,
//      z, int32 n, n x terrain layer (int32 index, string name, int32 build
//      id, int32 kind), int32 m, m x area (int32 index, string name, int32
//      build id, int32 kind), uint8 has single-layer index and with it
//      int32 squares, squares x int32 layer, uint8 has multi-layer index and
//      with it int32 lists, lists x (int32 k, k x int32 id)
//   71 StateMachinesHolder: int32 n, n x string template name
// A material is string name, string shader name, int32 render queue.
namespace SceneBundleKinds {

constexpr uint8_t kMaterialHolder = 64;
constexpr uint8_t kAnimatorControllerHolder = 65;
constexpr uint8_t kMeshCookingDataHolder = 66;
constexpr uint8_t kAnimationClipHolder = 67;
constexpr uint8_t kTerrain = 68;
constexpr uint8_t kPrefabLightMapData = 69;
constexpr uint8_t kAreaSearch = 70;
constexpr uint8_t kStateMachinesHolder = 71;

void Register();

}  // namespace SceneBundleKinds

}  // namespace tolvane
