#pragma once

#include <functional>

namespace tolvane::platform {

// One frame of the engine around the game's own update, in the engine's
// order: the frame's time begins, the physics steps of its game time run,
// then the game's update, the navigation agents' walks, the scene's
// behaviours (widgets' clips and tweens, effects), the models' clips, the
// routines and the cameras' drawing; the frame's key, button and finger
// events are spent last. The client's run and the UI driver's frames both
// run it, so that what a test's frame does is what the client's frame does.
void RunEngineFrame(float fStep, const std::function<void()>& gameUpdate);

}  // namespace tolvane::platform
