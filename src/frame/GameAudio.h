#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// The client's audio output: the object that carries the mixer states
// (AudioMixerManager) with the one mixer that every sound group plays
// through, and the persistent music source "GameMainAudioSource", whose
// playback follows the game's time scale. Both are scene roots, made before
// the game object wakes; the mixer component becomes the instance the sound
// switches use when the frame starts it.
//
// The mixer's groups: "Bg"; "UI", "UI1"; "Env", "Env1", "Env2"; "Effect" to
// "Effect15" (a sound started while k of its group play takes the k-th
// group of its path). Its main snapshots, one per main state: normal (every
// group at full level), mute (all silent), only music (all but "Bg"
// silent), only sound ("Bg" silent) and decrease (all at half level).
std::shared_ptr<platform::GameObject> MakeGameAudio();

}  // namespace tolvane
