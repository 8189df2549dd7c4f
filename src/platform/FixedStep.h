#pragma once

#include <cstdint>

namespace tolvane::platform {

// The engine's fixed-step (physics) phase: the listeners run, in the order
// added, once per fixed step the driver runs.
class FixedStep {
public:
    using Listener = void (*)(void* owner);
    static void Add(void* owner, Listener listener);
    static void Remove(void* owner);
    static void Run();
    // The frame's physics clock: runs one step for every whole fixed
    // interval of game time that has passed (the remainder carries over to
    // the next frame); returns how many ran.
    static int32_t Advance(float dt);
    static constexpr float kFixedDeltaTime = 0.02f;
    static void Reset();
};

}  // namespace tolvane::platform
