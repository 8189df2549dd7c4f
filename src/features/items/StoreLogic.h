#pragma once

#include <cstdint>

#include "ui/Logic.h"

namespace tolvane {

// The store window. So far a head: the give view it is asked to open for an
// NPC, kept until the window is built. The window exists once it was made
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
