#pragma once

#include "ui/Logic.h"

namespace tolvane {

// The fate level-up window (84): its material list's select-all toggle.
class FateLevelUpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateLevelUp;
    FateLevelUpLogic() : Logic(kWindowID) {}

    void SetSelAll(bool bSelAll) { m_bSelAll = bSelAll; }
    void Refresh(bool bReset) { (void)bReset; }
    bool m_bSelAll = false;
};

}  // namespace tolvane
