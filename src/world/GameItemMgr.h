#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The registry of the items lying on the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameItemMgr : public StaticInstance<GameItemMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    // Drops every registered creature (bNative: also the native ones).
    void CleanUp(bool bNative) { (void)bNative; }
};

}  // namespace tolvane
