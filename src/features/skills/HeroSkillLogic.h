#pragma once

#include <cstdint>

#include "tables/CSkillTable.h"
#include "ui/Logic.h"

namespace tolvane {

// The skills window: the learnt skills of the hero unit the hero windows
// show, one tab per skill kind, with the selected skill and its trick slot.
// The tab and the selection are its own; HeroData's current skill kind
// follows the tab.
class HeroSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroSkill;
    HeroSkillLogic() : Logic(kWindowID) {}

    // When shown, re-selects for the current tab.
    void SetVisible(bool bShow) override;

    // The entry from other windows: the tab becomes eType; while the window
    // is shown its own selection stays (even of another kind), otherwise
    // with bShow it opens and selects for the tab.
    void SetCurShowType(eSkill_Type eType, bool bShow);
    // A tab click: nothing on the current tab, else the tab's equipped skill
    // or its first learnt one.
    void SetShowType(eSkill_Type eType);
    // The equip slot of the current tab (eSelSkillType): the inner and the
    // movement slot, else the first outer slot.
    int32_t GetSelType() const;
    // The tab's equipped skill, else its first learnt one, else none.
    void UpdateSelSkillID();
    // Back to the outer tab with nothing selected (on close).
    void ClearData();

    eSkill_Type m_eShowType = eSkill_TypeScope::eType_WaiGong;
    // A table skill's id or a custom skill's only-id; 0 for none.
    int64_t m_lSelSkillID = 0;
    // The selected trick slot, 0-9; -1 after a click on a cell whose skill
    // the unit lacks. The trick record is read from the unit by skill and
    // slot on use.
    int32_t m_nSelIndex = 0;
};

}  // namespace tolvane
