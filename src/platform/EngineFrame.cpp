#include "platform/EngineFrame.h"

#include "platform/AnimationEvents.h"
#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/CameraLoop.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/NavMesh.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace tolvane::platform {

void RunEngineFrame(float fStep, const std::function<void()>& gameUpdate) {
    Time& time = Time::GetInstance();
    time.BeginFrame(fStep);
    // The physics steps of the frame's game time come first, as the engine
    // runs them before the frame's updates.
    FixedStep::Advance(time.deltaTime);
    if (gameUpdate) gameUpdate();
    // The navigation agents walk the paths the game's update gave them.
    NavigationLoop::Tick(time.deltaTime);
    // The scene's behaviours (effects, head-up layers, widgets' own
    // components) run their frame after the game's.
    BehaviourLoop::Tick(fStep);
    // The scene objects' animators play on in game time (a toy's clip runs
    // to its end).
    AnimatorLoop::Tick(time.deltaTime);
    // Then the models' clips play on; their events (an attack's hits) reach
    // the creatures.
    AnimationLoop::Tick(fStep);
    RoutineScheduler::GetInstance().Tick(time.time);
    // The frame ends with the cameras' drawing.
    CameraLoop::Render();
    Input::EndFrame();
}

}  // namespace tolvane::platform
