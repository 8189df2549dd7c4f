#pragma once

#include <cstdint>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

// The trick level-up window (67): the materials chosen for the next rise,
// which a changed trick empties.
class SkillTrickLevelUpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SkillTrickLevelUp;
    SkillTrickLevelUpLogic() : Logic(kWindowID) {}

    void ClearMaterial() { m_lstMaterialID.clear(); }
    std::vector<int32_t> m_lstMaterialID;
};

}  // namespace tolvane
