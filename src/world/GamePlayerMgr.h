#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The registry of the players of the current map, the main role included. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GamePlayerMgr : public StaticInstance<GamePlayerMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    void UpdateAfter(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    // Drops every registered creature (bNative: also the native ones).
    void CleanUp(bool bNative) { (void)bNative; }
};

}  // namespace tolvane
