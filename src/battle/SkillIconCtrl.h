#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

// One skill icon of the current attacker: the skill's icon, its quality
// frame and the selection mark of the skill about to be used.
class SkillIconCtrl : public platform::Component {
public:
    void Awake();

    // Without a skill row: ClearIcon.
    void InitSkillIcon(int64_t lSkillID, bool bSelected);
    // Hides icon, quality and selection.
    void ClearIcon();

private:
    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Item_SelectBg;
};

}  // namespace tolvane
