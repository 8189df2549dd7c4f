#pragma once

#include "platform/ClassCast.h"
#include "world/GameLogicManager.h"

namespace tolvane {

// The one way to reach a window: the controller of W's window (W::kWindowID)
// in the logic hub's window table (GameLogicManager::FindLogicModule), or
// null before the table exists. Hold it for the call, never across frames:
// the table owns the one controller.
template <class W>
W* Window() {
    if (!GameLogicManager::HasInstance()) return nullptr;
    // Asked by every creature in every frame: the remembered cast spares a
    // dynamic_cast across the shared libraries each time.
    return platform::ClassCast<W>(GameLogicManager::GetInstance().FindLogic(W::kWindowID));
}

// Whether the window of an id is on screen; false before the table exists.
// For callers that only ask, without needing the controller's class.
inline bool IsWindowShown(eAllUIs id) {
    if (!GameLogicManager::HasInstance()) return false;
    const auto logic = GameLogicManager::GetInstance().FindLogicModule(id);
    return logic && logic->IsShow();
}

}  // namespace tolvane
