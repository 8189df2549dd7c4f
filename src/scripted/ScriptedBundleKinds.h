#pragma once

#include <cstdint>

namespace tolvane {

// The component kinds of the scripted scenes in the asset-bundle format: the
// scene-animation pack's holder and clips (with their commands), the
// cut-scene pack's holder, a cut's sequence player (its tracks and clips,
// the program's own tracks among them) and director (its binds), the
// trigger volume (its cut and jump points) and the surround formation.
// Registering is idempotent; the game registers them at start-up and the
// content tool before it writes the packs.
//
// Records (little-endian, strings and counts as in the bundle format):
//   32 SceneAnimationHolder: int32 n, n x object record (the clip templates)
//   33 SceneAnimationClip: int32 n, n x uint32 related resource id; int32 m,
//      m x command: int32 kind (0 to 13), string name, float interval,
//      int32 index, uint8 linked, uint8 show plate, uint8 show talk, then the
//      fields of its kind (ScriptedBundleKinds.cpp)
//   34 CutSceneHolder: int32 n, n x object record (the cut templates)
//   35 PlayableDirector: uint8 play on awake, int32 tracks, per track string
//      type, string name, string authored binding, int32 clips, per clip
//      double start, double end, string display name, uint8 asset kind (0
//      none, 1 control, 2 dialog, 3 game switches, 4 main-role move, 5 move
//      to the role, 6 turn, 7 surround, 8 weather) and its fields
//   36 TLDirector: string cut name, int32 binds, per bind string track name,
//      int32 track type (0 to 6), string source resource, position, rotation,
//      scale, int32 clip entries, per entry uint8 class (0 plain, 1 camera,
//      2 control), string bind name, position, rotation, scale, and for a
//      control entry string resource name
//   37 TLCollider: string cut name, int32 n, n x (int32 label, double time)
//   38 SurroundMainRole: no fields (it gathers its agents when it starts)
//   81 UITypewriterEffect (a dialogue label's, registered with these):
//      int32 chars per second
// A position or scale is three floats, a rotation four (x, y, z, w).
namespace ScriptedBundleKinds {

constexpr uint8_t kSceneAnimationHolder = 32;
constexpr uint8_t kSceneAnimationClip = 33;
constexpr uint8_t kCutSceneHolder = 34;
constexpr uint8_t kPlayableDirector = 35;
constexpr uint8_t kTLDirector = 36;
constexpr uint8_t kTLCollider = 37;
constexpr uint8_t kSurroundMainRole = 38;

void Register();

}  // namespace ScriptedBundleKinds

}  // namespace tolvane
