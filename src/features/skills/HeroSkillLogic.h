#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/SkillsView.h"
#include "tables/CSkillTable.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharSkill;
class CHero;
class CSkillTrick;

// The skills window: the learnt skills of the hero unit the hero windows
// show, one tab per skill kind, with the selected skill, its attribute lines
// and its trick slots. The tab and the selection are its own; HeroData's
// current skill kind follows the tab. It sends no request of its own.
class HeroSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroSkill;
    HeroSkillLogic() : Logic(kWindowID) {}

    // Adds the view, wires the controls and binds the refresh-pass row.
    void InitLogic(const std::string& rootName) override;
    // Redraws the tabs and buttons, the skill list, the selected skill and
    // its tricks; bReset scrolls the lists back to their start.
    void Refresh(bool bReset);
    // After a trick answer the selected slot's record is read again.
    void MsgUpdateData();
    // Clears the selection, hides the window and redraws an open detail
    // window.
    void Button_CloseOnButtonClick();
    // Opens the learn window for learning, or says there is nothing to learn.
    void Button_LearnNewSkillOnButtonClick();
    // Equips the selected skill in the shown kind's slot (the slot rules
    // and the request are the hero windows').
    void Button_UseSkillOnButtonClick();
    // Opens the tricks window on slot 0 of the selected skill.
    void Button_ChangeTrickOnButtonClick();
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
    // A skill cell's click selects its skill with its first trick slot.
    void SkillInfoOnClick(platform::GameObject& obj);
    // A trick slot's click (0-5) selects it; an empty slot opens the tricks
    // window on it.
    void ClickTrick(int32_t nIndex);
    // The trick slot widget of slot 0-9, or none.
    std::shared_ptr<platform::GameObject> GetTrickIconObj(int32_t nIndex) const;

    eSkill_Type m_eShowType = eSkill_TypeScope::eType_WaiGong;
    // A table skill's id or a custom skill's only-id; 0 for none.
    int64_t m_lSelSkillID = 0;
    // The selected trick slot, 0-9; -1 after a click on a cell whose skill
    // the unit lacks.
    int32_t m_nSelIndex = 0;
    // The trick record the window shows: the unit's record of the selected
    // skill at the remembered slot, looked up on each use so that a skill
    // forgotten meanwhile gives none; none when nothing is selected.
    CSkillTrick* SelTrick() const;

    // One attribute line of a skill: index, value and special bonus b (below
    // 1 for none); a custom skill's line never shows a percentage.
    static std::string SkillProLine(int32_t nProIndex, int32_t nValue, int32_t nBonus, bool bCustom);

private:
    void RefreshBtnOther();
    void RefreshSkillLst(bool bReset);
    void RefreshSelSkillInfo(bool bReset);
    void RefreshSelSkill_Custom(bool bReset);
    void RefreshSkillPro(const CCharSkill* record, const CHero& hero);
    void RefreshTrick(bool bReset);
    void ClearTrick();
    void ClearSelSkillInfo();
    void ReadSelTrick(int32_t nIndex);

    std::unique_ptr<HeroSkillUI> m_HeroSkillUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstSkillObj;
    // The slot of the shown trick record, -1 for none. It may differ from
    // m_nSelIndex: re-selecting for a tab shows slot 0 and keeps the index.
    int32_t m_nSelTrickSlot = -1;
};

}  // namespace tolvane
