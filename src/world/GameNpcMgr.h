#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The registry of the NPCs of the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameNpcMgr : public StaticInstance<GameNpcMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
};

}  // namespace tolvane
