#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/LearnSkillData.h"
#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

// The learn-skill window: learning one of the candidates of LearnSkillData
// for the hero windows' unit, or choosing a skill book for a custom-skill
// material slot. Learning checks the unit's room for the skill's type and
// asks first when an outer skill of another child type would join a slotted
// one; the request goes through LearnSkillNet.
class CCustomSkill;
class CHero;
struct CSkillPair;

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
    // The drag refresh of the material list: a move of half a cell or more
    // redraws the recycled cells.
    void UpdateUI(float fTime, float fDTime) override;
    // Takes the list's scroll view and wrap list and sizes the material pool
    // by the visible width in cells plus 2.
    void InitSubData();
    // A cell's click selects its entry; the window redraws on the next frame.
    void LearnSkillItemOnButtonClick(platform::GameObject& obj);

    // The detail panel of the selected candidate or material.
    void RefreshSkillDetail();
    void RefreshSelCustomSkillDetail();
    void ClearSkillDetail();
    void RefreshSkillDetail_Normal(int64_t nSkillID, int32_t nChildType);
    void RefreshSkillDetail_Custom(int64_t lOnlyID, bool bCanLearnSkill, int32_t nChildType);
    // The numbered requirement lines of a table skill and of a custom skill,
    // each coloured as met or not; string 67 when there is none.
    static std::string GetSkillStudyInfo(const CSkillPair* pSkillPair, const CHero* pHero);
    static std::string GetSkillStudyInfo_Custom(const CCustomSkill* pSkill, const CHero* pHero);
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

    // The material pool's size and cell width (0 when the grid gives none).
    int32_t m_maxLine = 0;
    int32_t m_cellWidth = 0;

private:
    void RefreshSkillList(bool bReset);
    void RefreshSelCustomSkillList(bool bReset);
    std::shared_ptr<platform::GameObject> NewCell();
    void RefreshBtn();
    void RefreshSelBtn();
    void RefreshSelCustomBtn();
    void ShowToggles(const LearnSkillData::Ticks& ticks);

    std::unique_ptr<LearnSkillUI> m_LearnSkillUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstLearnSkill;
    std::weak_ptr<platform::GameObject> m_pDrag;
    float m_width = 0;
    bool m_bInit = false;
    float lastX = 0;
};

}  // namespace tolvane
