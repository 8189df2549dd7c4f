/*
 * Passes music calls on to the installed hooks; with none installed, Play returns kNoSound, Stop
 * does nothing and IsBusy is false.
 */
#include "scene/MapMusic.h"

namespace tolvane {

uint32_t MapMusicHooks::Play(uint32_t soundId) {
    const auto& play = Get().PlayBackground;
    return play ? play(soundId) : kNoSound;
}

void MapMusicHooks::Stop(uint32_t handle) {
    if (const auto& stop = Get().StopSound) stop(handle);
}

bool MapMusicHooks::IsBusy(uint32_t handle) {
    const auto& busy = Get().IsLoadingOrPlaying;
    return busy && busy(handle);
}

}  // namespace tolvane
