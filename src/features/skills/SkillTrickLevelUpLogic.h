#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

// The trick level-up window (67): the trick of the selected slot of the hero
// windows' selected skill at its level and the next, the material tricks the
// step needs, and the level-up request. The level row of a trick at level L
// describes the step to L + 1.
class SkillTrickLevelUpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SkillTrickLevelUp;
    SkillTrickLevelUpLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing redraws.
    void SetVisible(bool bShow) override;
    const SkillTrickLevelUpUI* GetUI() const { return m_SkillTrickLevelUpUI.get(); }

    // Opens on slot nIndex (0 or more) when hidden; while shown only the
    // index changes.
    void ShowTrickLvUp(int32_t nIndex);
    // Redraws; a negative index hides the window.
    void Refresh();
    // Material slot 0-2 takes an owned trick.
    void SetMaterialTrick(int32_t nIndex, int32_t nSelTrickID);
    // The three chosen ids, zeros included.
    std::vector<int32_t> GetSelTrickID() const { return {m_vSelMaterial.begin(), m_vSelMaterial.end()}; }
    int32_t GetCurSerlTrickID() const;
    void ClearMaterial() { m_vSelMaterial.fill(0); }
    void ClearData() {
        m_nSelIndex = 0;
        ClearMaterial();
    }
    // A material slot's click: refused at the top level.
    void ClickMaterial(int32_t nSlot);
    // The level-up button: the checks with their tips, then the request.
    void TryLevelUpTrick();
    // The close button: back to slot 0 with no material, hidden.
    void Button_CloseOnButtonClick();

    int32_t m_nSelIndex = 0;
    std::array<int32_t, 3> m_vSelMaterial{};

private:
    std::unique_ptr<SkillTrickLevelUpUI> m_SkillTrickLevelUpUI;
};

}  // namespace tolvane
