#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The store window: the give view it is asked to open for an NPC, kept for
// the window to show. The window exists once it was made
// (HasInstance): callers that must not make it ask first.
class StoreLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Store;
    StoreLogic() : Logic(kWindowID) {}

    void ShowGive(int32_t nNpcID) {
        m_nGiveNpcID = nNpcID;
        ++m_nGiveViews;
    }

    int32_t m_nGiveNpcID = 0;
    int32_t m_nGiveViews = 0;
};

}  // namespace tolvane
