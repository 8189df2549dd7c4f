#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The hero roster. Empty until the main role enters the world; the game main
// driver ticks it every frame while a main role exists.
class GameHeroMgr : public StaticInstance<GameHeroMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    // The once-a-second online-time count and the once-a-minute hunger
    // check of the roster's heroes; nothing while the roster is empty.
    void AddOnlineToday(float fSeconds) { (void)fSeconds; }
    void CheckHungry() {}
};

}  // namespace tolvane
