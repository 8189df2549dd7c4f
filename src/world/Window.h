#pragma once

#include <cstdint>

#include "platform/ClassCast.h"

namespace tolvane {

class Logic;
enum class eAllUIs : int32_t;

// The controller of a window id in the logic hub's window table
// (GameLogicManager::FindLogic), without taking a share in it; null before
// the table exists or for an unknown id. Out of line so that a file that
// only reaches windows does not carry the logic hub.
Logic* WindowLogic(eAllUIs id);

// The one way to reach a window: the controller of W's window (W::kWindowID)
// in the logic hub's window table (GameLogicManager::FindLogicModule), or
// null before the table exists. Hold it for the call, never across frames:
// the table owns the one controller.
template <class W>
W* Window() {
    // Asked by every creature in every frame: the remembered cast spares a
    // dynamic_cast across the shared libraries each time.
    return platform::ClassCast<W>(WindowLogic(W::kWindowID));
}

// Whether the window of an id is on screen; false before the table exists.
// For callers that only ask, without needing the controller's class.
bool IsWindowShown(eAllUIs id);

}  // namespace tolvane
