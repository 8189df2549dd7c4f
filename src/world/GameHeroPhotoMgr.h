#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The registry of the hero portraits drawn for the windows. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameHeroPhotoMgr : public StaticInstance<GameHeroPhotoMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    void UpdateAfter(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
};

}  // namespace tolvane
