#pragma once

#include <functional>

#include "core/HookHolder.h"

namespace tolvane {

// The static per-phase ticks of a group of managers that are not registered
// by name (the resource managers, the entity managers).
struct StaticTicks {
    std::function<void(float, float)> before;
    std::function<void(float, float)> update;
    std::function<void(float, float)> after;
};

// What the engine core reaches above itself. The shape is the one of
// net/NetworkHooks.h: plain members installed once by the owning subsystem
// at module registration, the not-installed answer in the accessors below,
// cleared by Reset through the process state.
struct CoreHooks : HookHolder<CoreHooks> {
    // The registry's ticks run these after the registered managers of the
    // same phase: the resources install ResourceManagerTicks, the scene
    // EntityManagerTicks. A phase not installed does nothing.
    StaticTicks ResourceManagerTicks;
    StaticTicks EntityManagerTicks;
    // Download helper manager: switches off parallel downloading. Not
    // installed: there is nothing to switch off.
    std::function<void()> DisableMultiDownload;

    static void DisableMultiDownloads() {
        if (auto& fn = Get().DisableMultiDownload) fn();
    }
};

}  // namespace tolvane
