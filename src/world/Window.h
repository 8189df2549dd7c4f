#pragma once

#include "world/GameLogicManager.h"

namespace tolvane {

// The one way to reach a window: the controller of W's window (W::kWindowID)
// in the logic hub's window table (GameLogicManager::FindLogicModule), or
// null before the table exists. Hold it for the call, never across frames:
// the table owns the one controller.
template <class W>
W* Window() {
    if (!GameLogicManager::HasInstance()) return nullptr;
    return dynamic_cast<W*>(GameLogicManager::GetInstance().FindLogicModule(W::kWindowID).get());
}

}  // namespace tolvane
