#pragma once

namespace tolvane::platform {

// The end of the engine's frame: the scene's cameras draw. Every camera on an
// object shown in the scene takes its object's placement; every enabled one
// then hears the before-cull notification and draws into its target texture
// (or the screen), lowest depth first, the scene's order among equal depths;
// then the
// behaviours on its object hear OnPostRender. Drawing into a target clears it
// to the camera's background colour when the camera clears to a colour or
// the sky, and keeps what the target holds when it clears the depth only or
// nothing: the stand-in rasterises no scene, so what a camera adds over a
// kept target is left to what the game draws into it itself.
class CameraLoop {
public:
    static void Render();
};

}  // namespace tolvane::platform
