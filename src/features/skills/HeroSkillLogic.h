#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/skills/SkillsView.h"
#include "tables/CSkillTable.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The skills window: the learnt skills of the hero unit the hero windows
// show, one tab per skill kind, with the selected skill and its trick slot.
// The tab and the selection are its own; HeroData's current skill kind
// follows the tab.
class HeroSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroSkill;
    HeroSkillLogic() : Logic(kWindowID) {}

    // Adds the view, wires the controls and binds the refresh-pass row.
    void InitLogic(const std::string& rootName) override;
    // Redraws the tabs, the count labels and the action buttons.
    void Refresh(bool bReset);
    // A changed trick redraws the window.
    void MsgUpdateData() { Refresh(false); }
    // Clears the selection, hides the window and redraws an open detail
    // window.
    void Button_CloseOnButtonClick();
    // Opens the learn window for learning, or says there is nothing to learn.
    void Button_LearnNewSkillOnButtonClick();
    const HeroSkillUI* GetUI() const { return m_HeroSkillUI.get(); }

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

    // One attribute line of a skill: index, value and special bonus b (below
    // 1 for none); a custom skill's line never shows a percentage.
    static std::string SkillProLine(int32_t nProIndex, int32_t nValue, int32_t nBonus, bool bCustom);

private:
    void RefreshBtnOther();
    void RefreshSelSkillInfo();
    void RefreshSkillPro_Normal(const CHero& hero, int64_t lSkillID);
    void ClearSelSkillInfo();

    std::unique_ptr<HeroSkillUI> m_HeroSkillUI;
};

}  // namespace tolvane
