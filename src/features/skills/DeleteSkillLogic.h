#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The forget window (43): one learnt skill of the hero windows' unit with
// the up to three forget items it costs and the owned amounts, a question,
// and the forget request. Only the server's answer removes the skill; the
// client takes no forget items itself.
class DeleteSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_DeleteSkill;
    DeleteSkillLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    const DeleteSkillUI* GetUI() const { return m_DeleteSkillUI.get(); }

    // Opens for a skill the unit has; nothing otherwise.
    void ShowDelSkill(int64_t lSkillID);
    void Refresh(bool bReset);
    // The forget button: asks first.
    void Button_LearnOnButtonClick();
    // The answer to the question: the unit's checks, then the request.
    void DeleteSkill(bool bPressYes);
    // A confirmed forget from the server: the skill leaves the unit.
    void StartDeleteSkill_Server(CHero* pHero, int64_t lSkillID);
    void Button_CloseOnButtonClick();
    // A cost slot (0 to 2): the item tip of that forget cost.
    static void ShowCostItemTip(int32_t nSlot);

    int64_t m_nSelDeleteSkillID = 0;

private:
    void RefreshInfo();

    std::unique_ptr<DeleteSkillUI> m_DeleteSkillUI;
};

}  // namespace tolvane
