#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/skills/LearnSkillData.h"
#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

// The learn-skill window: learning one of the candidates of LearnSkillData
// for the hero windows' unit, or choosing a skill book for a custom-skill
// material slot. Learning checks the unit's room for the skill's type and
// asks first when an outer skill of another child type would join a slotted
// one; the request goes through LearnSkillNet.
class LearnSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LearnSkill;
    LearnSkillLogic() : Logic(kWindowID) {}

    // Adds the view, wires the controls and binds the refresh-pass row.
    void InitLogic(const std::string& rootName) override;
    // Redraws the buttons and tick boxes of the current operation, first
    // rebuilding its list when that was asked for.
    void Refresh();
    // A tick box of the current operation's set: the inverse of its flag,
    // or, refused for the last ticked box, the toggles shown from the flags.
    void OnKindToggled(LearnSkillData::eKind eType);
    const LearnSkillUI* GetUI() const { return m_LearnSkillUI.get(); }

    // Showing asks for the list of the current operation to be rebuilt.
    void SetVisible(bool bVisable) override;
    // Enters the material mode for slot nIndex (0-2), showing the window.
    void ShowSelCustomSkill(int32_t nIndex);

    // The learn button.
    void LearnSkill();
    void LearnSkillCallBack(bool bPressYes);
    // The material button: empties the slot when it holds the chosen book,
    // else fills it (an empty slot only with enough cultivation).
    void TrySetSelCustomMatID();
    // Hides the window; opens the skills window on its outer tab when it is
    // not shown.
    void Button_CloseOnButtonClick();

private:
    void RefreshBtn();
    void RefreshSelBtn();
    void RefreshSelCustomBtn();
    void ShowToggles(const LearnSkillData::Ticks& ticks);

    std::unique_ptr<LearnSkillUI> m_LearnSkillUI;
};

}  // namespace tolvane
