#pragma once

#include <cstdint>
#include <functional>

#include "core/HookHolder.h"

namespace tolvane {

// How a loaded scene plays its map music. The sound manager installs the
// three calls; without them a scene stays silent.
struct MapMusicHooks : HookHolder<MapMusicHooks> {
    static constexpr uint32_t kNoSound = 0xFFFFFFFFu;

    // Plays the sound id once in the background-music group at full volume;
    // the sound entity's handle, or kNoSound.
    std::function<uint32_t(uint32_t soundId)> PlayBackground;
    // Stops at once, without caching the sound entity.
    std::function<void(uint32_t handle)> StopSound;
    // The handle's sound entity exists and is still loading or playing.
    std::function<bool(uint32_t handle)> IsLoadingOrPlaying;

    static uint32_t Play(uint32_t soundId);
    static void Stop(uint32_t handle);
    static bool IsBusy(uint32_t handle);
};

}  // namespace tolvane
