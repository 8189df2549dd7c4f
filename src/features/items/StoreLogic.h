#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The store window: the give view it is asked to open for an NPC, kept for
// the window to show. The window exists once it was made
// (HasInstance): callers that must not make it ask first.
class StoreLogic : public StaticInstance<StoreLogic> {
public:
    static StoreLogic& Instance() { return GetInstance(); }

    void ShowGive(int32_t nNpcID) {
        m_nGiveNpcID = nNpcID;
        ++m_nGiveViews;
    }

    int32_t m_nGiveNpcID = 0;
    int32_t m_nGiveViews = 0;
};

}  // namespace tolvane
