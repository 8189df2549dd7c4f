#pragma once

namespace tolvane::platform {

// The engine's fixed-step (physics) phase: the listeners run, in the order
// added, once per fixed step the driver runs.
class FixedStep {
public:
    using Listener = void (*)(void* owner);
    static void Add(void* owner, Listener listener);
    static void Remove(void* owner);
    static void Run();
    static void Reset();
};

}  // namespace tolvane::platform
