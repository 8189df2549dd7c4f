#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// The main camera controller of the game, as far as the roaming tools drive
// it: its roam mode and the transform it follows in an editor scene. The
// controller added to a camera object becomes the class-wide one; asking for
// it when there is none makes an object "GameMainCamera" that carries it.
class GameMainCamera : public platform::Component {
public:
    enum class RoamMode : int32_t { NormalReal = 0, Normal = 1, HalfRoam = 2, FullRoam = 3, PathMove = 4 };

    GameMainCamera();
    ~GameMainCamera() override;

    static GameMainCamera* getSingleton();

    // Sets the mode and remembers the one before; HalfRoam also turns the
    // view about its right axis to a 45 degree pitch around the look-at point
    // (the followed transform's position raised by roleCentreOffsetY) and
    // looks at that point.
    void SetThisRoamMode(RoamMode mode);
    RoamMode ThisRoamMode() const { return thisRoamMode; }

    RoamMode thisRoamMode = RoamMode::Normal;
    RoamMode lastRoamMode = RoamMode::Normal;
    // Follow `player` instead of the game's main role.
    bool bForEditor = false;
    std::weak_ptr<platform::GameObject> player;
    float roleCentreOffsetY = 0.8f;

    static void Reset();
};

}  // namespace tolvane
