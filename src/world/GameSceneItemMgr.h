#pragma once

namespace tolvane {

// The scene items of the current map (chests, gathering points). Empty until
// map points are loaded; the game main driver ticks it every frame while a
// main role exists.
class GameSceneItemMgr {
public:
    static void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
};

}  // namespace tolvane
