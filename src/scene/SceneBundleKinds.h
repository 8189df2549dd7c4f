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
// A material is string name, string shader name, int32 render queue.
namespace SceneBundleKinds {

constexpr uint8_t kMaterialHolder = 64;
constexpr uint8_t kAnimatorControllerHolder = 65;
constexpr uint8_t kMeshCookingDataHolder = 66;
constexpr uint8_t kAnimationClipHolder = 67;

void Register();

}  // namespace SceneBundleKinds

}  // namespace tolvane
